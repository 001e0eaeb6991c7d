#include "battle/hero/KillEffects.h"

#include <cmath>

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/hero/WaveBanners.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/Shapes.h"
#include "core/SoundMgr.h"
#include "dialogs/Banners.h"
#include "enemies/Chance.h"
#include "enemies/RoleFactory.h"
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Panes.h"

using namespace engine;

namespace {

/// Between a banner's words and the edge of the view, when it settles next to it.
constexpr float kBannerMargin = 8;
/// How quickly a praise still up leaves when the next comes down: while that one falls in.
constexpr float kMakeWaySeconds = 0.2f;
/// How far in from the edge of an enemy the stripes behind a banner fade in as glass.
constexpr float kStripesFeather = 8;
/// Of the round hole that a taunt leaves in the cloth.
constexpr int kTauntPaneCorners = 24;
/// How late in its going a praise's ink goes: at three quarters of its going it keeps nine tenths,
/// and then it goes at once. Faded sooner, on the pale fog, it read as lying under it.
constexpr float kInkKept = 8;

constexpr int kHeadPieces = 7;
constexpr int kBodyPieces = 18;
constexpr int kSplats = 7;
constexpr int kSplatPercent = 19;
/// What a banner's shade and stripes keep of themselves over the figures they come down on: next
/// to nothing, so that a figure under the words shows solid, not as a ghost behind a pale film, and
/// the words read over it by their own ink and glow.
constexpr int kClothOverAFigure = 0;
/// What goo keeps of itself over a boss.
constexpr int kGooOverABoss = 50;
constexpr int kPieceZ = 21;
constexpr int kComboDamage = 800;

/// The praise for three kills or more grows with the story.
int praiseLevel(int kills) {
    constexpr int kGatesPerLevel = 20;
    if (kills <= 2 || waves().isEndlessMode()) return 1;
    return std::min((waves().getGateId() - 1) / kGatesPerLevel + 1, 3);
}

}  // namespace

void KillEffects::addHeadExplode(Point point) {
    // Two of the pictures are the same piece, seen from either side.
    bool twinFlown = false;
    for (int count = firstPlusRandomBelow(2, 3); count > 0; --count) {
        const int piece = firstPlusRandomBelow(1, kHeadPieces);
        if ((piece == 2 || piece == 3) && std::exchange(twinFlown, true)) continue;
        const Point offset{firstPlusRandomBelow(-100, 200), -firstPlusRandomBelow(30, 30)};
        const int height = firstPlusRandomBelow(50, 100);
        fling(concat("headpiece_", piece, ".png"), point, offset, height, randomBetween(0.5f, 1));
    }
}

void KillEffects::addBodyExplode(Point point) {
    playEffect(sounds::kGore.any());
    Node* burst = put(m_board.getBatchNode(), oneShotSprite("blood4"), point, mapZ::kMagic);
    burst->setScale(0);
    burst->run(scaleTo(0.1f, 2.5f));
    if (chance(kSplatPercent)) addScreenBlood(point);

    for (int count = firstPlusRandomBelow(4, 8); count > 0; --count) {
        const int piece = firstPlusRandomBelow(1, kBodyPieces);
        const Point offset{firstPlusRandomBelow(-200, 400), -firstPlusRandomBelow(50, 50)};
        const int height = firstPlusRandomBelow(100, 100);
        fling(concat("bodypiece_", piece, ".png"), point, offset, height, randomBetween(1, 1.5f));
    }
}

void KillEffects::fling(const std::string& picture, Point from, Point offset, int height,
                        float seconds) {
    Action flight = together(jumpBy(seconds, offset, height),
                             rotateBy(seconds, firstPlusRandomBelow(720, 360)));
    put(m_board.pieceNode(), Sprite::fromFrame(picture), from, kPieceZ)
        ->run(sequence(eased(ease::out(2.5f), std::move(flight)),
                       together(moveBy(0.2f, {0, -10}), fadeOut(0.2f), rotateBy(0.2f, 10)),
                       removeSelf()));
}

void KillEffects::addScreenBlood(Point point) {
    addSplat(point + Point{0, firstPlusRandomBelow(40, 50)}, 1, false);
    for (int count = firstPlusRandomBelow(1, 6); count > 0; --count) {
        const Point offset{firstPlusRandomBelow(-80, 160), firstPlusRandomBelow(40, 100)};
        addSplat(point + offset, randomBetween(1, 2), true);
    }
}

void KillEffects::addSplat(Point point, float scale, bool lingers) {
    Node* splat =
        put(goo(), Sprite::fromFrame(concat("sblood", firstPlusRandomBelow(1, kSplats), ".png")),
            point);
    const auto seconds = [lingers] { return lingers ? randomBetween(1, 7) : 0.5f; };
    const float stretching = seconds();
    const float sinking = seconds();
    const float fading = seconds();
    splat->setScale(0);
    splat->run(
        sequence(scaleTo(0.1f, scale),
                 together(scaleTo(stretching, 1, 1.5f),
                          moveBy(sinking, {0, -firstPlusRandomBelow(10, 10)}), fadeOut(fading)),
                 removeSelf()));
}

void KillEffects::addBlowHeadEffect(Point point) {
    praise("effect_head", point);
}

void KillEffects::addMultiKillEffect(int kills, Point point) {
    praise(concat("effect", praiseLevel(kills), "_", firstPlusRandomBelow(1, 3)), point);
}

// One praise at a time: a new one sends the one still up on its way, rising as it would leave, so
// that two never stand on each other.
void KillEffects::praise(const std::string& stem, Point point) {
    if (Node* older = m_praise) leaveQuickly(*older);
    m_praise = showBanner(stem, point, true, {.keepsInk = true});
}

void KillEffects::leaveQuickly(Node& words) {
    const KillEffects::BannerExit exit;
    words.stopAllActions();
    // Its shade, in the glasses that let it give way to enemies and to taunts, leaves with it.
    const SubtreeFade shade(words, SubtreeFade::Top::Stays);
    shade.stop();
    shade.fadeTo(kMakeWaySeconds, 0);
    words.run(sequence(together(moveBy(kMakeWaySeconds, {0, exit.rise}), fadeOut(kMakeWaySeconds)),
                       removeSelf()));
}

void KillEffects::makeWayFor(const Rect& words) {
    for (const auto& [banner, box] : m_banners) {
        if (banner && banner->isVisible() && banner->opacity() > 0 && box.intersects(words))
            leaveQuickly(*banner);
    }
}

Node* KillEffects::showBanner(const std::string& stem, Point at, bool easeIn, BannerExit exit,
                              float wait) {
    Sprite* picture = localizedSprite(stem);
    // Over an enemy at the edge of the view, the words and their stripes settle just inside it,
    // where they read whole.
    const Point point = keptAcross(at, picture->contentSize().width + 2 * kBannerMargin, view());
    const Point offset{-randomBelow(200), randomBelow(200)};
    Node* words = put(map(), picture, point + offset, mapZ::kNotice);
    words->setScale(10);
    words->setOpacity(0);
    // Rising away over a busy spot, words that fade evenly read as a ghost lying behind it.
    const auto going = [exit] {
        return exit.keepsInk ? eased(ease::in(kInkKept), fadeOut(exit.seconds))
                             : fadeOut(exit.seconds);
    };
    Action show = sequence(
        eased(ease::in(7), together(moveTo(0.3f, point), scaleTo(0.3f, 1), fadeIn(0.3f))),
        delay(0.5f), together(moveBy(exit.seconds, {0, exit.rise}), going()), removeSelf());
    // They come down over whatever the fight has there: a crowd, a bright sea, the god's own blast.
    // Their shade and stripes give way to the enemies they come down on, and the words stay whole.
    const Node* shade = shadeWords(
        words, sequence(delay(wait), eased(ease::in(7), fadeIn(0.3f)), delay(0.5f), going()),
        [this] { return enemiesBehind(); }, [this] { return tauntsBehind(); });
    // Where the words and their shade settle, at their own size.
    const Size size = picture->contentSize();
    const Point corner = point - size.center();
    std::erase_if(m_banners, [](const Settled& banner) { return !banner.words; });
    m_banners.push_back(
        {words, boundsOf(getMergeRect({{}, size}, shade->boundingBox()).corners(),
                         [this, corner](Point at) { return map().toWorld(corner + at); })});
    const auto bands = [this, point, easeIn, settled = m_banners.back().box] {
        makeWayForAPraise(air(), settled);
        showSplitBanner(&stripes(), point,
                        {.z = mapZ::kBannerStripes,
                         .distance = 700,
                         .easeIn = easeIn,
                         .hold = 0.7f,
                         .spread = 2});
    };
    if (wait <= 0) {
        words->run(std::move(show));
        bands();
        return words;
    }
    words->run(sequence(delay(wait), std::move(show)));
    after(wait, bands);
    return words;
}

// And to the turtle at work, whose gun stands as much in the middle of the view, along his
// outline as along theirs.
Glass::GiveWay KillEffects::enemiesBehind() const {
    const Rect seen = boundsOf(view().corners(), [this](Point at) { return map().toWorld(at); });
    Glass::GiveWay way = seeThrough::givingWay(seen, air(), kClothOverAFigure);
    if (m_turtle) std::ranges::move(m_turtle(), std::back_inserter(way.panes));
    if (!way.panes.empty()) way.kept = seeThrough::keptThroughVeils(air(), kClothOverAFigure);
    return way;
}

// A taunt's words are thin, dark strokes on a pale bubble that even a faint cloth washes out: over
// the bubble the cloth goes, the bubble standing in front of the band. Grown by the glass's soft
// rim, so that the cloth fades in round the bubble rather than over its words.
Glass::GiveWay KillEffects::tauntsBehind() const {
    const Rect seen = boundsOf(view().corners(), [this](Point at) { return map().toWorld(at); });
    Glass::GiveWay way{.kept = 0};
    std::vector<Rect> bare;
    for (const auto& shown : enemies().shown().all()) {
        if (const std::optional<Rect> taunt = shown.role->tauntBox()) bare.push_back(*taunt);
    }
    // The thin strokes of the crosshair wash out as much.
    if (const std::optional<Rect> crosshair = m_crosshair ? m_crosshair() : std::nullopt)
        bare.push_back(*crosshair);
    for (const Rect& box : bare) {
        if (!box.intersects(seen)) continue;
        // Round, as the bubble is, so that the cloth does not stop in a square round it.
        way.panes.push_back(panes::oval(
            box.center(),
            {box.size.width / 2 + kStripesFeather, box.size.height / 2 + kStripesFeather},
            kTauntPaneCorners));
    }
    return way;
}

// Over a boss, whose face and body the player has to see to aim at and who takes many shots, the
// goo thins to a stain.
Node& KillEffects::goo() {
    if (!m_goo) {
        Glass* glass = put(map(), make<Glass>(), {}, mapZ::kGoo);
        glass->setFeather(kStripesFeather);
        glass->setGiveWay([] {
            Glass::GiveWay way{.kept = kGooOverABoss};
            for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
                if (role->isLive() && isBoss(role->getAnimId()))
                    way.panes.push_back(shownOutline(*role));
            }
            return way;
        });
        m_goo = glass;
    }
    return *m_goo;
}

Node& KillEffects::stripes() {
    if (!m_stripes) {
        Glass* taunts = put(map(), make<Glass>(), {}, mapZ::kBannerStripes);
        taunts->setFeather(kStripesFeather);
        taunts->setGiveWay([this] { return tauntsBehind(); });
        Glass* glass = taunts->addChild(make<Glass>());
        glass->setFeather(kStripesFeather);
        glass->setGiveWay([this] { return enemiesBehind(); });
        m_stripes = glass;
    }
    return *m_stripes;
}

std::vector<Rect> KillEffects::bannerBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& [words, box] : m_banners) {
        if (words && words->isVisible() && words->opacity() > 0) boxes.push_back(box);
    }
    return boxes;
}

void KillEffects::triggerComboAttack(Point point) {
    playVoice(sounds::kThunder.any());
    m_board.shakeBoard(3);
    showBanner("lianji_leidian", point, false, {.keepsInk = true});

    BasAnimSprite* bolt = put(map(), oneShotSprite("lianji"), point - Point{0, 160}, mapZ::kRoles);
    bolt->setAnchorPoint(anchor::kBottom);
    bolt->setScale(1.5f);
    bolt->setOpacity(240);
    after(bolt->getOnceLoopTime() / 2,
          [area = bolt->boundingBox()] { enemies().getHelpSpriteElectric(area, kComboDamage); });
}
