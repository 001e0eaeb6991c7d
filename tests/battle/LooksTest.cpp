// What the battle shows keeps out of the way of the rest, in both window shapes and languages.
#include "BattleTest.h"

#include <functional>
#include <numbers>
#include <optional>
#include <set>

#include "battle/gods/BasHelpSprite.h"
#include "battle/gods/GodAttacks.h"
#include "battle/hero/ComboShow.h"
#include "battle/hero/WaveBanners.h"
#include "battle/hud/SeeThrough.h"
#include "battle/hud/WeaponSlot.h"
#include "core/BasAnimSprite.h"
#include "core/PiecedBox.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "data/HelpSpriteInfo.h"
#include "engine/base/Strings.h"
#include "engine/drawing/ColorLayer.h"
#include "engine/drawing/Image.h"
#include "engine/drawing/Panes.h"
#include "engine/files/Files.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace {

struct Shape {
    Size view;
    Language language;
};

std::string nameOf(const Shape& shape) {
    return concat(shape.view.width, "x", shape.view.height,
                  shape.language == Language::Chinese ? "_zh" : "_en");
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << nameOf(shape);
}

class LooksTest : public BattleTest, public testing::WithParamInterface<Shape> {
protected:
    /// How far up behind a bar a seated god's crown or flame may reach, in window pixels: none, but
    /// for a graze of the boxes round what they draw.
    static constexpr float kTipsBehindABar = 1;

    LooksTest() {
        settings.viewSize = GetParam().view;
        settings.language = GetParam().language;
    }

    /// Around the node and its children, in window pixels.
    static Rect onScreen(const Node& node) {
        std::vector<Point> corners;
        for (const Node* part : node.children()) {
            if (part->isVisible())
                std::ranges::copy(part->worldBox().corners(), std::back_inserter(corners));
        }
        std::ranges::copy(node.worldBox().corners(), std::back_inserter(corners));
        return boundsOf(corners, [](Point world) { return toView(world); });
    }

    /// The whole window as it is drawn now.
    Image capture() const {
        const Size view = GetParam().view;
        const Letterbox whole{view, {static_cast<int>(view.width), static_cast<int>(view.height)}};
        return Window::openOrOffscreen()->renderer().capture(&scene(), whole);
    }

    /// Of the pixels in a box of the world that a piece draws with the other node hidden: how many
    /// change when the other shows too, over or under it.
    SeenThrough seenWith(const Rect& world, Node& piece, Node& other,
                         int drawnFrom = kTrace + 1) const {
        const auto drawn = [&](bool pieceShown, bool otherShown) {
            piece.setVisible(pieceShown);
            other.setVisible(otherShown);
            Image image = capture();
            piece.setVisible(true);
            other.setVisible(true);
            return image;
        };
        return seenThrough(world, drawn(true, true), drawn(true, false), drawn(false, false),
                           drawnFrom);
    }

    /// A passer in front of the taunt, on its words: the words stay whole over it, and by day the
    /// frame stays solid over it too. Under the storm's black all is dimmer, the words' strokes
    /// too.
    void expectTauntWordsOverAPasser(Role& speaker, Node& bubble, NpcKind kind, bool byDay);

    /// A quiet battle with one role in open water, and its taunt popped up and resting.
    void showATaunt(Role*& speaker, Node*& bubble, bool storm = false) {
        startQuiet();
        if (storm) {
            // Its black settles while the goal's banner goes.
            hero().lightBoard(3);
            wait(5);
        }
        speaker = addTarget(kOpenWater);
        speaker->showVorgleWord(1, 3);
        wait(1.5f);
        std::vector<Node*> bubbles = findAll("wordbg.png");
        // Another may have something to say of its own.
        std::erase_if(bubbles, [speaker](const Node* each) { return each->parent() != speaker; });
        ASSERT_EQ(bubbles.size(), 1u);
        bubble = bubbles.front();
        ASSERT_EQ(bubble->children().size(), 1u);
    }

    /// As `seenWith` over the words' box, counting only where their strokes are solid: their soft
    /// edges take something of whatever lies under them.
    SeenThrough strokesSeenWith(Node& words, Node& other) const {
        return seenWith(words.worldBox(), words, other, 400);
    }

    /// A notice's card, its words hidden, where it crosses what lies behind it: nothing of that
    /// shows through the cloth.
    void expectSolidOver(Node& card, Node& behind) const {
        const std::optional<Rect> common = getIntersectRect(shownBox(card), shownBox(behind));
        ASSERT_TRUE(common);
        for (Node* words : card.children()) words->setVisible(false);
        const SeenThrough underCard = seenWith(*common, card, behind);
        for (Node* words : card.children()) words->setVisible(true);
        ASSERT_GT(underCard.drawn, 200);
        EXPECT_LT(underCard.changed, underCard.drawn / 20);
    }

    static int luma(Pixel p) { return (299 * p.r + 587 * p.g + 114 * p.b) / 1000; }

    /// Over the pixels of a box in the window that a node's showing changes, their mean lightness
    /// with it and without it.
    struct Lightness {
        long with = 0, without = 0, count = 0;
    };
    Lightness lightnessWhereItShows(Node& node, const Rect& box) {
        const Image on = capture();
        node.setVisible(false);
        const Image off = capture();
        node.setVisible(true);
        Lightness sums;
        for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
            for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
                const int with = luma(on.at(x, y)), without = luma(off.at(x, y));
                if (std::abs(with - without) < 8) continue;
                sums.with += with;
                sums.without += without;
                ++sums.count;
            }
        }
        if (sums.count > 0) {
            sums.with /= sums.count;
            sums.without /= sums.count;
        }
        return sums;
    }

    /// What a god's figure draws, without the margins of its frames, in window pixels.
    static Rect figureOnScreen(const Node& god) {
        const auto* figure = dynamic_cast<const BasAnimSprite*>(&god);
        const Rect place = figure ? figure->drawnPlace() : Rect{{}, god.contentSize()};
        return boundsOf(place.corners(), [&god](Point at) { return toView(god.toWorld(at)); });
    }

    /// Around the figure that a bubble belongs to, without the bubble, in the world.
    static Rect figureBox(const Node& bubble) {
        std::vector<Point> corners;
        for (const Node* part : bubble.parent()->children()) {
            if (part != &bubble && part->isVisible())
                std::ranges::copy(part->worldBox().corners(), std::back_inserter(corners));
        }
        return boundsOf(corners, [](Point world) { return world; });
    }

    /// Whether the tail of a taunt's bubble, which leaves the picture at its lower left corner,
    /// leaves it as drawn on the side of its speaker's figure: across, and up or down unless the
    /// two stand about level.
    static bool tailFacesItsSpeaker(const Node& bubble) {
        const auto& picture = dynamic_cast<const Sprite&>(bubble);
        const Size size = bubble.contentSize();
        const Point tip = bubble.toWorld(
            {picture.flippedX() ? size.width : 0, picture.flippedY() ? size.height : 0});
        const Point middle = bubble.toWorld(size.at(0.5f, 0.5f));
        const Rect figure = figureBox(bubble);
        const Point speaker = figure.center();
        const bool level = std::abs(speaker.y - middle.y) < figure.size.height / 4;
        return (tip.x < middle.x) == (speaker.x < middle.x) &&
               (level || (tip.y < middle.y) == (speaker.y < middle.y));
    }

    bool fitsTheWindow(const Rect& box) const {
        const Size view = GetParam().view;
        return box.left() >= 0 && box.bottom() >= 0 && box.right() <= view.width &&
               box.top() <= view.height;
    }

    /// What the fire and the frost gods' figures draw, once they are seated.
    std::vector<Rect> fireAndFrostFigures() const {
        std::vector<Rect> figures;
        for (const char* name : {"fire_god_wait", "frost_god_wait"}) {
            for (const Node* god : findAll(name)) figures.push_back(figureOnScreen(*god));
        }
        return figures;
    }

    /// Whether a boss's bar, in window pixels, reads as its own: at the top of its figure, or no
    /// lower on it than `lowest` where others cover the top, within its width, clear of the HUD by
    /// a little, and off the figures of others but where it lies on its own figure in front of
    /// them.
    static void expectTheBarReadsAsItsOwn(const Role& boss, const std::vector<Rect>& hud,
                                          const std::vector<std::pair<Rect, bool>>& othersAndBehind,
                                          std::optional<float> lowest = std::nullopt) {
        ASSERT_TRUE(boss.shownLifeBar());
        const auto inView = [](const Rect& world) {
            return boundsOf(world.corners(), [](Point at) { return toView(at); });
        };
        const Rect bar = inView(shownBox(*boss.shownLifeBar()));
        const Rect own = inView(boss.shownFigure());
        EXPECT_GE(bar.left(), own.left() - 1);
        EXPECT_LE(bar.right(), own.right() + 1);
        // The window's rows run down: the figure's top is its box's least y.
        EXPECT_GE(bar.bottom(), own.bottom() - 2 * bar.size.height);
        EXPECT_LE(bar.top(), std::max(own.bottom() + 2 * bar.size.height, lowest.value_or(0)));
        EXPECT_LE(bar.top(), std::max(own.top(), own.bottom() + 2 * bar.size.height));
        for (const Rect& part : hud) {
            const Rect apart{part.origin - Point{4, 4},
                             {part.size.width + 8, part.size.height + 8}};
            EXPECT_FALSE(apart.intersects(bar));
        }
        for (const auto& [other, behind] : othersAndBehind) {
            const bool onItsOwnInFront =
                behind && own.contains(bar.origin) &&
                own.contains(bar.origin + Point{bar.size.width, bar.size.height});
            EXPECT_TRUE(onItsOwnInFront || !other.intersects(bar));
        }
    }

    /// A quiet battle with the fire god seated, and an admiral, or a boss of another kind, wounded
    /// in the middle of the view.
    Role* woundAnAdmiralBeforeTheFireGod(NpcKind kind = NpcKind::Inkbeard) {
        HelpSpriteInfo::getInstance()->setSelectIndex(GodKind::Fire);
        startQuiet();
        wait(5);
        Role* boss = addTarget({board->visibleRect().center().x, 200}, kind);
        wait(0.5f);
        boss->getHurt(10);
        wait(0.1f);
        return boss;
    }

    /// A quiet battle with an admiral wounded in the middle of the view.
    Role* woundAnAdmiralInTheMiddle() {
        startQuiet();
        wait(5);
        Role* boss = addTarget({board->visibleRect().center().x, 200}, NpcKind::Inkbeard);
        wait(0.5f);
        boss->getHurt(10);
        wait(0.1f);
        return boss;
    }

    /// Keeps a role where the home of its life bar, over its top, lies at this point of the map.
    static void keepTheBarsHomeAt(Role& role, Point at) {
        const Point home = role.lifeBarHome() - role.position();
        role.unschedule("stay");
        role.schedule("stay", {}, [&role, to = at - home] { role.setPosition(to); });
    }

    /// Two bosses on the board, as at the gates that send a pair or more: those of the rows in
    /// their rows; twin admirals nearly on one spot, as two that sail in on lanes close together;
    /// an admiral with another kind where it comes to stand, about level with her.
    std::array<Role*, 2> addPair(const std::array<NpcKind, 2>& kinds) {
        std::array<Role*, 2> pair{};
        for (size_t one = 0; one < pair.size(); ++one) {
            const NpcKind kind = kinds[one];
            const float step = 10 * static_cast<float>(one);
            if (kind != NpcKind::Inkbeard) {
                pair[one] = enemies().addNpc(kind);
            } else if (kinds[0] == kinds[1]) {
                pair[one] = addTarget({board->visibleRect().left() + 200 + step, 200 - step}, kind);
            } else {
                Role* admiral = enemies().addNpc(kind);
                admiral->setPosition({admiral->standingX(), 200});
                admiral->schedule("stay", {}, [admiral, at = admiral->position()] {
                    if (admiral->isLive()) admiral->setPosition(at);
                });
                pair[one] = admiral;
            }
        }
        return pair;
    }

    /// Runs `look` on each pair of bosses that a gate may send together, twins and two of other
    /// kinds, on a quiet board, a second after they have come in, and ends the battle after it.
    void withEachPairOfBosses(const std::function<void(const std::array<Role*, 2>&)>& look) {
        using enum NpcKind;
        for (const std::array<NpcKind, 2> kinds :
             {std::array{SirenQueen, SirenQueen}, std::array{Inkbeard, Inkbeard},
              std::array{SirenQueen, Inkbeard}, std::array{Inkbeard, SirenQueen},
              std::array{SkyGulper, SirenQueen}}) {
            SCOPED_TRACE(concat(static_cast<int>(kinds[0]), " ", static_cast<int>(kinds[1])));
            startQuiet();
            wait(5);
            const std::array<Role*, 2> pair = addPair(kinds);
            ASSERT_TRUE(pair[0] && pair[1]);
            wait(1);
            look(pair);
            board->failGame();
            wait(5);
        }
    }

    /// Starts a quiet gate whose first wave the bosun talks in, and taps his talk away.
    void skipTheBosunsFirstLine() {
        makeQuietGate();
        gate.waves[0].tips = {101};
        start();
        ASSERT_TRUE(waitUntil([this] { return hero().isInTalking(); }, 5));
        wait(1.5f);
        for (int tap = 0; tap < 3; ++tap) this->tap({600, 300});
    }

    /// Starts a quiet battle and hits a target until the combo plate comes up.
    void showTheComboPlate() {
        startQuiet();
        addTarget(kOpenWater);
        wait(2);
        for (int shot = 0; shot < 3; ++shot) board->fireAt(kOpenWater, 1);
        ASSERT_TRUE(waitFor("combobg.png", 1));
    }

    /// A quiet battle in which the galleon has been called, and the helpers' notice that tells to
    /// wait for the next call.
    void showTheHelpersNotice(Node*& notice) {
        equip(weapon::kSkyGalleon);
        startQuiet();
        tapSlot(weapon::kSkyGalleon);
        ASSERT_TRUE(waitFor(themeImage("helpwait"), 1));
        notice = findAll(themeImage("helpwait")).front();
    }

    /// The picture of the gun in hand in a quiet battle, aimed left of the middle of the view.
    Sprite* gunAimedLeftOfTheMiddle() {
        startQuiet();
        aimAt({board->visibleRect().center().x - 200, 300});
        wait(0.5f);
        return dynamic_cast<Sprite*>(
            findAll(GameCoreStatus::getWeaponAnim(hero().getCurrWeapon())).at(0));
    }

    /// A shot on a rower's head, which shows its life bar.
    static bool shootTheHead(Role& role) {
        for (const Node* part : role.children()) {
            if (part->appearance().animation == "npc1_head")
                return role.getHurt(role.position() + part->position(), 10);
        }
        return false;
    }

    /// Where a target stands in the map so that the middle of what it draws lies on a point of the
    /// world.
    Point standingOver(Point world) {
        const Node& map = board->mapNode();
        Role* probe = addTarget(kOpenWater);
        wait(0.1f);
        const Point middleAbove = map.toLocal(shownBox(*probe).center()) - probe->position();
        probe->setVisible(false);
        probe->getHurt(kOverkill);
        return map.toLocal(world) - middleAbove;
    }

    /// How far a pixel has gone from what one of two pieces shows alone towards what the other
    /// does, as when one is laid over the other with some share of itself; none where the two
    /// differ too little to tell.
    static std::optional<double> shareFrom(Pixel from, Pixel towards, Pixel shown) {
        double along = 0, length = 0;
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            const double apart = towards.*channel - from.*channel;
            along += (shown.*channel - from.*channel) * apart;
            length += apart * apart;
        }
        if (length < 3 * 60 * 60) return std::nullopt;
        return along / length;
    }

    /// How much of what lies behind the rack shows through a piece of it, from 0 where the piece
    /// hides it to 1 where it shows as with no panel at all: told, over the points of the world
    /// where it draws and differs enough from the piece to tell them apart, by frames with both,
    /// without it, without the panel, and with neither; `show` shows or hides it. Fewer than
    /// `kLeastPixels` such points give none.
    std::optional<double> shareThroughTheRack(const std::vector<Point>& world,
                                              const std::function<void(bool)>& show) {
        constexpr int kLeastPixels = 40;
        const auto frame = [&](bool behind, bool panel) {
            show(behind);
            board->panel().setVisible(panel);
            Image image = capture();
            show(true);
            board->panel().setVisible(true);
            return image;
        };
        const Image both = frame(true, true), piece = frame(false, true),
                    alone = frame(true, false), neither = frame(false, false);
        double share = 0;
        int counted = 0;
        for (const Point at : world) {
            const Point pixel = toView(at);
            const int x = static_cast<int>(pixel.x);
            const int y = static_cast<int>(pixel.y);
            if (alone.at(x, y) == neither.at(x, y)) continue;
            const std::optional<double> seen =
                shareFrom(piece.at(x, y), alone.at(x, y), both.at(x, y));
            if (!seen) continue;
            share += *seen;
            ++counted;
        }
        if (counted < kLeastPixels) return std::nullopt;
        return share / counted;
    }

    std::optional<double> gunsShareThrough(const std::vector<Point>& world) {
        Node& hand =
            *findAll(GameCoreStatus::getWeaponAnim(hero().getCurrWeapon())).at(0)->parent();
        return shareThroughTheRack(world, [&hand](bool shown) { hand.setVisible(shown); });
    }

    /// Hidden, they are far below the view, moved as enemies move, so that whatever asks where the
    /// enemies stand learns it at once.
    std::optional<double> rolesShareThrough(const std::vector<Point>& world,
                                            const std::vector<Role*>& roles) {
        std::vector<Point> places;
        for (const Role* role : roles) places.push_back(role->position());
        return shareThroughTheRack(world, [&](bool shown) {
            for (std::size_t i = 0; i < roles.size(); ++i)
                roles[i]->setPosition(places[i] - Point{0, shown ? 0.0f : 5000.0f});
        });
    }

    /// The points of the world inside a round piece's face, clear of its rim, every other pixel:
    /// within this share of its width from its middle.
    static std::vector<Point> faceOf(const Node& piece, float within = 0.38f) {
        const Rect box = piece.worldBox();
        std::vector<Point> face;
        const float radius = within * box.size.width;
        for (float dx = -radius; dx <= radius; dx += 2) {
            for (float dy = -radius; dy <= radius; dy += 2) {
                if (dx * dx + dy * dy <= radius * radius)
                    face.push_back(box.center() + Point{dx, dy});
            }
        }
        return face;
    }

    /// The points of the world in a ring about a round piece's middle, from and to these shares of
    /// its width.
    static std::vector<Point> ringOf(const Node& piece, float from, float to) {
        const Rect box = piece.worldBox();
        std::vector<Point> points;
        for (float dx = -to; dx <= to; dx += 0.01f) {
            for (float dy = -to; dy <= to; dy += 0.01f) {
                const float out = std::hypot(dx, dy);
                if (out >= from && out <= to)
                    points.push_back(box.center() + Point{dx, dy} * box.size.width);
            }
        }
        return points;
    }

    /// A piece of the rack, and where its face, its rim and the wood between lie, in shares of
    /// its picture's width from its middle: the fire button's face round its glyph, and clear of
    /// the soft edges. Of an idle slot, the wood is part of the face.
    struct RackPiece {
        std::string name;
        const Node* node;
        float faceFrom, faceTo, rim;
        float woodFrom = 0, woodTo = 0;
    };
    static const WeaponSlot& slotOf(const Node& part) {
        const Node* slot = &part;
        while (!dynamic_cast<const WeaponSlot*>(slot)) slot = slot->parent();
        return dynamic_cast<const WeaponSlot&>(*slot);
    }
    /// The rack's slots that hold a weapon, also those that stand aside and draw nothing.
    std::vector<const WeaponSlot*> filledSlots() const {
        std::vector<const WeaponSlot*> found;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const auto* slot = dynamic_cast<const WeaponSlot*>(&node)) {
                if (!slot->isEmpty()) found.push_back(slot);
                return;
            }
            for (const Node* child : node.children()) visit(*child);
        };
        visit(board->panel());
        return found;
    }
    std::vector<RackPiece> racksPieces() const {
        const WeaponId inHand = hero().getCurrWeapon();
        std::vector<RackPiece> pieces{
            {"fire button", findAll("firebutton.png").at(0), 0.305f, 0.33f, 0.43f, 0.41f, 0.46f}};
        for (const Node* button : findAll("weaponhasbg.png")) {
            if (slotOf(*button).isIdle(inHand))
                pieces.push_back({"idle slot", button, 0, 0.3f, 0.52f});
            else
                pieces.push_back({"slot in hand", button, 0, 0.3f, 0.52f, 0.42f, 0.46f});
        }
        return pieces;
    }

    /// A quiet battle with this god seated on his seat, and the figure he waits in.
    const BasAnimSprite* seatAGod(GodKind kind, const std::string& waiting) {
        HelpSpriteInfo::getInstance()->setSelectIndex(kind);
        startQuiet();
        wait(BasHelpSprite::kDropWait + BasHelpSprite::kDropSeconds + 0.2f);
        const std::vector<Node*> gods = findAll(waiting);
        return gods.empty() ? nullptr : dynamic_cast<const BasAnimSprite*>(gods.front());
    }
    /// The faint likeness of a god drawn over the enemies in front of him: a still picture of one
    /// of his frames.
    static bool isLikenessOf(const std::string& god, const Node& node) {
        return !dynamic_cast<const BasAnimSprite*>(&node) &&
               node.appearance().picture.starts_with(god);
    }

    std::vector<Rect> godsOnScreen() const {
        std::vector<Rect> gods;
        for (const char* name : {"god_sit.png", "fire_god_wait", "frost_god_wait"}) {
            for (const Node* node : findAll(name)) gods.push_back(onScreen(*node));
        }
        return gods;
    }
};

INSTANTIATE_TEST_SUITE_P(Shapes, LooksTest,
                         testing::Values(Shape{{1280, 720}, Language::English},
                                         Shape{{1024, 768}, Language::English},
                                         Shape{{1280, 720}, Language::Chinese},
                                         Shape{{1024, 768}, Language::Chinese}),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(LooksTest, TheComboPlateCoversNeitherAGodNorTheHud) {
    HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    gods.setSelectIndex(GodKind::Fire);
    gods.setSelectIndex(GodKind::Frost);
    // The seats are drawn by lot, so a few battles see a few of them. A gold target is the widest
    // of the HUD's signs.
    for (int battle = 0; battle < 8; ++battle) {
        startQuiet(battle % 2 ? GameType::RobGold : GameType::DefendTreasure, 52'000);
        addTarget(kOpenWater);
        wait(2);
        for (int shot = 0; shot < 3; ++shot) board->fireAt(kOpenWater, 1);
        ASSERT_TRUE(waitFor("combobg.png", 1));
        wait(0.4f);

        const Rect plate = onScreen(*findAll("combobg.png").front());
        EXPECT_TRUE(fitsTheWindow(plate)) << battle;
        const std::vector<Rect> seated = godsOnScreen();
        ASSERT_GE(seated.size(), 2u);
        for (const Rect& god : seated) EXPECT_FALSE(god.intersects(plate)) << battle;
        for (const Rect& part : board->panel().hud().partBoxes()) {
            const Rect hud = boundsOf(part.corners(), [](Point world) { return toView(world); });
            EXPECT_FALSE(hud.intersects(plate)) << battle;
        }
        board->failGame();
        // The plate fades out meanwhile.
        wait(5);
    }
}

// Goo that a hit throws onto the glass lies over the enemies, but under the crosshair, the combo
// plate and the HUD, whose counters read through it.
// Goo thrown onto the glass over a boss lets her show through it, face and body, while over open
// water it lies as thick as ever.
TEST_P(LooksTest, HitGooLetsABossUnderItShow) {
    startQuiet();
    wait(5);
    Role* boss = addTarget({board->visibleRect().center().x, 200}, NpcKind::SirenQueen, 100'000);
    wait(1);
    const Node& map = board->mapNode();
    hero().addScreenBlood(map.toLocal(boss->shownFigure().center()));
    wait(0.15f);
    std::vector<Node*> goo;
    for (int splat = 1; splat <= 7; ++splat)
        std::ranges::copy(findAll(concat("sblood", splat, ".png")), std::back_inserter(goo));
    ASSERT_FALSE(goo.empty());
    const auto showGoo = [&goo](bool shown) {
        for (Node* splat : goo) splat->setVisible(shown);
    };
    const Image both = capture();
    showGoo(false);
    const Image bossAlone = capture();
    boss->setVisible(false);
    const Image neither = capture();
    showGoo(true);
    const Image gooAlone = capture();
    boss->setVisible(true);
    const auto apart = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const Rect figure =
        boundsOf(boss->shownFigure().corners(), [](Point at) { return toView(at); });
    long overBoss = 0, overWater = 0, count = 0;
    for (const Node* splat : goo) {
        const std::optional<Rect> common = getIntersectRect(onScreen(*splat), figure);
        if (!common) continue;
        for (int y = static_cast<int>(common->bottom()); y < static_cast<int>(common->top()); ++y) {
            for (int x = static_cast<int>(common->left()); x < static_cast<int>(common->right());
                 ++x) {
                if (apart(bossAlone.at(x, y), neither.at(x, y)) <= 24) continue;
                overBoss += apart(both.at(x, y), bossAlone.at(x, y));
                overWater += apart(gooAlone.at(x, y), neither.at(x, y));
                ++count;
            }
        }
    }
    ASSERT_GT(count, 200);
    ASSERT_GT(overWater, 20 * count);
    EXPECT_LT(overBoss, overWater / 3);
}

TEST_P(LooksTest, HitGooLiesUnderTheCrosshairTheComboPlateAndTheHud) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    for (const Node* over : {findAll("combobg.png").front(), findAll("goldicon.png").front()})
        hero().addScreenBlood(hero().toLocal(over->toWorld(over->contentSize().center())));
    wait(0.1f);
    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    int lastGoo = -1;
    for (int index = 0; index < static_cast<int>(order.size()); ++index) {
        if (order[index]->appearance().picture.starts_with("sblood")) lastGoo = index;
    }
    ASSERT_GE(lastGoo, 0);
    for (const char* above : {"combobg.png", "goldicon.png", "beadline.png", "firebutton.png"}) {
        const auto first = std::ranges::find_if(
            order, [above](const Node* node) { return node->appearance().picture == above; });
        ASSERT_NE(first, order.end()) << above;
        EXPECT_GT(first - order.begin(), lastGoo) << above;
    }
}

TEST_P(LooksTest, AGodBehindASignOfTheHudShowsThroughItButTheBarsAndTheFiguresStayWhole) {
    HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    gods.setSelectIndex(GodKind::Fire);
    gods.setSelectIndex(GodKind::Frost);
    const auto shown = [](auto& self, const Node& node, std::vector<const Node*>& out) -> void {
        if (!node.isVisible()) return;
        if (node.contentSize().width > 0 && node.contentSize().height > 0) out.push_back(&node);
        for (const Node* child : node.children()) self(self, *child, out);
    };
    const auto isBar = [](const std::vector<const Node*>& pieces) {
        return std::ranges::any_of(pieces, [](const Node* piece) {
            const std::string_view picture = piece->appearance().picture;
            return picture == "barbg.png" || picture == "skull.png";
        });
    };
    const auto isGround = [](const Node& piece) {
        const bool onTag = dynamic_cast<const PiecedBox*>(&piece) ||
                           (piece.parent() && dynamic_cast<const PiecedBox*>(piece.parent()));
        return onTag || piece.appearance().picture.ends_with("wood.png");
    };
    // The seats are drawn by lot; the gold target is the widest of the HUD's signs.
    for (int battle = 0; battle < 8; ++battle) {
        startQuiet(battle % 2 ? GameType::RobGold : GameType::DefendTreasure, 52'000);
        wait(2);
        const std::vector<Rect> figures = fireAndFrostFigures();
        ASSERT_EQ(figures.size(), 2u);
        for (const Node* part : board->panel().hud().uiChildren()) {
            const Rect hud =
                boundsOf(shownBox(*part).corners(), [](Point at) { return toView(at); });
            std::vector<const Node*> pieces;
            shown(shown, *part, pieces);
            if (isBar(pieces)) {
                for (const Node* piece : pieces) {
                    EXPECT_EQ(piece->opacity(), kOpaque) << battle;
                    // Even the tips of a god's head stay clear of a bar and its badge.
                    if (!isBar({piece})) continue;
                    for (const Rect& god : figures) {
                        const std::optional<Rect> common =
                            getIntersectRect(boundsOf(piece->worldBox().corners(),
                                                      [](Point at) { return toView(at); }),
                                             god);
                        if (common) {
                            EXPECT_LE(common->size.height, kTipsBehindABar) << battle;
                        }
                    }
                }
                continue;
            }
            const bool behind = std::ranges::any_of(figures, [&hud](const Rect& god) {
                const std::optional<Rect> common = getIntersectRect(hud, god);
                return common && std::min(common->size.width, common->size.height) >= 16;
            });
            if (!behind) continue;
            // What its words, figures and icons lie on gives way, and they stay solid over the
            // god: the signs' names, the round gold's coin.
            for (const Node* piece : pieces) {
                if (isGround(*piece)) {
                    EXPECT_LT(piece->opacity(), kOpaque) << battle;
                } else {
                    EXPECT_EQ(piece->opacity(), kOpaque) << battle;
                }
            }
        }
        // Nothing sits behind the pause button, in the corner.
        EXPECT_EQ(findAll("pausebutton.png").front()->opacity(), kOpaque) << battle;
        board->failGame();
        wait(5);
    }
}

/// What a sign's words lie on: the target's tag, or the wood of the game type's name.
Node* groundOf(const Node& words) {
    for (Node* child : words.children()) {
        if (dynamic_cast<const PiecedBox*>(child)) return child;
    }
    return words.parent();
}

// A carrier coming in under the goal, or under the game type's name: what their words lie on lets
// it show, as far as a counter's tag does, and the words stay whole.
TEST_P(LooksTest, ASignLetsAnEnemyBehindItShowUntilItHasGone) {
    // No gods, who would sit behind the signs too.
    startQuiet(GameType::RobGold, 52'000);
    const std::string words =
        GetParam().language == Language::Chinese ? "抢劫52000金币" : "Rob 52000 Gold";
    for (const std::string& sign : {themeImage("tarrowtip"), themeImage("gametype2")}) {
        ASSERT_TRUE(shows(sign)) << sign;
        const Node* picture = findAll(sign).front();
        const Node* ground = groundOf(*picture);
        ASSERT_TRUE(ground) << sign;
        addTarget(board->mapNode().toLocal(picture->worldBox().center()));
        wait(0.5f);
        EXPECT_LE(ground->opacity(), seeThrough::kOpacity) << sign;
        EXPECT_EQ(picture->opacity(), kOpaque) << sign;
        for (const Node* label : findAll(words)) EXPECT_EQ(label->opacity(), kOpaque) << sign;
        killAll();
        EXPECT_TRUE(waitUntil([] { return !enemies().roles().hasLive(); }, 5)) << sign;
        wait(3);
        // The kill's gold counted in makes the target's tag anew.
        EXPECT_EQ(groundOf(*picture)->opacity(), kOpaque) << sign;
    }
}

/// The figure that a counter writes beside its icon.
const Label* figureOf(const Node& counter) {
    for (const Node* child : counter.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) return label;
    }
    return nullptr;
}

/// The tag that a counter's icon and figure lie on; null while it has none.
Node* tagOf(const Node& counter) {
    for (Node* child : counter.children()) {
        if (child->isVisible() && dynamic_cast<const PiecedBox*>(child)) return child;
    }
    return nullptr;
}

// A boss behind the round's gold shows around its coin and figure and through the tag
// they lie on then, which sets them off from it; they stay solid, and the tag goes when it has
// gone, its wreck too.
TEST_P(LooksTest, TheRoundsGoldLiesOnASeeThroughTagWhileAnEnemyIsBehindIt) {
    startQuiet();
    wait(1);
    records().addRoundGetGold(175'550);
    wait(1);
    Node* counter = findAll("goldicon.png").front();
    const Label* figure = figureOf(*counter);
    ASSERT_TRUE(figure);
    EXPECT_FALSE(tagOf(*counter));
    Role* behind = addTarget(board->mapNode().toLocal(shownBox(*figure).center()));
    wait(0.5f);
    Node* tag = tagOf(*counter);
    ASSERT_TRUE(tag);
    EXPECT_EQ(counter->opacity(), kOpaque);
    EXPECT_EQ(figure->opacity(), kOpaque);
    const Rect around = shownBox(*tag);
    EXPECT_LE(around.left(), counter->worldBox().left());
    EXPECT_GE(around.right(), figure->worldBox().right());
    // Not a shadow under the figure: as tall as it.
    EXPECT_GE(around.size.height, figure->worldBox().size.height - 1);
    // The enemy shows through the tag.
    const std::optional<Rect> common = getIntersectRect(around, shownBox(*behind));
    ASSERT_TRUE(common);
    const SeenThrough tagOverEnemy = seenWith(*common, *tag, *behind);
    ASSERT_GT(tagOverEnemy.drawn, 200);
    EXPECT_GT(tagOverEnemy.changed, tagOverEnemy.drawn / 3);

    // The wreck is still drawn there as it sinks: the figure keeps its tag until it has gone,
    // rather than lie bare on its sail.
    killAll();
    ASSERT_TRUE(waitUntil([] { return !enemies().roles().hasLive(); }, 5));
    wait(2 * seeThrough::kLookSeconds);
    ASSERT_FALSE(std::ranges::empty(enemies().roles().all()));
    EXPECT_TRUE(tagOf(*counter));
    ASSERT_TRUE(waitUntil([] { return std::ranges::empty(enemies().roles().all()); }, 10));
    wait(2 * seeThrough::kLookSeconds);
    EXPECT_FALSE(tagOf(*counter));
    EXPECT_EQ(counter->opacity(), kOpaque);
}

// The combo plate may come up beside the round's gold while it reads little, and the figure then
// grows by digits at once as gains land: the plate stands clear of all six from the first, with
// air between, so that no digit ever runs into the cloud's bolt.
TEST_P(LooksTest, TheComboPlateLeavesRoomForTheRoundsGoldToGrow) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    Node* counter = findAll("goldicon.png").front();
    const Label* figure = figureOf(*counter);
    ASSERT_TRUE(figure);
    auto& plate = dynamic_cast<ComboShow&>(*findAll("combobg.png").front());
    // The first place clear of the HUD beside the figure, low first, each row from its left.
    const Point row = hero().toLocal(shownBox(*counter).center());
    std::vector<Point> spots;
    for (float y = row.y - 60; y < row.y + 40; y += 10) {
        for (float x = row.x; x < row.x + 800; x += 4) spots.push_back({x, y});
    }
    plate.placeClearOf(spots, {.firmly = board->panel().hud().partBoxes(), .rather = {}});
    records().addRoundGetGold(999'999);
    for (int step = 0; step < 60 && plate.isVisible(); ++step) {
        wait(0.02f);
        const Rect digits = onScreen(*figure);
        const Rect withAir{digits.origin, {digits.size.width + 8, digits.size.height}};
        EXPECT_FALSE(withAir.intersects(onScreen(plate))) << step << " " << figure->text();
    }
    EXPECT_EQ(figure->text(), "999999");
}

// Where the fight crowds every spot the plate may take, it stands over an enemy rather than on the
// HUD's figures or a seated god.
TEST_P(LooksTest, TheComboPlateKeepsOffTheHudWhenEverySpotIsCrowded) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    auto& plate = dynamic_cast<ComboShow&>(*findAll("combobg.png").front());
    const Point row = hero().toLocal(shownBox(*findAll("goldicon.png").front()).center());
    std::vector<Point> spots;
    for (float x = row.x; x < row.x + 800; x += 20) spots.push_back({x, row.y - 30});
    const std::vector<Rect> hud = board->panel().hud().partBoxes();
    const Rect crowd = Rect::around(scene().worldBox().center(), {10'000, 10'000});
    plate.placeClearOf(spots, {.firmly = hud, .rather = {crowd}});
    for (const Rect& part : hud) EXPECT_FALSE(part.intersects(plate.worldBox()));
}

// The far boat that passes on the horizon goes by under the round's gold: it fades away there, so
// that its sail never stands under the digits, and comes back beyond.
TEST_P(LooksTest, TheFarBoatFadesAwayUnderTheRoundsGold) {
    startQuiet();
    wait(1);
    records().addRoundGetGold(175'550);
    wait(1);
    const Rect count = shownBox(*findAll("goldicon.png").front());
    hero().addsceneBoat();
    Node& boat = *findAll("boat").front();
    bool under = false, beyond = false;
    for (int step = 0; step < 400 && !(under && beyond); ++step) {
        wait(0.1f);
        if (boat.isGone()) break;
        const float middle = shownBox(boat).center().x;
        if (middle > count.left() && middle < count.right()) {
            if (!under) wait(0.5f);
            under = true;
            EXPECT_EQ(boat.opacity(), 0) << step;
        } else if (under && shownBox(boat).left() > count.right() + 100) {
            if (!beyond) wait(0.5f);
            beyond = true;
            EXPECT_GT(boat.opacity(), 0) << step;
        }
    }
    EXPECT_TRUE(under);
    EXPECT_TRUE(beyond);
}

TEST_P(LooksTest, TheRoundsGoldGivesWayToAGodThatItGrowsInto) {
    startQuiet();
    // Until the gods have sat down.
    wait(2);
    Node* counter = findAll("goldicon.png").front();
    const Label* figure = figureOf(*counter);
    ASSERT_TRUE(figure);
    // A god seated just right of the figure while it reads 0.
    const Rect clear = shownBox(*counter);
    board->panel().hud().letShowThrough(
        {Rect{{clear.right() + 4, clear.bottom()}, {60, clear.size.height}}});
    wait(2 * seeThrough::kLookSeconds);
    EXPECT_FALSE(tagOf(*counter));

    // The gain rises over him, and is counted in as it lands, 0.4 s on.
    records().addRoundGetGold(1'234'567);
    wait(0.3f);
    EXPECT_FALSE(tagOf(*counter));
    wait(1);
    const Node* tag = tagOf(*counter);
    ASSERT_TRUE(tag);
    // Far enough past the last digit to part it from the god's head.
    EXPECT_GE(shownBox(*tag).right(), figure->worldBox().right() + 6);
    EXPECT_EQ(counter->opacity(), kOpaque);
    EXPECT_EQ(figure->opacity(), kOpaque);
}

// Two wounded rowers right under the round's gold and one under the game type's sign, as bosses
// and their minions park under the counter: every bar goes down below the HUD, clear of the other
// bars, and the figure of the counter stays solid over the rowers.
TEST_P(LooksTest, LifeBarsGoDownBelowTheHudAndLeaveItsFiguresSolid) {
    startQuiet();
    wait(1);
    Node* counter = findAll("goldicon.png").front();
    const Node* figure = figureOf(*counter);
    ASSERT_TRUE(figure);
    const std::string signName = themeImage(gameTypes::rowOf(GameType::DefendTreasure).signs.type);
    ASSERT_TRUE(shows(signName));
    const Node& sign = *findAll(signName).front();
    // Where a life bar shows over a rower.
    const Node& map = board->mapNode();
    Role* probe = addTarget(kOpenWater, NpcKind::Swabby, 1000);
    probe->getHurt(10);
    ASSERT_TRUE(probe->shownLifeBar());
    const Point overHead =
        map.toLocal(shownBox(*probe->shownLifeBar()).center()) - probe->position();
    probe->getHurt(kOverkill);

    const Point underFigure = map.toLocal(shownBox(*figure).center()) - overHead;
    std::vector<Role*> wounded;
    for (const Point at : {underFigure, underFigure + Point{10, -12},
                           map.toLocal(shownBox(sign).center()) - overHead}) {
        wounded.push_back(addTarget(at, NpcKind::Swabby, 1000));
        wounded.back()->getHurt(10);
    }
    wait(2 * seeThrough::kLookSeconds);
    const std::vector<Rect> hud = board->panel().hud().partBoxes();
    std::vector<Rect> bars;
    for (const Role* role : wounded) {
        ASSERT_TRUE(role->shownLifeBar());
        const Rect bar = shownBox(*role->shownLifeBar());
        for (const Rect& part : hud) EXPECT_FALSE(part.intersects(bar));
        for (const Rect& other : bars) EXPECT_FALSE(other.intersects(bar));
        // Still over its own role, and in sight.
        EXPECT_NEAR(bar.center().x, map.toWorld(role->position() + overHead).x, 1);
        EXPECT_TRUE(fitsTheWindow(onScreen(*role->shownLifeBar())));
        bars.push_back(bar);
    }
    EXPECT_TRUE(tagOf(*counter));
    EXPECT_EQ(counter->opacity(), kOpaque);
    EXPECT_EQ(figure->opacity(), kOpaque);
}

// A gold star flies from a kill to the round's gold and bursts there, on its figure: both pass
// under the figure, which reads whole throughout.
TEST_P(LooksTest, AGoldStarFliesAndBurstsUnderTheRoundsGoldFigure) {
    startQuiet();
    // A figure of six digits, which reaches where the star lands.
    records().addRoundGetGold(175'550);
    wait(1);
    const Node* figure = figureOf(*findAll("goldicon.png").front());
    ASSERT_TRUE(figure);
    board->panel().hud().addGoldStarFromWorldPos(board->mapNode().toWorld(kOpenWater));
    const auto expectUnderTheFigure = [&](const std::string& star) {
        std::vector<const Node*> order;
        drawingOrder(scene(), order);
        const auto at = [&order](const Node* node) { return std::ranges::find(order, node); };
        const std::vector<Node*> shown = findAll(star);
        ASSERT_EQ(shown.size(), 1u) << star;
        ASSERT_NE(at(figure), order.end());
        EXPECT_LT(at(shown.front()), at(figure)) << star;
    };
    wait(0.2f);
    expectUnderTheFigure("goldstar");
    // The flying star shows the burst's picture among its frames.
    ASSERT_TRUE(waitUntil([this] { return !shows("goldstar"); }, 2));
    ASSERT_TRUE(shows("goldstar_1.png"));
    ASSERT_TRUE(shownBox(*findAll("goldstar_1.png").front()).intersects(shownBox(*figure)));
    expectUnderTheFigure("goldstar_1.png");
}

// As after a talk: gold counted in and treasure stolen while the panel is still coming back.
TEST_P(LooksTest, TheRoundsGoldAndTheTreasureBarComeBackWholeWhenTheyChangeWhileThePanelFadesIn) {
    startQuiet();
    wait(1);
    const Node* figure = figureOf(*findAll("goldicon.png").front());
    ASSERT_TRUE(figure);
    // The treasure's and the stages'.
    const std::vector<Node*> bars = findAll("barface.png");
    ASSERT_FALSE(bars.empty());
    board->panel().showFadingIn(0.2f, 1);
    // The gain lands 0.4 s after it was won, halfway through the fade.
    records().addRoundGetGold(100);
    wait(0.6f);
    board->panel().hud().stealTreasure(10);
    wait(2);
    EXPECT_EQ(figure->opacity(), kOpaque);
    for (const Node* bar : bars) EXPECT_EQ(bar->opacity(), kOpaque);
}

TEST_P(LooksTest, AKillBannerOverAnEnemyAtAnEdgeOfTheViewSettlesWholeInsideIt) {
    startQuiet();
    wait(1);
    const std::string picture =
        GetParam().language == Language::Chinese ? "effect_head.png" : "effect_head_en.png";
    const Rect view = board->visibleRect();
    for (const float x : {view.left() + 10, view.right() - 10}) {
        hero().addBlowHeadEffect({x, 300});
        // In and settled, before it rises away.
        wait(0.5f);
        const std::vector<Node*> words = findAll(picture);
        ASSERT_EQ(words.size(), 1u) << x;
        EXPECT_EQ(words.front()->opacity(), kOpaque) << x;
        // The words, not the soft rim of the shade under them.
        const Rect box = words.front()->worldBox();
        EXPECT_TRUE(fitsTheWindow(boundsOf(box.corners(), [](Point world) {
            return toView(world);
        }))) << x;
        wait(2);
    }
}

// A praise comes down where the kill was, often on a crowd: the shade and the stripes behind its
// words let the enemies there show through them, and the words stay whole.
TEST_P(LooksTest, APraisesShadeAndStripesLetTheEnemiesUnderThemShow) {
    startQuiet();
    Role* target = addTarget(kOpenWater);
    wait(1);
    const Point at = board->mapNode().toLocal(shownBox(*target).center());
    hero().addBlowHeadEffect(at);
    // Down, with the whole band behind it, and not yet rising away.
    wait(0.55f);
    const std::string picture =
        GetParam().language == Language::Chinese ? "effect_head.png" : "effect_head_en.png";
    ASSERT_EQ(findAll(picture).size(), 1u);
    EXPECT_EQ(findAll(picture).front()->opacity(), kOpaque);
    for (const char* cloth : {"wordshade.png", "effectbg.png"}) {
        const std::vector<Node*> shown = findAll(cloth);
        ASSERT_EQ(shown.size(), 1u) << cloth;
        Node& glass = *shown.front()->parent();
        const SeenThrough enemyUnderCloth = seenWith(shownBox(*target), glass, *target);
        ASSERT_GT(enemyUnderCloth.drawn, 300) << cloth;
        EXPECT_GT(enemyUnderCloth.changed, enemyUnderCloth.drawn * 2 / 3)
            << cloth << " " << enemyUnderCloth.changed << "/" << enemyUnderCloth.drawn;
        // And solid, not as a ghost behind a film of the cloth: but for the cloth's soft rim along
        // its outline, the cloth leaves it as it is.
        const SeenThrough clothOverEnemy = seenWith(shownBox(*target), *target, glass);
        EXPECT_LT(clothOverEnemy.changed, clothOverEnemy.drawn / 4)
            << cloth << " " << clothOverEnemy.changed << "/" << clothOverEnemy.drawn;
    }
}

// A praise that a new one sends on its way takes its shade with it as it rises away, rather than
// leave the shade standing without its words.
TEST_P(LooksTest, APraiseThatLeavesQuicklyTakesItsShadeWithIt) {
    startQuiet();
    hero().addBlowHeadEffect(kMapSize.center());
    wait(0.55f);
    ASSERT_EQ(findAll("wordshade.png").size(), 1u);
    EXPECT_EQ(findAll("wordshade.png").front()->opacity(), kOpaque);
    hero().addBlowHeadEffect(kMapSize.center() + Point{0, -150});
    // Half way out, while the new one's shade has hardly begun to show.
    wait(0.1f);
    const std::vector<Node*> shades = findAll("wordshade.png");
    EXPECT_EQ(shades.size(), 2u);
    for (const Node* shade : shades) EXPECT_LT(shade->opacity(), kOpaque * 3 / 4);
}

// So do they let the turtle at work show, whose gun is as much in the middle of the view.
TEST_P(LooksTest, APraisesShadeAndStripesLetTheTurtleUnderThemShow) {
    equip(weapon::kSergeantShell);
    startQuiet();
    wait(5);
    tapSlot(weapon::kSergeantShell);
    Node* turtle = nullptr;
    // Up and firing.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (Node* body : findAll("help1_body")) {
                if (body->parent() == &board->mapNode()) turtle = body;
            }
            return turtle != nullptr;
        },
        6));
    wait(0.5f);
    const Rect box = shownBox(*turtle);
    hero().addBlowHeadEffect(board->mapNode().toLocal(box.center()));
    wait(0.55f);
    for (const char* cloth : {"wordshade.png", "effectbg.png"}) {
        const std::vector<Node*> shown = findAll(cloth);
        ASSERT_EQ(shown.size(), 1u) << cloth;
        Node& glass = *shown.front()->parent();
        const SeenThrough turtleUnderCloth = seenWith(box, glass, *turtle);
        ASSERT_GT(turtleUnderCloth.drawn, 300) << cloth;
        EXPECT_GT(turtleUnderCloth.changed, turtleUnderCloth.drawn * 2 / 3)
            << cloth << " " << turtleUnderCloth.changed << "/" << turtleUnderCloth.drawn;
        const SeenThrough clothOverTurtle = seenWith(box, *turtle, glass);
        EXPECT_LT(clothOverTurtle.changed, clothOverTurtle.drawn / 4)
            << cloth << " " << clothOverTurtle.changed << "/" << clothOverTurtle.drawn;
    }
}

// Nor do they wash over a taunt they come down on: its words read through them as on open water.
TEST_P(LooksTest, APraisesShadeAndStripesLeaveATauntUnderThemReading) {
    Role* speaker = nullptr;
    Node* bubble = nullptr;
    ASSERT_NO_FATAL_FAILURE(showATaunt(speaker, bubble));
    Node& words = *bubble->children().front();
    // Beside the taunt, level with it, so that the praise's own words leave the taunt's bare.
    const Rect taunt = shownBox(*bubble);
    const Node& praise = *localizedSprite("effect_head");
    const float aside = (praise.contentSize().width + taunt.size.width) / 2 + 10;
    hero().addBlowHeadEffect(board->mapNode().toLocal(taunt.center() + Point{aside, 0}));
    wait(0.55f);
    for (const char* cloth : {"wordshade.png", "effectbg.png"}) {
        const std::vector<Node*> shown = findAll(cloth);
        ASSERT_EQ(shown.size(), 1u) << cloth;
        Node& glass = *shown.front()->parent();
        ASSERT_GT(seenWith(shownBox(words), glass, *bubble).drawn, 0) << cloth;
        const SeenThrough strokes = strokesSeenWith(words, glass);
        ASSERT_GT(strokes.drawn, 10) << cloth;
        EXPECT_LT(strokes.changed, strokes.drawn / 10)
            << cloth << " " << strokes.changed << "/" << strokes.drawn;
    }
}

// Nor over the crosshair, whose thin strokes wash out as a taunt's words do.
TEST_P(LooksTest, APraisesStripesLeaveTheCrosshairUnderThemReading) {
    startQuiet();
    wait(1);
    const std::vector<Node*> strokes = findAll("beadline.png");
    ASSERT_FALSE(strokes.empty());
    Node& crosshair = *strokes.front()->parent();
    const Rect box = shownBox(crosshair);
    const Node& praise = *localizedSprite("effect_head");
    // Beside it, level with it, so that the praise's words leave it bare.
    const float aside = (praise.contentSize().width + box.size.width) / 2 + 10;
    hero().addBlowHeadEffect(board->mapNode().toLocal(box.center() + Point{aside, 0}));
    wait(0.55f);
    const std::vector<Node*> shown = findAll("effectbg.png");
    ASSERT_EQ(shown.size(), 1u);
    Node& glass = *shown.front()->parent();
    // Its left stroke, level with the band, and farthest from the praise's words.
    Node& stroke = **std::ranges::min_element(
        strokes, {}, [](const Node* one) { return shownBox(*one).center().x; });
    // Pale on the sea, not dark on a pale bubble: where the stroke itself is drawn, as the band
    // leaves it.
    const SeenThrough seen = seenWith(stroke.worldBox(), stroke, glass, 150);
    ASSERT_GT(seen.drawn, 10);
    EXPECT_LT(seen.changed, seen.drawn / 10) << seen.changed << "/" << seen.drawn;
}

TEST_P(LooksTest, TheGodsSitClearOfTheBalancesAndTheGameTypesSign) {
    HelpSpriteInfo& gods = *HelpSpriteInfo::getInstance();
    gods.setSelectIndex(GodKind::Fire);
    gods.setSelectIndex(GodKind::Frost);
    // Balances as long as a rich player's.
    wallet().buyGold(9'999'999);
    wallet().buyCoin(99'999);
    for (int battle = 0; battle < 8; ++battle) {
        startQuiet(battle % 2 ? GameType::RobGold : GameType::DefendTreasure, 52'000);
        wait(2);
        const std::vector<Rect> figures = fireAndFrostFigures();
        ASSERT_EQ(figures.size(), 2u);
        for (const char* name : {"biggold.png", "bigcoin.png", "gametype1.png", "gametype2.png"}) {
            for (const Node* part : findAll(name)) {
                const Rect shown = onScreen(*part);
                EXPECT_TRUE(fitsTheWindow(shown)) << name;
                // Pictures with transparent margins may graze each other.
                for (const Rect& god : figures) {
                    const std::optional<Rect> common = getIntersectRect(shown, god);
                    EXPECT_FALSE(common && std::min(common->size.width, common->size.height) >= 16)
                        << name << " " << battle;
                }
            }
        }
        board->failGame();
        wait(5);
    }
}

TEST_P(LooksTest, TheDiamondsKeepClearOfAGoldFigureThatGrowsInBattle) {
    // A battle that opens with little gold and gets a gift, as the first lesson does.
    wallet().buyGold(50 - wallet().getCurrGold());
    startQuiet();
    wait(1);
    wallet().buyGold(100'450);
    wait(0.1f);
    const std::vector<Node*> gold = findAll("biggold.png");
    const std::vector<Node*> diamond = findAll("bigcoin.png");
    ASSERT_EQ(gold.size(), 1u);
    ASSERT_EQ(diamond.size(), 1u);
    const Rect figure = onScreen(*gold.front());
    const Rect icon =
        boundsOf(diamond.front()->worldBox().corners(), [](Point world) { return toView(world); });
    EXPECT_LE(figure.right(), icon.left() + 4);
}

TEST_P(LooksTest, TheRainFallsBetweenTheTalkScenesBarsAndOverTheWholeViewAfter) {
    makeQuietGate();
    gate.waves[0].tips = {101};
    start();
    hero().startDropRain();
    const auto window = [this] {
        const std::vector<Node*> sheets = findAll("rain");
        return sheets.empty() ? std::span<const Point>{}
                              : sheets.front()->parent()->appearance().window;
    };
    ASSERT_FALSE(findAll("rain").empty());
    EXPECT_TRUE(window().empty());
    ASSERT_TRUE(waitUntil([this] { return hero().isInTalking(); }, 5));

    const std::vector<Rect> bars = hero().talkBarBoxes();
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_FALSE(window().empty());
    const Rect open = boundsOf(window(), [](Point at) { return at; });
    EXPECT_FLOAT_EQ(open.bottom(), bars[0].top());
    EXPECT_FLOAT_EQ(open.top(), bars[1].bottom());
    EXPECT_LE(open.left(), bars[0].left());
    EXPECT_GE(open.right(), bars[0].right());

    wait(1.5f);
    for (int tap = 0; tap < 3; ++tap) this->tap({600, 300});
    ASSERT_TRUE(waitUntil([this] { return !hero().isInTalking(); }, 1));
    EXPECT_TRUE(window().empty());
}

// A praise for a kill, or a god's call, that comes down on the combo plate finds it gone from
// under its words by the time they have landed, so that the count still reads.
TEST_P(LooksTest, TheComboPlateStepsOutFromUnderABannerThatLandsOnIt) {
    for (const bool godsCall : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
        const std::optional<Rect> plate = hero().comboBox();
        ASSERT_TRUE(plate);
        std::string words = localizedPicture("effect_head");
        if (godsCall) {
            // The calls settle in the middle of the view, high: the plate is put there first.
            Node& combo = *findAll("combobg.png").front();
            combo.setPosition(combo.parent()->toLocal(
                board->mapNode().toWorld({board->visibleRect().center().x, 325})));
            addTarget(kOpenWater + Point{100, 0});
            hero().strikeAsGod(GodKind::Frost, {board->visibleRect().left() + 150, kHorizon});
            words = localizedPicture("frosttxt");
        } else {
            hero().addBlowHeadEffect(plate->center());
        }
        // Landed.
        ASSERT_TRUE(waitFor(words, 1)) << words;
        wait(0.35f);
        const std::vector<Node*> shown = findAll(words);
        ASSERT_EQ(shown.size(), 1u) << words;
        const Rect landed = onScreen(*shown.front());
        const std::vector<Node*> combo = findAll("combobg.png");
        ASSERT_EQ(combo.size(), 1u) << words;
        const Rect stepped = onScreen(*combo.front());
        EXPECT_FALSE(stepped.intersects(landed)) << words;
        EXPECT_TRUE(fitsTheWindow(stepped)) << words;
        board->failGame();
        wait(5);
    }
}

// Nor does it stay on the helpers' notice, which settles in the middle of the view where the plate
// may have stepped.
TEST_P(LooksTest, TheComboPlateStepsOffTheHelpersNotice) {
    equip(weapon::kSkyGalleon);
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    // Nothing else for the plate to step off.
    killAll();
    tapSlot(weapon::kSkyGalleon);
    const std::string name = themeImage("helpwait");
    ASSERT_TRUE(waitFor(name, 1));
    const Rect notice = findAll(name).front()->worldBox();
    // Its words stand high in its picture, over the gun's reach.
    const Point words{notice.center().x, notice.top() - 25};
    Node& combo = *findAll("combobg.png").front();
    combo.setPosition(combo.parent()->toLocal(words));
    wait(0.3f);
    EXPECT_FALSE(combo.worldBox().intersects(notice));
    EXPECT_TRUE(fitsTheWindow(onScreen(combo)));
}

// A praise and the helpers' words that settle on each other never read at once, as with a wave's
// banner: whichever comes second has the middle of the view. Two lines of words one over the other
// read as neither.
TEST_P(LooksTest, APraiseAndTheHelpersNoticeThatSettleOnEachOtherTakeTurns) {
    constexpr int kFaint = kOpaque / 4;
    equip(weapon::kSkyGalleon, 5);
    for (const bool noticeSecond : {false, true}) {
        for (const bool onTheWords : {false, true}) {
            startQuiet();
            wait(5);
            tapSlot(weapon::kSkyGalleon);
            const std::string name = themeImage("helpwait");
            ASSERT_TRUE(waitFor(name, 1));
            Node& notice = *findAll(name).front();
            const Rect box = notice.worldBox();
            const Point words{box.center().x, box.top() - box.size.height / 5};
            const Point far{box.center().x, box.top() + box.size.height};
            hero().addBlowHeadEffect(board->mapNode().toLocal(onTheWords ? words : far));
            const std::string praise = localizedPicture("effect_head");
            ASSERT_TRUE(waitFor(praise, 1));
            wait(0.35f);
            // Called up again over the praise.
            if (noticeSecond) {
                hero().changeCurrWeapon(WeaponType::Help, weapon::kSkyGalleon);
                wait(0.25f);
            }
            const bool praiseReads = std::ranges::any_of(
                findAll(praise), [](const Node* shown) { return shown->opacity() >= kFaint; });
            const bool noticeReads = notice.isVisible() && notice.opacity() >= kFaint;
            EXPECT_EQ(noticeReads, !onTheWords || noticeSecond) << noticeSecond << onTheWords;
            EXPECT_EQ(praiseReads, !onTheWords || !noticeSecond) << noticeSecond << onTheWords;
            board->failGame();
            wait(5);
        }
    }
}

// Nor do the helpers' words fade slowly over the turtle's gun, a ghost of them over him: words he
// rises under leave at once, and words called up on him hold to be read and then leave at once.
TEST_P(LooksTest, TheHelpersNoticeNeverFadesSlowlyOverTheTurtle) {
    constexpr int kFaint = kOpaque / 4;
    constexpr int kNearlyWhole = kOpaque * 9 / 10;
    equip(weapon::kSergeantShell);
    startQuiet();
    wait(5);
    const std::string name = themeImage("helpwait");
    const auto onHim = [this](const Node& notice) {
        return std::ranges::any_of(findAll("help1_body"), [this, &notice](const Node* body) {
            // Up and firing, no longer rising through the water line.
            return body->parent() == &board->mapNode() &&
                   shownBox(*body).intersects(helpersWords(notice));
        });
    };
    // Called once as he rises, and again on him as he fires.
    for (const bool onHimFirst : {false, true}) {
        tapSlot(weapon::kSergeantShell);
        ASSERT_TRUE(waitFor(name, 1));
        const Node& notice = *findAll(name).front();
        float whole = 0, fading = 0;
        for (float waited = 0; waited < 4.5f; waited += 0.05f) {
            const int opacity = notice.isVisible() ? notice.opacity() : 0;
            if (onHim(notice) && opacity >= kNearlyWhole) whole += 0.05f;
            if (onHim(notice) && opacity >= kFaint && opacity < kNearlyWhole) fading += 0.05f;
            wait(0.05f);
        }
        EXPECT_LE(fading, 0.3f) << onHimFirst;
        // Called up on him, they hold as long as ever.
        if (onHimFirst) {
            EXPECT_GE(whole, 1.9f);
        }
    }
}

// Where it steps, it keeps off the gold and the chest on the treasure ship's deck.
// Nor on a notice's card that slides in at the right.
TEST_P(LooksTest, TheComboPlateStepsOffANoticesCard) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    hero().addDoubleHit(2);
    wait(0.5f);
    const std::vector<Node*> cards = findAll("killinfo_bg.png");
    ASSERT_EQ(cards.size(), 1u);
    const Rect card = cards.front()->worldBox();
    // Its right end on the card's left end, as a plate that was there when the card came.
    Node& combo = *findAll("combobg.png").front();
    const Rect plate = combo.worldBox();
    combo.setPosition(
        combo.position() +
        combo.parent()->toLocal(card.center() - plate.center() +
                                Point{-card.size.width / 2 - plate.size.width / 2 + 40, 0}) -
        combo.parent()->toLocal({}));
    ASSERT_TRUE(combo.worldBox().intersects(card));
    wait(0.3f);
    ASSERT_TRUE(shows("combobg.png"));
    const Rect stepped = onScreen(combo);
    EXPECT_FALSE(stepped.intersects(onScreen(*cards.front())));
    EXPECT_TRUE(fitsTheWindow(stepped));
}

TEST_P(LooksTest, TheComboPlateKeepsOffTheTreasureOnTheShip) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    const std::optional<Rect> treasure = board->harbor().treasureBox();
    ASSERT_TRUE(treasure);
    Node& combo = *findAll("combobg.png").front();
    combo.setPosition(combo.parent()->toLocal(treasure->center()));
    wait(0.3f);
    EXPECT_FALSE(combo.worldBox().intersects(*treasure));
    EXPECT_TRUE(fitsTheWindow(onScreen(combo)));
}

// Wherever it steps, it keeps to the sky while the sky has room for it, in the narrow window too,
// rather than hang over the water the enemies come in by: here an enemy has taken the gap between
// the balances that the plate first found.
TEST_P(LooksTest, TheComboPlateStepsIntoTheSkyRatherThanOverTheWater) {
    // Balances as wide as a player's who has played a while, which fill the row between the bars.
    wallet().buyGold(90'000 - wallet().getCurrGold());
    wallet().buyCoin(90);
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    Node& combo = *findAll("combobg.png").front();
    addTarget(standingOver(combo.worldBox().center()));
    const std::optional<Rect> treasure = board->harbor().treasureBox();
    ASSERT_TRUE(treasure);
    combo.setPosition(combo.parent()->toLocal(treasure->center()));
    wait(0.3f);
    const float horizon = board->mapNode().toWorld({0, kHorizon}).y;
    EXPECT_GT(combo.worldBox().center().y, horizon);
    EXPECT_TRUE(fitsTheWindow(onScreen(combo)));
}

TEST_P(LooksTest, TheComboPlateStepsOffAnEnemyThatComesUnderIt) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    Node& combo = *findAll("combobg.png").front();
    const Role* under = addTarget(standingOver(combo.worldBox().center()));
    wait(0.3f);
    EXPECT_FALSE(combo.worldBox().intersects(shownBox(*under)));
    EXPECT_TRUE(fitsTheWindow(onScreen(combo)));
}

// A wounded minion just under the combo plate, the home of its bar reaching in under the plate's
// lower corner, as a shark's does at the last gate: the bar shows clear of the plate, over its own
// role, rather than stick out from under the plate; and once it has fallen, its emptied bar does
// not show under the plate.
TEST_P(LooksTest, AMinionsLifeBarStaysOutFromUnderTheComboPlate) {
    ASSERT_NO_FATAL_FAILURE(showTheComboPlate());
    const Node& map = board->mapNode();
    Role* probe = addTarget(kOpenWater, NpcKind::Swabby, 1000);
    probe->getHurt(10);
    ASSERT_TRUE(probe->shownLifeBar());
    const Rect bar = boundsOf(shownBox(*probe->shownLifeBar()).corners(),
                              [&map](Point at) { return map.toLocal(at); });
    const Point overHead = bar.center() - probe->position();
    probe->getHurt(kOverkill);
    ASSERT_TRUE(hero().comboBox());
    // A third of the bar under the plate, and the top of the bar, while its role's figure stays
    // just clear of the plate; kept there wherever the plate goes.
    Role* under = addTarget(kOpenWater, NpcKind::Swabby, 1000);
    under->unschedule("stay");
    under->schedule(
        "stay", {}, [this, under, overHead, wide = bar.size.width, high = bar.size.height] {
            if (const std::optional<Rect> plate = hero().comboBox())
                under->setPosition(Point{plate->right() + wide / 6, plate->bottom() - high / 4} -
                                   overHead);
        });
    wait(0.3f);
    under->getHurt(10);
    wait(0.3f);
    ASSERT_TRUE(hero().comboBox());
    ASSERT_TRUE(under->shownLifeBar());
    const Rect shown = boundsOf(shownBox(*under->shownLifeBar()).corners(),
                                [&map](Point at) { return map.toLocal(at); });
    EXPECT_FALSE(hero().comboBox()->intersects(shown));
    EXPECT_NEAR(shown.center().x, under->position().x + overHead.x, 1);
    // Fallen, its emptied bar stays where it fell for a moment: under the plate, as when the plate
    // comes over it on the kill, it is not seen; clear of it, it is.
    LifeBar& fallen = *under->shownLifeBar();
    under->getHurt(kOverkill);
    for (const bool covered : {true, false}) {
        const Rect plate = *hero().comboBox();
        fallen.setPosition(
            covered ? plate.center()
                    : Point{plate.right() + shown.size.width, plate.bottom() - shown.size.height});
        step();
        EXPECT_EQ(fallen.isVisible(), !covered);
    }
}

// Each boss wounded in open water as it stands, and again as it attacks in another picture: its bar
// stands on the top of what its figure draws, over the figure, neither afloat over the empty margin
// of a picture nor sunk into it, and it follows the figure back to its standing picture.
TEST_P(LooksTest, ABosssLifeBarStandsOnTheTopOfItsFigure) {
    struct Case {
        NpcKind kind;
        const char* stand;
        const char* attack;
    };
    for (const auto& [kind, stand, attack] :
         {Case{NpcKind::SkyGulper, "boss_fly", "boss_fire"},
          Case{NpcKind::SirenQueen, "mermaid_stand", "mermaid_attack"}}) {
        SCOPED_TRACE(attack);
        startQuiet();
        // Once the goal's banner, which gives way to an enemy, has gone.
        wait(5);
        Role* boss = addTarget({board->visibleRect().center().x, 120}, kind, 100'000);
        boss->setTriggered(true);
        wait(1);
        boss->getHurt(10);
        // How far the bar's lower edge lies under the highest row where the figure draws beneath
        // it, in window pixels; the window's rows run down.
        const auto sunkIn = [&]() -> std::optional<float> {
            if (!boss->shownLifeBar()) return std::nullopt;
            Node& bar = *const_cast<LifeBar*>(boss->shownLifeBar());
            const Rect shown = onScreen(bar);
            bar.setVisible(false);
            const Image with = capture();
            boss->setVisible(false);
            const Image without = capture();
            boss->setVisible(true);
            bar.setVisible(true);
            const Rect figure =
                boundsOf(shownBox(*boss).corners(), [](Point at) { return toView(at); });
            for (int y = std::max(0, static_cast<int>(figure.bottom()));
                 y < static_cast<int>(figure.top()); ++y) {
                for (int x = static_cast<int>(shown.left()); x < static_cast<int>(shown.right());
                     ++x) {
                    const Pixel a = with.at(x, y), b = without.at(x, y);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24)
                        return shown.top() - static_cast<float>(y);
                }
            }
            return std::nullopt;
        };
        wait(0.6f);
        EXPECT_NEAR(sunkIn().value_or(1000), 0, 6);
        ASSERT_TRUE(waitFor(attack, 5));
        boss->getHurt(10);
        ASSERT_TRUE(waitFor(stand, 5));
        wait(0.6f);
        EXPECT_NEAR(sunkIn().value_or(1000), 0, 6);
        board->failGame();
        wait(5);
    }
}

// A wounded boss, on the water and in the air, by day and in a storm, its bar brought down into the
// middle of its figure as when it gives way to another's: the whole bar is drawn over the figure,
// none of it under a dome, a fin or a hat, and a minion passing in front of the bar does not cut it
// either. In a storm the raiders are drawn again over its black, and the bars with them.
TEST_P(LooksTest, ABosssLifeBarIsDrawnOverEveryFigure) {
    playerSettings().setWeather(true);
    for (const auto& [kind, storm] :
         {std::pair{NpcKind::SkyGulper, false}, std::pair{NpcKind::SirenQueen, false},
          std::pair{NpcKind::Inkbeard, true}, std::pair{NpcKind::SirenQueen, true}}) {
        SCOPED_TRACE(concat(static_cast<int>(kind), storm ? " in a storm" : ""));
        startQuiet();
        // The storm's black settles while the goal's banner goes.
        if (storm) hero().lightBoard(3);
        wait(5);
        const Point place{board->visibleRect().center().x, 200};
        Role* boss = addTarget(place, kind, 100'000);
        boss->setTriggered(true);
        wait(1);
        boss->getHurt(10);
        wait(0.3f);
        ASSERT_TRUE(boss->shownLifeBar());
        const Point middle = board->mapNode().toLocal(shownBox(*boss).center());
        Role* passer = addTarget(middle + Point{0, -40});
        wait(0.1f);
        // Till the next step places the bars again.
        boss->moveLifeBar(middle - boss->lifeBarHome());
        Node& bar = *const_cast<LifeBar*>(boss->shownLifeBar());
        const Rect shown = onScreen(bar);
        const Image with = capture();
        bar.setVisible(false);
        const Image without = capture();
        bar.setVisible(true);
        const Image alone = [&] {
            boss->setVisible(false);
            passer->setVisible(false);
            const Image image = capture();
            boss->setVisible(true);
            passer->setVisible(true);
            return image;
        }();
        // Where the bar draws over bare water, it must draw the same over the figures, but for its
        // soft outer edge, a pixel or two, which takes something of what lies under it.
        constexpr int kEdge = 2;
        int drawn = 0, same = 0;
        for (int y = static_cast<int>(shown.bottom()) + kEdge;
             y < static_cast<int>(shown.top()) - kEdge; ++y) {
            for (int x = static_cast<int>(shown.left()) + kEdge;
                 x < static_cast<int>(shown.right()) - kEdge; ++x) {
                const Pixel a = with.at(x, y), b = without.at(x, y), c = alone.at(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24) continue;
                ++drawn;
                if (std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b) <= 24) ++same;
            }
        }
        const int area =
            static_cast<int>((shown.size.width - 2 * kEdge) * (shown.size.height - 2 * kEdge));
        EXPECT_GT(drawn, area * 3 / 4);
        EXPECT_GT(same, drawn * 9 / 10);
        board->failGame();
        wait(5);
    }
}

// A minion wounded behind a boss, where its bar would lie across the boss's figure: the bar does
// not show over the boss, and shows again once its role has walked clear.
TEST_P(LooksTest, AMinionsLifeBarDoesNotLieAcrossABoss) {
    startQuiet();
    wait(5);
    const Point place{board->visibleRect().center().x, 200};
    Role* boss = addTarget(place, NpcKind::SirenQueen, 100'000);
    boss->setTriggered(true);
    wait(1);
    const Rect figure = boundsOf(shownBox(*boss).corners(), [](Point at) { return toView(at); });
    Role* minion = addTarget(place + Point{-40, 40});
    wait(0.2f);
    minion->setTriggered(true);
    minion->getHurt(1);
    wait(0.3f);
    ASSERT_TRUE(minion->lifeBarBox());
    if (const LifeBar* bar = minion->shownLifeBar()) {
        EXPECT_FALSE(onScreen(*bar).intersects(figure));
    }
    minion->unschedule("stay");
    const Point away{place.x + 300, 300};
    minion->schedule("stay", {}, [minion, away] { minion->setPosition(away); });
    wait(0.3f);
    EXPECT_TRUE(minion->shownLifeBar());
}

// A wounded boss with wounded escorts close behind her, their heads up where her bar stands, as a
// wave she has called crowds round her crown: her bar stays where it stands, and theirs give way to
// it, none of them over it or stacked on it, so that hers reads alone as hers.
TEST_P(LooksTest, EscortsLifeBarsGiveWayToTheirBosss) {
    startQuiet();
    wait(5);
    Role* boss = addTarget({board->visibleRect().center().x, 200}, NpcKind::SirenQueen, 100'000);
    boss->setTriggered(true);
    wait(1);
    boss->getHurt(10);
    wait(0.3f);
    ASSERT_TRUE(boss->lifeBarBox());
    const Rect home = *boss->lifeBarBox();
    std::vector<Role*> escorts;
    const float high = home.size.height;
    const float wide = home.size.width;
    for (const Point by : {Point{0, high}, Point{-40, 1.5f * high}, Point{40, 0.5f * high},
                           Point{-20, 2 * high}, Point{wide + high / 4, 0}}) {
        Role* escort = addTarget(kOpenWater);
        wait(0.1f);
        ASSERT_TRUE(shootTheHead(*escort));
        keepTheBarsHomeAt(*escort, home.center() + by);
        escorts.push_back(escort);
    }
    wait(0.3f);
    const Node& map = board->mapNode();
    const auto inMap = [&map](const Rect& world) {
        return boundsOf(world.corners(), [&map](Point at) { return map.toLocal(at); });
    };
    ASSERT_TRUE(boss->shownLifeBar());
    const Rect bar = inMap(shownBox(*boss->shownLifeBar()));
    EXPECT_NEAR(bar.center().y, home.center().y, 1);
    // And half a bar's height on every side of it: not stacked on it, nor end to end with it.
    const Rect around{bar.origin - Point{bar.size.height / 2, bar.size.height / 2},
                      {bar.size.width + bar.size.height, 2 * bar.size.height}};
    for (const Role* escort : escorts) {
        ASSERT_TRUE(escort->lifeBarBox());
        if (const LifeBar* theirs = escort->shownLifeBar()) {
            EXPECT_FALSE(inMap(shownBox(*theirs)).intersects(around));
        }
    }
}

// A second admiral that sails in on its lane while the first already stands near the edge: where it
// comes to stand, it is drawn apart from the first, and it is hit where it is drawn.
TEST_P(LooksTest, ABossThatSailsInStandsApartFromTheOneStanding) {
    startQuiet();
    wait(5);
    Role* first = enemies().addNpc(NpcKind::Inkbeard);
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([first] { return first->position().x >= first->standingX(); }, 20));
    Role* second = enemies().addNpc(NpcKind::Inkbeard);
    ASSERT_TRUE(second);
    ASSERT_TRUE(waitUntil([second] { return second->position().x >= second->standingX(); }, 20));
    const Node& map = board->mapNode();
    const auto middle = [&map](const Role& boss) {
        return map.toLocal(boss.shownFigure().center()).x;
    };
    EXPECT_GE(std::abs(middle(*second) - middle(*first)), 200);
    const Rect figure = second->shownFigure();
    const int hp = second->getHp();
    enemies().getShoot(map.toLocal(figure.origin + figure.size.at(0.5f, 0.5f)), 1);
    EXPECT_LT(second->getHp(), hp);
}

// Two bosses, twins or of two kinds, in their rows and nearly on one spot: the one behind shows
// nearly all of its figure beside the one in front, and each is hit where it is drawn.
TEST_P(LooksTest, TheBossBehindAnotherShowsBesideIt) {
    withEachPairOfBosses([this](const std::array<Role*, 2>& pair) {
        auto [behind, front] = pair;
        if (front->zOrder() < behind->zOrder()) std::swap(behind, front);
        const SeenThrough seen = seenWith(behind->shownFigure(), *behind, *front);
        ASSERT_GT(seen.drawn, 0);
        EXPECT_LT(seen.changed, seen.drawn / 10);
        // Across its middle, out to near its far side, by the shots the board deals out.
        for (Role* boss : pair) {
            const Rect figure = boss->shownFigure();
            for (const float across : {0.5f, 0.85f}) {
                const int hp = boss->getHp();
                enemies().getShoot(
                    board->mapNode().toLocal(figure.origin + figure.size.at(across, 0.5f)), 1);
                EXPECT_LT(boss->getHp(), hp) << across;
            }
        }
    });
}

// Two bosses, twins or of two kinds, in their rows, the one behind up under the round's gold, and
// nearly on one spot, both wounded: each bar reads as its own, the one behind's not tucked under
// the counter, and neither lies on the other's figure, not even the one in front's on its own
// figure over the other's: there the two bars read as one boss's over the other's. Where the other
// covers all of the top, the bar goes no lower than just under the other's foot.
TEST_P(LooksTest, EachOfTwoBossesLifeBarsReadsAsItsOwn) {
    withEachPairOfBosses([this](const std::array<Role*, 2>& pair) {
        for (Role* boss : pair) boss->getHurt(10);
        wait(0.3f);
        const auto inView = [](const Rect& world) {
            return boundsOf(world.corners(), [](Point at) { return toView(at); });
        };
        std::vector<Rect> hud;
        for (const Rect& part : board->panel().hud().partBoxes()) hud.push_back(inView(part));
        for (const size_t one : {0u, 1u}) {
            SCOPED_TRACE(one);
            const Rect other = inView(pair[1 - one]->shownFigure());
            ASSERT_TRUE(pair[one]->shownLifeBar());
            const float high = inView(shownBox(*pair[one]->shownLifeBar())).size.height;
            expectTheBarReadsAsItsOwn(*pair[one], hud, {{other, false}},
                                      other.top() + 2 * high + 6);
        }
    });
}

// Two wounded bosses a row apart and nearly level, the one in front with all of its top on the
// other's figure, as the twin admirals stand at gate 40 and the queen before the admiral at gate
// 70 at 4:3 while the second still sails in, or with the one behind a little further on: neither
// bar lies on the other's figure, and each stands plainly nearer its own, at its top, beside it
// where the other leaves that side free, or no lower on it than just under the other's foot.
TEST_P(LooksTest, ABosssLifeBarStaysOffAnotherBossInFrontOfWhomItStands) {
    using enum NpcKind;
    struct Stand {
        NpcKind kind;
        Point at;
    };
    struct Case {
        Stand behind, front;
        /// Whether the one behind leaves the front one's side free at the height of its top.
        bool sideFree;
    };
    for (const auto& [behind, front, sideFree] :
         {Case{{Inkbeard, {110, 230}}, {Inkbeard, {100, 180}}, false},
          Case{{Inkbeard, {170, 230}}, {SirenQueen, {100, 130}}, false},
          Case{{Inkbeard, {330, 230}}, {Inkbeard, {280, 180}}, true}}) {
        SCOPED_TRACE(
            concat(static_cast<int>(front.kind), " before ", static_cast<int>(behind.kind)));
        startQuiet();
        wait(5);
        const float left = board->visibleRect().left();
        std::array<Role*, 2> pair{};
        for (size_t one = 0; one < pair.size(); ++one) {
            const Stand& stand = one == 0 ? behind : front;
            pair[one] = addTarget({left + stand.at.x, stand.at.y}, stand.kind);
            ASSERT_TRUE(pair[one]);
            // Not yet drawn apart, as one still sailing in.
            pair[one]->standFigureAside({});
        }
        wait(0.5f);
        for (Role* boss : pair) boss->getHurt(10);
        wait(0.3f);
        const auto inView = [](const Rect& world) {
            return boundsOf(world.corners(), [](Point at) { return toView(at); });
        };
        const auto gap = [](const Rect& one, const Rect& other) {
            const Rect common = one.overlap(other);
            return std::max({0.0f, -common.size.width, -common.size.height});
        };
        for (const size_t one : {0u, 1u}) {
            SCOPED_TRACE(one);
            const Rect own = inView(pair[one]->shownFigure());
            const Rect other = inView(pair[1 - one]->shownFigure());
            ASSERT_TRUE(pair[one]->shownLifeBar());
            const Rect bar = inView(shownBox(*pair[one]->shownLifeBar()));
            const float high = bar.size.height;
            EXPECT_FALSE(other.intersects(bar));
            EXPECT_LT(gap(bar, own), gap(bar, other));
            // The window's rows run down: the figure's top is its box's least y.
            EXPECT_GE(bar.bottom(), own.bottom() - 2 * high);
            EXPECT_LE(bar.top(),
                      sideFree ? own.bottom() + 2 * high
                               : std::max(own.bottom() + 2 * high, other.top() + 2 * high + 6));
        }
        board->failGame();
        wait(5);
    }
}

// A wounded boss whose top stands across the face of the fire god seated behind it: its bar does
// not lie across the god's face.
TEST_P(LooksTest, ABosssLifeBarKeepsOffTheFaceOfAGodBehindIt) {
    Role* boss = woundAnAdmiralBeforeTheFireGod();
    const std::vector<Node*> gods = findAll("fire_god_wait");
    ASSERT_FALSE(gods.empty());
    const Rect god = figureOnScreen(*gods.front());
    keepTheBarsHomeAt(*boss, board->mapNode().toLocal(gods.front()->worldBox().center()));
    wait(0.3f);
    expectTheBarReadsAsItsOwn(*boss, {}, {{god, true}});
}

// A wounded boss whose top reaches in under the seated god from his right, as a queen's does at the
// top row at 4:3, with the god over the first third of where her bar would stand: the bar slides
// along her top to its far end, clear of him, rather than down across her chest.
TEST_P(LooksTest, ABosssLifeBarSlidesAlongItsTopToItsEndToKeepOffAGod) {
    for (const NpcKind kind : {NpcKind::SirenQueen, NpcKind::Inkbeard}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Role* boss = woundAnAdmiralBeforeTheFireGod(kind);
        const std::vector<Node*> gods = findAll("fire_god_wait");
        ASSERT_FALSE(gods.empty());
        ASSERT_TRUE(boss->lifeBarBox());
        const Node& map = board->mapNode();
        const Node& seated = *gods.front();
        const Rect god = boundsOf(dynamic_cast<const BasAnimSprite&>(seated).drawnPlace().corners(),
                                  [&](Point at) { return map.toLocal(seated.toWorld(at)); });
        const float wide = boss->lifeBarBox()->size.width;
        const Point home{god.right() + wide / 2 - 0.3f * wide, god.center().y};
        keepTheBarsHomeAt(*boss, home);
        wait(0.3f);
        ASSERT_TRUE(boss->shownLifeBar());
        expectTheBarReadsAsItsOwn(*boss, {}, {{figureOnScreen(*gods.front()), false}});
        EXPECT_NEAR(map.toLocal(shownBox(*boss->shownLifeBar()).center()).y, home.y, 1);
        board->failGame();
        wait(5);
    }
}

// A wounded boss with a rider's head over part of where its bar would stand, as a crowd of escorts
// stands round a boss at the left edge: the bar slides along the top clear of the head, rather than
// lie on the rider's chin and read as his.
TEST_P(LooksTest, ABosssLifeBarSlidesOffAnEscortsHead) {
    Role* boss = woundAnAdmiralInTheMiddle();
    ASSERT_TRUE(boss->lifeBarBox());
    const Node& map = board->mapNode();
    Role* rider = addTarget(kOpenWater);
    step();
    const Point middle = map.toLocal(shownBox(*rider).center()) - rider->position();
    // Over the left part of where the bar would stand, as a rider does beside a boss's crown.
    const Point aside{0.6f * boss->lifeBarBox()->size.width, 0};
    rider->unschedule("stay");
    rider->schedule("stay", {}, [rider, boss, middle, aside] {
        rider->setPosition(boss->lifeBarHome() - middle - aside);
    });
    wait(0.3f);
    ASSERT_TRUE(boss->shownLifeBar());
    const Rect figure = boundsOf(shownBox(*rider).corners(), [](Point at) { return toView(at); });
    // The window's rows run down: the head is the upper half, from the box's least y.
    const Rect head{figure.origin, {figure.size.width, figure.size.height / 2}};
    expectTheBarReadsAsItsOwn(*boss, {}, {{head, false}});
}

// A wounded boss with a crowd of riders shoulder to shoulder over its top, but for one gap
// narrower than its bar, as duck riders crowd the angler sub at 4:3: every place along the top
// meets a head, and the bar takes the one by the gap, which covers less of them than the middle.
TEST_P(LooksTest, ABosssLifeBarOverACrowdCoversTheLeastOfTheirHeads) {
    Role* boss = woundAnAdmiralInTheMiddle();
    ASSERT_TRUE(boss->lifeBarBox());
    const Rect home = *boss->lifeBarBox();
    const Node& map = board->mapNode();
    const auto inMap = [&map](const Rect& world) {
        return boundsOf(world.corners(), [&map](Point at) { return map.toLocal(at); });
    };
    std::vector<Role*> riders;
    for (int place = -4; place <= 4; ++place) {
        if (place == 1) continue;
        Role* rider = addTarget(kOpenWater);
        step();
        const Rect figure = inMap(shownBox(*rider));
        // Three quarters of a figure apart, where one is missing they leave a gap of half a figure.
        ASSERT_LT(figure.size.width / 2, home.size.width);
        const Point middle = figure.center() - rider->position();
        const Point aside{0.75f * static_cast<float>(place) * figure.size.width, 0};
        rider->unschedule("stay");
        rider->schedule("stay", {}, [rider, boss, middle, aside] {
            rider->setPosition(boss->lifeBarHome() - middle + aside);
        });
        riders.push_back(rider);
    }
    wait(0.3f);
    ASSERT_TRUE(boss->shownLifeBar());
    const auto onTheHeads = [&](const Rect& bar) {
        float covered = 0;
        for (const Role* rider : riders) {
            const Rect figure = inMap(shownBox(*rider));
            const Rect head = figure.overlap(
                {{figure.left(), figure.center().y}, {figure.size.width, figure.size.height}});
            const Rect common = bar.overlap(head);
            covered += std::max(0.0f, common.size.width) * std::max(0.0f, common.size.height);
        }
        return covered;
    };
    const Rect bar = inMap(shownBox(*boss->shownLifeBar()));
    EXPECT_GT(onTheHeads(bar), 0);
    EXPECT_LT(onTheHeads(bar), onTheHeads(home) / 2);
    EXPECT_NEAR(bar.center().y, home.center().y, 1);
}

// A wounded boss whose top stands just under the feet and the seat of the god seated on it, as a
// god sits on an admiral's hat: the bar lies on the boss, clear of the god's figure and seat, not
// across the god's feet, where hat, god and bar would merge.
TEST_P(LooksTest, ABosssLifeBarKeepsOffAGodSeatedOnItsTop) {
    Role* boss = woundAnAdmiralBeforeTheFireGod();
    const std::vector<Node*> gods = findAll("fire_god_wait");
    const std::vector<Node*> seats = findAll("god_sit.png");
    ASSERT_FALSE(gods.empty());
    ASSERT_FALSE(seats.empty());
    const Rect god = figureOnScreen(*gods.front()), seat = figureOnScreen(*seats.front());
    // The god's lowest edge in the world, whose rows run up, and the figure's top a bar and a half
    // above it, where the bar let down once onto the figure would still cross it.
    ASSERT_TRUE(boss->shownLifeBar());
    const float high = shownBox(*boss->shownLifeBar()).size.height;
    const float feet =
        std::min(gods.front()->worldBox().bottom(), seats.front()->worldBox().bottom());
    keepTheBarsHomeAt(
        *boss, board->mapNode().toLocal({gods.front()->worldBox().center().x, feet + 2 * high}));
    wait(0.3f);
    ASSERT_TRUE(boss->shownLifeBar());
    const auto inView = [](const Rect& world) {
        return boundsOf(world.corners(), [](Point at) { return toView(at); });
    };
    const Rect bar = inView(shownBox(*boss->shownLifeBar()));
    const Rect own = inView(boss->shownFigure());
    for (const Rect& part : {god, seat}) {
        const std::optional<Rect> common = getIntersectRect(part, bar);
        EXPECT_TRUE(!common || common->size.height <= kTipsBehindABar);
    }
    EXPECT_GE(bar.left(), own.left() - 1);
    EXPECT_LE(bar.right(), own.right() + 1);
    EXPECT_GE(bar.bottom(), own.bottom() - 1);
    EXPECT_LE(bar.top(), own.center().y);
}

// A wounded boss's bar over open water: a dark rim runs round its light frame, so that the bar
// stands out on pale fog, where the light frame alone is lost, as on dark water.
TEST_P(LooksTest, ABosssLifeBarHasADarkRimRoundItsFrame) {
    startQuiet();
    wait(5);
    Role* boss = addTarget({board->visibleRect().center().x, 200}, NpcKind::SirenQueen, 100'000);
    wait(1);
    boss->getHurt(10);
    wait(0.3f);
    ASSERT_TRUE(boss->shownLifeBar() && boss->lifeBarBox());
    const Node& map = board->mapNode();
    const Rect frame = boundsOf(boss->lifeBarBox()->corners(),
                                [&map](Point at) { return toView(map.toWorld(at)); });
    Node& bar = *const_cast<LifeBar*>(boss->shownLifeBar());
    const Image with = capture();
    bar.setVisible(false);
    const Image without = capture();
    bar.setVisible(true);
    // Along the frame's long sides, a pixel outside it.
    int darker = 0, along = 0;
    for (int x = static_cast<int>(frame.left()) + 8; x < static_cast<int>(frame.right()) - 8; ++x) {
        for (const int y : {static_cast<int>(frame.bottom()) - 1, static_cast<int>(frame.top())}) {
            ++along;
            if (luma(with.at(x, y)) + 40 < luma(without.at(x, y))) ++darker;
        }
    }
    EXPECT_GT(darker, along * 3 / 4);
}

// A wounded boss half out past the window's left edge: its bar lies whole in the window with a
// little air at the edge, where it does not read as one that the edge cuts.
TEST_P(LooksTest, ABosssLifeBarKeepsAwayFromTheWindowsEdge) {
    for (const NpcKind kind : {NpcKind::SirenQueen, NpcKind::Inkbeard}) {
        SCOPED_TRACE(static_cast<int>(kind));
        startQuiet();
        wait(5);
        Role* boss = addTarget({board->visibleRect().left(), 200}, kind, 100'000);
        wait(1);
        boss->getHurt(10);
        wait(0.3f);
        ASSERT_TRUE(boss->shownLifeBar());
        const Rect bar = boundsOf(shownBox(*boss->shownLifeBar()).corners(),
                                  [](Point at) { return toView(at); });
        EXPECT_GE(bar.left(), 4);
        EXPECT_LE(bar.right(), GetParam().view.width - 4);
        board->failGame();
        wait(5);
    }
}

TEST_P(LooksTest, TheComboPlateLeavesTheBossesFacesInSight) {
    for (const NpcKind kind : {NpcKind::SirenQueen, NpcKind::SkyGulper}) {
        // A plate that already shows as the boss comes in, and one that comes up after.
        for (const bool plateFirst : {true, false}) {
            const std::string name =
                concat(static_cast<int>(kind), plateFirst ? " plate first" : "");
            startQuiet();
            addTarget(kOpenWater);
            wait(2);
            const auto comboUp = [this] {
                for (int shot = 0; shot < 3; ++shot) board->fireAt(kOpenWater, 1);
                return waitFor("combobg.png", 1);
            };
            if (plateFirst) {
                ASSERT_TRUE(comboUp()) << name;
            }
            Role* boss = enemies().addNpc(kind);
            ASSERT_TRUE(boss) << name;
            wait(1);
            if (!plateFirst) {
                ASSERT_TRUE(comboUp()) << name;
            }
            wait(0.4f);

            const Rect plate = onScreen(*findAll("combobg.png").front());
            EXPECT_TRUE(fitsTheWindow(plate)) << name;
            const Rect figure =
                boundsOf(shownBox(*boss).corners(), [](Point at) { return toView(at); });
            EXPECT_FALSE(figure.intersects(plate)) << name;
            board->failGame();
            wait(5);
        }
    }
}

// A notice's card stands at the same height in every game type. Where the game type's sign or its
// target reach down to it at the right, they step out of its way for its stay, so that their words
// never print over the card's, and come back once it has gone.
TEST_P(LooksTest, TheHudsSignsMakeWayForANoticesCardAndComeBack) {
    const struct {
        const char* what;
        bool spokenInChinese;
        std::function<void()> call;
        /// From the call until it has slid in, and not yet begun to leave.
        float settles;
    } notices[] = {
        {"multi-kill", false, [this] { hero().addDoubleHit(2); }, 0.5f},
        {"captain", true, [this] { hero().addZarnWord(2); }, 1.3f},
    };
    const auto shownParts = [this] {
        std::vector<const Node*> parts;
        for (const Node* part : board->panel().hud().uiChildren()) {
            if (part->isVisible()) parts.push_back(part);
        }
        return parts;
    };
    for (const GameType type : {GameType::DefendTreasure, GameType::HoldLine, GameType::RobGold}) {
        for (const auto& notice : notices) {
            if (notice.spokenInChinese && GetParam().language == Language::Chinese) continue;
            startQuiet(type, 10);
            wait(0.5f);
            const std::vector<const Node*> before = shownParts();
            notice.call();
            wait(notice.settles);
            const std::vector<Node*> cards = findAll("killinfo_bg.png");
            ASSERT_EQ(cards.size(), 1u) << notice.what;
            EXPECT_NEAR(cards.front()->position().y, 0.7f * kMapSize.height, 0.01f) << notice.what;
            const Rect card = onScreen(*cards.front());
            for (const Node* part : shownParts()) {
                const Rect hud =
                    boundsOf(shownBox(*part).corners(), [](Point world) { return toView(world); });
                EXPECT_FALSE(seeThrough::coversAny(hud, {card}, seeThrough::kAnyCover))
                    << static_cast<int>(type) << " " << notice.what;
            }
            wait(1.5f);
            ASSERT_FALSE(shows("killinfo_bg.png")) << notice.what;
            EXPECT_EQ(shownParts(), before) << static_cast<int>(type) << " " << notice.what;
            board->failGame();
            wait(3);
        }
    }
}

// Nor does a praise that came down with the same kills stay under a multi-kill's card: where it
// settled on the card, it leaves once the card has slid in.
TEST_P(LooksTest, APraiseLeavesAsANoticesCardSlidesInOverIt) {
    constexpr int kFaint = kOpaque / 4;
    startQuiet();
    hero().addDoubleHit(2);
    wait(0.5f);
    ASSERT_EQ(findAll("killinfo_bg.png").size(), 1u);
    const Rect card = findAll("killinfo_bg.png").front()->worldBox();
    board->failGame();
    wait(3);
    // Where it comes down, and how long before the card.
    const struct {
        bool onTheCard;
        float before;
    } cases[] = {{false, 0.35f}, {true, 0.35f}, {true, 0}};
    for (const auto& [onTheCard, before] : cases) {
        startQuiet();
        const Point far{card.center().x - card.size.width * 2, card.center().y};
        hero().addBlowHeadEffect(board->mapNode().toLocal(onTheCard ? card.center() : far));
        const std::string praise = localizedPicture("effect_head");
        wait(before);
        hero().addDoubleHit(2);
        wait(0.6f);
        ASSERT_TRUE(shows("killinfo_bg.png"));
        const bool praiseReads = std::ranges::any_of(
            findAll(praise), [](const Node* shown) { return shown->opacity() >= kFaint; });
        EXPECT_EQ(praiseReads, !onTheCard) << onTheCard << " " << before;
        board->failGame();
        wait(3);
    }
}

// A notice settles on the treasure ship's sail: its card is a solid plate there, so that the
// captain's portrait on the sail does not show through behind its words.
TEST_P(LooksTest, ANoticesCardIsSolidOverTheCaptainsPortrait) {
    startQuiet(GameType::DefendTreasure);
    wait(1);
    hero().addDoubleHit(2);
    // Slid in, and not yet leaving.
    wait(0.5f);
    const std::vector<Node*> cards = findAll("killinfo_bg.png");
    ASSERT_EQ(cards.size(), 1u);
    Node& card = *cards.front();
    EXPECT_EQ(card.opacity(), kOpaque);
    const std::vector<Node*> portraits = findAll(themeImage("logotxt"));
    ASSERT_EQ(portraits.size(), 1u);
    expectSolidOver(card, *portraits.front());
}

// Whatever a card says, a multi-kill, the captain's call or a helper's greeting, its words stand
// in dark ink on a light plate: over the blue and white sail, light words on a blue cloth read
// poorly.
TEST_P(LooksTest, ANoticesWordsAreDarkInkOnALightCard) {
    const struct {
        const char* what;
        bool spokenInChinese;
        std::function<void()> call;
    } notices[] = {
        {"multi-kill", false, [this] { hero().addDoubleHit(2); }},
        {"captain", true, [this] { hero().addZarnWord(3); }},
        {"helper", true, [this] { tapSlot(weapon::kSkyGalleon); }},
    };
    for (const auto& notice : notices) {
        if (notice.spokenInChinese && GetParam().language == Language::Chinese) continue;
        equip(weapon::kSkyGalleon);
        startQuiet(GameType::DefendTreasure);
        wait(1);
        notice.call();
        // Slid in, and not yet leaving.
        waitFor("killinfo_bg.png", 2);
        wait(1.2f);
        const std::vector<Node*> cards = findAll("killinfo_bg.png");
        ASSERT_EQ(cards.size(), 1u) << notice.what;
        ASSERT_EQ(cards.front()->children().size(), 1u) << notice.what;
        Node& words = *cards.front()->children().front();
        // The right of the words: the captain's head on the left of his call is not words.
        const Rect box = onScreen(words);
        const Rect right{{box.left() + box.size.width * 0.45f, box.bottom()},
                         {box.size.width * 0.55f, box.size.height}};
        const auto [ink, plate, count] = lightnessWhereItShows(words, right);
        ASSERT_GT(count, 100) << notice.what;
        EXPECT_GT(plate, 170) << notice.what;
        EXPECT_GT(plate - ink, 90) << notice.what;
        board->failGame();
        wait(3);
    }
}

TEST_P(LooksTest, TheLightGodsWordsRiseClearOfTheWeaponSlots) {
    startQuiet();
    addTarget(kOpenWater);
    hero().strikeAsGod(GodKind::Light, {500, 400});
    wait(0.6f);
    const std::vector<Node*> words = findAll(localizedPicture("electrictxt"));
    ASSERT_EQ(words.size(), 1u);
    const Rect shown = onScreen(*words.front());
    EXPECT_TRUE(fitsTheWindow(shown));
    for (const char* slot : {"weaponhasbg.png", "weaponnobg.png", "firebutton.png"}) {
        for (const Node* node : findAll(slot)) EXPECT_FALSE(onScreen(*node).intersects(shown));
    }
}

// The gun in hand reads as one solid object over the rack: it is drawn whole over the faces of the
// idle slots, and an idle slot that it lies behind stands aside, so that no icon knots with the
// gun's parts and the slot's rim thins to a ring through which the gun shows. The slot in hand,
// which shows that same gun, lets it lie over its face and its rim too, rather than frame it as a
// second picture of the slot's, and stays where it is. The fire button,
// the control at work, stands whole over it, wood and all: a gun over its gold and under its face
// would lie between the two.
TEST_P(LooksTest, TheGunInHandIsDrawnWholeOverTheSlotsAndUnderTheFireButton) {
    startQuiet();
    // Low and right of the middle, which brings the gun behind the fire button, the slot in hand
    // and an idle one.
    aimAt({board->visibleRect().right() - 300, 350});
    wait(0.5f);
    const std::vector<RackPiece> pieces = racksPieces();
    std::set<std::string> seen, throughWood;
    for (const auto& [name, node, faceFrom, faceTo, rim, woodFrom, woodTo] : pieces) {
        const std::optional<double> share = gunsShareThrough(ringOf(*node, faceFrom, faceTo));
        if (name != "idle slot") {
            if (const std::optional<double> wood =
                    gunsShareThrough(ringOf(*node, woodFrom, woodTo))) {
                throughWood.insert(name);
                if (name == "fire button") {
                    EXPECT_LT(*wood, 0.1) << name;
                } else {
                    EXPECT_GT(*wood, 0.8) << name;
                }
            }
        }
        if (!share) continue;
        seen.insert(name);
        if (name == "fire button") {
            EXPECT_LT(*share, 0.1) << name;
            continue;
        }
        // All but the gun's own soft edges, where it blends with what it lies over.
        EXPECT_GT(*share, 0.8) << name;
        capture();
        EXPECT_EQ(slotOf(*node).isAside(), name != "slot in hand") << name;
        const std::optional<double> overRim =
            gunsShareThrough(ringOf(*node, rim - 0.01f, rim + 0.01f));
        ASSERT_TRUE(overRim) << name;
        EXPECT_GT(*overRim, 0.5) << name;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"fire button", "idle slot", "slot in hand"}));
    EXPECT_EQ(throughWood, (std::set<std::string>{"fire button", "slot in hand"}));

    // A slot that a lesson glows round stands whole over the gun, face and rim: it shows what the
    // words promise.
    Node* glow = board->panel().addChild(make<Node>());
    for (const WeaponType type : controls::kSlotTypes) board->panel().keepWhole(type, *glow);
    capture();
    for (const auto& [name, node, faceFrom, faceTo, rim, woodFrom, woodTo] : pieces) {
        if (name == "fire button") continue;
        for (const auto& [from, to] :
             {std::pair{faceFrom, faceTo}, std::pair{rim - 0.01f, rim + 0.01f}}) {
            const std::optional<double> share = gunsShareThrough(ringOf(*node, from, to));
            ASSERT_TRUE(share) << name;
            EXPECT_LT(*share, 0.2) << name;
        }
    }
}

// A slot that a lesson glows round keeps its icon, whatever lies behind it, so that it shows what
// the words promise; once the glow has gone it stands aside again.
TEST_P(LooksTest, ASlotALessonPointsAtNeverStandsAside) {
    startQuiet();
    aimAt({board->visibleRect().right() - 300, 350});
    wait(0.5f);
    capture();
    const auto asideSlots = [this] {
        std::set<const WeaponSlot*> aside;
        for (const WeaponSlot* slot : filledSlots()) {
            if (slot->isAside()) aside.insert(slot);
        }
        return aside;
    };
    ASSERT_FALSE(asideSlots().empty());
    Node* glow = board->panel().addChild(make<Node>());
    for (const WeaponType type : controls::kSlotTypes) board->panel().keepWhole(type, *glow);
    capture();
    EXPECT_TRUE(asideSlots().empty());
    glow->removeFromParent();
    capture();
    EXPECT_FALSE(asideSlots().empty());
}

TEST_P(LooksTest, TheGunInHandShowsThroughNeitherTheFireButtonsFaceNorItsAmmunitionsPlate) {
    startQuiet();
    // Far to the right and low, which brings the gun behind the fire button and the plate.
    aimAt({board->visibleRect().right() - 300, 250});
    wait(0.5f);
    const std::vector<Node*> guns = findAll(GameCoreStatus::getWeaponAnim(hero().getCurrWeapon()));
    ASSERT_EQ(guns.size(), 1u);
    Node& hand = *guns.front()->parent();
    const Image withGun = capture();
    hand.setVisible(false);
    const Image withoutGun = capture();
    hand.setVisible(true);
    const auto changed = [&](const std::vector<Point>& world) {
        return std::ranges::count_if(world, [&](Point at) {
            const Point pixel = toView(at);
            const int x = static_cast<int>(pixel.x);
            const int y = static_cast<int>(pixel.y);
            return withGun.at(x, y) != withoutGun.at(x, y);
        });
    };

    // Inside the button's burst face, clear of the gold round it, which gives way to the gun.
    EXPECT_EQ(changed(faceOf(*findAll("firebutton.png").at(0))), 0);

    // Along the plate's middle, clear of its rounded ends.
    const Rect plate = shownBox(*findAll("bulleticon.png").at(0)->parent());
    ASSERT_TRUE(plate.intersects(shownBox(hand)));
    std::vector<Point> middle;
    const float end = plate.size.height / 2;
    for (float x = plate.left() + end; x <= plate.right() - end; x += 1)
        middle.push_back({x, plate.center().y});
    EXPECT_EQ(changed(middle), 0);
}

// An idle slot stands aside for the gun in hand where the gun's picture draws over much of its
// face, and not merely where the box round that picture reaches it: a hand that only grazes a
// slot leaves it its icon.
TEST_P(LooksTest, AnIdleSlotStandsAsideWhereTheGunDrawsNotWhereItsBoxReaches) {
    startQuiet();
    int boxedOnly = 0, drawnOver = 0;
    for (int at = 0; at < 18 && !(boxedOnly && drawnOver); ++at) {
        const Point aim{-150.0f - 50 * static_cast<float>(at % 6),
                        250.0f + 100 * static_cast<float>(at / 6)};
        aimAt({board->visibleRect().right() + aim.x, aim.y});
        wait(0.5f);
        Node& hand =
            *findAll(GameCoreStatus::getWeaponAnim(hero().getCurrWeapon())).at(0)->parent();
        const auto frame = [&](bool gun) {
            hand.setVisible(gun);
            board->panel().setVisible(false);
            Image image = capture();
            hand.setVisible(true);
            board->panel().setVisible(true);
            return image;
        };
        const Image withGun = frame(true), withoutGun = frame(false);
        capture();
        capture();
        const std::vector<panes::Pane> box = seeThrough::inkOf(hand);
        std::set<const WeaponSlot*> idle;
        for (const WeaponSlot* slot : filledSlots()) {
            if (slot->isIdle(hero().getCurrWeapon())) idle.insert(slot);
        }
        for (const WeaponSlot* each : idle) {
            const WeaponSlot& slot = *each;
            const std::vector<Point> face = faceOf(slot.button(), 0.35f);
            const auto drawn = std::ranges::count_if(face, [&](Point at) {
                const Point pixel = toView(at);
                const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
                return withGun.at(x, y) != withoutGun.at(x, y);
            });
            const double share = static_cast<double>(drawn) / std::ssize(face);
            if (share < 0.02 && seeThrough::shareCovered(slot.faceRound(), box) > 0.3) {
                ++boxedOnly;
                EXPECT_FALSE(slot.isAside()) << aim.x << " " << aim.y;
            } else if (share > 0.4) {
                ++drawnOver;
                EXPECT_TRUE(slot.isAside()) << aim.x << " " << aim.y;
            }
        }
    }
    EXPECT_GT(boxedOnly, 0);
    EXPECT_GT(drawnOver, 0);
}

// A target behind an idle slot shows through its face, and one behind the fire button through the
// gold round its face; a blackout over the battle hides it there just as it does everywhere else.
// The fire button's face, a control at work, stays whole over it.
TEST_P(LooksTest, ATargetShowsThroughAnIdleSlotNoMoreThanTheVeilsLetIt) {
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    std::vector<RackPiece> pieces = racksPieces();
    // The fire button, and the first idle slot.
    std::erase_if(pieces, [](const RackPiece& piece) { return piece.name == "slot in hand"; });
    ASSERT_GE(pieces.size(), 2u);
    const Node& map = board->mapNode();
    Role* probe = addTarget(kOpenWater);
    wait(0.1f);
    const Point middleAbove = map.toLocal(shownBox(*probe).center()) - probe->position();
    probe->setVisible(false);

    Node* blackout = hero().addChild(make<ColorLayer>(color::kBlack, 0, Size{4000, 4000}), 0);
    blackout->setPosition({-1500, -1500});
    blackout->setTag(veil::kSheetTag);
    for (const RackPiece& rackPiece : {pieces[0], pieces[1]}) {
        SCOPED_TRACE(rackPiece.name);
        Node& shown = *const_cast<Node*>(rackPiece.node);
        Role* target = addTarget(map.toLocal(shown.worldBox().center()) - middleAbove);
        wait(0.2f);
        const Rect box = shownBox(*target);
        // Without the target, it is far below the view, moved as enemies move, so that whatever
        // asks where the enemies stand learns it at once.
        const Point at = target->position();
        const auto seen = [&](bool targetShown, bool pieceShown) {
            target->setPosition(targetShown ? at : at - Point{0, 5000});
            shown.setVisible(pieceShown);
            Image image = capture();
            target->setPosition(at);
            shown.setVisible(true);
            return image;
        };
        // Where the piece draws over the target.
        const Image bare = seen(false, false);
        const Image piece = seen(false, true);
        std::vector<std::pair<int, int>> covered;
        for (float x = box.left(); x < box.right(); x += 2) {
            for (float y = box.bottom(); y < box.top(); y += 2) {
                const Point pixel = toView({x, y});
                const std::pair at{static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
                if (bare.at(at.first, at.second) != piece.at(at.first, at.second))
                    covered.push_back(at);
            }
        }
        ASSERT_GT(covered.size(), 50u);
        const auto showsThrough = [&](const std::vector<std::pair<int, int>>& where) {
            const Image with = seen(true, true);
            const Image without = seen(false, true);
            return std::ranges::count_if(where, [&](const std::pair<int, int>& at) {
                return with.at(at.first, at.second) != without.at(at.first, at.second);
            });
        };
        if (rackPiece.name == "fire button") {
            // Of what it covers, the burst face, and the gold round it.
            const Rect button = onScreen(shown);
            const Point middle = button.center();
            const float face = 0.38f * button.size.width;
            std::vector<std::pair<int, int>> burst, gold;
            for (const auto& at : covered) {
                const float out = std::hypot(at.first - middle.x, at.second - middle.y);
                (out < face ? burst : gold).push_back(at);
            }
            ASSERT_GT(gold.size(), 50u);
            EXPECT_EQ(showsThrough(burst), 0) << burst.size();
            EXPECT_GT(showsThrough(gold), std::ssize(gold) / 4) << gold.size();
            blackout->setOpacity(kOpaque);
            EXPECT_EQ(showsThrough(gold), 0);
        } else {
            EXPECT_GT(showsThrough(covered), std::ssize(covered) / 4);
            blackout->setOpacity(kOpaque);
            EXPECT_EQ(showsThrough(covered), 0);
        }
        blackout->setOpacity(0);
        killAll();
        wait(3);
    }
}

// The gun in hand is drawn whole over one target or a crowd behind it, so that it reads as one
// solid object, never blended with them.
TEST_P(LooksTest, TheGunInHandIsDrawnWholeOverOneTargetOrACrowd) {
    Sprite* gun = gunAimedLeftOfTheMiddle();
    ASSERT_TRUE(gun);
    Node& hand = *gun->parent();
    const Point spot = standingOver(boundsOf(gun->inkOutline()).center());
    wait(0.1f);
    const auto wholeOverCrowd = [&](int count) {
        std::vector<Role*> crowd;
        for (int i = 0; i < count; ++i)
            crowd.push_back(addTarget(spot + Point{3.0f * i, 2.0f * i}));
        wait(0.2f);
        // Out of the view they are moved as enemies move, so that the glass learns it at once.
        const auto seen = [&](bool crowdShown, bool gunShown) {
            for (Role* role : crowd)
                role->setPosition(role->position() - Point{0, crowdShown ? 0.0f : 5000.0f});
            hand.setVisible(gunShown);
            Image image = capture();
            for (Role* role : crowd)
                role->setPosition(role->position() + Point{0, crowdShown ? 0.0f : 5000.0f});
            hand.setVisible(true);
            return image;
        };
        const Image both = seen(true, true);
        const Image gunAlone = seen(false, true);
        const Image bare = seen(false, false);
        // The middle of the nearest target, where the gun draws: there the target changes nothing.
        const Rect box = shownBox(*crowd.back());
        int drawn = 0, whole = 0;
        for (float x = box.left() + box.size.width / 4; x < box.right() - box.size.width / 4;
             x += 2) {
            for (float y = box.bottom() + box.size.height / 4; y < box.top() - box.size.height / 4;
                 y += 2) {
                const Point pixel = toView({x, y});
                const int px = static_cast<int>(pixel.x);
                const int py = static_cast<int>(pixel.y);
                if (gunAlone.at(px, py) == bare.at(px, py)) continue;
                ++drawn;
                whole += both.at(px, py) == gunAlone.at(px, py);
            }
        }
        killAll();
        wait(3);
        EXPECT_GT(drawn, 50) << count;
        return drawn ? static_cast<double>(whole) / drawn : 0.0;
    };
    // All but the gun's soft edges.
    for (const int count : {1, 4}) EXPECT_GT(wholeOverCrowd(count), 0.9) << count;
}

// Through the rack's glass, a raider in a storm shows as the storm shows him beside it: the glass
// gives way to him by the same share as by day, over the battle as dark as it is drawn.
TEST_P(LooksTest, ARaiderThroughTheRacksGlassIsAsLitInAStormAsOneBesideIt) {
    playerSettings().setWeather(true);
    startQuiet();
    // The banner of the wave has gone.
    wait(5);
    const Node& fire = *findAll("firebutton.png").at(0);
    Role* behind = addTarget(standingOver(fire.worldBox().center()));
    Role* beside = addTarget(kOpenWater);
    wait(0.2f);
    const auto lightOfTheOneBeside = [this, beside] {
        const Point at = beside->position();
        const Image with = capture();
        beside->setPosition(at - Point{0, 5000});
        const Image without = capture();
        beside->setPosition(at);
        double light = 0;
        const Rect box = shownBox(*beside);
        for (float x = box.left(); x < box.right(); x += 2) {
            for (float y = box.bottom(); y < box.top(); y += 2) {
                const Point pixel = toView({x, y});
                const Pixel shown = with.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
                if (shown != without.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)))
                    light += shown.r + shown.g + shown.b;
            }
        }
        return light;
    };
    const double besideByDay = lightOfTheOneBeside();
    // Round the glyph, which the button shows as a line over what it gives way to.
    const std::vector<Point> face = ringOf(fire, 0.305f, 0.33f);
    const std::optional<double> byDay = rolesShareThrough(face, {behind});

    hero().lightBoard(3);
    // The black has settled, and the first flash is yet to come.
    wait(2.5f);
    // The storm does darken him.
    EXPECT_LT(lightOfTheOneBeside(), 0.95 * besideByDay);
    const std::optional<double> inStorm = rolesShareThrough(face, {behind});
    ASSERT_TRUE(byDay && inStorm);
    EXPECT_NEAR(*inStorm, *byDay, 0.05);
}

// A target behind the rack shows whole through the face of an idle slot, however many lie there,
// and the slot's rim thins to a ring that lets most of it show: no dark rim sits on a target's
// face like a monocle. The fire button, a control at work, keeps its face whole over them.
TEST_P(LooksTest, AnIdleSlotsFaceGivesWayWholeToATargetOrACrowdAndItsRimThins) {
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    std::vector<RackPiece> pieces = racksPieces();
    // The fire button and the first idle slot.
    std::erase_if(pieces, [](const RackPiece& piece) { return piece.name == "slot in hand"; });
    pieces.resize(std::min<std::size_t>(pieces.size(), 2));
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& [name, node, faceFrom, faceTo, rim, woodFrom, woodTo] : pieces) {
        const Point spot = standingOver(node->worldBox().center());
        for (const int count : {1, 4}) {
            std::vector<Role*> crowd;
            for (int i = 0; i < count; ++i)
                crowd.push_back(addTarget(spot + Point{3.0f * i, 2.0f * i}));
            wait(0.2f);
            // Of the face, the middle of the nearest target, clear of the soft edges.
            const Rect box = shownBox(*crowd.back());
            const Rect middle = Rect::around(box.center(), box.size * 0.5f);
            std::vector<Point> face = ringOf(*node, faceFrom, faceTo);
            std::erase_if(face, [&middle](Point at) { return !middle.contains(at); });
            const std::optional<double> share = rolesShareThrough(face, crowd);
            ASSERT_TRUE(share) << name << " " << count;
            if (name == "fire button") {
                EXPECT_LT(*share, 0.05) << count;
                killAll();
                wait(3);
                continue;
            }
            // All but the soft edges along the targets' outlines.
            EXPECT_GT(*share, 0.75) << name << " " << count;
            const std::optional<double> overRim =
                rolesShareThrough(ringOf(*node, rim - 0.01f, rim + 0.01f), crowd);
            ASSERT_TRUE(overRim) << name << " " << count;
            EXPECT_GT(*overRim, 0.5) << name << " " << count;
            killAll();
            wait(3);
        }
    }
}

// A slot with a target behind much of its face stands aside and drops its icon whole, rather than
// show it in pieces round the target's outline; one that the target only grazes keeps it.
TEST_P(LooksTest, ASlotWithATargetBehindMuchOfItsFaceStandsAside) {
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    const Node& icon = *findAll(GameCoreStatus::getWeaponIcon(arsenal().p2)).at(0);
    const Rect face = icon.parent()->worldBox();
    const struct {
        const char* where;
        Point off;
        bool dropped;
    } cases[] = {{"over the middle", {}, true},
                 {"beside, grazing it", {1.2f * face.size.width, 0}, false}};
    for (const auto& [where, off, dropped] : cases) {
        Role* target = addTarget(standingOver(face.center() + off));
        wait(0.2f);
        const Rect box = shownBox(*target);
        ASSERT_GT(box.size.width, face.size.width) << where;
        capture();
        EXPECT_EQ(icon.isVisible(), !dropped) << where;
        EXPECT_EQ(slotOf(icon).isAside(), dropped) << where;
        // Nor does its brace cross the target as a bar.
        const auto braces = std::ranges::count_if(findAll("slotbrace.png"), [&](const Node* brace) {
            return &slotOf(*brace) == &slotOf(icon) && brace->isVisible();
        });
        EXPECT_EQ(braces, dropped ? 0 : 1) << where;
        if (dropped) {
            // Nor is a ring left where its rim ran, to frame the target's face: nothing of the
            // slot draws over it.
            Node* slot = icon.parent();
            while (slot != &slotOf(icon)) slot = slot->parent();
            const Image with = capture();
            slot->setVisible(false);
            const Image without = capture();
            slot->setVisible(true);
            const Rect around{face.center() - Point{face.size.width, face.size.height} * 0.7f,
                              face.size * 1.4f};
            EXPECT_EQ(seenThrough(around, with, with, without, kTrace).drawn, 0) << where;
        }
        killAll();
        wait(3);
        capture();
        EXPECT_TRUE(icon.isVisible()) << where;
        EXPECT_FALSE(slotOf(icon).isAside()) << where;
    }
    // The slot in hand, a control at work, stays where it is, its icon and all: it fades as a
    // whole instead (see below).
    const Node& inHand = *findAll(GameCoreStatus::getWeaponIcon(hero().getCurrWeapon())).at(0);
    addTarget(standingOver(inHand.parent()->worldBox().center()));
    wait(0.2f);
    capture();
    EXPECT_TRUE(inHand.isVisible());
    EXPECT_FALSE(slotOf(inHand).isAside());
    killAll();
    wait(3);
}

// An empty socket goes with the slot that holds it while that stands aside, its arm and itself,
// rather than end or float in the open where nothing is drawn, and comes back with it.
TEST_P(LooksTest, AnEmptySocketGoesWhileTheSlotThatHoldsItStandsAside) {
    equip(weapon::kPelicanPost);
    // Clear of the gun, which is drawn over the slots of the row.
    startQuiet();
    aimAt({board->visibleRect().right() - 250, 200});
    wait(3);
    capture();
    const WeaponSlot& help =
        slotOf(*findAll(GameCoreStatus::getWeaponIcon(weapon::kPelicanPost)).at(0));
    ASSERT_FALSE(help.isAside());
    const std::size_t arms = findAll("socketbrace.png").size();
    const std::size_t sockets = findAll("weaponnobg.png").size();
    ASSERT_GT(arms, 0u);
    ASSERT_EQ(sockets, arms);
    addTarget(standingOver(boundsOf(help.faceRound()).center()));
    wait(0.2f);
    capture();
    ASSERT_TRUE(help.isAside());
    EXPECT_EQ(findAll("socketbrace.png").size(), arms - 1);
    EXPECT_EQ(findAll("weaponnobg.png").size(), sockets - 1);
    killAll();
    wait(3);
    capture();
    EXPECT_FALSE(help.isAside());
    EXPECT_EQ(findAll("socketbrace.png").size(), arms);
    EXPECT_EQ(findAll("weaponnobg.png").size(), sockets);
}

// The controls at work give way evenly to a target behind some of them: the slot in hand over its
// whole round face, its icon with it, and the fire button over all its gold round the burst. They
// are never cut into holes, notches, bands or slivers along the target's outline, and the slot is
// never bare of what it holds.
TEST_P(LooksTest, TheControlsAtWorkFadeEvenlyOverATargetBehindThem) {
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    Node& icon = *findAll(GameCoreStatus::getWeaponIcon(hero().getCurrWeapon())).at(0);
    const Node& fire = *findAll("firebutton.png").at(0);
    const struct {
        const char* name;
        const Node* round;
        // Clear of the soft band inside the rim, where it fades in from the rim left whole.
        std::vector<Point> points;
        double spread;
    } cases[] = {
        {"slot in hand", &slotOf(icon).button(), faceOf(slotOf(icon).button(), 0.33f), 0.1},
        {"fire button's gold", &fire, ringOf(fire, 0.41f, 0.425f), 0.2}};
    for (const auto& [name, round, points, spread] : cases) {
        for (const float off : {0.0f, 0.5f}) {
            SCOPED_TRACE(concat(name, " ", off));
            const Rect face = round->worldBox();
            Role* target =
                addTarget(standingOver(face.center() + Point{off * face.size.width, off * 20}));
            wait(0.2f);
            const Point at = target->position();
            const auto frame = [&](bool targetShown, bool panel) {
                target->setPosition(targetShown ? at : at - Point{0, 5000});
                board->panel().setVisible(panel);
                Image image = capture();
                target->setPosition(at);
                board->panel().setVisible(true);
                return image;
            };
            capture();
            EXPECT_TRUE(icon.isVisible());
            // How much of the piece is drawn over what lies behind it, at each point; the icon,
            // drawn over the face, is left out.
            icon.setOpacity(0);
            const Image shown = frame(true, true), bare = frame(true, false),
                        whole = frame(false, true);
            icon.setOpacity(kOpaque);
            std::vector<double> drawn;
            for (const Point world : points) {
                const Point pixel = toView(world);
                const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
                if (const std::optional<double> share =
                        shareFrom(bare.at(x, y), whole.at(x, y), shown.at(x, y)))
                    drawn.push_back(*share);
            }
            ASSERT_GT(drawn.size(), 100u);
            std::ranges::sort(drawn);
            const double low = drawn[drawn.size() / 50], high = drawn[drawn.size() * 49 / 50];
            EXPECT_GT(low, 0.2);
            EXPECT_LT(high, 0.7);
            EXPECT_LT(high - low, spread) << low << " " << high;
            killAll();
            wait(3);
        }
    }
    // With nothing behind, the slot is whole.
    capture();
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(icon.opacity(), kOpaque);
}

// An empty socket reads as one of the rack's slots, empty, rather than as a speck in the water: it
// draws a solid round large enough to hold its anchor, less than an idle slot.
TEST_P(LooksTest, AnEmptySocketReadsAsASlotOfTheRack) {
    // Clear of the gun, which is drawn over the sockets of the row, and of the panel's fading in.
    startQuiet();
    aimAt({board->visibleRect().right() - 250, 200});
    wait(3);
    const std::vector<Node*> sockets = findAll("weaponnobg.png");
    ASSERT_FALSE(sockets.empty());
    for (Node* socket : sockets) {
        const Rect box = onScreen(*socket);
        const Image with = capture();
        socket->setVisible(false);
        const Image without = capture();
        socket->setVisible(true);
        long drawn = 0;
        for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
            for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
                const Pixel a = with.at(x, y), b = without.at(x, y);
                drawn += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        }
        // Across, in window pixels.
        const double across = 2 * std::sqrt(static_cast<double>(drawn) / std::numbers::pi);
        EXPECT_GT(across, 20) << socket->worldBox().center().x;
    }
}

// A slot that stands aside takes its count of stock with its icon, rather than leave the number
// floating over the target behind its ring; the count comes back with the icon.
TEST_P(LooksTest, ASlotThatStandsAsideTakesItsCountWithIt) {
    equip(weapon::kDepthKeg, 20);
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    const WeaponSlot* bombs = nullptr;
    for (const Node* icon : findAll(GameCoreStatus::getWeaponIcon(arsenal().p3))) {
        for (const Node* up = icon; up && !bombs; up = up->parent())
            bombs = dynamic_cast<const WeaponSlot*>(up);
    }
    ASSERT_TRUE(bombs);
    const WeaponSlot& slot = *bombs;
    const std::string count = concat("x", arsenal().getStock(arsenal().p3));
    const auto countShown = [&] {
        return std::ranges::any_of(findAll(count), [&slot](const Node* label) {
            while (label && label != &slot) label = label->parent();
            return label != nullptr;
        });
    };
    capture();
    ASSERT_TRUE(countShown());
    addTarget(standingOver(boundsOf(slot.faceRound()).center()));
    wait(0.2f);
    capture();
    ASSERT_TRUE(slot.isAside());
    EXPECT_FALSE(countShown());
    EXPECT_FALSE(slot.supplyBox());
    killAll();
    wait(3);
    capture();
    EXPECT_TRUE(countShown());
}

// A slot gives way where a target's pictures have ink, not wherever the outline round all its
// boxes reaches: over the air in those boxes, as under a boss's wake, it keeps its icon and the
// rest of its face whole, rather than show them cut by an edge that nothing on screen draws.
TEST_P(LooksTest, ASlotGivesWayOnlyWhereATargetsPicturesHaveInk) {
    ASSERT_TRUE(gunAimedLeftOfTheMiddle());
    const Node& icon = *findAll(GameCoreStatus::getWeaponIcon(arsenal().p2)).at(0);
    const WeaponSlot& slot = slotOf(icon);
    const panes::Pane face = slot.faceRound();
    const float area = panes::areaOf(face);
    Role* target = addTarget(standingOver(boundsOf(face).center()));
    wait(0.2f);
    // About the face, a place where the outline round the target's boxes covers most of the face
    // while its pictures' ink covers little of it.
    const Point middle = target->position();
    std::optional<Point> found;
    for (float dx = -150; dx <= 150 && !found; dx += 3) {
        for (float dy = -150; dy <= 150 && !found; dy += 3) {
            target->setPosition(middle + Point{dx, dy});
            const float boxes = panes::areaOf(panes::common(shownOutline(*target), face));
            if (boxes >= 0.6f * area &&
                seeThrough::shareCovered(face, seeThrough::inkOf(*target)) < 0.2f)
                found = target->position();
        }
    }
    ASSERT_TRUE(found);
    target->setPosition(*found);
    const Image with = capture();
    EXPECT_TRUE(icon.isVisible());
    EXPECT_FALSE(slot.isAside());
    // Where no ink of the target lies, the face shows as it does without the target.
    const std::vector<panes::Pane> ink = seeThrough::inkOf(*target);
    target->setPosition(*found - Point{0, 5000});
    const Image without = capture();
    int clear = 0, changed = 0;
    for (const Point at : faceOf(slot.button(), 0.3f)) {
        const bool inInk = std::ranges::any_of(ink, [at](const panes::Pane& pane) {
            return panes::areaOf(panes::common(panes::round(at, 1, 4), pane)) > 0;
        });
        if (inInk) continue;
        ++clear;
        const Point pixel = toView(at);
        const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
        changed += with.at(x, y) != without.at(x, y);
    }
    ASSERT_GT(clear, 30);
    EXPECT_LT(changed, clear / 20) << clear;
}

TEST_P(LooksTest, TheRackHoldsTheFireButtonAndEverySlot) {
    startQuiet();
    wait(1);
    const std::vector<Node*> racks = findAll("slotrack.png");
    ASSERT_EQ(racks.size(), 1u);
    const Rect rack = onScreen(*racks.front());
    EXPECT_TRUE(fitsTheWindow(rack));
    int held = 0;
    for (const char* part : {"weaponhasbg.png", "weaponnobg.png", "firebutton.png"}) {
        for (const Node* node : findAll(part)) {
            const Rect box = onScreen(*node);
            EXPECT_TRUE(std::ranges::all_of(box.corners(), [&rack](Point at) {
                return rack.contains(at);
            })) << part;
            ++held;
        }
    }
    EXPECT_EQ(held, 6);
}

TEST_P(LooksTest, EveryTipOfTheBosunFitsTheWindow) {
    std::vector<int> tips;
    for (const auto& [first, last] :
         {std::pair{101, 121}, {130, 134}, {140, 144}, {150, 155}, {160, 164}}) {
        for (int id = first; id <= last; ++id) tips.push_back(id);
    }
    makeQuietGate();
    gate.waves[0].tips = tips;
    start();
    for (const int tip : tips) {
        ASSERT_TRUE(waitFor(langString(tip), 8)) << tip;
        // It has dropped into place.
        wait(1.1f);
        const std::vector<Node*> lines = findAll(langString(tip));
        ASSERT_FALSE(lines.empty()) << tip;
        EXPECT_TRUE(fitsTheWindow(onScreen(*lines.front()))) << tip;
        for (int tap = 0; tap < 3; ++tap) this->tap({600, 300});
    }
}

TEST_P(LooksTest, TheControlsComeBackOnlyWhenTheBosunHasGone) {
    ASSERT_NO_FATAL_FAILURE(skipTheBosunsFirstLine());
    ASSERT_TRUE(waitUntil([this] { return !hero().isInTalking(); }, 1));
    // The controls take touches at once.
    EXPECT_TRUE(board->panel().isVisible());

    const Rect window{{0, 0}, GetParam().view};
    int overlaps = 0;
    for (int step = 0; step < 60; ++step) {
        for (const Node* bosun : findAll("fat_body")) {
            const Rect shown = onScreen(*bosun);
            if (bosun->opacity() == 0 || !shown.intersects(window)) continue;
            for (const char* control : {"firebutton.png", "weaponhasbg.png", "weaponnobg.png"}) {
                for (const Node* node : findAll(control)) {
                    if (!onScreen(*node).intersects(shown)) continue;
                    ++overlaps;
                    EXPECT_EQ(node->opacity(), 0) << control << " at step " << step;
                }
            }
        }
        wait(1.0f / 60);
    }
    // He did stand over them as he left.
    EXPECT_GT(overlaps, 0);
    EXPECT_EQ(findAll("firebutton.png").front()->opacity(), kOpaque);
}

// In the bubble, the bosun's words are plain letters, white for the game to tint: an outline of
// ink would fill the letters' counters at the size a narrow window gives them. The goal's count
// keeps its ink, for it may have to read on the sea where its tag gives way.
TEST_P(LooksTest, TheBosunSpeaksInPlainLettersAndTheGoalsCountInInkedOnes) {
    const auto inkedPixels = [](const std::string& page) {
        const Image image = Image::read(fullPath(page));
        EXPECT_FALSE(image.pixels.empty()) << page;
        // Colours are premultiplied: white at any alpha has each channel equal to it.
        return std::ranges::count_if(image.pixels, [](Pixel pixel) {
            return pixel.a > kOpaque / 4 && pixel.r < pixel.a / 2;
        });
    };
    EXPECT_EQ(inkedPixels("fonts/uifat.png"), 0);
    EXPECT_GT(inkedPixels("fonts/uitag.png"), 0);
}

// The gun goes down out of the picture while the bosun talks, so that the hint to skip him, where
// the gun would stand, lies on the sea; it comes back when he has done.
TEST_P(LooksTest, TheGunStandsAsideWhileTheBosunTalks) {
    makeQuietGate();
    gate.waves[0].tips = {101};
    start();
    const std::string gun = GameCoreStatus::getWeaponAnim(hero().getCurrWeapon());
    const Node& map = board->mapNode();
    // How high the gun in hand reaches in the map; below the bottom edge when nothing shows.
    const auto gunTop = [&] {
        float top = -1;
        for (const Node* hand : findAll(gun)) {
            for (const Point corner : dynamic_cast<const Sprite&>(*hand).inkOutline())
                top = std::max(top, map.toLocal(corner).y);
        }
        return top;
    };
    ASSERT_GT(gunTop(), 0);
    ASSERT_TRUE(waitUntil([this] { return hero().isInTalking(); }, 5));
    wait(1);
    EXPECT_LT(gunTop(), 0);
    for (int tap = 0; tap < 3; ++tap) this->tap({600, 300});
    ASSERT_TRUE(waitUntil([this] { return !hero().isInTalking(); }, 2));
    wait(1);
    EXPECT_GT(gunTop(), 0);
}

// The hint that tells how to skip the talk comes up between the gun and the bosun, and reads
// whole beside him in a narrow window too.
TEST_P(LooksTest, TheTalksSkipHintKeepsClearOfTheBosun) {
    makeQuietGate();
    gate.waves[0].tips = {101};
    start();
    ASSERT_TRUE(waitUntil([this] { return hero().isInTalking(); }, 5));
    // He has stepped in; the hint has not yet begun to leave.
    wait(0.5f);
    const std::vector<Node*> hints = findAll(themeImage("clickcon"));
    ASSERT_EQ(hints.size(), 1u);
    const Rect hint = onScreen(*hints.front());
    EXPECT_TRUE(fitsTheWindow(hint));
    const std::vector<Node*> bosun = findAll("fat_body");
    ASSERT_EQ(bosun.size(), 1u);
    EXPECT_FALSE(hint.intersects(figureOnScreen(*bosun.front())));
}

TEST_P(LooksTest, APraiseForAKillMakesWayForTheNext) {
    startQuiet();
    wait(1);
    const bool chinese = GetParam().language == Language::Chinese;
    const std::string head = chinese ? "effect_head.png" : "effect_head_en.png";
    hero().addBlowHeadEffect({400, 300});
    wait(0.5f);
    hero().addMultiKillEffect(2, {420, 320});
    // The second has come down, where the first would still stand.
    wait(0.3f);
    EXPECT_TRUE(findAll(head).empty());
    wait(2);
    // And leaves as ever.
    hero().addBlowHeadEffect({400, 300});
    wait(0.8f);
    EXPECT_EQ(findAll(head).size(), 1u);
    wait(0.8f);
    EXPECT_TRUE(findAll(head).empty());
}

// A praise rises away over whatever the fight has there, the turtle, a blast, the fog: its words
// and their shade keep their ink through most of their going and go quickly at its end, rather than
// cross the busy spot as a ghost that reads as lying behind it. They go in their time as ever.
TEST_P(LooksTest, APraiseKeepsItsInkAsItRisesAway) {
    constexpr int kInked = kOpaque * 3 / 4;
    startQuiet();
    wait(1);
    const std::string head = localizedPicture("effect_head");
    // Down in 0.3 s, held 0.5 s, and then halfway through its going.
    hero().addBlowHeadEffect({400, 300});
    wait(1.05f);
    const std::vector<Node*> words = findAll(head);
    ASSERT_EQ(words.size(), 1u);
    const std::vector<Node*> shade = findAll("wordshade.png");
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_GE(words.front()->opacity(), kInked);
    EXPECT_GE(shade.front()->opacity(), kInked);
    // Three quarters through, pale fill and grey ink on the pale fog would read as under it.
    wait(0.125f);
    EXPECT_GE(words.front()->opacity(), kOpaque * 4 / 5);
    wait(0.175f);
    EXPECT_TRUE(findAll(head).empty());
}

// The goal of a gate that guards the diamond boat settles on the boat, which shows whole between
// the goal's halves; every goal's words are solid, and the crosshair does not print into them.
TEST_P(LooksTest, TheDiamondBoatShowsWholeBetweenTheHalvesOfItsGoal) {
    for (const auto& [type, stem] : {std::pair{GameType::DefendDiamondBoat, "ready5"},
                                     std::pair{GameType::DefendTreasure, "ready2"}}) {
        startQuiet(type);
        const std::string banner = localizedPicture(stem);
        ASSERT_TRUE(waitFor(banner, 5)) << banner;
        // Settled, and not yet leaving.
        wait(0.4f);
        const std::vector<Node*> shown = findAll(banner);
        ASSERT_EQ(shown.size(), 1u) << banner;
        Node& goal = *shown.front();
        EXPECT_EQ(goal.opacity(), kOpaque) << banner;
        // Under the crosshair, which keeps all four arms over the words and their cloth.
        EXPECT_GT(drawnAt("beadline.png"), drawnAt(banner)) << banner;
        const std::optional<Rect> boatBox = board->harbor().diamondBoatBox();
        if (type == GameType::DefendDiamondBoat) {
            ASSERT_TRUE(boatBox);
            const std::vector<Node*> boats = findAll("diaboat.png");
            ASSERT_EQ(boats.size(), 1u);
            const SeenThrough boatUnderGoal = seenWith(*boatBox, *boats.front(), goal);
            ASSERT_GT(boatUnderGoal.drawn, 500);
            EXPECT_LT(boatUnderGoal.changed, boatUnderGoal.drawn / 10);
        }
        board->failGame();
        wait(5);
    }
}

// A goal settles across the lanes in the middle, for a second: its cloth stays solid over an enemy
// it comes down on, which would show through it as a ghost behind the words. The diamond boat's
// goal is in two halves, the others scrolls.
TEST_P(LooksTest, AGoalsClothStaysSolidOverAnEnemyUnderIt) {
    for (const GameType type : {GameType::DefendDiamondBoat, GameType::RobGold}) {
        startQuiet(type);
        const GameTypeRow& row = gameTypes::rowOf(type);
        const std::string words = localizedPicture(row.goalBanner);
        ASSERT_TRUE(waitFor(words, 5)) << words;
        // Settled, and not yet leaving.
        wait(0.4f);
        const std::vector<Node*> cloths = findAll(row.goalCloth);
        ASSERT_EQ(cloths.size(), 1u) << words;
        // Under the left end of the cloth.
        Node& cloth = *cloths.front();
        const Rect clothBox = cloth.worldBox();
        Role* target = addTarget(standingOver(clothBox.origin + clothBox.size.at(0.1f, 0.5f)));
        wait(0.1f);
        ASSERT_EQ(findAll(words).size(), 1u) << words;
        EXPECT_EQ(findAll(words).front()->opacity(), kOpaque) << words;
        EXPECT_EQ(cloth.opacity(), kOpaque) << words;
        const std::optional<Rect> common = getIntersectRect(clothBox, shownBox(*target));
        ASSERT_TRUE(common) << words;
        const SeenThrough enemyUnderCloth = seenWith(*common, cloth, *target);
        ASSERT_GT(enemyUnderCloth.drawn, 300) << words;
        // But for the cloth's soft rim, where the enemy reaches past it.
        EXPECT_LT(enemyUnderCloth.changed, enemyUnderCloth.drawn / 20)
            << words << " " << enemyUnderCloth.changed << "/" << enemyUnderCloth.drawn;
        board->failGame();
        wait(5);
    }
}

// The bosun's words fade in over a second, and their bubble stands solid under them well before
// that, rather than let what lies behind show through it as they come.
TEST_P(LooksTest, TheBosunsBubbleIsSolidWhileHisWordsFadeIn) {
    makeQuietGate();
    gate.waves[0].tips = {101};
    start();
    ASSERT_TRUE(waitFor("talkbubble_tail.png", 5));
    wait(0.4f);
    const std::vector<Node*> words = findAll(langString(101));
    ASSERT_EQ(words.size(), 1u);
    EXPECT_LT(words.front()->opacity(), kOpaque * 3 / 4);
    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    int pieces = 0;
    for (const Node* node : order) {
        if (!node->appearance().picture.starts_with("talkbubble")) continue;
        ++pieces;
        EXPECT_EQ(node->opacity(), kOpaque) << node->appearance().picture;
    }
    EXPECT_GT(pieces, 4);
}

TEST_P(LooksTest, TheBosunsLastLineHasGoneWhenTheReadyBannerComesUp) {
    ASSERT_NO_FATAL_FAILURE(skipTheBosunsFirstLine());
    ASSERT_TRUE(waitFor(localizedPicture("ready1"), 1));
    EXPECT_TRUE(findAll(langString(101)).empty());
    EXPECT_TRUE(findAll("talkbubble_tail.png").empty());
}

TEST_P(LooksTest, ATauntKeepsClearOfTheHudAndOfTheTalkScenesBars) {
    makeQuietGate();
    gate.waves[0].tips = {101};
    start();
    // High on the water, at the left, the middle, under the stage bar, and at the window's right
    // edge. A role taunts as it is made, before it is put where it enters.
    std::vector<Role*> speakers;
    const float edge = board->visibleRect().right() + 20;
    for (const Point at : {Point{300, 390}, Point{520, 330}, Point{760, 400}, Point{edge, 250}}) {
        Role* speaker = speakers.emplace_back(addTarget(at));
        // It goes back up at the next step.
        speaker->setPosition({at.x, 60});
        speaker->showVorgleWord(1, 3);
    }
    ASSERT_TRUE(waitUntil([this] { return hero().isInTalking(); }, 5));
    wait(0.4f);

    const auto inView = [this](const Rect& inMap) {
        return boundsOf(inMap.corners(),
                        [this](Point at) { return toView(board->mapNode().toWorld(at)); });
    };
    std::vector<Rect> covered;
    for (const Rect& bar : hero().talkBarBoxes()) covered.push_back(inView(bar));
    ASSERT_EQ(covered.size(), 2u);
    for (const Rect& part : board->panel().hud().partBoxes()) {
        covered.push_back(boundsOf(part.corners(), [](Point world) { return toView(world); }));
    }
    const std::vector<Node*> bubbles = findAll("wordbg.png");
    ASSERT_EQ(bubbles.size(), speakers.size());
    for (const Node* bubble : bubbles) {
        const Rect shown = onScreen(*bubble);
        EXPECT_TRUE(fitsTheWindow(shown));
        for (const Rect& part : covered) EXPECT_FALSE(part.intersects(shown));
        // Moved down or in from the edge, it still points its tail at the one who speaks.
        EXPECT_TRUE(tailFacesItsSpeaker(*bubble)) << shown.origin.x << "," << shown.origin.y;
    }
}

TEST_P(LooksTest, ATauntKeepsClearOfTheComboPlate) {
    startQuiet();
    for (int hit = 0; hit < 3; ++hit) hero().addCombo(kOpenWater);
    const std::vector<Node*> plates = findAll("combobg.png");
    ASSERT_EQ(plates.size(), 1u);
    // Just under it, where the taunt over its head would go behind it.
    const Node& map = board->mapNode();
    const Rect onMap = boundsOf(plates.front()->worldBox().corners(),
                                [&map](Point world) { return map.toLocal(world); });
    const Point under{onMap.center().x, onMap.center().y - onMap.size.height / 2 - 40};
    Role* speaker = addTarget(under);
    speaker->showVorgleWord(1, 3);
    wait(1.5f);
    ASSERT_TRUE(shows("combobg.png"));
    const std::vector<Node*> bubbles = findAll("wordbg.png");
    ASSERT_EQ(bubbles.size(), 1u);
    // Wherever the plate has gone meanwhile.
    EXPECT_FALSE(onScreen(*plates.front()).intersects(onScreen(*bubbles.front())));
}

TEST_P(LooksTest, ATauntMovedOutOfTheWayComesBackOverItsSpeaker) {
    startQuiet();
    // Under the HUD at the top left, half past the window's edge.
    const Rect view = board->visibleRect();
    Role* speaker = addTarget({view.left() + 20, view.top() - 80});
    speaker->showVorgleWord(1, 3);
    wait(1.5f);
    speaker->unschedule("stay");
    speaker->schedule("stay", {}, [speaker] { speaker->setPosition(kOpenWater); });
    step();
    const std::vector<Node*> bubbles = findAll("wordbg.png");
    ASSERT_EQ(bubbles.size(), 1u);
    const Node& bubble = *bubbles.front();
    EXPECT_TRUE(tailFacesItsSpeaker(bubble));
    // Its tail's tip rests on the figure's top edge again.
    const Rect figure = figureBox(bubble);
    const Point tip = bubble.toWorld({});
    EXPECT_GT(tip.x, figure.left());
    EXPECT_LT(tip.x, figure.right());
    EXPECT_NEAR(tip.y, figure.top(), 0.25f * figure.size.height);
}

TEST_P(LooksTest, ATauntReadsTheRightWayRoundOnARoleThatHasTurned) {
    startQuiet();
    Role* speaker = addTarget(kOpenWater);
    speaker->showVorgleWord(1, 3);
    speaker->setMirrored(true);
    wait(1.5f);
    const std::vector<Node*> bubbles = findAll("wordbg.png");
    ASSERT_EQ(bubbles.size(), 1u);
    ASSERT_EQ(bubbles.front()->children().size(), 1u);
    const Node& words = *bubbles.front()->children().front();
    EXPECT_GT(words.toWorld({10, 0}).x, words.toWorld({0, 0}).x);
}

// One that passes in front of a taunt, nearer on the water, leaves its words whole, and its frame
// solid rather than a film through which the passer shows as a ghost.
TEST_P(LooksTest, ATauntsWordsReadOverWhatPassesInFront) {
    playerSettings().setWeather(true);
    for (const bool storm : {false, true}) {
        SCOPED_TRACE(storm ? "in a storm" : "by day");
        Role* speaker = nullptr;
        Node* shown = nullptr;
        // In a storm the raiders are drawn again over its black, and the words with them.
        ASSERT_NO_FATAL_FAILURE(showATaunt(speaker, shown, storm));
        expectTauntWordsOverAPasser(*speaker, *shown, NpcKind::Swabby, !storm);
    }
}

// A boss that flies is drawn over all that is on the water, and a taunt's words over it.
TEST_P(LooksTest, ATauntsWordsReadOverABossFlyingInFront) {
    Role* speaker = nullptr;
    Node* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(showATaunt(speaker, shown));
    expectTauntWordsOverAPasser(*speaker, *shown, NpcKind::SkyGulper, true);
}

void LooksTest::expectTauntWordsOverAPasser(Role& speakerRole, Node& shown, NpcKind kind,
                                            bool byDay) {
    Role* speaker = &speakerRole;
    Node& bubble = shown;
    Node& words = *bubble.children().front();
    // Its middle on the words, drawn after the speaker whatever its depth.
    const Node& map = board->mapNode();
    Role* passer = addTarget(kOpenWater + Point{0, -150}, kind);
    step();
    const Point middle = map.toLocal(shownBox(*passer).center()) - passer->position();
    const Point at = map.toLocal(words.worldBox().center()) - middle;
    const bool onTheWater = passer->parent() == speaker->parent();
    passer->unschedule("stay");
    passer->schedule("stay", {}, [passer, speaker, at, onTheWater] {
        passer->setPosition(at);
        if (onTheWater) passer->setZOrder(speaker->zOrder() + 1);
    });
    step();
    ASSERT_TRUE(shownBox(*passer).intersects(words.worldBox()));

    const SeenThrough wordsUnderPasser =
        seenWith(words.worldBox(), words, *passer, byDay ? 400 : 150);
    ASSERT_GT(wordsUnderPasser.drawn, 100);
    // Under the black the scene still shows a little beside what is drawn again over it, the
    // passer on the words too.
    EXPECT_LT(wordsUnderPasser.changed, wordsUnderPasser.drawn / (byDay ? 20 : 12))
        << wordsUnderPasser.changed << "/" << wordsUnderPasser.drawn;
    if (!byDay) return;
    const std::optional<Rect> common = getIntersectRect(bubble.worldBox(), shownBox(*passer));
    ASSERT_TRUE(common);
    const SeenThrough passerOverFrame = seenWith(*common, bubble, *passer);
    ASSERT_GT(passerOverFrame.drawn, 300);
    // All but the soft rim of its inked edge, which takes something of whatever lies under it.
    EXPECT_LT(passerOverFrame.changed, passerOverFrame.drawn / 5)
        << passerOverFrame.changed << "/" << passerOverFrame.drawn;
}

// What flies or rows behind a taunt, across the left end of its words, an enemy or the crow, is
// hidden by its frame, rather than read as a ghost or a smudge in the bubble. The words stay whole
// over either.
TEST_P(LooksTest, NothingBehindATauntShowsThroughItsFrame) {
    for (const bool crow : {true, false}) {
        Role* speaker = nullptr;
        Node* shown = nullptr;
        ASSERT_NO_FATAL_FAILURE(showATaunt(speaker, shown));
        Node& bubble = *shown;
        Node& words = *bubble.children().front();
        const Rect wordsBox = words.worldBox();
        const Point across{wordsBox.left(), wordsBox.center().y};
        Node* behind = nullptr;
        if (crow) {
            const std::vector<Node*> crows = findAll("crow_fly");
            ASSERT_EQ(crows.size(), 1u);
            behind = crows.front();
            behind->stopAllActions();
            behind->setPosition(behind->position() +
                                behind->parent()->toLocal(across - shownBox(*behind).center()) -
                                behind->parent()->toLocal({}));
        } else {
            Role* rower = addTarget(kOpenWater + Point{0, 150});
            step();
            const Node& map = board->mapNode();
            const Point middle = map.toLocal(shownBox(*rower).center()) - rower->position();
            const Point at = map.toLocal(across) - middle;
            rower->unschedule("stay");
            rower->schedule("stay", {}, [rower, speaker, at] {
                rower->setPosition(at);
                rower->setZOrder(speaker->zOrder() - 1);
            });
            behind = rower;
        }
        step();
        ASSERT_LT(behind->zOrder(), speaker->zOrder()) << crow;

        const std::optional<Rect> common = getIntersectRect(bubble.worldBox(), shownBox(*behind));
        ASSERT_TRUE(common) << crow;
        for (Node* line : bubble.children()) line->setVisible(false);
        const SeenThrough underFrame = seenWith(*common, bubble, *behind);
        for (Node* line : bubble.children()) line->setVisible(true);
        ASSERT_GT(underFrame.drawn, 300) << crow;
        EXPECT_LT(underFrame.changed, underFrame.drawn / 50)
            << crow << " " << underFrame.changed << "/" << underFrame.drawn;
        const SeenThrough wordsOver = strokesSeenWith(words, *behind);
        ASSERT_GT(wordsOver.drawn, 100) << crow;
        EXPECT_LT(wordsOver.changed, wordsOver.drawn / 20)
            << crow << " " << wordsOver.changed << "/" << wordsOver.drawn;
        board->failGame();
        wait(5);
    }
}

TEST_P(LooksTest, TheCrowFliesClearOfTheHud) {
    startQuiet();
    // Until it climbs away at the end of its flight.
    for (int second = 0; second < 5; ++second) {
        const std::vector<Node*> crows = findAll("crow_fly");
        ASSERT_EQ(crows.size(), 1u) << second;
        const Rect crow = onScreen(*crows.front());
        for (const Rect& part : board->panel().hud().partBoxes()) {
            const Rect hud = boundsOf(part.corners(), [](Point world) { return toView(world); });
            EXPECT_FALSE(hud.intersects(crow)) << second;
        }
        wait(1);
    }
}

TEST_P(LooksTest, AGodsCallShowsHighInTheViewClearOfTheHud) {
    struct Call {
        GodKind god;
        const char* words;
    };
    // A target low at the left, beside the weapon slots and under the gun hand, draws the fire and
    // the frost there; the whirlwind and the ring pick their own places.
    for (const Call call : {Call{GodKind::Fire, "firetxt"}, Call{GodKind::Frost, "frosttxt"},
                            Call{GodKind::Tree, "treetxt"}, Call{GodKind::Evil, "eviltxt"}}) {
        startQuiet();
        // After the ready banners, which come up in the middle of the view and send away the words
        // they settle on.
        wait(3);
        addTarget({board->visibleRect().left() + 120, 60});
        hero().strikeAsGod(call.god, {board->visibleRect().left() + 150, kHorizon});
        // Settled, then risen as it fades.
        for (const float seconds : {0.4f, 1.2f}) {
            wait(seconds);
            const std::vector<Node*> words = findAll(localizedPicture(call.words));
            ASSERT_EQ(words.size(), 1u) << call.words;
            const Rect shown = onScreen(*words.front());
            EXPECT_TRUE(fitsTheWindow(shown)) << call.words;
            // In the upper half of the window.
            EXPECT_LT(shown.top(), GetParam().view.height / 2) << call.words;
            for (const Rect& part : board->panel().hud().partBoxes()) {
                const Rect hud =
                    boundsOf(part.corners(), [](Point world) { return toView(world); });
                EXPECT_FALSE(hud.intersects(shown)) << call.words;
            }
            for (const char* slot : {"weaponhasbg.png", "weaponnobg.png", "firebutton.png"}) {
                for (const Node* node : findAll(slot))
                    EXPECT_FALSE(onScreen(*node).intersects(shown)) << call.words << " " << slot;
            }
        }
        board->failGame();
        wait(3);
    }
}

TEST_P(LooksTest, TwoGodsCallsThatComeTogetherNeverPrintOverEachOther) {
    startQuiet();
    addTarget(kOpenWater);
    addTarget(kOpenWater + Point{200, 50});
    const Point from{board->visibleRect().left() + 150, kHorizon};
    hero().strikeAsGod(GodKind::Frost, from);
    wait(0.2f);
    hero().strikeAsGod(GodKind::Fire, from);
    // Both attacks have struck at once: the fire is on its way with the frost's call still
    // settling.
    EXPECT_TRUE(shows("weaponicon33big.png"));
    // Fainter than this, words are a shimmer that another call reads through.
    constexpr int kFaint = kOpaque / 8;
    bool fireSeen = false;
    for (float waited = 0; waited < 4; waited += 0.05f) {
        wait(0.05f);
        std::vector<Rect> shown;
        for (const char* name : {"frosttxt", "firetxt"}) {
            for (const Node* words : findAll(localizedPicture(name))) {
                if (words->opacity() < kFaint) continue;
                shown.push_back(onScreen(*words));
                fireSeen = fireSeen || std::string_view(name) == "firetxt";
            }
        }
        if (shown.size() == 2) {
            EXPECT_FALSE(shown[0].intersects(shown[1])) << waited;
        }
    }
    EXPECT_TRUE(fireSeen);
}

// The light god's words rising from below and another god's call never read at once, whichever
// comes first: the later waits for its turn, and what is left of the light god's words goes as a
// call lands.
TEST_P(LooksTest, TheLightGodsWordsAndAnotherGodsCallNeverReadAtOnce) {
    for (const std::array<GodKind, 2> gods :
         {std::array{GodKind::Light, GodKind::Frost}, std::array{GodKind::Frost, GodKind::Light}}) {
        startQuiet();
        addTarget(kOpenWater);
        addTarget(kOpenWater + Point{200, 50});
        const Point from{board->visibleRect().left() + 150, kHorizon};
        hero().strikeAsGod(gods[0], from);
        wait(1);
        hero().strikeAsGod(gods[1], from);
        // Fainter than this, the words no longer read as a second name.
        constexpr int kFaint = kOpaque / 4;
        const auto reads = [this](const char* name) {
            return std::ranges::any_of(findAll(localizedPicture(name)), [](const Node* words) {
                return words->opacity() >= kFaint;
            });
        };
        bool bothSeen[2] = {false, false};
        for (float waited = 0; waited < 5; waited += 0.05f) {
            wait(0.05f);
            const bool light = reads("electrictxt"), frost = reads("frosttxt");
            bothSeen[0] = bothSeen[0] || light;
            bothSeen[1] = bothSeen[1] || frost;
            EXPECT_FALSE(light && frost) << static_cast<int>(gods[0]) << " first, " << waited;
        }
        EXPECT_TRUE(bothSeen[0] && bothSeen[1]) << static_cast<int>(gods[0]) << " first";
        board->failGame();
        wait(5);
    }
}

TEST_P(LooksTest, AGodsCallIsDrawnOverTheCrosshairAndATaunt) {
    startQuiet();
    addTarget(kOpenWater)->showVorgleWord(3, 3);
    hero().strikeAsGod(GodKind::Fire, {board->visibleRect().left() + 150, kHorizon});
    wait(0.4f);
    std::vector<const Node*> order;
    drawingOrder(scene(), order);
    const auto lastOf = [&order](const std::string& picture) {
        const auto found = std::ranges::find_if(
            order.rbegin(), order.rend(),
            [&](const Node* node) { return node->appearance().picture == picture; });
        return found == order.rend() ? -1 : static_cast<int>(order.rend() - found - 1);
    };
    const int words = lastOf(localizedPicture("firetxt"));
    ASSERT_GE(words, 0);
    // Its band too, which the crosshair may be seen through.
    const int band = lastOf("effectbg.png");
    ASSERT_GE(band, 0);
    const int crosshair = lastOf("beadline.png");
    ASSERT_GE(crosshair, 0);
    EXPECT_LT(crosshair, band);
    EXPECT_LT(band, words);
    const int taunt = lastOf(localizedPicture("npcword3"));
    ASSERT_GE(taunt, 0);
    EXPECT_LT(taunt, band);
}

// A call comes down over whatever the fight has there, a crowd or a bright sea: its words lie on
// a light patch of parchment that reaches past them, and that goes when they do. A dark patch
// over the bright sea looked like smoke.
TEST_P(LooksTest, AGodsCallLiesOnALightPatchThatGoesWithIt) {
    startQuiet();
    addTarget(kOpenWater);
    hero().strikeAsGod(GodKind::Fire, {board->visibleRect().left() + 150, kHorizon});
    wait(0.5f);
    const std::vector<Node*> words = findAll(localizedPicture("firetxt"));
    ASSERT_EQ(words.size(), 1u);
    const std::vector<Node*> shades = findAll("wordshade.png");
    ASSERT_EQ(shades.size(), 1u);
    Node& shade = *shades.front();
    // Under the words, in the glass that lets it give way to enemies, which goes with them.
    const Node* holder = &shade;
    while (holder->parent() && holder->parent() != words.front()) holder = holder->parent();
    EXPECT_EQ(holder->parent(), words.front());
    EXPECT_LT(holder->zOrder(), 0);
    EXPECT_GT(shade.opacity(), kOpaque / 2);
    for (const Point corner : words.front()->worldBox().corners())
        EXPECT_TRUE(shade.worldBox().contains(corner));

    // Lighter than the sea it lies on, where it shows round the words and between their letters.
    const Rect box = onScreen(*words.front());
    const auto [lit, sea, count] = lightnessWhereItShows(shade, box);
    ASSERT_GT(count, 1000);
    EXPECT_GT(lit, sea + 30);

    wait(2);
    EXPECT_FALSE(shows(localizedPicture("firetxt")));
    EXPECT_FALSE(shows("wordshade.png"));
}

// The galleon's way in passes behind the game type's sign at the top right: the sign is drawn over
// it whole, wood and name, as the HUD over a passing craft, rather than fade into a ghost of it.
TEST_P(LooksTest, TheGameTypesSignStaysSolidOverTheGalleonFlyingBehind) {
    equip(weapon::kSkyGalleon);
    startQuiet();
    const std::string sign = themeImage(gameTypes::rowOf(GameType::DefendTreasure).signs.type);
    ASSERT_TRUE(shows(sign));
    const Node* name = findAll(sign).front();
    Node& wood = *groundOf(*name);
    tapSlot(weapon::kSkyGalleon);
    ASSERT_TRUE(waitFor("weapon41_ship", 2));
    // Behind it for more than one look.
    bool wasBehind = false;
    bool passedBehind = false;
    while (shows("weapon41_ship")) {
        Node& ship = *findAll("weapon41_ship").front();
        const bool behind = seeThrough::coversAny(shownBox(wood), {shownBox(ship)});
        if (behind && wasBehind) {
            EXPECT_EQ(wood.opacity(), kOpaque);
            EXPECT_EQ(name->opacity(), kOpaque);
            if (!passedBehind) {
                EXPECT_LT(drawnAt("weapon41_ship"), drawnAt(sign));
                ASSERT_NO_FATAL_FAILURE(expectSolidOver(wood, ship));
            }
            passedBehind = true;
        }
        wasBehind = behind;
        wait(seeThrough::kLookSeconds);
    }
    EXPECT_TRUE(passedBehind);
}

// The galleon's crew call out as it comes in at the right, where their card slides in too: the
// card is drawn over the galleon, on a solid plate, so that the hull does not show behind the
// words.
TEST_P(LooksTest, TheGalleonsCallOutIsDrawnOverTheGalleonOnASolidPlate) {
    if (GetParam().language == Language::Chinese) GTEST_SKIP() << "the crew speak instead";
    equip(weapon::kSkyGalleon);
    startQuiet();
    tapSlot(weapon::kSkyGalleon);
    // Slid in, and not yet leaving.
    wait(1.4f);
    const int galleon = drawnAt("weapon41_ship");
    ASSERT_GE(galleon, 0);
    const std::vector<Node*> cards = findAll("killinfo_bg.png");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_LT(galleon, drawnAt("killinfo_bg.png"));
    EXPECT_LT(galleon, drawnAt(localizedPicture("help2txt")));

    Node& card = *cards.front();
    EXPECT_EQ(card.opacity(), kOpaque);
    expectSolidOver(card, *findAll("weapon41_ship").front());
}

// The helpers' notice and a wave's banner settle in one band, and never read at once: whichever
// comes up hides the other.
TEST_P(LooksTest, TheHelpersNoticeAndAWavesBannerNeverReadAtOnce) {
    // Fainter than this, the words no longer read over the others.
    constexpr int kFaint = kOpaque / 4;
    equip(weapon::kSkyGalleon);
    for (const bool bannerFirst : {true, false}) {
        startQuiet();
        const std::string goal = localizedPicture("ready2");
        const std::string wave = localizedPicture("firstwave");
        if (bannerFirst) {
            ASSERT_TRUE(waitFor(goal, 5));
            wait(0.3f);
            tapSlot(weapon::kSkyGalleon);
        } else {
            wait(5);
            tapSlot(weapon::kSkyGalleon);
            wait(0.5f);
            hero().showFirstWaveInfo();
        }
        const auto reads = [this](const std::string& name) {
            return std::ranges::any_of(
                findAll(name), [](const Node* words) { return words->opacity() >= kFaint; });
        };
        // The goal showed before the notice came.
        bool noticeSeen = false, bannerSeen = bannerFirst;
        for (float waited = 0; waited < 3; waited += 0.05f) {
            const bool notice = reads(themeImage("helpwait"));
            const bool banner = reads(goal) || reads(wave);
            noticeSeen = noticeSeen || notice;
            bannerSeen = bannerSeen || banner;
            EXPECT_FALSE(notice && banner) << (bannerFirst ? "banner first, " : "") << waited;
            wait(0.05f);
        }
        EXPECT_TRUE(noticeSeen && bannerSeen) << bannerFirst;
        board->failGame();
        wait(5);
    }
}

// Nor do a praise and a wave's banner that settle on each other: whichever comes second has the
// middle of the view.
TEST_P(LooksTest, APraiseAndAWavesBannerThatSettleOnEachOtherNeverReadAtOnce) {
    constexpr int kFaint = kOpaque / 4;
    const std::string wave = localizedPicture("firstwave");
    const std::string praise = localizedPicture("effect_head");
    const auto reads = [this](const std::string& name) {
        return std::ranges::any_of(findAll(name),
                                   [](const Node* words) { return words->opacity() >= kFaint; });
    };
    // Where the banner's words settle.
    startQuiet();
    wait(5);
    hero().showFirstWaveInfo();
    wait(0.5f);
    ASSERT_EQ(findAll(wave).size(), 1u);
    const Point settled = board->mapNode().toLocal(findAll(wave).front()->worldBox().center());
    board->failGame();
    wait(5);
    for (const bool bannerFirst : {true, false}) {
        startQuiet();
        wait(5);
        if (bannerFirst) {
            hero().showFirstWaveInfo();
            wait(0.5f);
            hero().addBlowHeadEffect(settled);
        } else {
            hero().addBlowHeadEffect(settled);
            wait(0.35f);
            hero().showFirstWaveInfo();
        }
        // The first read before the second came.
        bool praiseSeen = !bannerFirst, bannerSeen = bannerFirst;
        for (float waited = 0; waited < 1.5f; waited += 0.05f) {
            const bool praiseReads = reads(praise), bannerReads = reads(wave);
            praiseSeen = praiseSeen || praiseReads;
            bannerSeen = bannerSeen || bannerReads;
            // Either may still be leaving as the other comes in.
            if (waited > 0.3f) {
                EXPECT_FALSE(praiseReads && bannerReads) << bannerFirst << waited;
            }
            wait(0.05f);
        }
        EXPECT_TRUE(praiseSeen && bannerSeen) << bannerFirst;
        board->failGame();
        wait(5);
    }
}

// The helpers' notice settles in the middle of the view, where a boss of the upper lanes stands:
// the dark pill under its words lets an enemy behind it show through, as a praise's cloth does,
// rather than lie over a face.
TEST_P(LooksTest, TheHelpersNoticesPillLetsAnEnemyBehindItShow) {
    const auto apart = [](Pixel a, Pixel b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    Node* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheHelpersNotice(shown));
    Node& notice = *shown;
    // The words, and the pill under them as a piece of its own, first.
    ASSERT_FALSE(notice.children().empty());
    Node& pill = *notice.children().front();
    const Rect band = shownBox(pill);
    // Under the pill's left end, clear of the gun on the right.
    Role* target = addTarget(kOpenWater);
    wait(0.1f);
    const Point wanted{band.left() + band.size.width / 4, band.center().y};
    const Point at = kOpenWater + board->mapNode().toLocal(wanted) -
                     board->mapNode().toLocal(shownBox(*target).center());
    target->unschedule("stay");
    target->schedule("stay", {}, [target, at] { target->setPosition(at); });
    wait(0.1f);
    const std::optional<Rect> common = getIntersectRect(shownBox(*target), band);
    ASSERT_TRUE(common);
    const auto drawn = [&](bool noticeShown, bool pillShown, bool targetShown) {
        notice.setVisible(noticeShown);
        pill.setVisible(pillShown);
        target->setVisible(targetShown);
        Image image = capture();
        notice.setVisible(true);
        pill.setVisible(true);
        target->setVisible(true);
        return image;
    };
    const Image both = drawn(true, true, true), targetAlone = drawn(false, false, true);
    const Image wordsAlone = drawn(true, false, false), neither = drawn(false, false, false);
    // Inside the pill's rim, beside the letters, where the target stands apart from the pill's own
    // dark: how much of the target's own colour each pixel keeps under the pill.
    const Pixel dark{0x2b, 0x1d, 0x3a, 0xff};
    const Rect inside =
        Rect::around(common->center(), {common->size.width, common->size.height - 8});
    const Rect box = boundsOf(inside.corners(), [](Point world) { return toView(world); });
    double kept = 0;
    int counted = 0;
    for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
            const Pixel own = targetAlone.at(x, y);
            const int contrast = apart(own, dark);
            if (contrast < 120 || apart(wordsAlone.at(x, y), neither.at(x, y)) > kTrace) continue;
            kept += 1 - static_cast<double>(apart(both.at(x, y), own)) / contrast;
            ++counted;
        }
    }
    ASSERT_GT(counted, 100);
    EXPECT_GT(kept / counted, 0.4) << counted;
}

// A boss under the helpers' words keeps its face and its life bar in sight through them, as it
// does through their pill; the words still draw over the rest of the view.
TEST_P(LooksTest, TheHelpersWordsLetABosssFaceAndBarShowThrough) {
    Node* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheHelpersNotice(shown));
    Node& notice = *shown;
    Role* boss = addTarget({board->visibleRect().center().x, 200}, NpcKind::Inkbeard, 100'000);
    // Its bar shows once it is hurt.
    boss->getHurt(10);
    wait(0.1f);
    // The words lie along their pill.
    ASSERT_FALSE(notice.children().empty());
    ASSERT_FALSE(notice.children().front()->children().empty());
    const Rect words = shownBox(*notice.children().front()->children().front());
    for (const bool face : {true, false}) {
        // Its face, or its bar, right under the middle of the words.
        const std::optional<Rect> bar = enemies().shown().all().front().lifeBar;
        ASSERT_TRUE(bar);
        const Rect figure = boss->shownFigure();
        const Point over =
            face ? Point{figure.center().x, figure.top() - figure.size.height / 5} : bar->center();
        const Point at = boss->position() + board->mapNode().toLocal(words.center()) -
                         board->mapNode().toLocal(over);
        boss->unschedule("stay");
        boss->schedule("stay", {}, [boss, at] { boss->setPosition(at); });
        wait(0.1f);
        const Rect under = Rect::around(words.center(), {words.size.width / 3, 12});
        // The words alone, without the pill, which gives way by itself.
        Node& pill = *notice.children().front();
        pill.setVisible(false);
        // The bar is a piece of the map of its own.
        ASSERT_TRUE(boss->shownLifeBar());
        Node& behind =
            face ? static_cast<Node&>(*boss) : const_cast<LifeBar&>(*boss->shownLifeBar());
        const SeenThrough strokes = seenWith(under, notice, behind);
        pill.setVisible(true);
        ASSERT_GT(strokes.drawn, 100) << face;
        EXPECT_GT(strokes.changed, strokes.drawn / 2)
            << face << " " << strokes.changed << "/" << strokes.drawn;
    }
}

// A blast's smoke shares the depth of the helpers' notice, and rises after the notice has come: the
// words still draw over it as they fade.
TEST_P(LooksTest, TheHelpersNoticeIsDrawnOverSmokeThatComesAfterIt) {
    Node* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheHelpersNotice(shown));
    Node& notice = *shown;
    Node& smoke = *put(*notice.parent(), Sprite::fromFrame("goldstar_1.png"), notice.position(),
                       notice.zOrder());
    wait(0.05f);
    EXPECT_LT(drawnAt("goldstar_1.png"), drawnAt(themeImage("helpwait")));
    smoke.removeFromParent();
}

// The helpers' notice lies low in the view, where the gun often is; the gun shows whole over it.
TEST_P(LooksTest, TheHelpersNoticeIsDrawnUnderTheGunInHand) {
    equip(weapon::kSkyGalleon);
    startQuiet();
    const std::string gun = GameCoreStatus::getWeaponAnim(hero().getCurrWeapon());
    tapSlot(weapon::kSkyGalleon);
    wait(0.5f);
    const int notice = drawnAt(themeImage("helpwait"));
    ASSERT_GE(notice, 0);
    ASSERT_GE(drawnAt(gun), 0);
    EXPECT_LT(notice, drawnAt(gun));
}

// The helpers' rest and readiness read clear of every gun and pistol, wherever it is aimed.
TEST_P(LooksTest, TheHelpersNoticesReadClearOfTheGunInHandWhereverItPoints) {
    const std::vector<WeaponId> held{
        weapon::kKrakenKing,  weapon::kSharkRocket,     weapon::kOldBarnacle,
        weapon::kBigTuba,     weapon::kBambooRattler,   weapon::kAnchorBow,
        weapon::kSwordfish,   weapon::kPineapplePopper, weapon::kThunderEel,
        weapon::kLavaDragon,  weapon::kTrustyFlint,     weapon::kTopBanana,
        weapon::kChatterbox,  weapon::kPufferPuff,      weapon::kHelmSix,
        weapon::kLobsterSnap, weapon::kSeaStallion};
    equip(weapon::kSkyGalleon);
    startQuiet();
    const Rect view = board->visibleRect();
    const auto wordsOf = [this](const char* key) -> std::optional<panes::Pane> {
        const std::vector<Node*> found = findAll(themeImage(key));
        if (found.size() != 1) return std::nullopt;
        return dynamic_cast<const Sprite&>(*found.front()).inkOutline();
    };
    tapSlot(weapon::kSkyGalleon);
    wait(0.5f);
    const std::optional<panes::Pane> resting = wordsOf("helpwait");
    ASSERT_TRUE(resting);
    ASSERT_TRUE(waitUntil([&] { return wordsOf("helpcanuse").has_value(); }, 31));
    const std::optional<panes::Pane> ready = wordsOf("helpcanuse");
    for (const panes::Pane* words : {&*resting, &*ready}) {
        EXPECT_TRUE(fitsTheWindow(boundsOf(*words, [](Point world) { return toView(world); })));
    }
    for (const WeaponId id : held) {
        equip(id);
        hero().changeCurrWeapon(GameCoreStatus::getWeaponPosType(id), id);
        wait(0.3f);
        const std::string gun = GameCoreStatus::getWeaponAnim(id);
        for (const float across : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            for (const float up : {0.05f, 0.5f, 0.95f}) {
                aimAt({view.left() + across * view.size.width, up * kMapSize.height});
                wait(0.3f);
                const std::vector<Node*> hand = findAll(gun);
                ASSERT_EQ(hand.size(), 1u) << id;
                const panes::Pane outline = dynamic_cast<const Sprite&>(*hand[0]).inkOutline();
                for (const panes::Pane* words : {&*resting, &*ready}) {
                    EXPECT_LT(panes::common(outline, *words).size(), 3u)
                        << id << " aimed at " << across << ", " << up;
                }
            }
        }
    }
}

// The target reads on a wooden tag, which keeps to the count's width as the count shrinks.
TEST_P(LooksTest, TheTargetSitsOnATagAsWideAsItsCount) {
    startQuiet(GameType::RobGold, 100'000);
    const auto tagAndWords = [this](const std::string& text) {
        const std::vector<Node*> words = findAll(text);
        EXPECT_EQ(words.size(), 1u) << text;
        const Node* tag = nullptr;
        for (const Node* sibling : words.at(0)->parent()->children()) {
            if (dynamic_cast<const PiecedBox*>(sibling)) tag = sibling;
        }
        EXPECT_NE(tag, nullptr) << text;
        return std::pair{shownBox(*tag), words.at(0)->worldBox()};
    };
    const bool chinese = GetParam().language == Language::Chinese;
    const auto [before, wordsBefore] = tagAndWords(chinese ? "抢劫100000金币" : "Rob 100000 Gold");
    records().addRoundGetGold(91'000);
    wait(1);
    const auto [after, wordsAfter] = tagAndWords(chinese ? "抢劫9000金币" : "Rob 9000 Gold");
    EXPECT_LT(after.size.width, before.size.width);
    for (const auto& [tag, words] :
         {std::pair{before, wordsBefore}, std::pair{after, wordsAfter}}) {
        EXPECT_LE(tag.left(), words.left());
        EXPECT_NEAR(tag.right() - words.right(), after.right() - wordsAfter.right(), 1);
        EXPECT_GT(tag.right(), words.right());
    }
}

// The target's plate, long as a sum to rob or short as a count, ends where the wood of the game
// type's sign above it does, as far off the edge.
TEST_P(LooksTest, TheTargetsTagEndsWhereTheGameTypesSignsWoodDoes) {
    const auto [type, typenum] = GetParam().language == Language::Chinese
                                     ? std::pair{GameType::HoldLine, 30}
                                     : std::pair{GameType::RobGold, 52'000};
    startQuiet(type, typenum);
    const TypeSigns signs = gameTypes::rowOf(type).signs;
    ASSERT_TRUE(shows(themeImage(signs.type)));
    const auto& sign =
        dynamic_cast<const Sprite&>(*findAll(themeImage(signs.type)).front()->parent());
    const Rect wood = boundsOf(sign.inkOutline(), [](Point world) { return world; });
    ASSERT_TRUE(shows(themeImage(signs.target)));
    const Node* tag = nullptr;
    for (const Node* part : findAll(themeImage(signs.target)).front()->children()) {
        if (dynamic_cast<const PiecedBox*>(part)) tag = part;
    }
    ASSERT_TRUE(tag);
    EXPECT_NEAR(shownBox(*tag).right(), wood.right(), 0.5f);
}

// The tag is see-through over a carrier, so where two of its pieces drew over each other it would
// show a darker seam: each piece's picture, as drawn, ends where the next begins.
TEST_P(LooksTest, TheTargetsTagPiecesDrawNoSeam) {
    startQuiet(GameType::RobGold, 52'000);
    ASSERT_TRUE(shows(themeImage("tarrowtip")));
    const Node* tag = nullptr;
    for (const Node* part : findAll(themeImage("tarrowtip")).front()->children()) {
        if (dynamic_cast<const PiecedBox*>(part)) tag = part;
    }
    ASSERT_TRUE(tag);
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Node* part : tag->children()) {
        const auto& piece = dynamic_cast<const Sprite&>(*part);
        const Rect place = piece.frame()->place;
        const Point scale{piece.scaleX(), piece.scaleY()};
        drawn.emplace_back(
            piece.frame()->name,
            Rect{piece.position() + Point{place.origin.x * scale.x, place.origin.y * scale.y},
                 {place.size.width * scale.x, place.size.height * scale.y}});
    }
    ASSERT_GE(drawn.size(), 4u);
    for (size_t one = 0; one < drawn.size(); ++one) {
        for (size_t other = one + 1; other < drawn.size(); ++other) {
            const std::optional<Rect> common =
                getIntersectRect(drawn[one].second, drawn[other].second);
            const float area = common ? common->size.width * common->size.height : 0;
            EXPECT_LT(area, 1e-3f) << drawn[one].first << " and " << drawn[other].first;
        }
    }
}

}  // namespace

TEST_P(LooksTest, TheLifeBarsOfACrowdDoNotPrintOverEachOther) {
    startQuiet();
    // Three rowers nearly on one spot, the nearest lowest, and one well apart.
    std::vector<Role*> crowd;
    for (const Point at : {Point{400, 200}, {410, 212}, {420, 224}, {700, 212}})
        crowd.push_back(addTarget(at, NpcKind::Swabby, 1000));
    for (Role* role : crowd) ASSERT_TRUE(shootTheHead(*role));
    const auto barOf = [this](const Role& role) -> const Node* {
        const Point own = role.lifeBarBox().value().center();
        const Node* nearest = nullptr;
        for (const Node* box : findAll("life_box.png")) {
            const Point at = box->parent()->position();
            if (std::abs(at.x - own.x) > 0.5f) continue;
            if (!nearest ||
                std::abs(at.y - own.y) < std::abs(nearest->parent()->position().y - own.y))
                nearest = box;
        }
        return nearest;
    };
    const auto expectApartWithTheNearestInPlace = [&](std::span<Role* const> roles) {
        std::vector<Rect> shown;
        for (const Role* role : roles) {
            const Node* bar = barOf(*role);
            ASSERT_TRUE(bar);
            shown.push_back(onScreen(*bar));
        }
        for (size_t one = 0; one < shown.size(); ++one) {
            for (size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(shown[one].intersects(shown[other])) << one << " " << other;
        }
        // The one apart has no one to clear.
        for (const Role* unmoved : {roles.front(), crowd.back()}) {
            EXPECT_LT(
                distance(barOf(*unmoved)->parent()->position(), unmoved->lifeBarBox()->center()),
                0.01f);
        }
    };
    wait(0.3f);
    expectApartWithTheNearestInPlace(crowd);
    // Once the nearest has gone, the next nearest's bar comes down over its own head.
    crowd.front()->getHurt(kOverkill);
    wait(1);
    expectApartWithTheNearestInPlace(std::span(crowd).subspan(1));
}

// Wounded rowers coming in at the left edge close together, as a wave and a boss's minions crowd
// in there: with their heads still past the edge, or in just far enough for a bar to stand whole
// over them, their figures cut by it. No bar of a head out of sight shows, and of the others only
// those that find room, each over its own head, the nearest among them, so that no column of bars
// climbs over the crowd; the others show as soon as their roles have come in.
TEST_P(LooksTest, LifeBarsOfACrowdAtTheEdgeDoNotStackIntoAColumn) {
    const Node* map = nullptr;
    for (const float past : {40.0f, -45.0f}) {
        SCOPED_TRACE(past);
        startQuiet();
        map = &board->mapNode();
        const float left = board->visibleRect().left();
        std::vector<Role*> crowd;
        for (const float y : {200.0f, 208.0f, 216.0f, 224.0f, 232.0f})
            crowd.push_back(addTarget({left - past, y}, NpcKind::Swabby, 1000));
        for (Role* role : crowd) ASSERT_TRUE(shootTheHead(*role));
        wait(0.3f);
        size_t shown = 0;
        for (const Role* role : crowd) {
            EXPECT_LT(shownBox(*role).left(), map->toWorld({left, 0}).x);
            const LifeBar* bar = role->shownLifeBar();
            if (!bar) continue;
            ++shown;
            EXPECT_NEAR(map->toLocal(shownBox(*bar).center()).y,
                        role->lifeBarBox().value().center().y, 0.5f);
            EXPECT_GT(onScreen(*bar).left(), -0.5f);
        }
        EXPECT_EQ(crowd.front()->shownLifeBar() != nullptr, past < 0);
        EXPECT_LT(shown, crowd.size());

        for (size_t one = 0; one < crowd.size(); ++one) {
            crowd[one]->unschedule("stay");
            crowd[one]->setPosition({left + 150 + 120 * static_cast<float>(one), 200});
        }
        wait(0.1f);
        for (const Role* role : crowd) EXPECT_TRUE(role->shownLifeBar());
        killAll();
        wait(2);
    }
}

// A wounded rower that falls shows his bar emptied for a moment where he fell, and then it goes;
// in that moment, where a live role's bar comes over it, it is not seen, rather than stick out
// from under that one as a stray.
TEST_P(LooksTest, AFallenRolesBarShowsEmptyForAMomentAndGoes) {
    startQuiet();
    Role* rower = addTarget(kOpenWater, NpcKind::Swabby, 1000);
    ASSERT_TRUE(shootTheHead(*rower));
    wait(0.3f);
    ASSERT_TRUE(shows("life_box.png"));
    rower->getHurt(kOverkill);
    wait(0.1f);
    EXPECT_TRUE(shows("life_box.png"));
    wait(0.5f);
    EXPECT_FALSE(shows("life_box.png"));

    Role* live = addTarget(kOpenWater, NpcKind::Swabby, 1000);
    Role* falling = addTarget(kOpenWater + Point{0, 150}, NpcKind::Swabby, 1000);
    for (Role* role : {live, falling}) role->getHurt(10);
    wait(0.3f);
    ASSERT_TRUE(live->shownLifeBar() && falling->shownLifeBar());
    LifeBar& fallen = *falling->shownLifeBar();
    ASSERT_EQ(fallen.parent(), live->shownLifeBar()->parent());
    falling->getHurt(kOverkill);
    for (const bool under : {true, false}) {
        const LifeBar& over = *live->shownLifeBar();
        fallen.setPosition(over.position() +
                           Point{under ? over.contentSize().width / 3 : 0, under ? 0 : 200});
        step();
        EXPECT_EQ(fallen.isVisible(), !under) << under;
    }
}

// Wounded rowers alone, each on his own, with his head just in, past the window's edge or wholly
// outside the view, on either side: none of their bars is drawn in to the edge, where it would
// stand over nobody or over whoever is in front there. Each shows once its rower's head has come
// in far enough for the bar to stand whole over it.
TEST_P(LooksTest, ALifeBarWaitsOutsideTheViewTillItsHeadComesIn) {
    startQuiet();
    const Rect view = board->visibleRect();
    for (const float x :
         {view.left() + 10, view.left() - 40, view.left() - 300, view.right() + 40}) {
        SCOPED_TRACE(x);
        Role* rower = addTarget({x, 200}, NpcKind::Swabby, 1000);
        rower->getHurt(10);
        wait(0.3f);
        EXPECT_FALSE(rower->shownLifeBar());
        rower->unschedule("stay");
        rower->setPosition({view.center().x, 200});
        wait(0.1f);
        EXPECT_TRUE(rower->shownLifeBar());
        killAll();
        wait(0.5f);
    }
}

// The fire god's field lands on a boss, whom no fire takes, and then on a rower well apart, whom
// it sets alight: the flames that stand on her figure flare with the others and then go out, so
// that she shows whole through the field, and every other flame burns as full as the fire bomb's.
TEST_P(LooksTest, TheFireGodsFlamesGoOutOnABossWhomNoFireTakes) {
    startQuiet();
    Role* boss = enemies().addNpc(NpcKind::SirenQueen);
    ASSERT_TRUE(boss);
    wait(1);
    const Rect figure = shownBox(*boss);
    const float left = board->mapNode().toLocal(figure.origin).x;
    const float right = board->mapNode().toLocal(figure.origin + Point{figure.size.width, 0}).x;
    Role* rower = addTarget({right + 300, 200}, NpcKind::Swabby, kOverkill / 2);
    const std::array fullOpacities{180, 220};
    const auto onHer = [&](const Node* flame) {
        return figure.contains(shownBox(*flame).center());
    };
    const auto burnsFull = [&](const Node* flame) {
        return std::ranges::count(fullOpacities, flame->opacity()) > 0;
    };
    hero().strikeAsGod(GodKind::Fire, {(left + right) / 2, 450});
    // The lob takes 0.7 s at the least.
    ASSERT_TRUE(waitFor("bombfire", 1.5f));
    wait(0.2f);
    const std::vector<Node*> landed = findAll("bombfire");
    EXPECT_TRUE(std::ranges::all_of(landed, burnsFull));
    EXPECT_TRUE(std::ranges::any_of(landed, onHer));

    wait(1.4f);
    hero().strikeAsGod(GodKind::Fire, {right + 300, 450});
    wait(1.6f);
    ASSERT_TRUE(rower->isInBurn());
    int out = 0;
    int full = 0;
    for (const Node* flame : findAll("bombfire")) {
        EXPECT_NE(onHer(flame), burnsFull(flame)) << flame->opacity();
        EXPECT_TRUE(burnsFull(flame) || flame->opacity() == 0) << flame->opacity();
        (onHer(flame) ? out : full) += 1;
    }
    EXPECT_GT(out, 0);
    EXPECT_GE(full, 9);
}

// A rower who stands in the fire god's field: the flames burn over the water round him and over
// his feet, but the glow of the burning oil stays low on the water, so most of him still shows.
TEST_P(LooksTest, ARowerInTheFireGodsFieldStillShowsThroughItsGlow) {
    startQuiet();
    Role* rower = addTarget(kOpenWater, NpcKind::Swabby, kOverkill);
    wait(1);
    hero().strikeAsGod(GodKind::Fire, {kOpenWater.x - 300, 450});
    wait(1.6f);
    const std::vector<Node*> flames = findAll("bombfire");
    ASSERT_EQ(flames.size(), 9u);
    const auto drawn = [&](bool rowerShown, bool flamesShown) {
        rower->setVisible(rowerShown);
        for (Node* flame : flames) flame->setVisible(flamesShown);
        Image image = capture();
        rower->setVisible(true);
        for (Node* flame : flames) flame->setVisible(true);
        return image;
    };
    const SeenThrough seen =
        seenThrough(shownBox(*rower), drawn(true, true), drawn(true, false), drawn(false, false));
    ASSERT_GT(seen.drawn, 500);
    EXPECT_LT(seen.changed, seen.drawn / 2) << seen.changed << " of " << seen.drawn;
}

// A boss is read whole for a long while: a god behind one is not drawn faintly over its hat or
// face as a smudge, and comes back over the rowers once the boss has gone.
TEST_P(LooksTest, AGodBehindABossDoesNotShowOverIt) {
    const BasAnimSprite* god = seatAGod(GodKind::Fire, "fire_god_wait");
    ASSERT_TRUE(god);
    const auto likenessShown = [this] {
        std::vector<const Node*> order;
        drawingOrder(scene(), order);
        return std::ranges::any_of(
            order, [](const Node* node) { return isLikenessOf("fire_god_", *node); });
    };
    const Point seat = board->mapNode().toLocal(god->toWorld(god->anchorOffset()));
    const struct {
        NpcKind kind;
        bool shows;
    } cases[] = {{NpcKind::Inkbeard, false}, {NpcKind::Swabby, true}};
    for (const auto& [kind, shows] : cases) {
        Role* figure = addTarget(seat - Point{0, 30}, kind, 100'000);
        wait(0.2f);
        ASSERT_TRUE(shownBox(*figure).intersects(god->worldBox())) << shows;
        EXPECT_EQ(likenessShown(), shows) << shows;
        killAll();
        wait(1);
    }
}

TEST_P(LooksTest, AGodBehindAnEnemyShowsFaintlyOverItUntilTheEnemyHasGone) {
    const BasAnimSprite* god = seatAGod(GodKind::Frost, "frost_god_wait");
    ASSERT_TRUE(god);
    const auto isLikeness = [](const Node* node) { return isLikenessOf("frost_god_", *node); };
    const auto drawn = [this] {
        std::vector<const Node*> order;
        drawingOrder(scene(), order);
        return order;
    };
    ASSERT_TRUE(std::ranges::none_of(drawn(), isLikeness));

    // A rower hurt well away from the god, so that his life bar is made before anything covers
    // the god.
    Role* hurt = addTarget({700, 300}, NpcKind::Swabby, 1000);
    bool hit = false;
    for (const Node* part : hurt->children()) {
        if (part->appearance().animation == "npc1_head")
            hit = hurt->getHurt(hurt->position() + part->position(), 10);
    }
    ASSERT_TRUE(hit);
    // A rower a little nearer than the seat, over the god's feet and knees.
    const Point seat = board->mapNode().toLocal(god->toWorld(god->anchorOffset()));
    Role* rower = addTarget(seat - Point{0, 30});
    wait(0.2f);
    const std::vector<const Node*> order = drawn();
    const auto likeness = std::ranges::find_if(order, isLikeness);
    ASSERT_NE(likeness, order.end());
    EXPECT_LT((*likeness)->opacity(), kOpaque);
    // Over the whole rower, and just where the god is.
    for (const Node* part : rower->children()) {
        if (!part->isVisible()) continue;
        EXPECT_LT(std::ranges::find(order, part), likeness);
    }
    // Under every life bar, that one made first included.
    const std::vector<Node*> bars = findAll("life_box.png");
    ASSERT_FALSE(bars.empty());
    for (const Node* bar : bars) EXPECT_GT(std::ranges::find(order, bar), likeness);
    const Rect shown = (*likeness)->worldBox();
    const Rect figure = god->worldBox();
    for (size_t corner = 0; corner < 4; ++corner)
        EXPECT_LT(distance(shown.corners()[corner], figure.corners()[corner]), 0.01f);

    killAll();
    wait(1);
    EXPECT_TRUE(std::ranges::none_of(drawn(), isLikeness));
}
