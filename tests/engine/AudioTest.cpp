#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTap.h"
#include "engine/audio/Limiter.h"
#include "engine/base/LoadingTime.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// By the name of the system's audio driver: one that works, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    AudioTest() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        settings.useAudioDevice = true;
        using namespace std::string_literals;
        const std::string wave =
            "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
            "data\0\x80\0\0"s +
            std::string(0x8000, '\x80');
        for (const char* name : {"a.wav", "b.wav"}) writeResource(name, wave);
    }
};

TEST_P(AudioTest, NewMusicReplacesTheOldEvenWhenThatIsPaused) {
    audio().playMusic("a.wav", true);
    EXPECT_EQ(logged("no audio device"), GetParam() != std::string("dummy"));
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("b.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().music(), "b.wav");
    audio().playMusic("absent.wav", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(logged("absent.wav"));
}

TEST_P(AudioTest, PausedEffectsGiveUpTheirVoicesAndOldHandlesReachNothing) {
    std::vector<EffectHandle> old;
    for (int i = 0; i < AudioDevice::kVoices; ++i) old.push_back(audio().playEffect("a.wav", true));
    audio().pauseAllEffects();
    audio().playEffect("b.wav", true);
    const EffectHandle second = audio().playEffect("b.wav", true);
    for (const EffectHandle handle : old) audio().stopEffect(handle);
    for (int i = 0; i < 3 * AudioDevice::kVoices; ++i) audio().playEffect("a.wav");
    EXPECT_EQ(audio().loopsPlaying("b.wav"), 2) << "a hail of shots does not cut a loop short";
    audio().stopEffect(second);
    EXPECT_EQ(audio().loopsPlaying("b.wav"), 1);
    EXPECT_EQ(audio().playEffect("absent.wav"), EffectHandle::None);
}

/// A mono WAV file of 16-bit samples at 44.1 kHz.
std::string waveOf(const std::vector<int16_t>& samples) {
    const auto bytes = [](uint32_t number, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += char(number >> 8 * i);
        return text;
    };
    std::string data;
    for (const int16_t sample : samples) data += bytes(uint16_t(sample), 2);
    return "RIFF" + bytes(36 + data.size(), 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) +
           bytes(1, 2) + bytes(44100, 4) + bytes(88200, 4) + bytes(2, 2) + bytes(16, 2) + "data" +
           bytes(data.size(), 4) + data;
}

/// A square wave at full scale, the loudest a file can hold, for half a second.
std::string fullScaleWave() {
    std::vector<int16_t> samples;
    for (int i = 0; i < 22050; ++i) samples.push_back(i / 50 % 2 ? 32767 : -32767);
    return waveOf(samples);
}

/// What the mixer hands the tap: the loudest sample of the mix and of the effects alone, and the
/// effects' left channel.
struct Listener : AudioTap {
    void hear(const float* mix, const float* music, const float* effects, const float*,
              int frames) override {
        const std::lock_guard lock(m_lock);
        for (int i = 0; i < 2 * frames; ++i) {
            mixPeak = std::max(mixPeak, std::abs(mix[i]));
            effectsPeak = std::max(effectsPeak, std::abs(effects[i]));
        }
        for (int i = 0; i < frames; ++i) effectsLeft.push_back(effects[2 * i]);
        for (int i = 0; i < frames; ++i) musicLeft.push_back(music[2 * i]);
        heard += frames;
    }
    std::mutex m_lock;
    float mixPeak = 0, effectsPeak = 0;
    long heard = 0;
    std::vector<float> effectsLeft, musicLeft;
};

class Mixing : public EngineTest {
protected:
    Mixing() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        settings.useAudioDevice = true;
        settings.audioTap = listener;
        for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"})
            writeResource(name, fullScaleWave());
    }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(Mixing, CopiesAskedForInOneStepStartAStepApartAndOnlyAFewSound) {
    std::vector<bool> started;
    for (int i = 0; i < 5; ++i)
        started.push_back(audio().playEffect("a.wav") != EffectHandle::None);
    EXPECT_EQ(started, (std::vector{true, true, true, false, false}));
    std::vector<int> sounding;
    for (int i = 0; i < 4; ++i) {
        sounding.push_back(audio().copiesSounding("a.wav"));
        step();
    }
    EXPECT_EQ(sounding, (std::vector{1, 2, 3, 3}));
    // Later copies take over from the oldest.
    audio().playEffect("a.wav");
    step();
    audio().playEffect("a.wav");
    EXPECT_EQ(audio().copiesSounding("a.wav"), Audio::kMostCopies);
    EXPECT_EQ(audio().timesPlayed("a.wav"), 7);
}

TEST_F(Mixing, AHeapOfLoudEffectsReachesTheSpeakersBelowTheCeiling) {
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) audio().playEffect(name);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::lock_guard lock(listener->m_lock);
    ASSERT_GT(listener->heard, 4410);
    EXPECT_GT(listener->effectsPeak, 1.5f) << "the effects alone go far past full scale";
    EXPECT_LE(listener->mixPeak, std::pow(10.f, Limiter::kCeilingDecibels / 20) + 1e-6f);
    EXPECT_GT(listener->mixPeak, 0.5f);
}

/// Samples that leap about the whole range, none of them 0.
std::vector<int16_t> noise(int count) {
    std::vector<int16_t> samples;
    for (int i = 0; i < count; ++i) samples.push_back(int16_t(((i * 7919) % 65521 - 32760) | 1));
    return samples;
}

// Most effects are decoded only when first played, a long one when preloaded. Either way the
// first play starts in the step that asks for it, and the speakers hear the file's own samples
// from its first on, each at the same gain; the short one ends where its file does.
TEST_F(Mixing, AnEffectSoundsAsItsFileFromTheStepItIsFirstPlayedIn) {
    constexpr int kHeard = 13230;
    struct Case {
        const char* name;
        int length;
        bool decodedOnPlay;
    };
    for (const auto& [name, length, decodedOnPlay] :
         {Case{"short.wav", kHeard, true}, Case{"long.wav", 6 * 44100, false}}) {
        const std::vector<int16_t> samples = noise(length);
        writeResource(name, waveOf(samples));
        audio().preloadEffect(name);
        {
            const std::lock_guard lock(listener->m_lock);
            listener->effectsLeft.clear();
        }
        takeLoadingSeconds();
        const EffectHandle handle = audio().playEffect(name);
        EXPECT_EQ(takeLoadingSeconds() > 0, decodedOnPlay) << name;
        EXPECT_EQ(audio().copiesSounding(name), 1) << name;

        std::vector<float> heard;
        for (int tries = 0; tries < 250 && heard.size() <= kHeard; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::lock_guard lock(listener->m_lock);
            const auto onset = std::ranges::find_if(listener->effectsLeft,
                                                    [](float sample) { return sample != 0; });
            heard.assign(onset, listener->effectsLeft.end());
        }
        ASSERT_GT(heard.size(), kHeard) << name;
        const float gain = heard[0] / samples[0];
        std::vector<float> expected;
        for (int i = 0; i < kHeard; ++i) expected.push_back(samples[i] * gain);
        if (length == kHeard) expected.push_back(0);
        heard.resize(expected.size());
        EXPECT_EQ(heard, expected) << name;
        audio().stopEffect(handle);
    }
}

TEST_F(Mixing, AnEffectThatCannotBeReadIsReportedOnceWhenPreloaded) {
    const auto reports = [this](const std::string& name) {
        return std::ranges::count(log, "missing or unreadable sound: " + name);
    };
    writeResource("garbled.wav", "sound");
    writeResource("empty.wav", "");
    for (const char* name : {"absent.wav", "garbled.wav", "empty.wav"}) {
        audio().preloadEffect(name);
        EXPECT_EQ(reports(name), 1) << name;
        EXPECT_EQ(audio().playEffect(name), EffectHandle::None);
        EXPECT_EQ(reports(name), 1) << name;
    }
    // A first play does not go back to the file.
    audio().preloadEffect("a.wav");
    writeResource("a.wav", "sound");
    EXPECT_NE(audio().playEffect("a.wav"), EffectHandle::None);
    EXPECT_EQ(audio().copiesSounding("a.wav"), 1);
    EXPECT_EQ(reports("a.wav"), 0);
}

// A tune of one level, then one of another, then none: the music glides from each to the next,
// the old one gone before the new one starts, with no step a speaker would click on.
TEST_F(Mixing, MusicFadesOutBeforeTheNextTuneAndWhenItStops) {
    writeResource("low.wav", waveOf(std::vector<int16_t>(44100, 8192)));
    writeResource("high.wav", waveOf(std::vector<int16_t>(44100, 16384)));
    const auto listen = [this](int milliseconds) {
        for (int i = 0; i < milliseconds / 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            step();
        }
    };
    audio().playMusic("low.wav", true);
    listen(300);
    audio().playMusic("high.wav", true);
    EXPECT_EQ(audio().music(), "high.wav");
    listen(600);
    audio().stopMusic();
    listen(500);
    const std::lock_guard lock(listener->m_lock);
    const std::vector<float>& music = listener->musicLeft;
    ASSERT_GT(music.size(), 44100u);
    float largestStep = 0;
    for (std::size_t i = 1; i < music.size(); ++i)
        largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_NEAR(*std::ranges::max_element(music), 0.5f, 1e-3) << "the second tune was heard";
    EXPECT_EQ(music.back(), 0.f);
    // The low tune was heard whole, and faded out to nothing before the high one began.
    const auto high = std::ranges::find_if(music, [](float sample) { return sample > 0.26f; });
    const auto low = std::ranges::find_if(music, [](float sample) { return sample > 0.24f; });
    EXPECT_NE(std::find(low, high, 0.f), high);
}

TEST_P(AudioTest, EffectsVaryWithoutMovingTheGamesRandomNumbers) {
    const auto draws = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 5; ++i) numbers.push_back(randomBelow(1000));
        return numbers;
    };
    seedRandom(3);
    const std::vector<int> untouched = draws();
    seedRandom(3);
    for (int i = 0; i < 10; ++i) audio().playEffect("a.wav", false, EffectKind::Cue);
    EXPECT_EQ(draws(), untouched);
}

INSTANTIATE_TEST_SUITE_P(Driver, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
