/*
 * Makes one layer of an effect from a line of text and adds it to a mix. `addTo` runs the whole
 * chain: `source` picks a generator by the first word, then speed, filters, envelope, levelling,
 * repeats and room follow, each reading its own settings from `m_settings`. Noise and crackle draw
 * on the shared `m_dice`, so the order of the draws is part of how a recipe sounds.
 */
#include "sound/Layer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "sound/Band.h"
#include "sound/Filter.h"
#include "sound/Programs.h"
#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestLayer = 20;

// Tones are worked out at this multiple of the sample rate, or their sharp edges would whistle.
constexpr int kOversampling = 8;

// Each takes a phase from 0 to 1, one turn, and gives -1 to 1. The triangle starts at -1, reaches
// 1 at phase 0.5 and falls back.
const std::map<std::string, double (*)(double)> kWaves = {
    {"sine", [](double phase) { return std::sin(phase * kTurn); }},
    {"triangle", [](double phase) { return 1 - 4 * std::abs(phase - 0.5); }},
    {"saw", [](double phase) { return 2 * phase - 1; }},
    {"square", [](double phase) { return phase < 0.5 ? 1.0 : -1.0; }},
};

// espeak-ng stops at full voice, and may leave a faint hiss after: speech ends with the last
// hundredth of a second that is within this many decibels of the loudest, and then it dies away
// over this long, evenly in decibels, to this far below.
constexpr double kSpeechFloor = -20;
constexpr double kSpeechWindow = 0.01;
constexpr double kDyingAway = 0.12;
constexpr double kDiesTo = -60;

// The overtones of struck metal, which are no whole multiples.
constexpr double kBellPartials[] = {1, 1.59, 2.32, 2.76, 4.07, 5.4};

double secondsAt(size_t sample) {
    return double(sample) / kSampleRate;
}

// Two of these, one rising and one falling, add up to even power: a loop's seam needs that.
double ramp(double seconds, double duration) {
    // Halfway it gives 0.707, whose square is one half. A duration of 0 gives 1 at once and is
    // never divided by.
    return seconds >= duration ? 1 : std::sin(seconds / duration * kTurn / 4);
}

void normalise(Signal& signal) {
    const double gain = 1 / loudnessOf(signal);
    for (float& sample : signal) sample *= gain;
}

void trimToSpeech(Signal& speech) {
    const size_t window = samplesIn(kSpeechWindow);
    // The highest peak in one window, cut off at the end of the speech.
    const auto loudest = [&](size_t from) {
        float peak = 0;
        for (size_t i = from; i < std::min(speech.size(), from + window); ++i)
            peak = std::max(peak, std::abs(speech[i]));
        return peak;
    };
    float peak = 0;
    for (size_t from = 0; from < speech.size(); from += window)
        peak = std::max(peak, loudest(from));
    // Steps back window by window while they stay below a tenth of the peak, which is what -20
    // decibels means. Complete silence is left as it is, since 0 is not below 0, and at least part
    // of one window remains.
    size_t end = speech.size();
    while (end > window && loudest(end - window) < peak * gainOf(kSpeechFloor)) end -= window;
    speech.resize(end);
}

void dieAway(Signal& speech) {
    const size_t fading = std::min(speech.size(), samplesIn(kDyingAway));
    // Half of the way through, the fade is at -30 decibels, and the last sample is at -60, a
    // thousandth. Speech shorter than the fade is faded over its whole length.
    for (size_t i = 0; i < fading; ++i)
        speech[speech.size() - fading + i] *= gainOf(kDiesTo * (i + 1) / fading);
}

// Four fading echoes, each duller than the last, smeared by two all-pass stages.
Signal reverberation(const Signal& dry, double seconds) {
    // Longer than the input by the time the echoes need to fade.
    Signal wet(dry.size() + samplesIn(seconds));
    for (const size_t delay : {1307, 1637, 1811, 1931}) {
        // Sets the loss of each round so that the losses reach 60 decibels after `seconds`: a
        // delay of a hundredth of a second in a room of 1 second loses 0.6 decibels a round, a
        // hundred times over.
        const double feedback = gainOf(-60 * secondsAt(delay) / seconds);
        Signal line(delay);
        float dull = 0;
        for (size_t i = 0; i < wet.size(); ++i) {
            // The slot still holds what was stored `delay` samples ago, so it has to be read
            // before it is overwritten. Averaging with the last value is what takes off the
            // treble, a little more on each round.
            float& slot = line[i % delay];
            wet[i] += slot;
            dull = std::lerp(dull, slot, 0.5f);
            slot = (i < dry.size() ? dry[i] : 0) + dull * feedback;
        }
    }
    // These spread each echo out in time without favouring any frequency, which hides the separate
    // repeats.
    for (const size_t delay : {223, 557}) {
        Signal line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * line[i % delay];
        }
    }
    return wet;
}

}  // namespace

// The recipe seeds its own noise, so a sound comes out the same in every bake.
Layer::Layer(const std::string& recipe) : m_settings(recipe) {
    std::seed_seq seed(recipe.begin(), recipe.end());
    m_dice.seed(seed);
}

void Layer::addTo(Signal& mix) {
    const std::string kind = m_settings.word(0);
    Signal signal = source();
    // Before the filters, so that their corners are in the hertz that will be heard.
    if (m_settings.has("speed")) signal = spedUp(signal, m_settings.positive("speed", 1));
    filter(signal);
    if (kind == "say") dieAway(signal);
    shape(signal, kind == "notes" || kind == "drums" || kind == "say");
    // Every layer starts equally loud, so `gain` alone sets the balance.
    normalise(signal);
    // After levelling, so that `gain` refers to one strike and not to the sum of its repeats.
    signal = repeated(signal);
    if (m_settings.has("room"))
        mixInto(signal, reverberation(signal, m_settings.positive("room", 1)), 0, gainOf(-19));
    mixInto(mix, signal, samplesIn(m_settings.number("at", 0)),
            gainOf(m_settings.number("gain", 0)));
    // Has to be last, because each step above reads its settings as it goes.
    m_settings.requireAllRead();
}

Signal Layer::source() {
    const std::string kind = m_settings.word(0);
    if (kWaves.contains(kind)) return tone(kWaves.at(kind));
    if (kind == "bell") return bell();
    if (kind == "noise") return noise();
    if (kind == "crackle") return crackle();
    if (kind == "notes" || kind == "drums") return notes(kind == "drums");
    if (kind != "say") throw BakeError("\"" + kind + "\" is no source of sound");
    Signal speech = speak(m_settings.quotation(), m_settings.word(1),
                          m_settings.number("pitch", 50), m_settings.number("pace", 175));
    // Speech has no length in its recipe, so its end is found from the sound itself.
    trimSilence(speech);
    trimToSpeech(speech);
    return speech;
}

// Checks the second word, for the sources that are given a length: 0 and 21 are both refused.
size_t Layer::length() const {
    const double seconds = toNumber(m_settings.word(1));
    if (seconds <= 0 || seconds > kLongestLayer)
        throw BakeError("a layer lasts up to " + toText(kLongestLayer) + " seconds");
    return samplesIn(seconds);
}

double Layer::random() {
    // Scales the whole range of the generator to -1 to 1.
    return 2.0 * m_dice() / m_dice.max() - 1;
}

Signal Layer::tone(double (*wave)(double)) {
    const Glide pitch = m_settings.glide("hz");
    const auto [rate, semitones] = m_settings.pair("vibrato");
    Signal signal(length());
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The vibrato bends by a ratio, so it is as wide above as below: 12 semitones swing
        // between half and twice the pitch.
        const double bend = std::exp2(semitones / 12 * std::sin(kTurn * rate * secondsAt(i)));
        const double step = pitch.at(double(i) / signal.size()) * bend / kSampleRate;
        for (int part = 0; part < kOversampling; ++part) {
            // The phase is carried on from sample to sample, so a gliding pitch bends without a
            // jump. Keeping it below 1 is what the waves expect.
            phase = std::fmod(phase + step / kOversampling, 1);
            // The average of the eight parts is the sample.
            signal[i] += wave(phase) / kOversampling;
        }
    }
    return signal;
}

Signal Layer::bell() {
    const double hertz = m_settings.positive("hz", 0);
    Signal signal(length());
    for (const double partial : kBellPartials) {
        // The partials rise, so once one is above half the sample rate the rest are too, and they
        // would come back as false lower tones.
        if (hertz * partial > kSampleRate / 2) break;
        for (size_t i = 0; i < signal.size(); ++i) {
            // Higher partials start weaker and die sooner: by the end the first is down to 0.37 of
            // its start, the last to 0.0045.
            signal[i] += std::sin(kTurn * hertz * partial * secondsAt(i)) *
                         std::exp(-partial * i / signal.size()) / std::sqrt(partial);
        }
    }
    return signal;
}

Signal Layer::noise() {
    Signal signal(length());
    for (float& sample : signal) sample = random();
    return signal;
}

// Single clicks, `hz` a second on average: embers, splinters and, through a narrow band, drops.
Signal Layer::crackle() {
    const Glide rate = m_settings.glide("hz");
    Signal signal(length());
    for (size_t i = 0; i < signal.size(); ++i) {
        // The absolute value is spread evenly from 0 to 1, so at a rate of 50 it falls below the
        // limit about 50 times a second. A second draw gives the click its height and sign.
        if (std::abs(random()) < rate.at(double(i) / signal.size()) / kSampleRate)
            signal[i] = random();
    }
    return signal;
}

Signal Layer::notes(bool drums) {
    const double hold = secondsAt(length());
    // Commas in `keys` separate chords and plus signs join their notes. With a length of 2, a step
    // of 0.5 and keys 60+64,67,72, the chords start at 0, 0.5 and 1; the first two last 0.5 and
    // the last one 2, so the notes end at 3 seconds.
    const double step = m_settings.number("step", hold);
    Score score;
    const int channel = drums ? Score::kDrumChannel : 0;
    if (!drums) score.chooseInstrument(channel, m_settings.number("program", 0));
    const auto chords = split(m_settings.text("keys"), ",");
    for (size_t i = 0; i < chords.size(); ++i) {
        const bool last = i + 1 == chords.size();
        for (const std::string& key : tokens(chords[i], "+"))
            score.addNote(channel, toNumber(key), i * step, last ? hold : step);
    }
    Stereo played = play(score, Hall::Dry);
    // Layers are mono, so both sides are added into the left.
    mixInto(played.left, played.right);
    trimSilence(played.left);
    return played.left;
}

void Layer::filter(Signal& signal) {
    const double resonance = m_settings.positive("q", Filter::kFlat);
    // Several filters may be given; they run in this order, whatever the order in the recipe.
    for (const auto& [name, pass] : {std::pair{"low", Filter::Pass::Low},
                                     {"band", Filter::Pass::Band},
                                     {"high", Filter::Pass::High}}) {
        if (!m_settings.has(name)) continue;
        const Glide corner = m_settings.glide(name);
        Filter filter(pass, resonance);
        for (size_t i = 0; i < signal.size(); ++i) {
            // Tuned anew for each sample, so that the corner can glide over the length of the
            // signal.
            filter.tune(corner.at(double(i) / signal.size()));
            signal[i] = filter.step(signal[i]);
        }
    }
    if (!m_settings.has("drive")) return;
    // Divided by the loudness, so that the same drive distorts quiet and loud sources alike. With
    // drive 2 and loudness 0.5, a sample of 0.5 becomes tanh(1), about 0.76.
    const double drive = m_settings.positive("drive", 1) / loudnessOf(signal);
    for (float& sample : signal) sample = std::tanh(sample * drive / 2);
}

// What was recorded has a shape of its own, and is only cut short if asked.
void Layer::shape(Signal& signal, bool recorded) {
    // Can shorten the signal but not pad it.
    if (m_settings.has("cut"))
        signal.resize(std::min(signal.size(), samplesIn(m_settings.positive("cut", 1))));
    const double attack = m_settings.number("attack", 0.001);
    const double release = m_settings.number("release", 0.02);
    // The power to which the falling line is raised: 3 leaves an eighth halfway, and 0 leaves the
    // level flat.
    const double decay = m_settings.number("decay", recorded ? 0 : 3);
    const auto [rate, depth] = m_settings.pair("tremolo");
    const double duration = secondsAt(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = secondsAt(i);
        const double faded = std::clamp((time - attack) / (duration - attack), 0.0, 1.0);
        // Attack, release, decay and tremolo multiply. A tremolo of depth 0.5 swings between full
        // and half level.
        signal[i] *= ramp(time, attack) * ramp(duration - time, release) *
                     std::pow(1 - faded, decay) *
                     (1 - depth * (1 - std::cos(kTurn * rate * time)) / 2);
    }
}

Signal Layer::repeated(const Signal& signal) {
    const int times = m_settings.positive("times", 1);
    const double every = m_settings.number("every", 0);
    const double rise = m_settings.number("rise", 0), fade = m_settings.number("fade", 0);
    Signal all = signal;
    for (int i = 1; i < times; ++i) {
        // Every repeat is made from the first strike, not from the one before. With `every` 0.25,
        // `rise` 12 and `fade` 3, the next comes at 0.25 seconds, an octave up at double speed,
        // and 3 decibels down.
        mixInto(all, spedUp(signal, std::exp2(i * rise / 12)), samplesIn(i * every),
                gainOf(-i * fade));
    }
    return all;
}

}  // namespace bake
