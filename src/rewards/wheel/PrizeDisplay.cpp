/*
 * Turns a drawn prize into pictures: a frame name for the wheel's wedges, or a full display added
 * to a panel. Both entry points branch on the prize's kind; diamonds and gods have cases of their
 * own, while bombs, weapons and help items share the default and are looked up by item. Nothing
 * here removes earlier widgets, so a panel must be emptied before it shows another prize.
 */
#include "rewards/wheel/PrizeDisplay.h"

#include "core/Resources.h"
#include "data/GameCoreStatus.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

using Kind = WheelPrize::Kind;

struct GodLook {
    const char* animation;
    /// A still of the god, from a sheet that is among the last to be loaded.
    const char* still;
    /// Names the ribbon: "godname_<key>_<level>".
    const char* key;
    float anchorX = 0.5f;
    /// Where on the seat's width the god sits.
    float seatX = 0.5f;
};

// Indexed by the numeric value of the prize's `GodKind`, so the rows must keep that enum's order.
constexpr GodLook kGodLooks[] = {
    {"fire_god_wait", "fire_god_wait_1.png", "fire"},
    {"light_god_wait", "light_god_wait_1.png", "light", 0.55f},
    {"tree_god_wait", "tree_god_wait_1.png", "wood", 0.5f, 0.45f},
    {"frost_god_wait", "frost_god_wait_1.png", "frost", 0.6f},
    {"evil_god_wait", "evil_god_wait_1.png", "evil"},
};

BasWidget* amountLabel(const std::string& text) {
    return wrap(make<BitmapLabel>(text, font::kBig), 0.5f);
}

// Returns the frame, not the icon, so that callers can hang an amount or a name on it.
BasWidget* addShowcase(BasWidget* panel, const std::string& icon, float iconScale) {
    auto* frame = panel->addChild(picture("smallframe.png", 0.8f), Place().top(110).right(75));
    frame->addChild(picture(icon, iconScale), Place().centered());
    return frame;
}

void addDiamonds(BasWidget* panel, int amount) {
    addShowcase(panel, "bigcoin.png", 1.5f)
        ->addChild(amountLabel(concat("+", amount)), Place().right(10).bottom(8));
}

void addItem(BasWidget* panel, const WheelPrize& prize) {
    BasWidget* frame = addShowcase(panel, GameCoreStatus::getWeaponIcon(prize.item), 0.8f);
    // A weapon is drawn with its amount left at 0, so a label here would read "x0".
    if (prize.kind != Kind::Weapon) {
        frame->addChild(amountLabel(concat("x", prize.amount)), Place().right(10).bottom(8));
    }
    frame->addChild(picture(GameCoreStatus::getWeaponName(prize.item)),
                    Place().horizontal(0.5f).above(frame, 5));
}

void addGod(BasWidget* panel, const WheelPrize& prize) {
    const GodLook& look = kGodLooks[static_cast<int>(prize.god)];
    auto* seat = panel->addChild(picture("god_sit.png"), Place().top(165).right(62));
    Sprite* god = seat->node()->addChild(loopingSprite(look.animation));
    // Anchored by the lower edge, so that gods of different heights all stand 10 above the seat's
    // base.
    god->setAnchorPoint({look.anchorX, 0});
    god->setPosition({seat->nodeSize().width * look.seatX, 10});

    // A god's amount is its level: fire at level 5 asks for "godname_fire_5".
    const std::string name = localizedPicture(concat("godname_", look.key, "_", prize.amount));
    seat->addChild(picture(name), Place().horizontal(0.5f).below(seat, 5));
}

}  // namespace

std::string wedgePicture(const WheelPrize& prize) {
    switch (prize.kind) {
        case Kind::Diamonds: return "coin.png";
        case Kind::God: {
            const char* still = kGodLooks[static_cast<int>(prize.god)].still;
            // The wheel may need this before the gods' sheet is loaded; a common frame then fills
            // the wedge.
            return spriteFrames().find(still) ? still : "spritecommon.png";
        }
        default: return GameCoreStatus::getWeaponIcon(prize.item);
    }
}

void addPrizeDisplay(BasWidget* panel, const WheelPrize& prize) {
    switch (prize.kind) {
        case Kind::Diamonds: return addDiamonds(panel, prize.amount);
        case Kind::God: return addGod(panel, prize);
        default: return addItem(panel, prize);
    }
}
