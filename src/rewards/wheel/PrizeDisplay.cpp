#include "rewards/wheel/PrizeDisplay.h"

#include "core/Resources.h"
#include "data/GameCoreStatus.h"
#include "engine/base/Strings.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

namespace {

using Kind = WheelPrize::Kind;

constexpr Color kNameColor{0, 128, 0};

struct GodLook {
    const char* animation;
    const char* english;
    const char* chinese;
    float anchorX = 0.5f;
    /// Where on the seat's width the god sits.
    float seatX = 0.5f;
};

constexpr GodLook kGodLooks[] = {
    {"fire_god_wait", "Fire", "火"},
    {"light_god_wait", "Light", "电", 0.55f},
    {"tree_god_wait", "Wood", "木", 0.5f, 0.45f},
    {"frost_god_wait", "Frost", "霜", 0.6f},
    {"evil_god_wait", "Evil", "魔"},
};

std::string godName(const GodLook& look, int level) {
    if (!isChinese()) return concat("Level-", level, " ", look.english, " Sprite");
    return concat(level == 1 ? "一" : level == 5 ? "五" : "十", "级", look.chinese, "之精灵");
}

BasWidget* amountLabel(const std::string& text) {
    return wrap(make<BitmapLabel>(text, font::kBig), 0.5f);
}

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
    god->setAnchorPoint({look.anchorX, 0});
    god->setPosition({seat->nodeSize().width * look.seatX, 10});

    auto* name = make<TrueTypeLabel>(godName(look, prize.amount), font::kDefault, 16);
    name->setColor(kNameColor);
    seat->addChild(wrap(name), Place().horizontal(0.5f).below(seat, 5));
}

}  // namespace

void addPrizeDisplay(BasWidget* panel, const WheelPrize& prize) {
    switch (prize.kind) {
        case Kind::Diamonds: return addDiamonds(panel, prize.amount);
        case Kind::God: return addGod(panel, prize);
        default: return addItem(panel, prize);
    }
}
