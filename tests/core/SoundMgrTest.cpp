/*
 * Checks which sounds are heard, when effects hold each other back, and what survives a pause or a
 * switched-off sound. The fixture writes two sound lists and a dummy file for each name; the tests
 * play through the manager or its helpers and then ask the audio engine what it was told to play.
 * Timing runs on the test's clock, moved on by waiting.
 */
#include "core/SoundMgr.h"

#include "engine/store/Store.h"
#include "support/EngineTest.h"

using namespace engine;

class SoundMgrTest : public EngineTest {
protected:
    SoundMgrTest() {
        // Number 9 has no file and the last entry no number. Number 8 comes again in the next list
        // under another file, which must not replace this one.
        writeResource("sound/sound.xml", R"(<sounds><sound num="2" bg="">battle.mp3</sound>
            <sound num="6">open.mp3</sound><sound num="8">door.mp3</sound>
            <sound num="9"/><sound>keyless.mp3</sound></sounds>)");
        writeResource("sound/sound1.xml", R"(<sounds><sound num="8">late.mp3</sound>
            <sound num="157">rain.mp3</sound></sounds>)");
        for (const char* file :
             {sounds::kTitleMusic, "battle.mp3", "open.mp3", "door.mp3", "late.mp3", "rain.mp3"}) {
            writeResource(file, "sound");
        }
    }

    static SoundMgr& sound() { return *SoundMgr::getInstance(); }

    // Really plays the door, so a call that returns true also sets the starting point for the
    // distance of the next one.
    static bool isHeardAfter(float seconds, EffectOptions options) {
        wait(seconds);
        const int before = audio().timesPlayed("door.mp3");
        playEffect(SoundId::Door, options);
        return audio().timesPlayed("door.mp3") > before;
    }

    static constexpr EffectOptions kPlain{};
    static constexpr EffectOptions kThrottled{.throttled = true};
};

TEST_F(SoundMgrTest, LaterListsOnlyAddIds) {
    playEffect(SoundId::Rain);
    // The rain is only in this second list, so the play before it is silent and just the one after
    // it counts.
    sound().loadSoundList(1);
    playEffect(SoundId::Rain);
    playEffect(SoundId::Door);
    EXPECT_EQ(audio().timesPlayed("rain.mp3"), 1);
    EXPECT_EQ(audio().timesPlayed("door.mp3"), 1);
}

TEST_F(SoundMgrTest, TheTitleMusicPlaysUntilKnownMusicReplacesIt) {
    // No list has music 3, so the title music plays in its place.
    sound().playSoundBg(SoundId{3});
    EXPECT_EQ(audio().music(), sounds::kTitleMusic);
    sound().playSoundBg(SoundId{2});
    EXPECT_EQ(audio().music(), "battle.mp3");
}

TEST_F(SoundMgrTest, AThrottledEffectKeepsItsDistanceFromAnyOther) {
    EXPECT_TRUE(isHeardAfter(0, kThrottled));
    EXPECT_FALSE(isHeardAfter(0.2f, kThrottled));
    // 0.35 s after the last effect heard, but only 0.15 s after the one refused: a refused effect
    // does not start the distance anew.
    EXPECT_TRUE(isHeardAfter(0.15f, kThrottled));
    EXPECT_TRUE(isHeardAfter(0.25f, kPlain));
    // The plain effect 0.1 s earlier holds this one back, although a plain effect never waits
    // itself.
    EXPECT_FALSE(isHeardAfter(0.1f, kThrottled));

    // Sets the wall clock back an hour. A distance measured by it would keep effects silent until
    // the hour had passed again.
    clock->shiftWallClock(-3600);
    EXPECT_TRUE(isHeardAfter(0.25f, kThrottled));
}

TEST_F(SoundMgrTest, AVoiceSilencesEffectsForAWhileButNotTheNextVoice) {
    playVoice(SoundId::DialogOpen);
    playVoice(SoundId::DialogOpen);
    EXPECT_EQ(audio().timesPlayed("open.mp3"), 2);
    // The second voice still silences effects after 0.5 s; the next try comes 1.2 s after it and
    // is heard.
    EXPECT_FALSE(isHeardAfter(0.5f, kPlain));
    EXPECT_TRUE(isHeardAfter(0.7f, kPlain));
    EXPECT_TRUE(isHeardAfter(0.1f, kPlain));
}

TEST_F(SoundMgrTest, StoppingALoopThatWasStartedTwiceLeavesSilence) {
    playEffect(SoundId::Door, {.loop = true, .remember = true});
    // The second start must replace the first loop, not join it, because stopEffect is called only
    // once.
    playEffect(SoundId::Door, {.loop = true, .remember = true});
    EXPECT_EQ(audio().loopsPlaying("door.mp3"), 1);
    sound().stopEffect(SoundId::Door);
    EXPECT_EQ(audio().loopsPlaying("door.mp3"), 0);
}

// The rain goes on after a trip to the background, and after the sound has been off and on, but
// not while the sound is still off.
TEST_F(SoundMgrTest, AKeptLoopSoundsAgainOnResumeWhileEffectsAreOn) {
    sound().loadSoundList(1);
    playEffect(SoundId::Rain, {.loop = true, .remember = true});
    sound().pauseAllSound();
    sound().resumeAllSound();
    EXPECT_EQ(audio().loopsPlaying("rain.mp3"), 1);

    sound().setGameSoundOn(false);
    sound().pauseAllSound();
    sound().resumeAllSound();
    EXPECT_EQ(audio().loopsPlaying("rain.mp3"), 0);
    sound().setGameSoundOn(true);
    sound().resumeAllSound();
    EXPECT_EQ(audio().loopsPlaying("rain.mp3"), 1);
}

TEST_F(SoundMgrTest, SavedAsOffNothingIsHeardFromLaunchAndTheLastMusicWaits) {
    // Stored before this test first uses the manager, as a setting left by an earlier run would
    // be.
    store().setBool(SoundMgr::kSoundKey, false);
    sound().playSoundBg(sounds::kTitleMusic);
    sound().playSoundBg(SoundId{2});
    sound().resumeAllSound();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(isHeardAfter(1, kPlain));

    sound().setBgSoundOn(true);
    sound().resumeAllSound();
    EXPECT_TRUE(audio().isMusicPlaying());
    // Of the two requests made in silence, the later one is remembered.
    EXPECT_EQ(audio().music(), "battle.mp3");
}

TEST_F(SoundMgrTest, AListGivesEachEffectItsKindInTheMixAndAnUnknownKindIsDamage) {
    writeResource("sound/sound2.xml", R"(<sounds><sound num="63" mix="cue">hit.mp3</sound>
        <sound num="95" mix="loudest">splash.mp3</sound><sound num="96">load.mp3</sound>
        <sound num="8" mix="repeat">door.mp3</sound></sounds>)");
    SoundLoader loader([] {});
    loader.setXmlPath("sound/sound.xml");
    loader.setXmlPath("sound/sound2.xml");
    EXPECT_EQ(loader.kindOf(SoundId{63}), EffectKind::Cue);
    EXPECT_FALSE(logged("mix: cue"));
    EXPECT_EQ(loader.kindOf(SoundId{95}), EffectKind::Plain);
    EXPECT_TRUE(logged("sound/sound2.xml: no such kind of sound in the mix: loudest"));
    EXPECT_EQ(loader.kindOf(SoundId{96}), EffectKind::Plain);
    // The later list calls the door a repeat, but as with file names, the first list to have an id
    // decides.
    EXPECT_EQ(loader.kindOf(SoundId::Door), EffectKind::Plain) << "the first list's holds";
    EXPECT_EQ(loader.kindOf(SoundId::Rain), EffectKind::Plain) << "no list has it";
}
