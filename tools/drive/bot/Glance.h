// One look at a battle, sorted into what a player makes of it. It is built from the pictures on
// screen and nothing else. Places are sea units from the top left of the view, which is 550 high.
#pragma once

#include <optional>
#include <vector>

#include "data/GameCoreStatus.h"
#include "drive/Player.h"
#include "drive/bot/Bestiary.h"

namespace drive {

enum class Outcome { Open, Won, Lost };

/// The shop's way out, shown whenever the shop is.
constexpr char kShop[] = "shopgobutton.png";

/// Between window pixels and sea units.
class SeaView {
public:
    static constexpr float kHeight = 550;

    explicit SeaView(const Player& player)
        : m_viewport(player.letterbox().viewport()), m_scale(m_viewport.size.height / kHeight) {}

    float width() const { return m_viewport.size.width / m_scale; }
    engine::Point toSea(engine::Point pixel) const { return (pixel - m_viewport.origin) / m_scale; }
    engine::Point toWindow(engine::Point place) const {
        return m_viewport.origin + place * m_scale;
    }

private:
    engine::Rect m_viewport;
    float m_scale;
};

struct Glance {
    struct Figure {
        const Species* species;
        /// Where to aim at its body.
        engine::Point place;
        bool facesLeft;
    };

    /// A weapon's button.
    struct Slot {
        WeaponId weapon;
        engine::Point place;
        bool isEmpty = false;
    };

    explicit Glance(const Player& player);

    double time;
    Outcome outcome = Outcome::Open;
    GameType goal = GameType::DefendTreasure;
    bool isFoggy = false;
    /// Enemies that are afloat, and boxes.
    std::vector<Figure> figures;
    std::vector<engine::Point> pumpkins;

    /// Absent while a dialog, a lesson or a talk has the stage.
    std::optional<engine::Point> fireButton;
    std::optional<engine::Point> crosshair;
    WeaponId inHand = weapon::kNone;
    std::vector<Slot> slots;

    /// What a lesson or a dialog wants tapped; for an offer, the button that declines it.
    std::optional<engine::Point> prompt;
    bool isOffer = false;
};

}  // namespace drive
