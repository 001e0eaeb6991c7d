/*
 * Checks how themed widgets find their pictures, lay them out and swap them, and how an input box
 * ties its edit box to the moves of its dialog. SkinTest registers a theme and a matching sprite
 * sheet before a test runs; show() then lays a widget out in a box at the origin, and findPicture
 * looks the parts up by key. InputBoxTest needs no theme, but its edit box appears only once the
 * move in has ended, so its tests wait before they type.
 */
#include "Boxes.h"
#include "engine/PictureTest.h"
#include "ui/actions/Effects.h"
#include "ui/controls/BasButton.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FramedWidgets.h"
#include "ui/controls/InputBox.h"
#include "ui/controls/SplashMessageWidget.h"
#include "ui/scroll/ScrollBar.h"
#include "ui/scroll/ScrollWidget.h"
#include "ui/skins/BorderImageSkin.h"

using namespace engine;
using namespace uilib;

namespace {

/// A theme in which every key names a red frame of its own, 20 x 20.
class SkinTest : public WidgetTest<PictureTest> {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::vector<std::string> keys{"up",
                                      "down",
                                      "checkboxchecked",
                                      "checkboxuncheck",
                                      "vscrollindicator",
                                      "hscrollindicator"};
        // A three-part strip needs its body, head and tail under these names. No such pair is made
        // for "up", and the test of missing pictures relies on that.
        for (const std::string strip : {"strip", "vscrollbg", "hscrollbg"}) {
            keys.insert(keys.end(), {strip, strip + "head", strip + "tail"});
        }
        SelfAdaptBgData border("border");
        for (const auto area : SelfAdaptBgData::kAreaNames)
            border.setAreaData(area, keys.emplace_back(area));

        UiThemeDef theme(UiThemeMgr::kDefaultTheme);
        theme.addSelfAdaptBgData(border);
        std::string frames;
        // The theme maps a key to the frame of the same name, so the sheet must hold that frame
        // too. The frames are as large as the picture and look alike; tests tell them apart by
        // key.
        for (const std::string& key : keys) {
            theme.addImg(key, key);
            frames += concat("<key>", key, "</key><dict>",
                             numbers({{"width", 20},
                                      {"height", 20},
                                      {"density", 1},
                                      {"sourceWidth", 20},
                                      {"sourceHeight", 20}}),
                             "</dict>");
        }
        UiResMgr::getInstance()->getUiThemeMgr()->addThemes(theme);
        writePicture("skin.png", {20, 20}, {kRed});
        writeResource("skin.plist",
                      "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        spriteFrames().addSheet("skin.plist", "skin.png");
    }

    /// Laid out to fill a box of this size at the origin.
    template <class Widget>
    Widget* show(Widget* widget, Size size) {
        root->addChild(box(size), Place().left().bottom())->addChild(widget, Place().fill());
        root->layout();
        return widget;
    }
    ClickCB count() {
        return {root, [this] { ++calls; }};
    }

    int calls = 0;
};

}  // namespace

TEST_F(SkinTest, ABorderKeepsItsCornersAndStretchesTheRest) {
    auto* widget = make<BorderWidget>();
    widget->setTheme("border");
    show(widget, {200, 100});
    // With corners of 20 x 20 the right column starts at 200 - 20 = 180 and the top row at 100 -
    // 20 = 80, which leaves 160 x 60 for the centre.
    EXPECT_THAT(findPicture("rt"), Covers(180, 80, 20, 20));
    EXPECT_THAT(findPicture("top"), Covers(20, 80, 160, 20));
    EXPECT_THAT(findPicture("right"), Covers(180, 20, 20, 60));
    EXPECT_THAT(findPicture("center"), Covers(20, 20, 160, 60));
}

TEST_F(SkinTest, AStripStretchesItsBodyBetweenHeadAndTail) {
    // The root is 825 wide, so the margins leave 800, and the body gets 800 - 2 x 20 = 760.
    auto* strip = root->addChild(make<HTriWidget>(), Place().left(10).right(15).bottom());
    strip->setTheme("any", "strip");
    root->layout();
    EXPECT_THAT(findPicture("striphead"), Covers(10, 0, 20, 20));
    EXPECT_THAT(findPicture("strip"), Covers(30, 0, 760, 20));
    EXPECT_THAT(findPicture("striptail"), Covers(790, 0, 20, 20));
}

TEST_F(SkinTest, MissingPicturesAndThemesLeaveWidgetsBare) {
    EXPECT_EQ(BorderImageSkin::create({}, ""), nullptr);
    EXPECT_EQ(BorderImageSkin::create({}, nullptr, "border"), nullptr);
    show(make<VTriWidget>(), {50, 50})->setDisabled(true);
    show(make<BasButton>(), {50, 50})->setButtonInfoWithBorder({}, "", {});
    EXPECT_TRUE(log.empty());

    // A braced list is evaluated from left to right, which fixes the order of the messages below.
    // A skin whose picture is not found is still created, but without children.
    for (BasSkin* skin :
         std::initializer_list<BasSkin*>{BorderImageSkin::create({9, 9}, "odd"),
                                         TrisectionImageSkin::create(kColumn, {9, 9}, "up"),
                                         ButtonImageSkin::create({9, 9}, currentTheme(), "odd")}) {
        EXPECT_TRUE(skin->children().empty());
    }
    EXPECT_THAT(log,
                testing::ElementsAre("BorderImageSkin::init,can not get SelfAdaptBgData,name=odd",
                                     "VTrisectionImageSkin::init,can not get correct img=up",
                                     "ButtonImageSkin::init,can not get indicated img,name=odd"));
}

TEST_F(SkinTest, ADisabledSkinIsDrawnGray) {
    auto* frame = show(make<BasFrame>(ButtonImageSkin::create({}, currentTheme(), "up")), {50, 50});
    frame->setDisabled(true);
    // Grey takes 0.299 of red, and 0.299 x 255 is about 76, in all three channels.
    expectPixels({{25, 25, {76, 76, 76, 255}}});
    frame->setDisabled(false);
    expectPixels({{25, 25, kRed}});
}

TEST_F(SkinTest, TheShineEffectPulsesOneCopyOfTheSkin) {
    auto* widget = show(make<BasWidget>(), {50, 50});
    widget->setSkin(ButtonImageSkin::create({}, currentTheme(), "up"));
    widget->effectAction = make<ShineEffectAction>();
    // Switching off must take the first copy away, or the second start would leave two under the
    // picture.
    for (const bool on : {true, false, true}) widget->setEffectActionEnabled(on);
    wait(0.5f);
    const auto copies = findPicture("up")->children();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NEAR(copies[0]->scaleX(), 1.2f, 0.001f);
}

TEST_F(SkinTest, ScrollBarsFollowTheContentAndShowWhenNeeded) {
    auto* list = make<VerScrollWidget>();
    auto* upright =
        list->addChild(make<ScrollBar>(kColumn, currentTheme()), Place().right().top().bottom());
    auto* level =
        list->addChild(make<ScrollBar>(kRow, currentTheme()), Place().left().right().bottom());
    list->setScrollBars(upright, level);
    list->addFixedSizeWidget(make<FSizeNodeDelegate>(blank({100, 900})));
    show(list, {200, 300});
    // The bars are 20 thick and both keep their room, even the level one, which is hidden because
    // content 100 wide fits into 180.
    EXPECT_EQ(list->getPreferedScrollAreaSize(), Size(180, 280));
    EXPECT_FALSE(level->isVisible());
    EXPECT_THAT(findPicture("vscrollindicator"), Covers(180, 280, 20, 20));
    list->scrollToEnd(true);
    wait(0.2f);
    EXPECT_THAT(findPicture("vscrollindicator"), Covers(180, 0, 20, 20));
}

TEST_F(SkinTest, ASkinnedButtonSwapsSkinsInsteadOfGrowing) {
    auto* button = make<BasButton>();
    button->setButtonInfo("Go", "up", {100, 40}, "down");
    button->setClickCB(count());
    show(button, {100, 40});
    for (int round = 1; round <= 2; ++round) {
        press({50, 20});
        step();
        // A button that grew by a tenth, as one without a second skin does, would cover 110 x 44
        // here.
        EXPECT_THAT(findPicture("down"), Covers(0, 0, 100, 40));
        EXPECT_FALSE(findPicture("up"));
        release();
        step();
        EXPECT_TRUE(findPicture("up"));
        EXPECT_EQ(calls, round);
    }
}

TEST_F(SkinTest, ACheckBoxTogglesOnAnyReleaseButNotOnACancel) {
    auto* check = make<CheckBox>();
    check->setCheckInfo("Music", "", "", {300, 80});
    check->setClickCB(count());
    show(check, {300, 80});
    // The picture is a square as high as the widget, 80, and the label gets the remaining 300 - 80
    // = 220.
    EXPECT_THAT(check->getLabelWidget(), Covers(80, 0, 220, 80));

    tapOn(check);
    EXPECT_THAT(findPicture("checkboxchecked"), Covers(0, 0, 80, 80));
    // Lifting the finger outside still toggles the box but is no click, so calls stays at 1 from
    // the tap.
    drag({50, 50}, {500, 500});
    EXPECT_FALSE(check->isChecked());
    press({50, 50});
    touches().cancel(0);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(calls, 1);
}

TEST_F(SkinTest, ASplashMessageUnfoldsStaysAndRemovesItself) {
    // Held weakly, because the message removes itself and the test must be able to see that it is
    // gone.
    const Weak toast = make<SplashMessageWidget>(root, "Ahoy", "border");
    toast->setFinishedCB({root, [this] { ++calls; }});
    wait(0.75f);
    // 660 is 0.8 of the root's width of 825, here grown twice by a tenth to 798.6; the height is a
    // third of that, 266.2.
    const float width = 660 * 1.1f * 1.1f;
    EXPECT_THAT(toast.get(), Covers(412.5f - width / 2, 275 - width / 6, width, width / 3));
    wait(0.85f);
    EXPECT_FALSE(toast);
    EXPECT_EQ(calls, 1);
}

class InputBoxTest : public WidgetTest<EngineTest> {
protected:
    // GoogleTest runs the constructor before SetUp, so the base SetUp already finds this size. It
    // is twice the root's 825 x 550, so an input 400 - 2 x 80 = 240 wide gets an edit box of 480.
    InputBoxTest() { settings.viewSize = {1650, 1100}; }

    void SetUp() override {
        WidgetTest::SetUp();
        dialog = root->addChild(box({400, 200}), Place().left(100).bottom(50));
        dialog->setMoveIn(MoveKind::Top);
        input = dialog->addChild(make<InputBox>(), Place().fill(80));
        root->layout();
    }

    BasWidget* dialog = nullptr;
    InputBox* input = nullptr;
};

TEST_F(InputBoxTest, TheEditBoxExistsOnlyBetweenMoveInAndMoveOut) {
    input->setText("Zarn");
    wait(0.4f);
    // While the dialog is still moving in, the text is only held for later; the edit box receives
    // it on appearing, so the "!" lands behind "Zarn".
    EXPECT_EQ(input->getText(), "");
    wait(0.1f);
    input->appendText("!");
    EXPECT_EQ(input->getText(), "Zarn!");
    EXPECT_THAT(input->editBox(), Covers(360, 255, 480, 80));

    dialog->moveOut();
    EXPECT_FALSE(input->editBox());
    // This layout starts another move in, which ends with a new and empty edit box: the old text
    // does not carry over.
    root->layout();
    wait(0.5f);
    const Weak again = input->editBox();
    EXPECT_EQ(again->text(), "");
    dialog->removeFromParent();
    EXPECT_FALSE(again);
}

TEST_F(InputBoxTest, TypingIsFilteredLimitedAndMasked) {
    int returns = 0;
    input->setOnReturned({root, [&] { ++returns; }});
    input->setInputMode(EditBox::InputMode::Decimal);
    input->setInputFlag(EditBox::InputFlag::Password);
    input->setMaxLength(4);
    wait(0.5f);
    tapOn(input);
    // The letter and the second dot are filtered out, the limit of 4 leaves 1.23, and the
    // backspace makes it 1.2, shown as three stars.
    textInput().type("1a..2345");
    textInput().pressBackspace();
    textInput().pressReturn();

    EXPECT_EQ(input->getText(), "1.2");
    EXPECT_TRUE(findText("***"));
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(textInput().isActive());
}
