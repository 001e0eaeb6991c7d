#include <cmath>

#include "BakeFixture.h"
#include "sound/Encoding.h"
#include "sound/Programs.h"

namespace bake {
namespace {

class Sound : public BakeFixture {
protected:
    Signal effect(const std::string& name) { return fromWav(baked("sound/" + name + ".wav")); }

    void bakeEffects(const std::string& rows) {
        write("sound/lists.txt", "sound | fx.txt");
        write("sound/fx.txt", rows);
        bake();
    }
};

TEST_F(Sound, EverySourceIsLevelledWithoutClippingOrAClosingClick) {
    const char* recipes[] = {"saw .3 hz=900>90 gain=-40",
                             "noise .3 band=900 q=4 gain=40",
                             "bell .3 hz=700 room=.4",
                             "crackle .3 hz=4000 low=3000",
                             "notes .2 program=56 keys=60+64,67",
                             "drums .1 keys=38",
                             "say en \"Ahoy!\" speed=1.3"};
    std::string rows;
    for (size_t i = 0; i < std::size(recipes); ++i)
        rows += toText(i) + " | fx" + toText(i) + " | -22 | " + recipes[i] + "\n";
    bakeEffects(rows + "99 | roar | 0 | noise .3");

    for (size_t i = 0; i < std::size(recipes); ++i) {
        const Signal signal = effect("fx" + toText(i));
        EXPECT_NEAR(20 * std::log10(loudnessOf(signal)), -22, 0.5) << recipes[i];
        EXPECT_EQ(signal.back(), 0) << recipes[i];
    }
    for (const float sample : effect("roar")) ASSERT_LT(std::abs(sample), 0.85);
}

TEST_F(Sound, LayersSitAtTheirTimeAndGain) {
    bakeEffects(
        "1 | two | -20 | sine .2 hz=500 decay=0\n | | | sine .2 hz=900 decay=0 at=.5 gain=-12");
    const Signal signal = effect("two");
    const auto levelFrom = [&](double time) {
        return rootMeanSquare(
            {signal.begin() + samplesIn(time), signal.begin() + samplesIn(time + .1)});
    };
    EXPECT_NEAR(levelFrom(.55) / levelFrom(.05), 0.25, 0.01);
    EXPECT_LT(levelFrom(.3), 1e-3);
}

TEST_F(Sound, ALoopHasItsExactLengthAndNoStepAtTheSeam) {
    bakeEffects("1 | hum | -20 loop=.5 | sine .7 hz=200.5 attack=.2 release=.2 decay=0");
    const Signal hum = effect("hum");
    ASSERT_EQ(hum.size(), samplesIn(.5));
    EXPECT_GT(std::abs(hum.back()), 0.1);
    EXPECT_NEAR(hum.front(), hum.back(), 0.005);
}

TEST_F(Sound, ATuneLastsWholeBarsAndIsListedAsMusic) {
    write("sound/jig.abc", "X:4\nT:Jig\nM:6/8\nL:1/8\nQ:3/8=120\nK:C\n|: CEG CEG | c3 z3 :|\n");
    write("sound/lists.txt", "sound |\nsound1 | fx.txt");
    write("sound/fx.txt", "20 | bang | -20 | noise .1");
    bake();
    EXPECT_NEAR(readTune(m_root / "assets/sound/jig.abc").length, 4, 1e-3);
    EXPECT_THAT(baked("sound/jig.mp3").substr(0, 64), HasSubstr("Info"));  // the gapless note
    EXPECT_THAT(baked("sound/sound.xml"),
                HasSubstr("<sounds>\n<sound num=\"4\" bg=\"1\">sound/jig.mp3</sound>\n</sounds>"));
    EXPECT_THAT(baked("sound/sound1.xml"),
                HasSubstr("<sounds>\n<sound num=\"20\">sound/bang.wav</sound>\n</sounds>"));
}

}  // namespace
}  // namespace bake
