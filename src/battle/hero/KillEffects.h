// The show that good shooting earns: flying pieces, goo on the screen, banners that slam down on
// the spot, and the lightning at the end of a combo.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/hero/BattlePart.h"
#include "engine/drawing/Glass.h"
#include "engine/drawing/Panes.h"

class KillEffects : public BattlePart {
public:
    struct BannerExit {
        float seconds = 0.5f;
        float rise = 50;
        /// The words and their shade keep their ink through most of their going and go quickly at
        /// its end; else they fade evenly, as a god's call does, on whose spot the next call may
        /// come down while it goes.
        bool keepsInk = false;
    };

    using BattlePart::BattlePart;

    void addHeadExplode(engine::Point point);
    void addBodyExplode(engine::Point point);
    void addScreenBlood(engine::Point point);

    void addBlowHeadEffect(engine::Point point);
    void addMultiKillEffect(int kills, engine::Point point);
    void triggerComboAttack(engine::Point point);
    /// `stem` names a picture with words. A banner that has to `wait` is laid out at once, unseen,
    /// and comes in when its turn has come. Returns its words.
    engine::Node* showBanner(const std::string& stem, engine::Point point, bool easeIn,
                             BannerExit exit, float wait = 0);
    /// Around the words of each banner that shows, where they settle, in the world.
    std::vector<engine::Rect> bannerBoxes() const;
    /// Other words that come up where a banner shows send it on its way quickly, as the next praise
    /// does: `words` is where they stand, in the world.
    void makeWayFor(const engine::Rect& words);
    /// The outlines of the turtle while he is at work, in the world: the shade and the stripes give
    /// way to him as to the enemies.
    void setTurtle(std::function<std::vector<engine::panes::Pane>()> turtle) {
        m_turtle = std::move(turtle);
    }

    /// Where the crosshair shows, in the world, which the shade and the stripes leave bare as they
    /// do a taunt.
    void setCrosshair(std::function<std::optional<engine::Rect>()> crosshair) {
        m_crosshair = std::move(crosshair);
    }

private:
    void fling(const std::string& picture, engine::Point from, engine::Point offset, int height,
               float seconds);
    void addSplat(engine::Point point, float scale, bool lingers);
    void praise(const std::string& stem, engine::Point point);
    /// Sends a banner's words and their shade on their way, rising as they would leave.
    static void leaveQuickly(engine::Node& words);
    /// Where live enemies lie behind a banner's shade and stripes, which give way to them there.
    engine::Glass::GiveWay enemiesBehind() const;
    /// Where the enemies' taunts and the crosshair lie behind them, which they leave bare.
    engine::Glass::GiveWay tauntsBehind() const;
    /// What holds the banners' stripes, on the map.
    engine::Node& stripes();
    /// Holds the goo on the glass, which gives way where a boss lies behind it.
    engine::Node& goo();

    /// The words of the praise for a kill that is up now.
    engine::Weak<engine::Node> m_praise;
    struct Settled {
        engine::Weak<engine::Node> words;
        engine::Rect box;
    };
    /// Every banner's words from when they are laid out until they have gone.
    std::vector<Settled> m_banners;
    engine::Weak<engine::Glass> m_stripes;
    engine::Weak<engine::Glass> m_goo;
    std::function<std::vector<engine::panes::Pane>()> m_turtle;
    std::function<std::optional<engine::Rect>()> m_crosshair;
};
