/*
 * Runs loud and quiet waves through a limiter that works in place, and checks the peaks, the delay
 * and the gain of what comes out. The waves are stereo frames built from a function of the frame
 * number. A loudness meter measures the peaks between samples, which the samples alone do not
 * show. One limiter keeps its state across calls, so a wave can be handed over in blocks and the
 * gain be read between them.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "loudness/Meter.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

/// Two seconds of stereo frames, silent for the first tenth.
std::vector<float> stereo(const std::function<float(int frame)>& wave) {
    std::vector<float> frames;
    for (int i = 0; i < 2 * kRate; ++i) {
        const float sample = i < kRate / 10 ? 0 : wave(i);
        // The right channel is the left one inverted and quieter, so the left one has the peaks.
        frames.insert(frames.end(), {sample, -0.8f * sample});
    }
    return frames;
}

float sine(int frame, double hertz, double phase = 0) {
    return float(std::sin(2 * std::numbers::pi * hertz * frame / kRate + phase));
}

TEST(Limiter, NothingPassesTheCeilingNotEvenBetweenSamples) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-1, 1);
    const struct {
        const char* name;
        std::function<float(int)> wave;
    } cases[] = {
        {"a sine 12 dB too loud", [](int i) { return 4 * sine(i, 440); }},
        {"clicks", [](int i) { return i % 4410 == 0 ? 3.f : 0.f; }},
        // Its samples miss the crests, which lie 3 dB above them.
        {"a tone near the top of the band", [](int i) { return 1.4f * sine(i, 11025, 0.785); }},
        {"noise", [&](int) { return 2 * noise(random); }},
        {"a burst that comes and goes",
         [](int i) { return (i / 2205 % 2 ? 3 : 0.1f) * sine(i, 90); }},
    };
    const float ceiling = std::pow(10.f, Limiter::kCeilingDecibels / 20);
    for (const auto& [name, wave] : cases) {
        std::vector<float> frames = stereo(wave);
        Limiter limiter(kRate);
        // The wave goes in by blocks of 1024 frames; 88200 frames leave a last block of 136, hence
        // the min.
        for (size_t at = 0; at < frames.size(); at += 2 * 1024)
            limiter.process(&frames[at], int(std::min<size_t>(1024, (frames.size() - at) / 2)));
        float peak = 0;
        for (const float sample : frames) peak = std::max(peak, std::abs(sample));
        EXPECT_LE(peak, ceiling) << name;
        // A limiter that merely silenced everything would pass the check above but not this one.
        EXPECT_GT(peak, 0.5f * ceiling) << name;
        EXPECT_LE(loudness::measure({frames, 2, kRate}).truePeak, -1.0) << name;
    }
}

TEST(Limiter, LeavesWhatFitsAsItWasOnlyLaterAndComesBackAfterAPeak) {
    const auto quiet = [](int i) { return 0.3f * sine(i, 1000); };
    std::vector<float> frames = stereo(quiet);
    Limiter limiter(kRate);
    limiter.process(frames.data(), int(frames.size() / 2));
    // Built anew, because process has overwritten the frames.
    const std::vector<float> original = stereo(quiet);
    // Before the latency has passed, the output has no input to match; after it, the samples must
    // be equal to the bit.
    for (size_t i = 2 * limiter.latency(); i < frames.size(); ++i)
        ASSERT_EQ(frames[i], original[i - 2 * limiter.latency()]) << i;

    // Twice too loud from 0.1 s to 0.2 s.
    std::vector<float> peak = stereo([](int i) { return i < kRate / 5 ? 2 * sine(i, 200) : 0.f; });
    // Frame 6615, at 0.15 s, is in the middle of the loud part, so the gain is read while it is
    // held down.
    const int duringPeak = kRate * 3 / 20;
    limiter.process(peak.data(), duringPeak);
    // A wave of height 2 fits under a ceiling below 1 only at less than half its level.
    EXPECT_LT(limiter.gain(), 0.5f);
    // One more second ends at 1.15 s, 0.95 s after the loud part, which is time enough for the
    // gain to return.
    limiter.process(peak.data() + 2 * duringPeak, kRate);
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
}  // namespace engine
