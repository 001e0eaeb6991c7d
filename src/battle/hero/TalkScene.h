// A talk scene: the battle stands still between black bars while the bosun says a few lines. Three
// taps skip a line.
#pragma once

#include <deque>
#include <vector>

#include "battle/hero/BattlePart.h"
#include "battle/hero/FatGuy.h"

class Gun;
class Weather;

class TalkScene : public BattlePart {
public:
    TalkScene(GameBoard& board, Gun& gun, Weather& weather)
        : BattlePart(board), m_gun(gun), m_weather(weather) {}

    /// The scene opens three seconds later, or after that as soon as the board runs.
    void setTalkTips(const std::vector<int>& stringIds);
    /// Off, it drops the next tips, which a restarted battle's player has just heard.
    void setTalkEnabled(bool enabled) { m_talkEnabled = enabled; }
    bool isInTalking() const { return m_talker; }
    bool isPendingOrTalking() const { return isInTalking() || !m_talkTips.empty(); }
    void speedUpTalking();
    /// Where the bars lie, in map units, from the moment a scene is due until it ends.
    std::vector<engine::Rect> barBoxes() const;

private:
    void reset() override;
    void doRealTalkTips();
    /// Its edge toward the open band is soft.
    engine::Node* slideInBar(float fromY, float distance, bool edgeOnTop);
    void changeTalkWord();
    void endScene();

    Gun& m_gun;
    Weather& m_weather;
    std::deque<int> m_talkTips;
    engine::Weak<FatGuy> m_talker;
    engine::Weak<engine::Node> m_lowerBar;
    engine::Weak<engine::Node> m_upperBar;
    int m_talkTaps = 0;
    bool m_talkEnabled = true;
};
