#include "battle/hero/Notices.h"

#include "battle/GameBoard.h"
#include "battle/hero/KillEffects.h"
#include "battle/hud/PanelWidget.h"
#include "battle/hud/SeeThrough.h"
#include "core/Resources.h"
#include "core/SoundMgr.h"
#include "data/GameResultRecord.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Of the map's height, whatever the game type: where the game type's sign and its target reach
/// down that far at the right, they make way for the card's stay.
constexpr float kHigh = 0.7f;
constexpr float kMiddle = 0.5f;
constexpr float kSpeechWait = 0.8f;
/// How much of a card slides in past the view's right edge.
constexpr float kSlideShare = 0.8f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kStaySeconds = 1;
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
    show(localizedSprite(concat("zarnword", word)), kHigh, kSpeechWait);
}

void Notices::addHelpWord(const HelpCall& call) {
    if (isChinese()) return speak(call.voice);
    discard(m_notice);
    show(localizedSprite(call.words), kHigh, kSpeechWait);
}

void Notices::addHeadKilled() {
    if (!m_notice) show(themeSprite("killinfo_head"), kMiddle, 0);
}

void Notices::addDoubleHit(int kills) {
    if (m_notice) return;
    records().addRoundGetGold(kGoldPerKill * kills);
    show(themeSprite(concat("killinfo_hit", std::min(kills, kLargestNamedKill))), kHigh, 0);
}

void Notices::show(Node* words, float heightShare, float wait) {
    m_notice = put(map(), Sprite::fromFrame("killinfo_bg.png"),
                   {view().right(), heightShare * kMapSize.height}, mapZ::kNotice);
    m_notice->setAnchorPoint(anchor::kLeft);
    put(*m_notice, words, {95, 31});
    const Point slide{kSlideShare * m_notice->contentSize().width, 0};
    m_notice->run(sequence(delay(wait), call([this, card = Weak<Node>(m_notice), slide] {
                               if (card) settleIn(*card, slide);
                           }),
                           moveBy(kSlideSeconds, -slide),
                           // A praise that came down there with the same kills, and has shown by
                           // now, leaves at once.
                           call([this, card = Weak<Node>(m_notice)] {
                               if (card) m_killEffects.makeWayFor(card->worldBox());
                           }),
                           delay(kStaySeconds),
                           together(moveBy(kSlideSeconds, slide), fadeOut(0.3f)), removeSelf()));
}

std::optional<Rect> Notices::cardBox() const {
    const Node* card = m_notice;
    if (!card) return std::nullopt;
    const Point at = card->position();
    const Point settled{view().right() - kSlideShare * card->contentSize().width, at.y};
    return card->worldBox().movedBy(map().toWorld(settled) - map().toWorld(at));
}

void Notices::settleIn(Node& card, Point slide) const {
    const Rect settled = card.worldBox().movedBy(map().toWorld(-slide) - map().toWorld({}));
    std::vector<Rect> behind;
    for (const auto& [role, box, lifeBar] : enemies().shown().all()) behind.push_back(box);
    if (seeThrough::coversAny(settled, behind)) {
        card.setOpacity(kOverAnEnemy);
    }
    // Until it has slid out again, by when its words have nearly faded.
    m_board.panel().hud().makeWayFor(settled, 2 * kSlideSeconds + kStaySeconds);
}
