/*
 * Plays the menu's opening as a chain in which each step starts the next from its callback.
 * `bringIn` lets the actors enter one after another, `say` passes the talk between two of them,
 * `dismissGods` fades them out, and `finale` brings in the blaze and the two halves that give way
 * to the logo. The figures are added to the stage given to the constructor, which also starts the
 * chain. How far they shrink or move over for a narrow stage follows from `m_narrowness`, fixed on
 * construction. A step that fails to call back would stop everything after it, including the
 * owner's `onFinale`.
 */
#include "frontend/menu/MenuShow.h"

#include "core/Resources.h"
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "engine/base/Strings.h"
#include "engine/drawing/ParticleSystem.h"
#include "frontend/Painting.h"

using namespace engine;
using namespace uilib;

namespace {

struct ActorDef {
    const char* picture;
    /// The foes stand on the left, the gods on the right.
    MoveKind side;
    float sideMargin;
    float narrowSideMargin;
    float bottomMargin;
    float narrowBottomMargin;
    /// In the narrow column beside the sail the foes stand in depth: the ship far off and small,
    /// the siren and the octopus near, in the surf.
    float narrowScale;
    MoveTiming entrance;
};

// `m_actors` is filled in this order and both are indexed by `Actor`, so a row's position has to
// match its enumerator.
constexpr ActorDef kActors[] = {
    {"menuskull", MoveKind::Left, 250, 98, 180, 236, 0.52, {.duration = 0.4f, .startDelay = 0.7f}},
    {"menuiron", MoveKind::Left, -60, -4, 120, 120, 0.6, {.duration = 0.2f}},
    {"menumermaid", MoveKind::Left, 0, 2, 10, 42, 0.68, {.duration = 0.3f}},
    {"menuoctpus", MoveKind::Left, 100, 36, 10, 40, 0.62, {.duration = 0.35f, .startDelay = 0.5f}},
    {"menutree", MoveKind::Right, -50, -50, 140, 140, 1, {.duration = 0.2f}},
    {"menufrost", MoveKind::Right, 170, 170, 100, 100, 1, {.duration = 0.3f}},
};

constexpr int kFrontZ = 100;
constexpr float kActorDawnSeconds = 3.5f;
constexpr float kHeroDawnSeconds = 2.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr Point kWordCenter{88, 85};
constexpr float kBlazeScale = 1.5f;
constexpr float kLogoScale = 0.9f;
constexpr int kLogoZ = 2;
constexpr float kLogoRunUp = 700;

// Between these widths the foes, the surf and the name shrink, and the ship moves over as far as
// the captain stays whole, so that the sail does not hide them.
constexpr float kWideStage = 960;
constexpr float kNarrowStage = 733;
constexpr float kNarrowCloudScale = 0.9f;
constexpr float kNarrowBlazeScale = 1.2f;
constexpr float kNarrowShipShift = 52;

// The figure starts as a black silhouette and gains its own colours over the given time.
void dawn(Node& figure, float seconds) {
    figure.setColor(color::kBlack);
    figure.run(tintTo(seconds, color::kWhite));
}

Action popUpAndBeRead() {
    return sequence(scaleTo(0.15f, 1), delay(0.5f));
}

void fadeAway(Node& bubble, float seconds) {
    SubtreeFade(bubble).fadeTo(seconds, 0);
    // The removal waits exactly as long as the fade; a shorter delay would cut it off.
    bubble.run(sequence(delay(seconds), removeSelf()));
}

/// Flies in from the side that its anchor faces away from, and stops at the blaze's centre.
void flyInHalf(Node& blaze, const std::string& frame, Point anchor, Action onArrival) {
    const Point center = blaze.contentSize().center();
    Sprite* half = blaze.addChild(Sprite::fromFrame(frame));
    half->setAnchorPoint(anchor);
    half->setScale(kLogoScale);
    // The half anchored at its right edge starts 700 to the left of the centre, the other 700 to
    // the right, so that their inner edges meet there.
    half->setPosition(center + Point{anchor == anchor::kRight ? -kLogoRunUp : kLogoRunUp, 0});
    half->setVisible(false);
    // Hidden while it waits, or it could be seen standing at its starting point. The blaze has
    // landed after 1 + 0.2 seconds; the halves set off at 1.5 and meet at 1.8.
    half->run(sequence(delay(1.5f), call([half] { half->setVisible(true); }), moveTo(0.3f, center),
                       std::move(onArrival), removeSelf()));
}

}  // namespace

// The middle of the bubble's lower edge sits on the middle of the figure's upper edge.
const MenuShow::Mouth MenuShow::kOverHead{
    "vorgle/ui/bg/menuwordbg.png", anchor::kBottom, {0.5f, 1}};
// The tree stands tall and in the corner under the daily gift: its bubble hangs out to the left,
// its tail reaching into the crown, so that it covers neither the gift nor the top of the screen.
const MenuShow::Mouth MenuShow::kTreeMouth{
    "vorgle/ui/bg/menuwordbg_side.png", {187.f / 196, 5.f / 150}, {0.37f, 0.76f}};

// The narrowness is 0 from a width of 960 upwards and 1 from 733 downwards; 846.5, halfway, gives
// 0.5. The clamp keeps wider and narrower stages from going beyond either layout.
MenuShow::MenuShow(BasWidget& stage, const BasWidget& mooring, float stageWidth,
                   CallBackDef<> onFinale)
    : m_stage(stage),
      m_onFinale(std::move(onFinale)),
      m_narrowness(
          std::clamp((kWideStage - stageWidth) / (kWideStage - kNarrowStage), 0.0f, 1.0f)) {
    stage.addChild(wrap(make<Painting>("vorgle/ui/bg/menucloud.png"), fit(1, kNarrowCloudScale)),
                   Place().left().bottom(), kFrontZ);
    addActors();
    addHero(mooring);
    m_blaze = stage.addChild(picture("firebg.png", fit(kBlazeScale, kNarrowBlazeScale)),
                             Place().left().top(), kFrontZ);
    m_blaze->node()->setColor({160, 160, 160});
    m_blaze->setVisible(false);
    bringIn(0);
}

void MenuShow::addActors() {
    for (const ActorDef& def : kActors) {
        // The side decides which edge the margin is measured from; a negative margin pushes the
        // figure partly past that edge.
        const bool foe = def.side == MoveKind::Left;
        const float margin = fit(def.sideMargin, def.narrowSideMargin);
        Place place = foe ? Place().left(margin) : Place().right(margin);
        auto* figure = make<Painting>(concat("vorgle/ui/bg/", def.picture, ".png"));
        Figure* actor =
            m_stage.addChild(wrap(figure, fit(1, def.narrowScale)),
                             place.bottom(fit(def.bottomMargin, def.narrowBottomMargin)));
        // Hidden until its turn comes in `bringIn`.
        actor->setVisible(false);
        m_actors.push_back(actor);
    }
}

void MenuShow::addHero(const BasWidget& mooring) {
    // Ship and cry move over by the same amount, so they keep their distance from each other.
    const float shift = fit(0, kNarrowShipShift);
    m_ship =
        m_stage.addChild(picture("menuzarn.png"), Place().leftOf(&mooring, -110 - shift).bottom());
    m_ship->setMoveIn(MoveKind::Left, {.duration = 0.6f, .startDelay = 0.5f});
    m_cry =
        m_stage.addChild(themedPicture("zarnhelp"), Place().leftOf(&mooring, -shift).bottom(140));
    m_cry->setMoveIn(MoveKind::Left, {.duration = 0.4f, .startDelay = 0.9f});
    dawn(*m_ship->node(), kHeroDawnSeconds);
    dawn(*m_cry->node(), kHeroDawnSeconds);
}

// Each arrival calls this again with the next turn, so an actor's `startDelay` counts from the
// arrival of the one before. After the sixth the talk begins.
void MenuShow::bringIn(std::size_t turn) {
    static constexpr Actor kOrder[] = {kSkull, kIron, kMermaid, kFrost, kTree, kOctopus};
    if (turn == std::size(kOrder)) return startTalking();
    const ActorDef& def = kActors[kOrder[turn]];
    Figure* actor = m_actors[kOrder[turn]];
    actor->setVisible(true);
    dawn(*actor->node(), kActorDawnSeconds);
    actor->setMoveIn(def.side, def.entrance, {this, [this, turn] { bringIn(turn + 1); }});
    if (actor->isAnchored()) actor->moveIn();
}

// The talk

void MenuShow::startTalking() {
    say(0);
    // The taunt runs beside the talk and nothing waits for it: its end only fades the bubble.
    Sprite* taunt = addBubble(kOctopus, "menuword5", kOverHead);
    // Replaces the tail's anchor from `kOverHead`, so that the bubble spreads to the right of the
    // point above the octopus.
    taunt->setAnchorPoint(anchor::kBottomLeft);
    taunt->run(sequence(popUpAndBeRead(), call([taunt] { fadeAway(*taunt, kFadeSeconds); })));
}

void MenuShow::say(std::size_t line) {
    static constexpr Actor kSpeakers[] = {kFrost, kTree, kFrost, kTree};
    if (line == std::size(kSpeakers)) return dismissGods();
    const Actor speaker = kSpeakers[line];
    Sprite* bubble =
        addBubble(speaker, concat("menuword", line + 1), speaker == kTree ? kTreeMouth : kOverHead);
    bubble->run(sequence(line == 0 ? delay(0.2f) : nullptr, popUpAndBeRead(),
                         call(this, [this, bubble, line] {
                             // The next line starts along with this fade, so the two bubbles
                             // overlap for 0.3 seconds.
                             fadeAway(*bubble, 0.3f);
                             say(line + 1);
                         })));
}

Sprite* MenuShow::addBubble(Actor speaker, const std::string& key, const Mouth& mouth) {
    Node* figure = m_actors[speaker]->node();
    Sprite* bubble = figure->addChild(Sprite::fromFile(mouth.bubble));
    // The words are a child of the bubble and so grow with it.
    bubble->addChild(themeSprite(key))->setPosition(kWordCenter);
    bubble->setAnchorPoint(mouth.tail);
    bubble->setPosition(figure->contentSize().at(mouth.at.x, mouth.at.y));
    bubble->setScale(0.1f);
    return bubble;
}

void MenuShow::dismissGods() {
    for (Actor god : {kTree, kFrost})
        m_actors[god]->node()->run(sequence(fadeOut(kFadeSeconds), removeSelf()));
    // The cry starts fading when the gods are gone, and the finale follows a second after the
    // dismissal. The call stands before `removeSelf`, while the node that runs it is still there.
    m_cry->node()->run(sequence(delay(kFadeSeconds), fadeOut(kFadeSeconds),
                                call(this, &MenuShow::finale), removeSelf()));
}

// The finale

void MenuShow::finale() {
    m_onFinale();
    // By now the gods' figures have removed themselves, so they no longer hold on to their
    // pictures.
    releaseUnusedPictures();
    m_titled = true;
    // A board may have come up during the play; the blaze then stays hidden until `giveWay` shows
    // it.
    m_blaze->setVisible(!m_boardUp);
    m_blaze->setMoveIn(MoveKind::Top, {.duration = 0.2f, .startDelay = 1});
    m_blaze->moveIn();
    // Only one half reports its arrival, or the logo would be added twice.
    flyInHalf(*m_blaze->node(), "zarnvsvorgle_left.png", anchor::kRight,
              call(this, &MenuShow::showLogo));
    flyInHalf(*m_blaze->node(), "zarnvsvorgle_right.png", anchor::kLeft, nullptr);
}

void MenuShow::showLogo() {
    Node& blaze = *m_blaze->node();
    Sprite* logo = blaze.addChild(themeSprite("gamelogo"), kLogoZ);
    logo->setScale(kLogoScale);
    logo->setPosition(blaze.contentSize().center());
    // The burst lies one layer below the logo, around the same centre.
    addBurst(blaze, logo->position(), kLogoZ - 1);
}

void MenuShow::giveWay(bool boardUp) {
    m_boardUp = boardUp;
    // Before the finale `m_titled` is false, so closing a board does not show the blaze ahead of
    // time.
    m_blaze->setVisible(m_titled && !boardUp);
}

void MenuShow::addBurst(Node& parent, Point at, int z) {
    auto* burst = parent.addChild(make<ParticleSystem>("vorgle/burstpar.plist"), z);
    burst->setPosition(at);
    burst->setScale(0.8f);
    // The burst takes itself off its parent when its particles are spent, so callers need not keep
    // it.
    burst->setRemoveWhenDone(true);
}
