#include "battle/gods/HelpGods.h"

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/NpcTasker.h"
#include "battle/gods/GodAttacks.h"
#include "battle/hud/PanelWidget.h"
#include "battle/hud/SeeThrough.h"
#include "core/Shapes.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"
#include "enemies/RoleFactory.h"

using namespace engine;

namespace {

/// Where the frost god first shows up, whoever sits in the first seat.
constexpr int kFrostDebutGate = 2;

struct Loan {
    int gate;
    GodKind god;
};
constexpr std::array kLoans{Loan{10, GodKind::Fire}, Loan{15, GodKind::Light},
                            Loan{25, GodKind::Tree}, Loan{35, GodKind::Frost},
                            Loan{45, GodKind::Evil}};

constexpr float kElbowRoom = 150;

}  // namespace

HelpSpriteInfo::Slots HelpGods::godsFor(HelpSpriteInfo::Slots chosen, int gateId, GameType type) {
    if (gameTypes::rowOf(type).treeGodStaysHome)
        std::ranges::replace(chosen, GodKind::Tree, GodKind::None);
    auto& [first, second] = chosen;
    if (gateId == kFrostDebutGate) first = GodKind::Frost;

    const auto loan = std::ranges::find(kLoans, gateId, &Loan::gate);
    if (loan != kLoans.end() && first != loan->god && second != loan->god) {
        (first != GodKind::None && second == GodKind::None ? second : first) = loan->god;
    }
    return chosen;
}

void HelpGods::addHelpSprite() {
    const HelpSpriteInfo& info = *HelpSpriteInfo::getInstance();
    const CallBackDef<GodKind, Point> strike{&m_attacks, &GodAttacks::strike};
    for (const GodKind kind :
         godsFor(info.getSelectIndex(), m_board.getGateInfo()->id, waves().getGameType())) {
        if (kind == GodKind::None) continue;
        m_gods.push_back(put(map(), make<BasHelpSprite>(info.getHelpDef(kind), strike),
                             {nextSeatX(), kHorizon}, mapZ::kUnderWater));
        m_gods.back()->prepareLikeness();
    }
    // The seats decide whom the gods strike. The HUD keeps its counters and signs above and right
    // of every seat; where a god still stands behind a part of it, that part lets the god show.
    // Measured once they sit, when the board and the HUD have settled too.
    after(BasHelpSprite::kDropWait + BasHelpSprite::kDropSeconds,
          [this] { m_board.panel().hud().letShowThrough(figureBoxes()); });
}

float HelpGods::nextSeatX() const {
    const float x = view().left() + firstPlusRandomBelow(100, view().size.width - 300);
    if (m_gods.empty()) return x;
    const float taken = m_gods.front()->position().x;
    if (std::abs(x - taken) > kElbowRoom) return x;
    return taken < 500 ? 700 : 300;
}

std::vector<Rect> HelpGods::figureBoxes() const {
    std::vector<Rect> boxes;
    for (const BasHelpSprite* god : m_gods)
        std::ranges::copy(god->figureBoxes(), std::back_inserter(boxes));
    return boxes;
}

void HelpGods::updateHelp(float seconds) {
    if (m_gods.empty()) return;
    const std::vector<Rect> behind = enemies().shown().boxes();
    std::vector<panes::Pane> bosses;
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) {
        if (isBoss(role->getAnimId())) bosses.push_back(shownOutline(*role));
    }
    for (BasHelpSprite* god : m_gods) {
        god->updateHelp(seconds);
        god->showThrough(behind, bosses);
    }
}
