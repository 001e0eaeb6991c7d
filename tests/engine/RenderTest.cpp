/*
 * Draws small scenes into a view of 100 x 100 and compares single pixels, or whole pictures, with
 * colours worked out by hand. Most tests write their striped pictures first, place nodes by their
 * lower left corner and then let expectPixels draw a frame and look at points counted from the
 * bottom left. Images count their rows from the top, so code that reads one directly turns y
 * round. Some tests also read the renderer's number of draw calls, which tells of the latest
 * drawing.
 */
#include "engine/PictureTest.h"
#include "engine/base/Random.h"
#include "engine/drawing/ClippingNode.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/drawing/DrawNode.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/ProgressBar.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/Shader.h"
#include "engine/drawing/TextureCache.h"
#include "engine/drawing/TileMap.h"
#include "engine/platform/Window.h"
#include "engine/scene/OncePerDrawing.h"

namespace engine {
namespace {

class RenderTest : public PictureTest {
protected:
    static Renderer& renderer() { return Window::openOrOffscreen()->renderer(); }
};

TEST_F(RenderTest, ATrimmedFrameKeepsItsPlaceAndFlipsWithinItsFullSize) {
    addSheet();
    Sprite* sprite = put(Sprite::fromFrame("green"), {10, 10});
    EXPECT_EQ(sprite->contentSize(), Size(30, 20));
    // The square of 10 covers x from 14 to 24 and y from 18 to 28: 10 + 4 from the left, and 30 -
    // 2 from the top. The dark points lie just outside its four sides.
    expectPixels({{15, 19, kGreen},
                  {22, 27, kGreen},
                  {13, 22, kBlack},
                  {24, 22, kBlack},
                  {18, 17, kBlack},
                  {18, 28, kBlack}});
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    // Flipped within the full 30 x 20, the square lies at x from 26 to 36 and y from 12 to 22.
    // Flipping only the trimmed part would have left it in place.
    expectPixels({{27, 12, kGreen}, {34, 21, kGreen}, {18, 22, kBlack}, {30, 22, kBlack}});
}

TEST_F(RenderTest, AlphaTintAndOpacityMultiplyAndDoNotReachChildren) {
    // Colours are multiplied by their alpha already, so the first stripe is white at half
    // strength, not gray.
    writePicture("glass.png", {20, 10}, {{128, 128, 128, 128}, kWhite});
    writePicture("wall.png", {10, 10}, {kWhite});
    scene().addChild(make<ColorLayer>(color::kBlue));
    put(Sprite::fromFile("glass.png"), {0, 0})->setColor(color::kRed);
    Sprite* faded = put(Sprite::fromFile("wall.png"), {30, 0});
    faded->setOpacity(128);
    put(Sprite::fromFile("wall.png"), {20, 0}, faded);
    // The tinted glass adds 128 of red and lets 127 of the blue through. The child at x = 30 + 20
    // keeps its full white although its parent is half faded.
    expectPixels({{4, 5, {128, 0, 127, 255}},
                  {15, 5, kRed},
                  {35, 5, {128, 128, 255, 255}},
                  {55, 5, kWhite}});
}

TEST_F(RenderTest, ClipsFollowTheirAncestorsNestAndMayBeConcave) {
    // Scaled by 2 and mirrored, a local point (x, y) lands at (90 - 2x, 10 + 2y).
    Node* parent = put(make<Node>(), {90, 10});
    parent->setScale(2);
    parent->setMirrored(true);
    const std::vector<Point> letterL{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    Node* outer = parent->addChild(make<ClippingNode>(letterL));
    // The rectangle reaches from -5 to 30 both ways, so it cuts off the ends of the L: x below 30
    // and y from 70 up are lost.
    Node* inner = outer->addChild(make<ClippingNode>(Rect{-5, -5, 35, 35}));
    // Half opaque, so that an area filled twice by the clip would show, at about 192 instead of
    // 128.
    inner->addChild(make<ColorLayer>(color::kWhite, 128))->setPosition({-20, -20});
    // Added after the clips and outside them; it shows only if the clipping has been undone by
    // then.
    put(make<ColorLayer>(color::kRed, kOpaque, Size{5, 5}), {50, 50});

    const Pixel gray{128, 128, 128, 255};
    expectPixels({{89, 10, gray},
                  {80, 20, gray},
                  {30, 29, gray},
                  {70, 69, gray},
                  {90, 20, kBlack},
                  {29, 20, kBlack},
                  {80, 70, kBlack},
                  {69, 30, kBlack},
                  {52, 52, kRed}});
}

TEST_F(RenderTest, AClipsSoftEdgeFadesItsChildrenEvenlyTowardsIt) {
    auto* clip = put(make<ClippingNode>(Rect{0, 0, 40, 40}), {10, 10});
    clip->setFeather(10);
    // The layer reaches 10 beyond the clip on each side, so the fading comes from the clip and not
    // from the layer's own edge.
    clip->addChild(make<ColorLayer>(color::kWhite, kOpaque, Size{60, 60}))->setPosition({-10, -10});
    const Image frame = drawFrame();
    const auto light = [&frame](int x, int y) { return frame.at(x, frame.size.height - 1 - y).r; };
    EXPECT_EQ(light(30, 30), 255);
    EXPECT_EQ(light(30, 5), 0);
    // Along the bottom edge, at a quarter, a half and three quarters of the band in.
    EXPECT_NEAR(light(30, 12), 64, 16);
    EXPECT_NEAR(light(30, 15), 128, 16);
    EXPECT_NEAR(light(30, 17), 191, 16);
}

TEST_F(RenderTest, AProgressBarCropsItsPicture) {
    writePicture("bar.png", {90, 20}, {kRed, kGreen, kBlue});
    using enum ProgressBar::Grows;
    // The number beside each direction is the height at which the bar stands, far enough apart
    // that the four do not overlap.
    for (const auto& [grows, y] :
         {std::pair(Rightwards, 0), {Leftwards, 20}, {Upwards, 40}, {Downwards, 70}})
        put(make<ProgressBar>(Sprite::fromFile("bar.png"), grows), {0, y})->setPercentage(50);
    // Half of 90 is 45, which falls inside the green stripe: pixel 44 is the last one kept, 45 the
    // first one cropped. The picture is cut, not squeezed, or the stripes would have moved.
    expectPixels({{25, 5, kRed},
                  {44, 5, kGreen},
                  {45, 5, kBlack},
                  {44, 25, kBlack},
                  {45, 25, kGreen},
                  {80, 49, kBlue},
                  {80, 50, kBlack},
                  {5, 79, kBlack},
                  {5, 80, kRed}});
}

Echo::Pane paneOf(const Rect& box) {
    const std::array<Point, 4> corners = box.corners();
    return {corners.begin(), corners.end()};
}

// A red strip under a white cover, echoed through a window over its left half and a window beside
// it. The echo keeps to its windows, fades what it draws, and skips a hidden source.
TEST_F(RenderTest, AnEchoShowsItsSourcesThroughWhatLiesBetweenOnlyInsideItsWindows) {
    scene().addChild(make<ColorLayer>(color::kBlue));
    Node* strip = put(make<ColorLayer>(color::kRed, kOpaque, Size{40, 100}), {0, 0});
    Node* faint = put(make<ColorLayer>(color::kGreen, 128, Size{20, 20}), {60, 0});
    put(make<ColorLayer>(color::kWhite, kOpaque, Size{100, 100}), {0, 0});
    Echo* echo = put(make<Echo>(), {0, 0});
    echo->setOpacity(128);
    // Sources come with their boxes in the world, worked out when the echo asks for them, so they
    // follow nodes that move.
    echo->setSources([strip, faint](const std::vector<Rect>&) {
        return std::vector<Echo::Source>{{strip, strip->worldBox()}, {faint, faint->worldBox()}};
    });
    echo->setWindows([] { return std::vector{paneOf({0, 0, 20, 100}), paneOf({50, 0, 50, 100})}; });
    // Half of the red over white leaves 127 of green and blue. The faint square is halved twice,
    // by itself and by the echo, so a quarter of green remains. At (55, 50) a window is open but
    // no source lies there.
    expectPixels({{10, 50, {255, 127, 127, 255}},
                  {30, 50, kWhite},
                  {55, 50, kWhite},
                  {70, 10, {191, 255, 191, 255}}});
    strip->setVisible(false);
    expectPixels({{10, 50, kWhite}, {70, 10, {191, 255, 191, 255}}});
}

// Red echoed whole over white, through one pane at a time: within the feather of an edge the red
// falls off in proportion to the distance to the nearest edge, corners and thin panes included.
TEST_F(RenderTest, AnEchosSoftEdgeFadesItEvenlyToNothingAtTheNearestEdge) {
    constexpr float kFeather = 20;
    Node* red = put(make<ColorLayer>(color::kRed), {0, 0});
    put(make<ColorLayer>(color::kWhite), {0, 0});
    Echo* echo = put(make<Echo>(), {0, 0});
    echo->setFeather(kFeather);
    echo->setSources([red](const std::vector<Rect>&) {
        return std::vector<Echo::Source>{{red, red->worldBox()}};
    });
    // The share of red kept at a pixel whose middle lies so far inside.
    const auto faded = [](float inside) {
        // At 5.5 inside, 5.5 / 20 of the red is kept and white shows through with 255 x 0.725,
        // about 185.
        const auto white = static_cast<std::uint8_t>(std::lround(255 * (1 - inside / kFeather)));
        return Pixel{255, white, white, 255};
    };
    struct Case {
        Echo::Pane pane;
        std::vector<Probe> probes;
    };
    // Depths are taken at pixel middles: pixel 5 is 5.5 inside the left edge, and row 89 is 100 -
    // 89.5 = 10.5 below the top. Near a corner only the nearer edge counts, so (5, 14) equals (5,
    // 50).
    const std::vector<Case> cases{
        {paneOf({0, 0, 100, 100}),
         {{50, 50, kRed},
          {5, 50, faded(5.5f)},
          {50, 89, faded(10.5f)},
          {5, 5, faded(5.5f)},
          {5, 14, faded(5.5f)},
          {14, 5, faded(5.5f)}}},
        // Narrower than two feathers, so that no part keeps all of the red.
        {paneOf({10, 0, 10, 100}),
         {{14, 50, faded(4.5f)}, {15, 50, faded(4.5f)}, {30, 50, kWhite}}},
        {panes::round({50, 50}, 40, 32), {{50, 50, kRed}, {50, 83, faded(6.4f)}, {50, 95, kWhite}}},
    };
    for (const Case& each : cases) {
        // The window function refers to the case itself, which is fine as the drawing happens
        // within the same turn of the loop.
        echo->setWindows([&each] { return std::vector<Echo::Pane>{each.pane}; });
        expectPixels(each.probes);
    }
}

// A black veil over a red strip, and a green square over the veil, all under a white cover. The
// echo shows the strip as dimly as the veil leaves it and the square whole, and never the veil.
TEST_F(RenderTest, AVeilHidesInTheEchoWhatDrawsBeforeItAsMuchAsItHidesItInTheScene) {
    Node* strip = put(make<ColorLayer>(color::kRed, kOpaque, Size{40, 100}), {0, 0});
    Node* veil = put(make<ColorLayer>(color::kBlack, 128), {0, 0});
    Node* square = put(make<ColorLayer>(color::kGreen, kOpaque, Size{20, 20}), {60, 0});
    put(make<ColorLayer>(color::kWhite), {0, 0});
    Echo* echo = put(make<Echo>(), {0, 0});
    echo->setSources([=](const std::vector<Rect>&) {
        // The third value marks the veil as something that hides: it is the opacity at which it
        // would cover fully, and the veil's present one decides how much of the strip is lost.
        return std::vector<Echo::Source>{{strip, strip->worldBox()},
                                         {veil, veil->worldBox(), kOpaque},
                                         {square, square->worldBox()}};
    });
    echo->setWindows([] { return std::vector<Echo::Pane>{paneOf({0, 0, 100, 100})}; });
    // The veil lets about half of the red through, so half of the white cover remains visible. At
    // (50, 50) there is only the veil, and no black appears.
    expectPixels({{20, 50, {255, 128, 128, 255}}, {50, 50, kWhite}, {70, 10, kGreen}});
    // The opacity is read again at each drawing: an opaque veil removes the strip, a clear one
    // leaves it whole, and the square above stays either way.
    veil->setOpacity(kOpaque);
    expectPixels({{20, 50, kWhite}, {70, 10, kGreen}});
    veil->setOpacity(0);
    expectPixels({{20, 50, kRed}});
}

TEST_F(RenderTest, DrawNodesAndShadersPaintAndABrokenShaderFallsBack) {
    DrawNode* shapes = put(make<DrawNode>(), {50, 50});
    shapes->addDot({0, 0}, 10, color::kGreen);
    shapes->addSegment({-30, 30}, {30, 30}, 4, color::kBlue);
    writePicture("red.png", {10, 10}, {kRed});
    // The shader swaps red and blue, so a red picture that comes out blue proves that it ran.
    put(Sprite::fromFile("red.png"), {0, 0})->setShader(std::make_shared<Shader>(R"(
        precision mediump float;
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })"));
    // Drawn between two sprites with shaders of their own, this one must keep the ordinary one.
    put(Sprite::fromFile("red.png"), {10, 0});
    put(Sprite::fromFile("red.png"), {20, 0})->setShader(std::make_shared<Shader>("nonsense"));
    // The middle of pixel (56, 56) is about 9.2 from the dot's centre and so within its radius of
    // 10; that of (58, 58) is about 12 away. The segment is 4 thick in total, so it ends at y =
    // 82.
    expectPixels({{56, 56, kGreen},
                  {58, 58, kBlack},
                  {25, 81, kBlue},
                  {25, 82, kBlack},
                  {5, 5, kBlue},
                  {15, 5, kRed},
                  {25, 5, kRed}});
    EXPECT_TRUE(logged("does not compile"));
}

TEST_F(RenderTest, AdditiveParticlesAddLightAndTheSystemLeavesAfterTheLast) {
    writePicture("spark.png", {4, 4}, {kWhite});
    writeResource(
        "spark.plist",
        "<plist><dict><key>picture</key><string>spark.png</string><key>additive</key><true/>" +
            numbers({{"maxParticles", 1}, {"duration", 0.1}, {"rate", 60}, {"life", 1}}) +
            numbers({{"angle", 90}, {"speed", 60}, {"startSize", 10}, {"endSize", 10}}) +
            numbers({{"startRed", 1}, {"endRed", 1}, {"startAlpha", 1}, {"endAlpha", 1}}) +
            "</dict></plist>");
    scene().addChild(make<ColorLayer>(color::kBlue));
    // A weak pointer, since the system removes itself and a plain one would be left dangling.
    const Weak sparks = put(make<ParticleSystem>("spark.plist"), {50, 20});
    sparks->setRemoveWhenDone(true);
    wait(0.5f);
    // After half a second at 60 units a second the only particle has risen from 20 to 50. Its red
    // is added to the blue instead of covering it, and its start is empty again.
    expectPixels({{53, 50, {255, 0, 255, 255}}, {56, 50, kBlue}, {50, 20, kBlue}});
    // That makes 1.1 s, longer than the particle's life of 1 s, while new ones stopped after 0.1
    // s.
    wait(0.6f);
    EXPECT_FALSE(sparks);
    EXPECT_EQ(instance<Random>().next(), Random().next()) << "the game's generator is untouched";
}

TEST_F(RenderTest, AScaledTileMapHasNoSeams) {
    writePicture("tiles.png", {20, 10}, {kRed, kGreen});
    // Two pixels make one unit, so a tile of 8 pixels is 4 units wide and the map of 3 x 2 tiles
    // is 12 x 8.
    writeResource("densities.txt", "tiles.png 2\n");
    writeResource("map.tmx", R"(<map width="3" height="2">
        <tileset firstgid="1" tilewidth="8" tileheight="8" margin="1" spacing="2">
        <image source="tiles.png"/></tileset>
        <layer><data encoding="csv">2,0,99,
        1,1,1</data></layer></map>)");
    // The odd place and scale put the borders between tiles inside pixels, at x = 31.38 and 62.46,
    // where a gap or a neighbour's colour would show.
    TileMap* map = put(make<TileMap>("map.tmx"), {0.3f, 0});
    EXPECT_EQ(map->contentSize(), Size(12, 8));
    map->setScale(7.77f);
    // Tile 2 is green; 0 means no tile, and 99, which the set does not have, draws nothing either.
    std::vector<Probe> probes{{10, 50, kGreen}, {50, 50, kBlack}, {80, 50, kBlack}};
    for (int x = 1; x < 93; ++x) probes.push_back({x, 15, kRed});
    expectPixels(probes);
}

TEST_F(RenderTest, BatchingKeepsThePictureAndTheDrawCallBudget) {
    constexpr int kSheets = 7, kSide = 12;
    std::vector<Pixel> colors;
    for (std::uint8_t i = 0; i < kSheets; ++i) {
        colors.push_back(
            {static_cast<std::uint8_t>(i * 40), 200, static_cast<std::uint8_t>(i % 2 * 255), 255});
        writePicture(concat(+i, ".png"), {kSide, kSide}, {colors.back()});
    }
    // The expected picture is painted by hand, later squares over earlier ones, so a batch that
    // reorders overlapping sprites is found out.
    Image expected({100, 100}, kBlack);
    Random random(1);
    for (int i = 0; i < 600; ++i) {
        const int sheet = random.below(kSheets);
        // Places go up to 87, so that a square of 12 stays within the 100 pixels and the fill
        // below does not run into the next row.
        const int left = random.below(100 - kSide), bottom = random.below(100 - kSide);
        put(Sprite::fromFile(concat(sheet, ".png")), {left, bottom});
        for (int y = bottom; y < bottom + kSide; ++y)
            std::fill_n(&expected.at(left, 99 - y), kSide, colors[sheet]);
    }
    EXPECT_TRUE(std::ranges::equal(drawFrame().pixels, expected.pixels, isClose));
    // 600 sprites from 7 pictures in random order must be gathered into few calls; a new call at
    // each change of picture would need hundreds.
    EXPECT_LE(renderer().drawCalls(), 25);
}

TEST_F(RenderTest, AMostlyClearPictureDrawsTheSameInPartsTurnedFlippedOrScaled) {
    // Thin columns of drops, and a frame with an oval hole, whose parts meet. They are large, as
    // a small frame is not worth cutting up.
    constexpr int kSide = 320;
    Image rain({kSide, kSide});
    Image vignette({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Only about 1 pixel in 80 is painted: one column in 37, and 9 rows in 19 of it.
            if (x % 37 == 4 && y % 19 < 9) rain.at(x, y) = {0, 90, 200, 200};
            const float dx = (x + 0.5f - kSide / 2) / 150, dy = (y + 0.5f - kSide / 2) / 130;
            // The clear oval takes up about 60 % of the square.
            if (dx * dx + dy * dy > 1) vignette.at(x, y) = {120, 0, 0, 160};
        }
    }
    ASSERT_TRUE(rain.write(fullPath("rain.png")));
    ASSERT_TRUE(vignette.write(fullPath("vignette.png")));
    scene().addChild(make<ColorLayer>(Color{40, 140, 90}));
    Sprite* sheet = put(Sprite::fromFile("rain.png"), {-20, 5});
    sheet->setRotation(-23);
    sheet->setScale(0.4f);
    Sprite* red = put(Sprite::fromFile("vignette.png"), {2, 3});
    red->setFlipY(true);
    red->setScale(0.29f, 0.3f);

    // The first draw takes the pixels and so draws the whole frames.
    const Image whole = drawFrame();
    ASSERT_TRUE(partsOf(*sheet->frame()));
    ASSERT_TRUE(partsOf(*red->frame()) && partsOf(*red->frame())->meet);
    // Both pictures are translucent, so parts that overlapped would show darker seams and parts
    // with gaps would show the ground.
    EXPECT_TRUE(std::ranges::equal(drawFrame().pixels, whole.pixels, isClose));
}

TEST_F(RenderTest, SpritesThatDoNotOverlapShareACallAndThoseOffScreenCostNone) {
    for (const char* name : {"0.png", "1.png", "2.png"}) writePicture(name, {5, 5}, {kRed});
    // The sprites alternate between two pictures but stand 10 apart at a width of 5, so they can
    // be regrouped by picture into two calls.
    for (int i = 0; i < 10; ++i) put(Sprite::fromFile(concat(i % 2, ".png")), {i * 10, 0});
    // At 101 it starts beyond the right edge of the view, and its picture would otherwise need a
    // third call.
    put(Sprite::fromFile("2.png"), {101, 0});
    drawFrame();
    EXPECT_EQ(renderer().drawCalls(), 2);
}

TEST_F(RenderTest, AnOddWindowGetsBarsThatNothingDrawsOn) {
    // At three times its size the layer would cover the bars as well if nothing held it back.
    scene().addChild(make<ColorLayer>(color::kRed))->setScale(3);
    // The view is doubled to 200 x 200 and centred, which leaves 50 on either side.
    const Letterbox letterbox{viewSize(), {300, 200}};
    const Image frame = renderer().capture(&scene(), letterbox);
    EXPECT_EQ(frame.at(49, 100), kBlack);
    EXPECT_EQ(frame.at(50, 0), kRed);
    EXPECT_EQ(frame.at(250, 100), kBlack);
    // (70 - 50) / 2 = 10 and 40 / 2 = 20. The point in the right bar would come to 124.5 and is
    // held to the view's edge at 100.
    EXPECT_EQ(letterbox.toView({70, 40}), Point(10, 20));
    EXPECT_EQ(letterbox.toView({299, 40}), Point(100, 20));
}

TEST(WindowTest, AWindowTooLargeForTheScreenShrinksToFitItInItsOwnShape) {
    const struct {
        PixelSize asked, room, opened;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {1280, 720}}, {{1024, 768}, {1280, 720}, {960, 720}},
        {{8192, 8192}, {1280, 800}, {800, 800}}, {{2048, 1536}, {1280, 800}, {1066, 800}},
        {{4000, 300}, {1000, 1000}, {1000, 75}},
    };
    for (const auto& [asked, room, opened] : cases)
        EXPECT_EQ(Window::fitWithin(asked, room), opened) << asked.width << "x" << asked.height;
}

TEST_F(RenderTest, ARenderTextureSavesLayeredSubtreesWhereTheyAre) {
    Node* parent = put(make<Node>(), {0, 50});
    Node* clip = parent->addChild(make<ClippingNode>(Rect{0, 0, 50, 50}));
    clip->addChild(make<ColorLayer>(color::kRed));
    RenderTexture texture(100, 100);
    // A layer without a parent can be drawn too, and it fills the texture before the clip goes
    // over it.
    texture.draw(*make<ColorLayer>(color::kBlue));
    texture.draw(*clip);
    for (const char* name : {"shot.png", "shot.jpg"}) {
        ASSERT_TRUE(texture.save(writablePath() + name));
        const Image image = textures().load(writablePath() + name)->takePixels();
        // Row 20 from the top lies in the upper half, where the clip stands in the world; row 80
        // shows the blue below it. JPEG does not keep colours exactly, hence the tolerance.
        EXPECT_TRUE(isClose(image.at(20, 20), kRed)) << name;
        EXPECT_TRUE(isClose(image.at(20, 80), kBlue)) << name;
    }
    // A folder that does not exist makes save return false and log the reason instead of throwing.
    EXPECT_FALSE(texture.save("/no/such/folder/shot.png"));
    EXPECT_TRUE(logged("cannot save"));
}

// Every reader in one drawing sees what was worked out for it, and the next drawing works it out
// again, whether it draws the scene or a picture of a part of it.
TEST_F(RenderTest, WhatIsWorkedOutOncePerDrawingStandsForThatDrawingAlone) {
    struct Reader : Node {
        void draw(Canvas&, const Affine&) override { seen.push_back(cache->get(work)); }
        const OncePerDrawing<int>* cache = nullptr;
        std::function<int()> work;
        std::vector<int> seen;
    };
    const OncePerDrawing<int> cache;
    int works = 0;
    std::vector<Reader*> readers;
    for (int i = 0; i < 2; ++i) {
        auto* reader = scene().addChild(make<Reader>());
        reader->cache = &cache;
        // It counts how often the work is done, so the value a reader sees tells which run it came
        // from.
        reader->work = [&works] { return ++works; };
        readers.push_back(reader);
    }
    drawFrame();
    RenderTexture(10, 10).draw(scene());
    drawFrame();
    // Two readers in three drawings share three runs. Without the sharing they would have seen 1,
    // 3, 5 and 2, 4, 6.
    for (const Reader* reader : readers) EXPECT_EQ(reader->seen, (std::vector{1, 2, 3}));
}

}  // namespace
}  // namespace engine
