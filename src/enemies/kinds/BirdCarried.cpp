/*
 * Runs enemies built from a bird, which fills the head slot, and a body roped beneath it. Their
 * death is a chain: drop sends the bird off and starts the body's fall, onRotFinished adds the
 * splash, and onDieFinished rolls two fog pictures over the board. Where the fog runs, the end of
 * the second picture is what calls onAnimFinished. The concrete kinds supply the looks, the
 * offsets and the Fall numbers the shared steps read.
 */
#include "enemies/kinds/BirdCarried.h"

#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kSplashZ = 19;
constexpr int kFogZ = 401;
/// The bird and its rope carry both kinds, whichever hangs below.
constexpr char kBird[] = "npc5_bird";
constexpr char kRope[] = "npc5_rope";

}  // namespace

BasBirdCarriedRole::BasBirdCarriedRole(BattleField& field, int birdPercent, RoleTraits::Fire fire,
                                       const Fall& fall)
    : BasMultiAnimRole(field,
                       {.headPercent = birdPercent,
                        .headFirst = true,
                        .headSound = RoleTraits::HeadSound::None,
                        .fire = fire,
                        .sinking = {.depth = 1.2f, .seconds = 1, .splash = Sinking::Splash::None}}),
      m_fall(fall) {}

void BasBirdCarriedRole::hang(const std::string& body, Point birdAt, Point bodyAt, int ropeZ) {
    m_head = addPart(kBird, birdAt, 2);
    m_body = addPart(body, bodyAt);
    // The rope is attached to the body and not to the bird, so it goes down with the body while
    // the bird flies off.
    attach(*m_body, kRope, m_body->contentSize().at(0.4f, 1) - Point{0, 7}, ropeZ);
}

void BasBirdCarriedRole::drop(int birdDirection) {
    m_deaths.playDeathCry();
    setAdrift(*m_head, zOrder());
    m_head->setMirrored(birdDirection < 0);
    // The direction only flips the sideways part: -1 gives an x between -599 and -300, while y is
    // 400 to 599 upwards either way.
    const Point away{birdDirection * firstPlusRandomBelow(300, 300),
                     firstPlusRandomBelow(400, 200)};
    m_head->run(sequence(moveBy(2, away), removeSelf()));
    m_deaths.keelOver(moveBy(0.2f, {0, -m_fall.height}));
}

void BasBirdCarriedRole::onRotFinished() {
    playEffect(m_fall.splash, {.throttled = m_fall.splashThrottled});
    // The splash sits a little under the middle of the waterline's outline: for an outline 40 high
    // it is 6 below the centre.
    leaveOnMap(oneShotSprite("waterblowup"), kSplashZ)
        ->setPosition(m_waterLine.outline().center() -
                      Point{0, 0.15f * m_waterLine.outline().size.height});
    BasMultiAnimRole::onRotFinished();
}

Sprite* BasBirdCarriedRole::addFog(const std::string& path, float y) {
    Sprite* fog = leaveOnMap(Sprite::fromFile(path), kFogZ);
    fog->setAnchorPoint(anchor::kBottomLeft);
    fog->setPosition({0, y});
    return fog;
}

void BasBirdCarriedRole::onDieFinished() {
    // One that slipped past the line or went to the evil god never met the water.
    Node* container = m_waterLine.container();
    // Without a container the role finishes here at once, with no fog.
    if (!container) return onAnimFinished();
    container->setVisible(false);

    // The second picture starts one board height above the first and both move down by that
    // height, so the second ends where the first began. Each needs its own action, hence a roll
    // that builds a new one per call.
    const float height = m_field.getBoardBgNode()->contentSize().height;
    const auto roll = [&] { return moveBy(m_fall.fogSeconds, {0, -height}); };
    addFog("vorgle/bg/fog1.png", 0)->run(sequence(fadeIn(1), roll()));
    // The one-second delay matches the first picture's fade-in, which keeps the two rolling in
    // step. With fogSeconds at 3 the role finishes after 1 + 3 + 1 = 5 seconds.
    addFog("vorgle/bg/fog2.png", height)
        ->run(sequence(delay(1), roll(), fadeOut(1), call(this, [this] { onAnimFinished(); })));
}

Npc5AnimRole::Npc5AnimRole(BattleField& field)
    : BasBirdCarriedRole(field, 60, RoleTraits::Fire::Burns,
                         {.height = 100,
                          .splash = SoundId::ThiefSplash,
                          .splashThrottled = false,
                          .fogSeconds = 3}) {}

void Npc5AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    hang(look("_body"), {0, 70}, {3.5f, -31.5f}, 0);
    // The arm hangs on m_body, so hang has to come first.
    attach(*m_body, look("_arm"), {56, 56}, -2)->setAnchorPoint(anchor::kBottomLeft);
}

void Npc5AnimRole::addStolenGold() {
    m_gold = attach(*m_body, "gold4", {67.2f, 100}, -1);
    m_gold->setAnchorPoint({0.25f, 0.75f});
    m_body->playInLoop(kForever);
}

void Npc5AnimRole::dieForBomb() {
    m_body->setColor(color::kBlack);
    dieForHp();
}

Npc9AnimRole::Npc9AnimRole(BattleField& field)
    : BasBirdCarriedRole(field, 200, RoleTraits::Fire::Smoulders,
                         {.height = 150,
                          .splash = SoundId::LoadSplash,
                          .splashThrottled = true,
                          .fogSeconds = 3.5f}) {}

void Npc9AnimRole::initById(NpcKind kind) {
    BasMultiAnimRole::initById(kind);
    hang(look("_body"), {-5.6f, 87.5f}, {}, -1);
}

void Npc9AnimRole::start() {
    watchEdge(edgeFromLeft(200, 400), [this] { fallUnhurt(); });
    BasMultiAnimRole::start();
}

void Npc9AnimRole::handleSteal() {
    m_lunges.stopPushing();
    m_stolen = true;
}

void Npc9AnimRole::dieForBomb() {
    Deaths::changeBlack(m_body, {40, 40, 40});
    // This runs drop, which starts the bird's two-second flight. The action added below removes
    // the bird after 1 + 0.25 seconds, before that flight is over.
    dieForHp();
    // The scorched bird hangs for a moment and then keels over, as it goes.
    Deaths::changeBlack(m_head, {20, 20, 20});
    m_head->run(
        sequence(delay(1), together(rotateTo(0.2f, 80), moveBy(0.25f, {0, -70})), removeSelf()));
}
