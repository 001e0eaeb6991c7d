/*
 * Runs a gate's waves against a clock. The board has to be set first, since the hero and the HUD
 * are reached through it; then setGateInfo takes the gate and start rewinds it to wave 0.
 * updateCurrStage reads the index from the gate record, so it must be called again after that
 * index changes. Each update then sends at most one enemy when the interval is up, and rolls for a
 * bonus box on a separate timer.
 */
#include "battle/NpcTasker.h"

#include <limits>

#include "battle/GameBoard.h"
#include "battle/NpcMgr.h"
#include "battle/hero/GunActor.h"
#include "battle/hud/PanelWidget.h"
#include "core/Lookup.h"
#include "data/GameTypeTable.h"
#include "enemies/Chance.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFirstVariedStage = 10;
/// The end of a wave's time in which nobody is sent.
constexpr float kWaveTailSeconds = 2;
/// With more enemies alive than this, a wave that has sent everyone still takes its time.
constexpr int kStragglers = 3;

/// The next interval as a share of the wave's average one.
struct Pace {
    float usual;
    float rare;
};
constexpr int kUsualPacePercent = 79;
constexpr Pace kSteadyPace{0.8f, 0.7f};
constexpr Pace kBriskPace{0.5f, 0.6f};
// Quick runs with an odd long gap: on average 0.79 x 0.15 + 0.21 x 1.4, about 0.41 of the base
// interval.
constexpr Pace kBurstPace{0.15f, 1.4f};

}  // namespace

NpcTasker* NpcTasker::getInstance() {
    return &instance<NpcTasker>();
}

void NpcTasker::setGameBoard(GameBoard* board) {
    m_board = board;
}

int NpcTasker::getGateId() const {
    if (isEndlessMode()) return m_endlessStage;
    return m_gate ? m_gate->id : 0;
}

// With no gate set the id is 0, which counts as a tutorial gate in story mode.
bool NpcTasker::isTutorialGate() const {
    return isStoryMode() && getGateId() <= kLastTutorialGate;
}

void NpcTasker::setGateInfo(GateInfo* gate) {
    seedRandom(timeSource().wallSeconds());
    m_gate = gate;
    // Keeps update idle until updateCurrStage has picked a wave of the new gate.
    m_wave = nullptr;
    if (isEndlessMode() && m_endlessStage >= kFirstVariedStage) {
        gate->resumeWithRate(randomBetween(0.9f, 1.4f));
    } else {
        gate->resume();
    }
    if (gate->hasFog()) m_board->hero().fogBoard();
}

void NpcTasker::start() {
    m_bonusTimer = 0;
    m_spawnTimer = 0;
    m_gate->currentWave = 0;
    updateCurrStage();
}

void NpcTasker::updateCurrStage() {
    m_quickFinishAsked = false;
    const int index = m_gate->currentWave;
    NpcGenInfo* wave = elementAt(m_gate->waves, index);
    if (!wave) return;
    // The result check starts with the second wave, or with the first where the gate has only one.
    if (index == std::min<int>(1, std::ssize(m_gate->waves) - 1))
        m_board->hero().startCheckResult();

    m_wave = wave;
    if (const int* duration = elementAt(m_gate->durations, index)) {
        // A wave of 10 lasting 32 seconds gets (32 - 2) / 10 = 3 seconds. An empty wave gets an
        // endless interval instead of a division by zero.
        m_baseInterval = wave->total > 0 ? (*duration - kWaveTailSeconds) / wave->total
                                         : std::numeric_limits<float>::infinity();
    }
    // Makes the first enemy due on the very next update.
    m_interval = 0;
    announceWave(index);
    if (weapon::isFirearm(wave->bon1)) {
        m_board->hero().addFloatBox(BonusType::Weapon, wave->bon1, false);
    }
}

// A wave's own tips replace all the banners. In a gate of one wave, the ready and last-wave
// banners both show; in a gate of two, the second wave shows only the first-wave banner.
void NpcTasker::announceWave(int index) {
    GunActor& hero = m_board->hero();
    if (!m_wave->tips.empty()) return hero.setTalkTips(m_wave->tips);
    if (index == 0) hero.showReadyInfo();
    if (index == 1) {
        hero.showFirstWaveInfo();
    } else if (index == std::ssize(m_gate->waves) - 1) {
        hero.showLastWaveInfo();
    }
}

void NpcTasker::update(float seconds) {
    if (!m_wave) return;
    m_spawnTimer += seconds;
    if (m_spawnTimer >= m_interval) {
        // The surplus is carried over, so a long step is caught up one enemy per update.
        m_spawnTimer -= m_interval;
        updateGenInfo();
        spawn();
    }
    rollBonus(seconds);
}

void NpcTasker::spawn() {
    const NpcKind kind = m_wave->getNextNpc();
    if (kind > NpcKind::None) {
        // The hurry is asked for once a wave, and only when nobody is left to send and at most
        // three are alive.
        enemies().addNpc(kind);
    } else if (!m_quickFinishAsked && m_wave->left < 1 &&
               enemies().getCurrNpcNum() <= kStragglers) {
        m_quickFinishAsked = true;
        m_board->panel().hud().quickFinish();
    }
}

void NpcTasker::updateGenInfo() {
    const bool steady = gameTypes::rowOf(getGameType()).steadyWaves;
    const Pace pace = steady ? kSteadyPace : m_gate->currentWave % 2 == 1 ? kBriskPace : kBurstPace;
    m_interval = m_baseInterval * (chance(kUsualPacePercent) ? pace.usual : pace.rare);
}

void NpcTasker::rollBonus(float seconds) {
    if (m_wave->bontime <= 0) return;
    m_bonusTimer += seconds;
    if (m_bonusTimer < m_wave->bontime) return;
    // Taken off before the roll, so a failed roll waits a full bontime again.
    m_bonusTimer -= m_wave->bontime;
    if (!chance(m_wave->bonrate) || m_wave->bontype.empty()) return;
    const BonusType type = m_wave->bontype[randomBelow(std::ssize(m_wave->bontype))];
    m_board->hero().addFloatBox(type, weapon::kNone, true);
}
