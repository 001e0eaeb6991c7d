/*
 * Follows a picture from its file to the screen and out again: loading, at once or through the
 * loader thread, keeping its pixels packed, handing them to the driver at a draw or ahead of it,
 * and letting them go. The tests put sprites in the scene, step or draw, then compare pixels, log
 * lines and Texture::liveBytes(). Tests that cover both ways of loading set settings.repeatable
 * before relaunch(); false brings in the loader thread, whose answers they wait for in loops.
 * Sprite frames, animations and the list of shown nodes are tested here too.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/PictureTest.h"
#include "engine/action/Actions.h"
#include "engine/drawing/Animation.h"
#include "engine/drawing/ClippingNode.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/TextureCache.h"
#include "engine/drawing/TileMap.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ShownNodes.h"
#include "engine/text/BitmapLabel.h"

namespace engine {
namespace {

using testing::ElementsAre;
class TextureTest : public PictureTest {
protected:
    /// Waits for a background load, with the loader thread.
    TexturePtr loadedInBackground(const std::string& path) {
        // The optional tells whether the answer has come; the pointer inside may itself be null,
        // which is how a failed load answers.
        std::optional<TexturePtr> heard;
        textures().loadInBackground(path, {&scene(), [&](TexturePtr texture) { heard = texture; }});
        while (!heard) step();
        return *heard;
    }
};

TEST_F(TextureTest, ABadFileGivesOneLineAndAnEmptyNode) {
    writePicture("good.png", {8, 8}, {kRed});
    // A PNG's signature and header chunk take 33 bytes, so 50 keep the picture's size readable and
    // cut the file inside the chunk after it.
    writeResource("cut.png", readFile("good.png")->substr(0, 50));
    writeResource("junk", "<map><tileset <<");
    // Unlike the junk, this map can be parsed, but its tiles have no width and it lists two cells
    // for a map of four.
    writeResource("flat.tmx", R"(<map width="2" height="2"><tileset tilewidth="0">
        <image source="good.png"/></tileset><layer><data>1,1</data></layer></map>)");
    // The lambdas capture nothing, so each converts to a plain function pointer. The last calls
    // addSheet() for its log line alone and hands back an empty node, so that it passes through
    // the same checks.
    const std::pair<std::string, Node* (*)(const std::string&)> cases[] = {
        {"nowhere", [](auto& name) -> Node* { return Sprite::fromFrame(name); }},
        {"cut.png", [](auto& name) -> Node* { return Sprite::fromFile(name); }},
        {"junk", [](auto& name) -> Node* { return Sprite::fromFile(name); }},
        {"junk", [](auto& name) -> Node* { return make<TileMap>(name); }},
        {"flat.tmx", [](auto& name) -> Node* { return make<TileMap>(name); }},
        {"junk", [](auto& name) -> Node* { return make<ParticleSystem>(name); }},
        {"junk", [](auto& name) -> Node* { return make<BitmapLabel>("1", name); }},
        {"junk",
         [](auto& name) { return spriteFrames().addSheet(name, "good.png"), make<Node>(); }},
    };
    for (const auto& [name, create] : cases) {
        // Cleared before the node is made, so that the line expected below can come only from this
        // case, whether from making the node or from the two steps after it.
        log.clear();
        EXPECT_EQ(put(create(name), {10, 10})->contentSize(), Size()) << name;
        step(2);
        expectPixels({{12, 12, kBlack}});
        EXPECT_THAT(log, ElementsAre(testing::HasSubstr(name)));
    }
}

TEST_F(TextureTest, ADensityThatOnlyDamageExplainsIsLoggedAndCountsAsOne) {
    // At density 2, eight pixels measure 4 units. The other three fall back to 1 and keep 8, and
    // together they cause a single line in the log.
    writeResource("densities.txt", "half.png 2\ntiny.png 65536\nhuge.png 0.001\nnan.png nan\n");
    for (const char* name : {"half.png", "tiny.png", "huge.png", "nan.png"}) {
        writePicture(name, {8, 8}, {kRed});
        EXPECT_EQ(Sprite::fromFile(name)->contentSize(),
                  name == std::string("half.png") ? Size(4, 4) : Size(8, 8))
            << name;
    }
    EXPECT_THAT(log,
                ElementsAre("densities.txt is damaged: some pictures will have the wrong size"));
}

TEST_F(TextureTest, ASheetLeavesOutTheFramesThatOnlyDamageExplainsWithOneLine) {
    writePicture("sheet.png", {16, 8}, {kRed});
    const auto frame = [](const char* name, const char* x, const char* sourceWidth) {
        return concat("<key>", name, "</key><dict><key>x</key><integer>", x,
                      "</integer><key>width</key><integer>8</integer><key>sourceWidth</key><real>",
                      sourceWidth, "</real><key>density</key><real>2</real></dict>");
    };
    // The sheet is 16 pixels wide and each frame 8: "right" ends at 8 + 8 = 16 and just fits,
    // "past" would end at 17, and "before" starts left of the edge. "vast" lies where "left" does
    // and is refused for its source width alone.
    writeResource("sheet.plist", concat("<plist><dict><key>frames</key><dict>",
                                        frame("left", "0", "4"), frame("right", "8", "4"),
                                        frame("past", "9", "4"), frame("before", "-1", "4"),
                                        frame("vast", "0", "1e38"), "</dict></dict></plist>"));
    spriteFrames().addSheet("sheet.plist", "sheet.png");
    EXPECT_EQ(spriteFrames().find("right")->size, Size(4, 0));
    for (const char* name : {"past", "before", "vast"}) EXPECT_FALSE(spriteFrames().find(name));
    EXPECT_THAT(log, ElementsAre("sheet.plist is damaged: 3 of its frames are left out"));
}

/// A picture of three bands from the top: red, green and blue.
Image threeBands(PixelSize size) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        // Whole-number division gives the last band what is left over: of 7 rows, 0 and 1 are red,
        // 2 and 3 green, 4 to 6 blue.
        const Pixel color = y < size.height / 3 ? kRed : y < 2 * size.height / 3 ? kGreen : kBlue;
        std::fill_n(&image.at(0, y), size.width, color);
    }
    return image;
}

TEST_F(TextureTest, APictureThatIsGarbledInsideIsReportedOnceAndDrawsNothing) {
    writePicture("a.png", {8, 8}, {kRed});
    // The chunk after the header has its length at byte 33, its type at 37 and its data from 41,
    // so this spoils data only. Eight bytes replace eight, which keeps every chunk's length true.
    writeResource("a.png", readFile("a.png")->replace(42, 8, "garbled!"));
    for (const bool inBackground : {false, true}) {
        settings.repeatable = !inBackground;
        relaunch();
        log.clear();
        put(inBackground ? Sprite::fromTexture(loadedInBackground("a.png"))
                         : Sprite::fromFile("a.png"),
            {0, 0});
        expectPixels({{4, 4, kBlack}});
        // Draws once more, since a picture that failed must not be reported again by a later
        // frame.
        drawFrame();
        EXPECT_THAT(log, ElementsAre(testing::HasSubstr("a.png"))) << inBackground;
    }
}

TEST_F(TextureTest, PackedPixelsComeBackTheSameInBandsOfAnyHeight) {
    const Image image = threeBands({5, 7});
    const PackedImage packed(image);
    // Of seven rows, 1 and 7 make even bands, 3 leaves a last band of one row, and 50 asks for
    // more than there are.
    for (const int rowsAtATime : {1, 3, 7, 50}) {
        Image joined({5, 0});
        int nextTop = 0;
        EXPECT_TRUE(packed.unpack(rowsAtATime, [&](int top, Image rows) {
            // Yields the top expected for this band and moves on to the next one, so that a gap,
            // an overlap or a band out of order fails.
            EXPECT_EQ(top, std::exchange(nextTop, top + rows.size.height));
            joined.pixels.insert(joined.pixels.end(), rows.pixels.begin(), rows.pixels.end());
        }));
        EXPECT_EQ(joined.pixels, image.pixels) << rowsAtATime;
    }
    EXPECT_EQ(packed.unpack().pixels, image.pixels);
    // An empty picture has nothing to unpack and says so by returning false.
    EXPECT_FALSE(PackedImage(Image()).unpack(1, [](int, Image) {}));
}

// Decoded and packed a band at a time, a picture keeps every pixel and whether it is opaque.
TEST_F(TextureTest, APictureReadStraightIntoItsPackingIsTheSameAsOneReadWhole) {
    Image image({37, 150});
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // The cast wraps at 256, so the colours differ from row to row: the second row starts at i
        // = 37, where 259 becomes 3.
        const auto level = static_cast<std::uint8_t>(i * 7);
        image.pixels[i] = {level, static_cast<std::uint8_t>(255 - level), 90, 255};
    }
    for (const bool isOpaque : {true, false}) {
        if (!isOpaque) {
            // Both changed pixels lie in the last ten rows, one of them the very last pixel, so
            // isOpaque() is right only if the late bands are looked at too.
            image.at(20, 140) = {10, 20, 30, 128};
            image.at(36, 149) = {};
        }
        ASSERT_TRUE(image.write(fullPath("sheet.png")));
        const Image whole = Image::read(fullPath("sheet.png"));
        const PackedImage packed = PackedImage::read(fullPath("sheet.png"));
        EXPECT_EQ(packed.size(), whole.size);
        EXPECT_EQ(packed.unpack().pixels, whole.pixels);
        EXPECT_EQ(packed.isOpaque(), isOpaque);
    }
    EXPECT_EQ(PackedImage::read(fullPath("absent.png")).size(), PixelSize());
}

TEST_F(TextureTest, APictureLoadedInTheBackgroundWaitsPackedAndIsDrawnWhole) {
    // Taller than a band of rows, and not a whole number of them.
    constexpr PixelSize kSize{900, 900};
    ASSERT_TRUE(threeBands(kSize).write(fullPath("tall.png")));
    settings.repeatable = false;
    relaunch();
    const std::size_t before = Texture::liveBytes(), whole = sizeof(Pixel) * 900 * 900;
    Sprite* sprite = put(Sprite::fromTexture(loadedInBackground("tall.png")), {0, 0});
    // Not drawn yet, the picture counts only its packed bytes, and three plain bands pack very
    // small. The difference from before leaves out whatever else is alive.
    EXPECT_LT(Texture::liveBytes() - before, whole / 20);
    sprite->setScale(0.1f);
    // Scaled to 90 units a side, each band is 30 high, and y runs upwards here, so the red top
    // band is found at 85. This also draws the picture for the first time.
    expectPixels({{45, 85, kRed}, {45, 45, kGreen}, {45, 5, kBlue}});
    // Exactly the plain pixels: the packed copy is no longer counted, and the sides are not padded
    // to powers of two.
    EXPECT_EQ(Texture::liveBytes() - before, whole);
}

TEST_F(TextureTest, APictureWithSidesThatArePowersOfTwoIsSampledToItsEdgesAsItIs) {
    writePicture("even.png", {2, 4}, {kRed});
    for (const bool inBackground : {false, true}) {
        settings.repeatable = !inBackground;
        relaunch();
        Sprite* sprite = put(inBackground ? Sprite::fromTexture(loadedInBackground("even.png"))
                                          : Sprite::fromFile("even.png"),
                             {0, 0});
        // Magnified, the outer half of each edge texel is where the driver reads past the edge.
        sprite->setScale(20);
        // Each texel covers 20 units, so the picture is 40 by 80 and the first two points lie
        // within the outer 10 units of corner texels. The third is the middle.
        expectPixels({{1, 1, kRed}, {38, 78, kRed}, {20, 40, kRed}});
    }
}

TEST_F(TextureTest, OnlyAPackedPictureThatIsWantedSoonGoesToTheDriverAheadOfItsFirstDraw) {
    for (const char* name : {"wanted.png", "idle.png"})
        ASSERT_TRUE(threeBands({300, 300}).write(fullPath(name)));
    settings.repeatable = false;
    relaunch();
    const TexturePtr wanted = loadedInBackground("wanted.png");
    const TexturePtr idle = loadedInBackground("idle.png");
    Renderer& renderer = Window::openOrOffscreen()->renderer();
    textures().wantSoon("wanted.png");
    // No frame is drawn in this test, so only prepareAhead() can have moved the picture to the
    // driver.
    for (int frame = 0; frame < 3; ++frame) renderer.prepareAhead();
    EXPECT_FALSE(wanted->isPacked());
    EXPECT_TRUE(idle->isPacked());

    // Put away, it comes back packed from the loader thread, and goes ahead once wanted again.
    textures().putAway("wanted.png");
    textures().wantSoon("wanted.png");
    // Gives the loader thread at least two seconds; after that the check below fails instead of
    // the test hanging.
    for (int tries = 0; tries < 2000 && wanted->isPacked(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        renderer.prepareAhead();
    }
    EXPECT_FALSE(wanted->isPacked());
    EXPECT_TRUE(idle->isPacked());

    // Asked for while in the driver, and then put away, it stays packed: the wish went with it.
    textures().wantSoon("wanted.png");
    textures().putAway("wanted.png");
    // The decoding must be over first. Otherwise prepareAhead() might find nothing ready to send,
    // and the check would pass even if the wish were still there.
    for (int tries = 0; tries < 2000 && wanted->isDecoding(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int frame = 0; frame < 3; ++frame) renderer.prepareAhead();
    EXPECT_TRUE(wanted->isPacked());
}

TEST_F(TextureTest, APicturePutAwayLeavesTheDriverAndIsReadAgainForItsNextDraw) {
    for (const bool repeatable : {true, false}) {
        writePicture("sheet.png", {300, 300}, {kRed});
        settings.repeatable = repeatable;
        relaunch();
        const std::size_t before = Texture::liveBytes(), whole = sizeof(Pixel) * 300 * 300;
        const TexturePtr texture = textures().load("sheet.png");
        textures().putAway("sheet.png");
        EXPECT_EQ(texture->takings(), 0) << "nothing to put away before the first draw";
        put(Sprite::fromTexture(texture), {0, 0})->setScale(0.1f);
        expectPixels({{15, 15, kRed}});
        EXPECT_TRUE(texture->isTaken());

        // What the driver held must not be drawn again: the file has changed meanwhile.
        writePicture("sheet.png", {300, 300}, {kGreen});
        textures().putAway("sheet.png");
        EXPECT_FALSE(texture->isTaken());
        // With the loader thread the picture counts as packed at once, even before its pixels are
        // back; without it, nothing is read until the next draw.
        EXPECT_EQ(texture->isPacked(), !repeatable);
        EXPECT_LT(Texture::liveBytes() - before, whole / 20);
        // Until the loader thread delivers, nothing is counted for the picture, so the first
        // change in liveBytes() marks the arrival.
        for (int tries = 0; !repeatable && tries < 2000 && Texture::liveBytes() == before;
             ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        EXPECT_EQ(Texture::liveBytes() > before, !repeatable) << "counted, packed, once arrived";
        EXPECT_LT(Texture::liveBytes() - before, whole / 20);
        expectPixels({{15, 15, kGreen}});
        EXPECT_EQ(Texture::liveBytes() - before, whole) << repeatable;
        // One taking for the red draw and one for the green; putting it away before the first draw
        // added none.
        EXPECT_EQ(texture->takings(), 2);
    }
}

TEST_F(TextureTest, APictureThatNoFrameDrawsForAWhileLeavesTheDriverAndComesBackWhenDrawn) {
    for (const bool repeatable : {true, false}) {
        for (const char* name : {"idle.png", "shown.png", "ahead.png"})
            writePicture(name, {300, 300}, {name[0] == 'i' ? kRed : kGreen});
        settings.repeatable = repeatable;
        relaunch();
        const TexturePtr idle = textures().load("idle.png");
        const TexturePtr shown = textures().load("shown.png");
        Sprite* idleSprite = put(Sprite::fromTexture(idle), {0, 0});
        put(Sprite::fromTexture(shown), {50, 0})->setScale(0.1f);
        idleSprite->setScale(0.1f);
        expectPixels({{15, 15, kRed}, {65, 15, kGreen}});

        // Sent ahead for a screen to come, a picture stays until that screen has drawn it.
        Renderer& renderer = Window::openOrOffscreen()->renderer();
        const TexturePtr ahead = textures().load("ahead.png");
        // There is no wantSoon() here: with the loader thread, load() is enough for prepareAhead()
        // to send the picture. Without the thread it stays out of the driver until drawn.
        for (int tries = 0; !repeatable && tries < 2000 && !ahead->isTaken(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            renderer.prepareAhead();
        }
        EXPECT_EQ(ahead->isTaken(), !repeatable);

        // Hidden, it is still held by its node, and still drawable at once.
        idleSprite->setVisible(false);
        const Letterbox whole{viewSize(), {100, 100}};
        // Stops 60 frames short of the limit, and the 120 frames below end 60 past it, so the
        // picture must leave in between.
        for (long frame = 0; frame < Renderer::kIdleFrames - 60; ++frame)
            renderer.draw(director().scene(), whole);
        EXPECT_TRUE(idle->isTaken());
        for (long frame = 0; frame < 120; ++frame) renderer.draw(director().scene(), whole);
        EXPECT_FALSE(idle->isTaken()) << repeatable;
        EXPECT_TRUE(shown->isTaken()) << "drawn in every frame";
        EXPECT_EQ(ahead->isTaken(), !repeatable) << "never drawn yet";

        for (int tries = 0; !repeatable && tries < 2000 && idle->isDecoding(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        idleSprite->setVisible(true);
        expectPixels({{15, 15, kRed}, {65, 15, kGreen}});
        EXPECT_TRUE(idle->isTaken());
        EXPECT_EQ(idle->takings(), 2);
    }
}

TEST_F(TextureTest, APictureWhoseChunkRunsPastTheEndIsNotDecodedAtAll) {
    writePicture("a.png", {8, 8}, {kRed});
    // The length of the chunk after the header.
    writeResource("a.png", readFile("a.png")->replace(33, 4, std::string("\0\0\xC0\x01", 4)));
    // Neither measuring nor loading may trust the length, and the two together leave one line in
    // the log.
    EXPECT_EQ(Image::measure(settings.resourceDir + "/a.png"), std::nullopt);
    EXPECT_EQ(put(Sprite::fromFile("a.png"), {0, 0})->contentSize(), Size());
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("a.png")));
}

TEST_F(TextureTest, BackgroundLoadsAnswerLaterAndInOrderWithOrWithoutTheThread) {
    writePicture("big.png", {900, 900}, {kRed, kGreen});
    writePicture("cached.png", {2, 2}, {kRed});
    for (const bool repeatable : {true, false}) {
        settings.repeatable = repeatable;
        relaunch();
        // Loaded beforehand, this picture could be answered at once, yet its answer must wait its
        // turn behind the slower ones.
        textures().load("cached.png");
        std::vector<std::string> heard;
        const auto listen = [&](TexturePtr texture) {
            heard.push_back(texture ? texture->name() : "-");
        };
        textures().loadInBackground("big.png", {&scene(), listen});
        // Nothing owns this node, so freeUnowned() destroys it while the load is pending and its
        // listener must stay silent. An answer to it would come before "-" and break the order
        // below.
        textures().loadInBackground("big.png", {make<Node>(), listen});
        Object::freeUnowned();
        textures().loadInBackground("absent.png", {&scene(), listen});
        textures().loadInBackground("cached.png", {&scene(), listen});
        EXPECT_TRUE(heard.empty());
        step();
        while (!repeatable && heard.size() < 3) step();
        EXPECT_THAT(heard, ElementsAre("big.png", "-", "cached.png"));
    }
}

TEST_F(TextureTest, EvictionFreesOnlyWhatNothingShows) {
    for (const char* name : {"shown.png", "idle.png"}) writePicture(name, {10, 10}, {kRed});
    put(Sprite::fromFile("shown.png"), {0, 0});
    // A weak pointer leaves the cache as the only owner, so expiry shows that the cache let go.
    const std::weak_ptr idle = textures().load("idle.png");
    textures().removeUnused();
    // This takes the picture out of the cache though it is shown; the sprite's own hold keeps it
    // drawable.
    textures().remove("shown.png");
    EXPECT_TRUE(idle.expired());
    expectPixels({{5, 5, kRed}});
}

TEST_F(TextureTest, WhatAScreenShowedCanGoInTheStepThatRemovesIt) {
    writePicture("old.png", {10, 10}, {kRed});
    Node* screen = put(Sprite::fromFile("old.png"), {5, 5});
    const std::weak_ptr shown = textures().load("old.png");
    screen->run(call([&] {
        screen->removeFromParent();
        // Runs once the step has freed the removed sprite, when nothing but the cache holds the
        // picture.
        director().runAfterFreeing([] { textures().removeUnused(); });
        // The sprite is not freed before the end of the step.
        textures().removeUnused();
        EXPECT_FALSE(shown.expired());
    }));
    step();
    EXPECT_TRUE(shown.expired());
    expectPixels({{5, 5, kBlack}});
}

TEST_F(TextureTest, AnAnimationShowsEachFrameForItsTime) {
    addSheet();
    const auto frame = [](const char* name) { return spriteFrames().find(name); };
    struct Case {
        int loops;
        bool restore, backwards;
        std::string initials;
    };
    // A frame lasts two steps, but the first letter is read after one, so the first frame shows
    // once. One loop is over at the fourth step: the sprite then keeps green, or with restore
    // returns to the blue it began with.
    for (const Case& each :
         {Case{1, false, false, "rggggg"}, Case{1, true, false, "rggbbb"},
          Case{2, false, true, "grrggrrrr"}, Case{kForever, true, false, "rggrrggrr"}}) {
        Animation animation{
            {frame("red"), frame("green")}, 2 * kStepSeconds, each.loops, each.restore};
        Sprite* sprite = put(Sprite::fromFrame("blue"), {});
        sprite->run((each.backwards ? animateBackwards : animate)(*sprite, animation));
        // Emptied while the action runs, which must therefore hold the frames it needs itself.
        animation = {};
        std::string shown;
        while (shown.size() < each.initials.size()) {
            step();
            shown += sprite->frame()->name.front();
        }
        EXPECT_EQ(shown, each.initials);
    }
}

TEST_F(TextureTest, ShownNodesLeaveOutWhatAPlayerCannotSee) {
    addSheet();
    Node* clip = put(make<ClippingNode>(Rect{0, 0, 20, 50}), {10, 10});
    Sprite* halfShown = put(Sprite::fromFrame("red"), {0, 0}, clip);
    // Behind its parent, green is drawn first, and so it comes first in the list.
    put(Sprite::fromFrame("green"), {0, 0}, halfShown)->setZOrder(-1);
    // Starts at 25 in a clip 20 wide, so it is cut away whole. The three after it are out of view,
    // fully see-through, and under a hidden parent.
    put(Sprite::fromFrame("blue"), {25, 0}, clip);
    put(Sprite::fromFrame("blue"), {0, 100});
    put(Sprite::fromFrame("blue"), {0, 0})->setOpacity(0);
    put(Sprite::fromFrame("blue"), {0, 0}, put(make<Node>(), {}))->parent()->setVisible(false);

    const std::vector<ShownNode> shown = shownNodes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].appearance.picture, "green");
    EXPECT_EQ(shown[1].viewCenter(), Point(20, 80));
}

}  // namespace
}  // namespace engine
