/*
 * Plays tiny hand-made sounds through a mixer of voices and compares the mixed frames with sums
 * worked out by hand. Integer samples become the floats of a 16-bit file, those become a shared
 * EffectSound, and a voice plays it as mixInto adds its frames to a buffer that holds silence or
 * music. The order of calls matters, since a voice keeps its place from one mix to the next and a
 * stop or a new sound is heard in the mix that follows. The last test checks the random pitch and
 * level that a voice can be given.
 */
#include "engine/audio/EffectVoices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Variation.h"

namespace engine {
namespace {

/// Interleaved stereo frames as the mixer decodes a 16-bit file: each sample a step of 1 / 32768.
std::vector<float> decoded(const std::vector<int>& left, const std::vector<int>& right) {
    // Dividing by 32768, a power of two, is exact in a float, which is why the tests can compare
    // whole mixes with EXPECT_EQ.
    std::vector<float> frames;
    // The left channel sets the length, so the right one must have at least as many samples.
    for (std::size_t i = 0; i < left.size(); ++i)
        frames.insert(frames.end(), {left[i] / 32768.f, right[i] / 32768.f});
    return frames;
}

std::shared_ptr<const EffectSound> soundOf(const std::vector<float>& frames) {
    // Two floats make one frame, so the frame count is half the size.
    return std::make_shared<const EffectSound>(
        EffectSound::fromStereo(frames.data(), frames.size() / 2));
}

TEST(EffectSound, KeepsOneChannelWhenBothAreAlikeAndGivesBackEverySampleToTheBit) {
    const std::vector<int> wave{-32768, -1, 0, 1, 12345, 32767};
    // Only the last sample equals the one in the wave, so merging the channels would lose
    // something.
    const std::vector<int> other{3, -3, 7, -7, 0, 32767};
    struct Case {
        std::vector<float> frames;
        int channels;
    };
    for (const auto& [frames, channels] :
         {Case{decoded(wave, wave), 1}, Case{decoded(wave, other), 2}}) {
        const auto sound = soundOf(frames);
        EXPECT_EQ(sound->channels(), channels);
        // Two bytes a sample: 6 x 1 x 2 = 12 for channels that are alike, 24 for two that differ.
        EXPECT_EQ(sound->bytes(), wave.size() * channels * 2);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            EXPECT_EQ(sound->left(i), frames[2 * i]);
            EXPECT_EQ(sound->right(i), frames[2 * i + 1]);
        }
    }
}

TEST(EffectVoices, LoopsWrapInsideABufferOneShotsEndAndPausedVoicesWait) {
    EffectVoices voices(3, 44100);
    voices.play(0, soundOf(decoded({1, 2, 3}, {1, 2, 3})), true);
    voices.play(1, soundOf(decoded({100, 200}, {-100, -200})), false);
    voices.play(2, soundOf(decoded({5000}, {5000})), false);
    voices.setPaused(2, true);
    std::vector<float> mix(2 * 5), alone(2 * 5, 0.f);
    voices.mixInto(mix.data(), nullptr, alone.data(), nullptr, 5);
    // Voice 0 gives 1, 2, 3 and wraps to 1, 2. Voice 1 adds 100 and 200 on the left, takes them
    // off on the right and is then over. The 5000 of the paused voice is missing.
    EXPECT_EQ(mix, decoded({101, 202, 3, 1, 2}, {-99, -198, 3, 1, 2}));
    // The mix began as zeros, so the effects on their own must equal it.
    EXPECT_EQ(alone, mix);
    EXPECT_TRUE(voices.isBusy(0));
    EXPECT_FALSE(voices.isBusy(1)) << "a one-shot is done once it has been heard";
    EXPECT_TRUE(voices.isBusy(2)) << "a paused voice keeps its place";
    voices.setPaused(2, false);
    voices.setVolume(64);
    // Voice 0 has played five frames of a loop of three, so it goes on with its third sample, 3,
    // and then 1.
    std::vector<float> next(2 * 2);
    voices.mixInto(next.data(), nullptr, nullptr, nullptr, 2);
    // Volume 64 halves the samples; doubling them gives back whole 16-bit steps that compare
    // exactly.
    for (float& sample : next) sample *= 2;
    EXPECT_EQ(next, decoded({5000 + 3, 1}, {5000 + 3, 1})) << "the paused voice goes on at half";
    voices.stop(0);
    EXPECT_FALSE(voices.isBusy(0));
}

// A sound that has ended, been stopped and been unloaded is held only by the onset that told of
// it: the mix after must not be the one to free it, for that runs on the audio thread.
TEST(EffectVoices, TheSoundOfAToldOnsetIsLetGoOnTheGamesThread) {
    EffectVoices voices(1, 44100);
    auto sound = soundOf(decoded({7}, {7}));
    // The sound is moved into the voice below, so the test holds no reference itself and this
    // pointer shows when the last one goes.
    const std::weak_ptr<const EffectSound> watched = sound;
    voices.play(0, std::move(sound), false);
    std::vector<float> mix(2 * 4), effects(2 * 4);
    voices.mixInto(mix.data(), nullptr, effects.data(), nullptr, 4);
    ASSERT_EQ(voices.onsets().size(), 1u);
    // The first mix was four frames long and the sound only one, so it has ended by now, and the
    // onset is what still refers to it.
    voices.stop(0);
    voices.mixInto(mix.data(), nullptr, effects.data(), nullptr, 4);
    EXPECT_TRUE(voices.onsets().empty());
    EXPECT_FALSE(watched.expired()) << "freed in the mix";
    voices.stop(0);
    EXPECT_TRUE(watched.expired()) << "still held after the game's thread's next call";
}

/// One sample a frame, the same on both speakers, as the mixer's floats.
std::shared_ptr<const EffectSound> monoOf(const std::vector<float>& samples) {
    std::vector<float> frames;
    for (const float sample : samples) frames.insert(frames.end(), {sample, sample});
    return soundOf(frames);
}

float gainOf(double decibels) {
    // The scale is that of amplitudes: 20 dB is a factor of 10, and -6 dB about 0.5.
    return float(std::pow(10.0, decibels / 20));
}

/// The largest change from one frame to the next, of the left channel.
float largestStep(const std::vector<float>& frames) {
    float largest = 0;
    // Starts at the second frame, as a change needs one before it; a single frame gives 0.
    for (std::size_t i = 2; i < frames.size(); i += 2)
        largest = std::max(largest, std::abs(frames[i] - frames[i - 2]));
    return largest;
}

TEST(EffectVoices, ReadBetweenFramesAtTheirRateAndGain) {
    struct Case {
        Variation::Play variation;
        std::vector<int> heard;
    };
    // At rate 2 the voice reads frames 0, 2 and 4 and is over; at 0.5 it reads halfway between
    // frames, so its sixth sample, at position 2.5, is 250. The gain only scales the samples and
    // leaves the length at five frames.
    for (const auto& [variation, heard] :
         {Case{{2, 1}, {0, 200, 400, 0, 0, 0}}, Case{{0.5, 1}, {0, 50, 100, 150, 200, 250}},
          Case{{1, 0.5}, {0, 50, 100, 150, 200, 0}}}) {
        EffectVoices voices(1, 44100);
        voices.play(0, soundOf(decoded({0, 100, 200, 300, 400}, {0, 100, 200, 300, 400})), false,
                    EffectKind::Plain, variation);
        std::vector<float> mix(2 * heard.size());
        voices.mixInto(mix.data(), nullptr, nullptr, nullptr, int(heard.size()));
        EXPECT_EQ(mix, decoded(heard, heard)) << variation.rate << " " << variation.gain;
    }
}

TEST(EffectVoices, AVoiceLetGoFadesOutInAFewMillisecondsWithoutAStep) {
    const int fadeFrames = int(EffectVoices::kStopSeconds * 44100);
    enum class LetGo { Stopped, Replaced, StoppedBeforeItIsHeard };
    for (const LetGo letGo : {LetGo::Stopped, LetGo::Replaced, LetGo::StoppedBeforeItIsHeard}) {
        EffectVoices voices(1, 44100);
        // 20000 frames last about 0.45 s, so the silence checked further down comes from the fade
        // and not from the end of the sound.
        voices.play(0, monoOf(std::vector(20000, 0.5f)), false);
        std::vector<float> mix(2 * 256);
        if (letGo != LetGo::StoppedBeforeItIsHeard)
            voices.mixInto(mix.data(), nullptr, nullptr, nullptr, 256);
        // The new sound is pure silence, so whatever is heard after the change is the old one
        // fading.
        if (letGo == LetGo::Replaced)
            voices.play(0, monoOf(std::vector(20000, 0.f)), false);
        else
            voices.stop(0);
        std::vector<float> after(2 * 4 * fadeFrames);
        voices.mixInto(after.data(), nullptr, nullptr, nullptr, 4 * fadeFrames);
        // Joined to what came before, so that a step at the seam between the two mixes is measured
        // too.
        mix.insert(mix.end(), after.begin(), after.end());
        if (letGo == LetGo::StoppedBeforeItIsHeard) {
            EXPECT_EQ(mix, std::vector<float>(mix.size(), 0.f)) << "nothing to fade";
            continue;
        }
        // A straight fade from 0.5 over fadeFrames moves by 0.5 / fadeFrames a frame; a faster
        // drop would be heard as a click.
        EXPECT_LE(largestStep(mix), 0.5f / fadeFrames + 1e-6f);
        EXPECT_GT(after[0], 0.49f);
        EXPECT_EQ(after[2 * (fadeFrames + 1)], 0.f) << "gone within the fade";
        EXPECT_EQ(after.back(), 0.f);
    }
}

// A long shot under a short cue, with the music at 0.2: what the repeat adds, the effects less the
// cues, dips while the cue sounds and comes back after it, as the music does, the more for a voice;
// a looping cue is a bed like any other.
TEST(EffectVoices, RepeatsGiveWayToAOneOffCueAndTheMusicToAVoice) {
    constexpr int kRate = 44100, kCueFrames = kRate / 10, kBuffer = 512;
    // The level that the repeated shot has when nothing makes it give way.
    const float shot = 0.1f * gainOf(rowOf(EffectKind::Repeat).decibels);
    const float givenWay = gainOf(rowOf(EffectKind::Repeat).givesWayBy);
    const auto quieterMusic = [](EffectKind kind) {
        return 0.2f * gainOf(rowOf(kind).musicGivesWayBy);
    };
    struct Case {
        EffectKind kind;
        bool loop;
        float shotUnderIt, musicUnderIt;
    };
    for (const auto& [kind, loop, shotUnderIt, musicUnderIt] :
         {Case{EffectKind::Cue, false, shot * givenWay, quieterMusic(EffectKind::Cue)},
          Case{EffectKind::Voice, false, shot * givenWay, quieterMusic(EffectKind::Voice)},
          Case{EffectKind::Cue, true, shot, 0.2f}}) {
        EffectVoices voices(2, kRate);
        // The shot lasts a whole second, longer than the 0.7 s mixed below, so it is still there
        // to come back once the 0.1 s cue is over.
        voices.play(0, monoOf(std::vector(kRate, 0.1f)), false, EffectKind::Repeat);
        voices.play(1, monoOf(std::vector(kCueFrames, 0.1f)), loop, kind);
        std::vector<float> shots, music;
        for (int at = 0; at < kRate * 7 / 10; at += kBuffer) {
            // The mix holds the music when it goes in, and the second buffer receives that music
            // as it was lowered, without the effects.
            std::vector<float> mix(2 * kBuffer, 0.2f), heard(2 * kBuffer), effects(2 * kBuffer),
                cues(2 * kBuffer);
            voices.mixInto(mix.data(), heard.data(), effects.data(), cues.data(), kBuffer);
            for (int i = 0; i < 2 * kBuffer; ++i) {
                // Taking the cues away leaves the shot alone, whose level can then be read
                // directly.
                shots.push_back(effects[i] - cues[i]);
                music.push_back(heard[i]);
            }
        }
        const auto at = [](const std::vector<float>& frames, double seconds) {
            return frames[2 * int(seconds * kRate)];
        };
        // 0.1 is 3276.8 steps of a 16-bit sample, so a stored sample can only come near it; the
        // nearest step is about 6e-6 off.
        EXPECT_NEAR(at(shots, 0.05), shotUnderIt, 1e-5) << rowOf(kind).name << loop;
        // Read close to the end of the 0.1 s cue, by when the music must have sunk all the way.
        EXPECT_NEAR(at(music, 0.09), musicUnderIt, 1e-5);
        EXPECT_NEAR(at(shots, 0.1 + EffectVoices::kComeBackSeconds + 0.01), shot, 1e-5)
            << "back once the cue is over";
        EXPECT_NEAR(at(music, 0.1 + EffectVoices::kMusicComesBackSeconds + 0.01), 0.2f, 1e-5);
        // Even a dip from the full level to nothing, spread over the time for giving way, changes
        // by no more than this in a frame, so a sudden jump fails.
        EXPECT_LE(largestStep(shots), shot / (EffectVoices::kGiveWaySeconds * kRate) + 1e-6);
        EXPECT_LE(largestStep(music), 0.2f / (EffectVoices::kMusicGivesWaySeconds * kRate) + 1e-6);
    }
}

TEST(Variation, StaysWithinItsBoundsAndDrawsTheSameFromTheSameSeed) {
    Variation variation, again, other(Variation::kSeed + 1);
    // A shift of 12 semitones doubles the rate, and one of a single semitone makes it about 1.06
    // times as fast.
    const float highest = std::exp2(Variation::kPitchSemitones / 12);
    const float loudest = gainOf(Variation::kLevelDecibels);
    float lowRate = 2, highRate = 0, lowGain = 2, highGain = 0;
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        const Variation::Play play = variation.next(), same = again.next(), not_ = other.next();
        EXPECT_EQ(play.rate, same.rate);
        EXPECT_EQ(play.gain, same.gain);
        differs |= play.rate != not_.rate;
        lowRate = std::min(lowRate, play.rate), highRate = std::max(highRate, play.rate);
        lowGain = std::min(lowGain, play.gain), highGain = std::max(highGain, play.gain);
    }
    EXPECT_TRUE(differs);
    // The bounds are symmetric as ratios: the lowest is 1 / highest, not 1 less the same amount.
    EXPECT_GE(lowRate, 1 / highest);
    EXPECT_LE(highRate, highest);
    EXPECT_GE(lowGain, 1 / loudest);
    EXPECT_LE(highGain, loudest);
    // The full range from 1 / highest to highest is a ratio of highest squared, so the 2000 draws
    // have to cover 95 % of it on the pitch scale.
    EXPECT_GT(highRate / lowRate, std::pow(highest, 1.9f)) << "it spreads over its range";
    EXPECT_GT(highGain / lowGain, std::pow(loudest, 1.9f));
}

}  // namespace
}  // namespace engine
