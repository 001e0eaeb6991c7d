#include "engine/audio/EffectVoices.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// Interleaved stereo frames as the mixer decodes a 16-bit file: each sample a step of 1 / 32768.
std::vector<float> decoded(const std::vector<int>& left, const std::vector<int>& right) {
    std::vector<float> frames;
    for (std::size_t i = 0; i < left.size(); ++i)
        frames.insert(frames.end(), {left[i] / 32768.f, right[i] / 32768.f});
    return frames;
}

std::shared_ptr<const EffectSound> soundOf(const std::vector<float>& frames) {
    return std::make_shared<const EffectSound>(
        EffectSound::fromStereo(frames.data(), frames.size() / 2));
}

TEST(EffectSound, KeepsOneChannelWhenBothAreAlikeAndMixesBackToTheBit) {
    const std::vector<int> wave{-32768, -1, 0, 1, 12345, 32767};
    const std::vector<int> other{3, -3, 7, -7, 0, 32767};
    struct Case {
        std::vector<float> frames;
        int channels;
    };
    for (const auto& [frames, channels] :
         {Case{decoded(wave, wave), 1}, Case{decoded(wave, other), 2}}) {
        const auto sound = soundOf(frames);
        EXPECT_EQ(sound->channels(), channels);
        EXPECT_EQ(sound->bytes(), wave.size() * channels * 2);
        std::vector<float> mix(frames.size()), half(frames.size()), alone(frames.size());
        sound->addTo(mix.data(), alone.data(), 0, int(wave.size()), 128);
        EXPECT_EQ(mix, frames) << "at full volume every sample comes back as it was decoded";
        EXPECT_EQ(alone, mix);
        sound->addTo(half.data(), nullptr, 0, int(wave.size()), 64);
        for (float& sample : half) sample *= 2;
        EXPECT_EQ(half, frames);
    }
}

TEST(EffectVoices, LoopsWrapInsideABufferOneShotsEndAndPausedVoicesWait) {
    EffectVoices voices(3);
    voices.play(0, soundOf(decoded({1, 2, 3}, {1, 2, 3})), true);
    voices.play(1, soundOf(decoded({100, 200}, {-100, -200})), false);
    voices.play(2, soundOf(decoded({5000}, {5000})), false);
    voices.setPaused(2, true);
    std::vector<float> mix(2 * 5), alone(2 * 5, 0.f);
    voices.mixInto(mix.data(), alone.data(), 5);
    EXPECT_EQ(mix, decoded({101, 202, 3, 1, 2}, {-99, -198, 3, 1, 2}));
    EXPECT_EQ(alone, mix);
    EXPECT_TRUE(voices.isBusy(0));
    EXPECT_FALSE(voices.isBusy(1)) << "a one-shot is done once it has been heard";
    EXPECT_TRUE(voices.isBusy(2)) << "a paused voice keeps its place";
    voices.setPaused(2, false);
    voices.setVolume(64);
    std::vector<float> next(2 * 2);
    voices.mixInto(next.data(), nullptr, 2);
    for (float& sample : next) sample *= 2;
    EXPECT_EQ(next, decoded({5000 + 3, 1}, {5000 + 3, 1})) << "the paused voice goes on at half";
    voices.stop(0);
    EXPECT_FALSE(voices.isBusy(0));
}

}  // namespace
}  // namespace engine
