/*
 * Checks how a written target is turned into a point of the window, for pictures, themed names and
 * quoted texts.
 */
#include "drive/Screen.h"

#include "core/UiResMgr.h"
#include "engine/PictureTest.h"
#include "engine/text/TrueTypeLabel.h"

using namespace engine;

namespace {

using ScreenTest = PictureTest;

TEST_F(ScreenTest, ATargetIsTheTopMostMatchOrCountsByRowsInWindowPixels) {
    addSheet();
    UiResMgr::getInstance()->getUiThemeMgr()->loadFromXmlMemory(
        R"(<themes><theme name="default"><okbutton>red</okbutton></theme></themes>)");
    // The upper row is not quite level, as when its buttons sway.
    for (const Point corner : {Point{50, 73}, {0, 10}, {0, 70}, {50, 10}})
        put(Sprite::fromFrame("red"), corner);
    put(make<TrueTypeLabel>("No #1", "", 10, Size{40, 10}), {10, 40});

    // The view is doubled and centred, and y runs downwards: the label's middle at 30, 45 lands at
    // 50 + 60 = 110 and 200 - 90 = 110.
    const drive::Screen screen({viewSize(), {300, 200}});
    const std::pair<const char*, Point> cases[] = {
        {"red", {180, 160}},  {"okbutton", {180, 160}},  {"red#1", {80, 40}},
        {"red#2", {180, 34}}, {"okbutton#3", {80, 160}}, {"\"No #1\"", {110, 110}}};
    for (const auto& [target, center] : cases)
        EXPECT_EQ(screen.find(target).value_or(drive::Sight{}).center, center) << target;
    // There are four reds, so no fifth. Quotes match only text, and a # inside them belongs to the
    // text.
    for (const char* absent : {"red#5", "green", "\"red\"", "\"No #1\"#2"})
        EXPECT_FALSE(screen.shows(absent)) << absent;
}

}  // namespace
