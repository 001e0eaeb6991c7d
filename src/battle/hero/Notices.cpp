#include "battle/hero/Notices.h"

#include "battle/GameBoard.h"
#include "battle/NpcTasker.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameResultRecord.h"
#include "data/GameTypeTable.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Below the game type and its target, which sit above them at the right.
constexpr float kHigh = 0.64f;
/// Where the target has no line of its own and the treasure ship lies at the right: in the gap
/// between the game type and the treasure on the deck, which the window's narrow shape brings
/// close.
constexpr float kOverTheShip = 0.72f;
constexpr float kMiddle = 0.5f;
constexpr float kSpeechWait = 0.8f;
/// How much of a card slides in past the view's right edge.
constexpr float kSlideShare = 0.8f;
/// What a card keeps of itself over an enemy, which must show through it; the words stay whole.
/// Over anything else, the portrait on the sail or the craft a greeting names, it is a solid plate
/// for its short stay, so that its words read.
constexpr int kOverAnEnemy = 110;
constexpr int kGoldPerKill = 50;
constexpr int kLargestNamedKill = 6;

/// Throttled, so that a crowd reaching the ship does not make a chorus.
void speak(SoundId line) {
    playVoice(line, {.throttled = true});
}

}  // namespace

void Notices::addZarnWord(int word) {
    if (word < 1 || word > sounds::kChineseCallOut.count) return;
    if (isChinese()) return speak(sounds::kChineseCallOut[word - 1]);
    if (m_notice) return;
    speak(sounds::kCallOut.any());
    show(localizedSprite(concat("zarnword", word)), high(), kSpeechWait);
}

void Notices::addHelpWord(const HelpCall& call) {
    if (isChinese()) return speak(call.voice);
    discard(m_notice);
    show(localizedSprite(call.words), high(), kSpeechWait);
}

void Notices::addHeadKilled() {
    if (!m_notice) show(themeSprite("killinfo_head"), kMiddle, 0);
}

void Notices::addDoubleHit(int kills) {
    if (m_notice) return;
    records().addRoundGetGold(kGoldPerKill * kills);
    show(themeSprite(concat("killinfo_hit", std::min(kills, kLargestNamedKill))), high(), 0);
}

float Notices::high() const {
    return gameTypes::rowOf(waves().getGameType()).noticesOverShip ? kOverTheShip : kHigh;
}

void Notices::show(Node* words, float heightShare, float wait) {
    m_notice = put(map(), Sprite::fromFrame("killinfo_bg.png"),
                   {view().right(), heightShare * kMapSize.height}, mapZ::kNotice);
    m_notice->setAnchorPoint(anchor::kLeft);
    put(*m_notice, words, {95, 31});
    const Point slide{kSlideShare * m_notice->contentSize().width, 0};
    m_notice->run(sequence(delay(wait), call([this, card = Weak<Node>(m_notice), slide] {
                               if (card) giveWayWhereItSettles(*card, slide);
                           }),
                           moveBy(0.2f, -slide), delay(1),
                           together(moveBy(0.2f, slide), fadeOut(0.3f)), removeSelf()));
}

std::optional<Rect> Notices::cardBox() const {
    const Node* card = m_notice;
    if (!card) return std::nullopt;
    const Point at = card->position();
    const Point settled{view().right() - kSlideShare * card->contentSize().width, at.y};
    return card->worldBox().movedBy(map().toWorld(settled) - map().toWorld(at));
}

void Notices::giveWayWhereItSettles(Node& card, Point slide) const {
    const Rect settled = card.worldBox().movedBy(map().toWorld(-slide) - map().toWorld({}));
    std::vector<Rect> behind;
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) behind.push_back(box);
    if (seeThrough::coversAny(settled, behind)) {
        card.setOpacity(kOverAnEnemy);
    }
}
