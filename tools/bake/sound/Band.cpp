/*
 * Renders a score to stereo samples offline with FluidSynth. `play` sets up a synthesizer for this
 * one call, sorts the messages by time, and then alternates between rendering up to a message and
 * sending it. Scores can be played on several threads, as they share nothing but the lock around
 * the making of a synthesizer.
 */
#include "sound/Band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

#include "support/BakeError.h"
#include "support/Owned.h"

namespace bake {
namespace {

constexpr double kRingingOut = 2.5;

void send(fluid_synth_t* synth, const Score::Message& message) {
    const auto& [time, kind, channel, first, second] = message;
    switch (kind) {
        case Score::NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
        case Score::NoteOff: fluid_synth_noteoff(synth, channel, first); break;
        case Score::Control: fluid_synth_cc(synth, channel, first, second); break;
        case Score::Program: fluid_synth_program_change(synth, channel, first); break;
        default: break;
    }
}

}  // namespace

// Takes the score by value because it sorts the messages.
Stereo play(Score score, Hall hall) {
    // Declared before the synthesizer so that it is destroyed after it; the synthesizer goes on
    // using its settings.
    const Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.reverb.active", hall == Hall::Resonant);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setint(settings.get(), "synth.chorus.active", false);
    fluid_settings_setint(settings.get(), "synth.lock-memory", false);
    // The bank is compressed: unpack only the instruments that play.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", true);

    Owned<fluid_synth_t, delete_fluid_synth> synth;
    {
        // The first synthesizer fills tables that all share, without a lock of its own.
        static std::mutex making;
        const std::scoped_lock lock(making);
        synth.reset(new_fluid_synth(settings.get()));
    }
    if (fluid_synth_sfload(synth.get(), INSTRUMENT_BANK, false) == FLUID_FAILED)
        throw BakeError(INSTRUMENT_BANK, "is not an instrument bank");
    // The bank was loaded without giving the channels new presets, and a score may play drums
    // without choosing an instrument, so the kit is chosen here.
    fluid_synth_program_change(synth.get(), Score::kDrumChannel, 0);

    Stereo sound;
    const auto playUntil = [&](double time) {
        // The count comes from the absolute time, so rounding does not add up over many messages:
        // with 1000 samples done and a time that falls on sample 1500, 500 are rendered. Times
        // must not go backwards, or the unsigned difference would wrap.
        const size_t done = sound.left.size(), count = samplesIn(time) - done;
        sound.left.resize(done + count);
        sound.right.resize(done + count);
        fluid_synth_write_float(synth.get(), count, sound.left.data(), done, 1, sound.right.data(),
                                done, 1);
    };
    // Stable, so that messages of the same moment keep their order, such as a choice of instrument
    // before its first note.
    std::ranges::stable_sort(score.messages, {}, &Score::Message::time);
    double now = 0;
    for (const Score::Message& message : score.messages) {
        playUntil(now = message.time);
        send(synth.get(), message);
    }
    // An empty score gives 2.5 seconds from this line alone.
    playUntil(now + kRingingOut);
    return sound;
}

}  // namespace bake
