#include "battle/hero/HelpItems.h"

#include <memory>

#include "battle/GameBoard.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hero/AirRaid.h"
#include "battle/hero/KillEffects.h"
#include "battle/hero/Notices.h"
#include "battle/hero/Swimmer.h"
#include "battle/hero/WaveBanners.h"
#include "battle/hud/PanelWidget.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "data/GateMgr.h"
#include "data/WeaponTable.h"
#include "enemies/RoleFactory.h"
#include "engine/action/Actions.h"
#include "engine/action/SubtreeFade.h"
#include "engine/drawing/Echo.h"
#include "engine/drawing/Glass.h"
#include "engine/drawing/Panes.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/OncePerDrawing.h"

using namespace engine;

namespace {

constexpr float kCooldownSeconds = 30;
constexpr Point kNoticePlace{kMapSize.width / 2, 120};
/// Low in the view, where the gun sways: under it. Their pictures draw the words high above that
/// place, out of the gun's reach, so the gun shows whole and never needs to give way to them.
constexpr int kNoticeZ = heroZ::kAir;
/// How quickly a notice leaves that makes way for the turtle, and how often it looks for him.
constexpr float kMakeWaySeconds = 0.3f;
constexpr float kLookSeconds = 0.1f;
/// How far in from the edge of what lies behind it the notice's pill fades in as glass.
constexpr float kPillFeather = 8;
/// Of a boss's figure, the upper share, where its face and hat are.
constexpr float kFaceShare = 0.5f;
/// How far in from the edge of a boss's face or bar it shows through the words: little, as a bar
/// is hardly taller than the words.
constexpr float kFaceFeather = 3;

/// In the world, the faces and the life bars of the live bosses, the figure with each: what the
/// helpers' words give way to.
struct BossLook {
    engine::Node* boss;
    std::vector<engine::Rect> places;
    engine::Node* lifeBar;
};
std::vector<BossLook> bossLooks() {
    std::vector<BossLook> looks;
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
        if (!isBoss(role->getAnimId())) continue;
        const Rect figure = role->shownFigure();
        const float height = figure.size.height * kFaceShare;
        BossLook look{role,
                      {Rect{{figure.left(), figure.top() - height}, {figure.size.width, height}}},
                      nullptr};
        // The echo only draws the bar.
        if (LifeBar* bar = role->shownLifeBar()) {
            look.places.push_back(shownBox(*bar));
            look.lifeBar = bar;
        }
        looks.push_back(std::move(look));
    }
    return looks;
}

}  // namespace

HelpItems::HelpItems(GameBoard& board, Notices& notices, Weather& weather, Blasts& blasts,
                     Fires& fires, Charges& charges, BattleDialogs& dialogs,
                     KillEffects& killEffects)
    : BattlePart(board),
      m_notices(notices),
      m_dialogs(dialogs),
      m_killEffects(killEffects),
      m_swimmer(addChild(make<Swimmer>(board, charges))),
      m_airRaid(addChild(make<AirRaid>(board, weather, blasts, fires))) {}

void HelpItems::choose(WeaponId id) {
    if (!arsenal().hasHelp(id)) return m_dialogs.showOutOfStock(id);
    if (!m_waitNotice) {
        startCooldown();
        triggerHelp(id);
    }
    showHelpNoTimeInfo();
}

void HelpItems::triggerHelp(WeaponId id) {
    const std::optional<HelpCall>& call = weapon::rowOf(id).help;
    if (call) m_notices.addHelpWord(*call);
    clearHelp();
    if (call) {
        switch (call->helper) {
            case Helper::Swimmer: m_swimmer->surface(); break;
            case Helper::Galleon: m_airRaid->callGalleon(); break;
            case Helper::Pelican: m_airRaid->callPelican(); break;
            case Helper::Puffin: m_airRaid->callPuffin(); break;
            case Helper::Phoenix: m_airRaid->callPhoenix(); break;
        }
    }
    arsenal().useOneHelp(id);
    m_board.panel().updateBulletInfo(WeaponType::Help);
}

void HelpItems::clearHelp() {
    m_swimmer->clear();
    m_airRaid->clear();
}

void HelpItems::startCooldown() {
    m_waitNotice = putNotice("helpwait");
    takeTheMiddle(*m_waitNotice, MiddleWords::Helpers);
    after(kCooldownSeconds, [this] {
        discard(m_waitNotice);
        showNotice(*putNotice("helpcanuse"), 2, 1, true);
    });
}

Node* HelpItems::putNotice(const std::string& key) {
    Node* notice = putInAir(themeSprite(key), kNoticePlace, kNoticeZ);
    layPill(*notice);
    letBossesShowThrough(*notice);
    // Blasts and their smoke share its depth and come after it: it stays over them, so that its
    // words read as they fade.
    notice->schedule("keepOverTheSmoke", {}, [notice] { notice->bringToFront(); });
    return notice;
}

// A boss's face and life bar under the words are drawn again over them, as much as the pill lets
// an enemy show through itself: the words lay whole across the face and under the bar. Their
// letters still read there, as the pill's do over the rest of the boss. The windows and the
// sources of a drawing look at the same bosses.
void HelpItems::letBossesShowThrough(Node& notice) const {
    auto* again = notice.addChild(make<Echo>(), 1);
    again->setOpacity(kOpaque - seeThrough::kOpacity);
    again->setFeather(kFaceFeather);
    const auto looks = std::make_shared<OncePerDrawing<std::vector<BossLook>>>();
    again->setWindows([&notice, looks] {
        std::vector<Echo::Pane> windows;
        if (!notice.isVisible() || notice.opacity() == 0) return windows;
        const Echo::Pane words = panes::ofBox(helpersWords(notice));
        for (const BossLook& look : looks->get(bossLooks)) {
            for (const Rect& place : look.places) {
                Echo::Pane common = panes::common(panes::ofBox(place), words);
                if (common.size() >= 3) windows.push_back(std::move(common));
            }
        }
        return windows;
    });
    again->setSources([looks](const std::vector<Rect>&) {
        std::vector<Echo::Source> sources;
        for (const BossLook& look : looks->get(bossLooks)) {
            sources.push_back({look.boss, shownBox(*look.boss)});
            if (look.lifeBar) sources.push_back({look.lifeBar, shownBox(*look.lifeBar)});
        }
        return sources;
    });
}

// The words lie on a dark pill of their own, along the top of their picture, in a glass that lets
// the enemies and the turtle at work behind it show through, so that a boss under the notice keeps
// its face while the words stay whole. As a node's opacity does not reach its children, the pill
// keeps to the words' own as they fade.
void HelpItems::layPill(Node& notice) const {
    auto* glass = notice.addChild(make<Glass>(), -1);
    glass->setFeather(kPillFeather);
    Sprite* pill = glass->addChild(Sprite::fromFrame("helperspill.png"));
    pill->setAnchorPoint(anchor::kTop);
    pill->setPosition({notice.contentSize().width / 2, notice.contentSize().height});
    glass->setGiveWay([this, pill] {
        std::vector<Rect> helpers;
        if (const std::optional<Rect> turtle = turtleBox()) helpers.push_back(*turtle);
        // Grown by the soft rim, so that the pill gives way over its whole height and fades in
        // only at the edges of what lies behind it.
        return seeThrough::givingWay(pill->worldBox().grownBy(kPillFeather), air(), helpers);
    });
    SubtreeFade(*pill).follow(notice);
}

void HelpItems::showHelpNoTimeInfo() {
    m_waitNotice->setVisible(true);
    showNotice(*m_waitNotice, 2, 2, false);
}

// The helpers' words share the middle of the view with the praises, the wave's banners and the
// turtle's gun: what comes up there second has it to itself. A praise standing on the words leaves
// as they come. The turtle cannot, so words that come up on him
// hold to be read and then leave at once, and words that he rises under leave at once, rather than
// fade slowly over his gun.
void HelpItems::showNotice(Node& notice, float hold, float fade, bool goes) {
    takeTheMiddle(notice, MiddleWords::Helpers);
    m_killEffects.makeWayFor(helpersWords(notice));
    notice.stopAllActions();
    notice.setOpacity(kOpaque);
    const auto holding = std::make_shared<bool>(true);
    const auto ending = [goes] { return goes ? removeSelf() : delay(0); };
    notice.run(
        sequence(delay(hold), call([holding] { *holding = false; }), fadeOut(fade), ending()));
    const bool cameOnHim = onTheTurtle(notice);
    notice.unschedule("makeWay");
    notice.schedule("makeWay", {.interval = kLookSeconds},
                    [this, &notice, holding, cameOnHim, ending, left = false]() mutable {
                        if (left || !notice.isVisible() || notice.opacity() == 0) return;
                        if ((*holding && cameOnHim) || !onTheTurtle(notice)) return;
                        left = true;
                        notice.stopAllActions();
                        notice.run(sequence(fadeOut(kMakeWaySeconds), ending()));
                    });
}

std::optional<Rect> HelpItems::turtleBox() const {
    return m_swimmer->figureBox();
}

std::vector<panes::Pane> HelpItems::turtleInk() const {
    return m_swimmer->figureInk();
}

bool HelpItems::onTheTurtle(const Node& notice) const {
    const std::optional<Rect> turtle = turtleBox();
    return turtle && turtle->intersects(helpersWords(notice));
}
