#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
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

INSTANTIATE_TEST_SUITE_P(Driver, AudioTest, testing::Values("dummy", "none"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
