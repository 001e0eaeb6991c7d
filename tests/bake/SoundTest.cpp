/*
 * Checks that effects are mixed to the level asked for, that loops close, and that sounds, tunes
 * and groups end up in the right lists. Effects are either mixed in memory through mixOf() and
 * measured as samples, or written as tables, baked, and read back as files. The last test reads
 * the tunes in MUSIC_FOLDER instead of a scratch project.
 */
#include <cmath>

#include "BakeFixture.h"
#include "sound/Effect.h"
#include "sound/Encoding.h"
#include "sound/Mastering.h"
#include "sound/Programs.h"

namespace bake {
namespace {

using Sound = BakeFixture;

// Builds an effect from rows as a sound table would, with the columns for id and name left blank.
// Each layer is a row of its own, and the level is repeated in each.
Signal mixOf(const std::string& level, const std::vector<std::string>& layers) {
    Effect effect;
    for (const std::string& layer : layers) effect.addRow({"test", {"", "", level, layer}});
    return effect.mix();
}

TEST_F(Sound, EverySourceIsLevelledWithoutClippingOrAClosingClick) {
    // One recipe for each kind of source. The gains of -40 and +40 must make no difference to the
    // loudness, as levelling comes after the layers are mixed.
    const char* recipes[] = {"saw .3 hz=900>90 gain=-40",
                             "noise .3 band=900 q=4 gain=40",
                             "bell .3 hz=700 room=.4",
                             "crackle .3 hz=4000 low=3000",
                             "notes .2 program=56 keys=60+64,67",
                             "drums .1 keys=38",
                             "say en \"Ahoy!\" speed=1.3"};
    for (const char* recipe : recipes) {
        const Signal signal = mixOf("-22", {recipe});
        EXPECT_NEAR(Mastering::loudnessOf(signal, Mastering::Kind::OneOff), -22, 0.5) << recipe;
        // Ending on exactly 0 avoids the click of a signal cut off in mid-swing.
        EXPECT_EQ(signal.back(), 0) << recipe;
    }
    // A level of 0 is far louder than noise can be without clipping, so here the peaks must be
    // held down at the cost of the loudness.
    for (const float sample : mixOf("0", {"noise .3"})) ASSERT_LT(std::abs(sample), 0.75);
}

TEST_F(Sound, LayersSitAtTheirTimeAndGain) {
    const Signal signal =
        mixOf("-20", {"sine .2 hz=500 decay=0", "sine .2 hz=900 decay=0 at=.5 gain=-12"});
    // At 500 and 900 Hz a window of a tenth of a second holds 50 and 90 whole cycles, so the
    // result does not depend on where in a cycle it starts.
    const auto levelFrom = [&](double time) {
        return rootMeanSquare(
            {signal.begin() + samplesIn(time), signal.begin() + samplesIn(time + .1)});
    };
    // The level of the whole effect scales both layers alike, so only their ratio can be foretold:
    // -12 dB is 10 to the power of -12/20, about 0.25. The window at .3 lies in the gap between
    // the end of the first layer at .2 and the start of the second at .5.
    EXPECT_NEAR(levelFrom(.55) / levelFrom(.05), 0.25, 0.01);
    EXPECT_LT(levelFrom(.3), 1e-3);
}

TEST_F(Sound, ALoopHasItsExactLengthAndNoStepAtTheSeam) {
    writeSoundLists("sound | fx.txt");
    // Half a second holds 100.25 cycles of 200.5 Hz, so simply cutting there would leave a step.
    // The sine is .2 longer than the loop, as long as its attack and its release, which leaves
    // enough to blend the end into the start.
    write("sound/fx.txt", "1 | hum | -20 loop=.5 | sine .7 hz=200.5 attack=.2 release=.2 decay=0");
    bake();
    // A looping effect is written as WAV, where the number of samples can be exact.
    const Signal hum = fromWav(baked("sound/hum.wav"));
    ASSERT_EQ(hum.size(), samplesIn(.5));
    // Shows that the sound is still going at the seam; a fade to silence would also make both ends
    // equal.
    EXPECT_GT(std::abs(hum.back()), 0.1);
    EXPECT_NEAR(hum.front(), hum.back(), 0.005);
}

TEST_F(Sound, AFileThatPeaksTooHighFailsTheBake) {
    writeSoundLists("sound | fx.txt");
    // The group asks for the same -3 as the row, so the loudness check is passed and the peak is
    // what fails.
    write("sound/groups.txt", "loud | -3 | | *");
    write("sound/fx.txt", "1 | roar | -3 | noise .5 decay=0");
    EXPECT_THAT([&] { bake(); },
                testing::ThrowsMessage<BakeError>(HasSubstr("sound/roar.mp3: its true peak of")));
}

TEST_F(Sound, ATuneLastsWholeBarsAndIsListedAsMusicAnEffectWithItsKindInTheMix) {
    // At 120 dotted quarters a minute, a bar of 6/8 lasts two beats, or 1 s. Two bars played twice
    // make the 4 s expected below, and X:4 gives the number in the list.
    write("sound/jig.abc", "X:4\nT:Jig\nM:6/8\nL:1/8\nQ:3/8=120\nK:C\n|: CEG CEG | c3 z3 :|\n");
    // The first list has no tables and still receives the tune; the second holds the effect.
    writeSoundLists("sound |\nsound1 | fx.txt");
    // A lone line of piano strikes nearly 20 dB above its loudness.
    write("sound/groups.txt", "tunes | -23 | | jig\nshots | -20 | repeat | *");
    write("sound/fx.txt", "20 | bang | -20 | noise .1");
    bake();
    EXPECT_NEAR(readTune(m_root / "assets/sound/jig.abc").length, 4, 1e-3);
    EXPECT_THAT(baked("sound/jig.mp3").substr(0, 64), HasSubstr("Info"));  // the gapless note
    EXPECT_THAT(baked("sound/sound.xml"),
                HasSubstr("<sounds>\n<sound num=\"4\" bg=\"1\">sound/jig.mp3</sound>\n</sounds>"));
    // The third column of the group becomes the mix attribute.
    EXPECT_THAT(baked("sound/sound1.xml"),
                HasSubstr("<sound num=\"20\" mix=\"repeat\">sound/bang.mp3</sound>"));
}

// The first group that fits takes a sound. Zap is in shots.txt, but cues stands above and names
// it, so it is held to -20 and mixed as cue.
TEST_F(Sound, AGroupThatNamesATableHoldsItsSoundsAfterTheGroupsAbove) {
    writeSoundLists("sound | fx.txt shots.txt");
    write("sound/groups.txt",
          "cues | -20 | cue | zap\nshots | -16 | repeat | shots.txt\nrest | -20 | | *");
    write("sound/fx.txt", "1 | ding | -20 | bell .1 hz=900");
    write("sound/shots.txt", "2 | bang | -16 | sine .2 hz=300\n3 | zap | -20 | saw .1 hz=400");
    bake();
    const std::string list = baked("sound/sound.xml");
    // The group rest has an empty third column, so ding gets no mix attribute at all.
    EXPECT_THAT(list, HasSubstr("<sound num=\"1\">sound/ding.mp3</sound>"));
    EXPECT_THAT(list, HasSubstr("<sound num=\"2\" mix=\"repeat\">sound/bang.mp3</sound>"));
    EXPECT_THAT(list, HasSubstr("<sound num=\"3\" mix=\"cue\">sound/zap.mp3</sound>"));

    // The row agrees with its own level of -20 but is 4 LU away from the -16 of shots, twice what
    // is allowed.
    write("sound/shots.txt", "2 | bang | -20 | sine .2 hz=300");
    EXPECT_THAT([&] { bake(); },
                testing::ThrowsMessage<BakeError>(HasSubstr(
                    "sound/bang.mp3: -20.0 LUFS at its loudest 0.4 s is more than 2.0 LU from "
                    "the -16.0 of its group shots")));
}

// A battle lasts about 100 s: it should hear a tune once through, not its loop twice.
TEST(Music, EveryTuneLastsAWholePieceBeforeItRepeats) {
    const auto tunes = filesBelow(MUSIC_FOLDER, ".abc");
    // Without this an empty or mistaken folder would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(tunes.empty());
    for (const fs::path& tune : tunes) EXPECT_GE(readTune(tune).length, 100) << tune;
}

}  // namespace
}  // namespace bake
