#include "shop/GodRow.h"

#include "core/Resources.h"
#include "data/GateMgr.h"
#include "data/HelpSpriteInfo.h"
#include "engine/base/Strings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/text/TrueTypeLabel.h"

using namespace engine;
using namespace uilib;
using namespace shop;

namespace {

struct Words {
    const char* english;
    const char* chinese;

    const char* get() const { return isChinese() ? chinese : english; }
};

struct GodEntry {
    const char* nameKey;
    const char* picture;
    int firstGate;
    Words description;
};

/// By `GodKind`.
constexpr GodEntry kGods[]{
    {"firegod", "fire_god_wait_1.png", 15, {"Throw burning-bomb!", "每隔一段时间扔出燃烧瓶"}},
    {"lightgod", "light_god_wait_1.png", 25, {"Use light power!", "可释放闪电攻击多个敌人"}},
    {"treegod", "tree_god_wait_1.png", 35, {"Use whirlwind power!", "可释放旋风束缚多个敌人"}},
    {"frostgod", "frost_god_wait_1.png", 45, {"Throw ice-bomb!", "每隔一段时间扔出冰冻弹"}},
    {"evilgod",
     "evil_god_wait_1.png",
     55,
     {"Devour the enemy for gold!", "吞噬敌人获得金币高级可转为钻石"}},
};

constexpr Words kCurrentLevel{"CurrLevel:at ", "当前等级:间隔"};
constexpr Words kNextLevel{"NextLevel:at ", "下一等级:间隔"};
constexpr Words kSeconds{" Sec", "秒"};
constexpr Words kTargets{" Targets:", " 攻击目标:"};
constexpr Words kMaxLevel{"Max-Level", "满级"};

/// What a god does, lettered as the level lines are, a size smaller and in a brighter green than
/// the next level's; drawn smaller still where it would run under the button.
constexpr Color kDescriptionColor{0, 200, 0};
constexpr float kDescriptionWidth = 250;
/// The card's words stand this far in from its edge.
constexpr float kTextIndent = 7;
/// The level lines, and the word that there are none left, are maroon. The green description is
/// rimmed in ink as the HUD's lettering is; the dark maroon is rimmed in cream instead, where ink
/// would run into it.
constexpr Color kInk{43, 29, 58};
constexpr Color kCream{255, 246, 222};
constexpr Color kLevelColor{128, 0, 0};
/// The price stands on the card's dark band.
constexpr Currency kPaleDiamonds{kDiamonds.icon, {110, 205, 255}};
constexpr float kTextSize = 16;
constexpr float kDescriptionSize = 16;
/// The ink rim, as a share of the size: about the outline of the drawn art.
constexpr float kRimShare = 0.08f;
/// Small hanzi in a rim of ink fill in and clot, however thin it is: what a god does is lettered
/// in its green alone.
constexpr float kChineseDescriptionRimShare = 0;
/// The line of what a god does starts just under the name, with this much room above its letters,
/// so that they stand clear of the card's dark band.
constexpr float kDescriptionLeading = 4;
/// Below the description: the level lines, or the word that there are no more levels.
constexpr float kLevelLinesTop = 58;
constexpr float kLevelLineGap = -2;
/// The width of the tile's rim, inside which its picture stands.
constexpr float kTileRim = 6;
/// Hanzi lines stand taller: they stand a little higher, so that the second stays clear of the
/// card's lower edge.
constexpr float kChineseLevelLinesTop = 57;
constexpr float kLockedChainTop = 58;
/// As on the weapons' rows.
constexpr float kButtonMargin = 5;

constexpr int kUnlockGold = 20000;
constexpr int kLastLevelForGold = 10;

const GodEntry& entryOf(GodKind god) {
    return kGods[static_cast<int>(god)];
}

HelpSpriteInfo& gods() {
    return *HelpSpriteInfo::getInstance();
}

/// Lettered in `color`, with a rim of `rim` as wide as `share` of its size.
TrueTypeLabel* rimmedLabel(const std::string& text, Color color, float size, Color rim, float share,
                           const std::string& lettering = font::kDefault) {
    auto* label = make<TrueTypeLabel>(text, lettering, size);
    label->setColor(color);
    label->setOutline(rim, size * share);
    return label;
}

/// A level line, or the word that there are no more levels. Latin lines mix words with heavy
/// figures, so they are lettered in one weight throughout. Hanzi at this size close up in that
/// weight and in any rim, so they keep their own lettering and the maroon alone.
BasWidget* levelText(const std::string& text) {
    if (isChinese()) return wrap(rimmedLabel(text, kLevelColor, kTextSize, kCream, 0));
    return wrap(
        rimmedLabel(text, kLevelColor, kTextSize, kCream, kRimShare, TrueTypeFont::kEvenWeight));
}

BasWidget* descriptionLine(const std::string& text) {
    const float share = isChinese() ? kChineseDescriptionRimShare : kRimShare;
    const float line = TrueTypeFont::named(font::kDefault)->lineHeight() * kDescriptionSize;
    auto* label = make<TrueTypeLabel>(text, font::kDefault, kDescriptionSize,
                                      Size{0, line + kDescriptionLeading}, TextAlign::Left,
                                      VerticalAlign::Bottom);
    label->setColor(kDescriptionColor);
    label->setOutline(kInk, kDescriptionSize * share);
    const float width = std::max(1.0f, label->contentSize().width);
    return wrap(label, std::min(1.0f, kDescriptionWidth / width));
}

BasWidget* levelLine(GodKind god, const Words& heading, float cooldown, int targets) {
    std::string text = concat(heading.get(), cooldown, kSeconds.get());
    if (god == GodKind::Light) text += concat(kTargets.get(), targets);
    return levelText(text);
}

// The gods' own sheet is among the last to be loaded.
Sprite* portrait(const char* frame) {
    return Sprite::fromFrame(spriteFrames().find(frame) ? frame : "spritecommon.png");
}

}  // namespace

bool GodRow::isOffered(GodKind god) {
    return progress().getCurrGateNum() >= entryOf(god).firstGate || gods().isSpriteUnlock(god);
}

Price GodRow::nextLevelPrice(int level) {
    if (level == 0) return {.gold = kUnlockGold};
    if (level <= kLastLevelForGold) return {.gold = 1000 * level + 4000};
    return {.diamonds = 10 * level - 80};
}

GodRow::GodRow(ScrollWidget* list, GodKind god, CallBackDef<> onChoiceChanged)
    : ShopRow(list, themeImage(entryOf(god).nameKey)),
      m_god(god),
      m_onChoiceChanged(std::move(onChoiceChanged)) {
    setTileListener({this, &GodRow::onChangeSpriteClicked});
    addChild(descriptionLine(entryOf(god).description.get()),
             Place().left(textLeft() + kTextIndent).below(m_nameWidget, 2));
    // A god drawn for the battle is taller than the tile: it is drawn smaller, inside the tile's
    // rim, rather than spill over it onto the rows above and below.
    addToTile(fitToTile(portrait(entryOf(god).picture), kTileRim), anchor::kCenter, {}, 1);
    m_checkMark = addToTile(Sprite::fromFrame("checked.png"), anchor::kRight, {-2, 0}, 2);
    m_panel = addChild(make<BasWidget>(), Place().left(textLeft()).top().right().bottom());
    fillPanel();
    showChosen();
}

void GodRow::fillPanel() {
    const HelpSpriteDef def = gods().getHelpDef(m_god);
    if (def.level >= HelpSpriteDef::kMaxLevel) {
        m_panel->addChild(levelText(kMaxLevel.get()),
                          Place().left(kTextIndent).top(kLevelLinesTop));
        return;
    }
    const bool unlocked = gods().isSpriteUnlock(m_god);
    if (unlocked) {
        addLevelLines(def);
    } else {
        // Chained where the level lines will stand, so that the card does not look unfinished.
        m_panel->addChild(picture("godchained.png"), Place().left().top(kLockedChainTop));
    }
    m_panel->addChild(themedButton(unlocked ? "upbutton" : "shopunlockbutton",
                                   {this, &GodRow::onNextLevelClicked}),
                      Place().right(kButtonMargin).vertical(0.5f));
    addPrice(nextLevelPrice(def.level));
}

void GodRow::addLevelLines(const HelpSpriteDef& def) {
    auto* current = m_panel->addChild(
        levelLine(m_god, kCurrentLevel, def.getCurrCdTime(), def.getLightCurrNpcNum()),
        Place().left(kTextIndent).top(isChinese() ? kChineseLevelLinesTop : kLevelLinesTop));
    m_panel->addChild(levelLine(m_god, kNextLevel, def.getNextCdTime(), def.getLightNextNpcNum()),
                      Place().left(kTextIndent).below(current, kLevelLineGap));
}

void GodRow::addPrice(Price price) {
    const bool inGold = price.gold > 0;
    const Currency& currency = inGold ? kGold : kPaleDiamonds;
    auto* icon = m_panel->addChild(priceIcon(currency), Place().at(0.47f, kHeadline));
    m_panel->addChild(priceTag(concat("x", inGold ? price.gold : price.diamonds), currency),
                      beside(icon, inGold ? 2 : -2));
}

void GodRow::onNextLevelClicked() {
    if (!nextLevelPrice(gods().getSpriteLevel(m_god)).tryToPay()) return;
    gods().addSpriteLevel(m_god);
    m_panel->delAllChild();
    fillPanel();
    m_panel->layout(true);
}

void GodRow::onChangeSpriteClicked() {
    if (!gods().isSpriteUnlock(m_god)) return;
    if (gods().isHelpSelected(m_god)) {
        gods().setHelpUnselected(m_god);
    } else {
        const GodKind replaced = gods().getCanSelectSprite();
        if (replaced != GodKind::None) gods().setHelpUnselected(replaced);
        gods().setSelectIndex(m_god);
    }
    m_onChoiceChanged();
}

void GodRow::showChosen() {
    m_checkMark->setVisible(gods().isHelpSelected(m_god));
}
