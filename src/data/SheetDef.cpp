/*
 * Holds the fixed lists of sprite sheets and hands them out by const reference. `language` picks
 * one of two lists when called, while `immediate`, `background` and `turnPage` return theirs
 * unchanged. `withEveryAnimation` works on its own copy of a list: it reads the baker's list of
 * each named sheet and adds the animations that no entry mentions. An entry with an empty name
 * belongs to the nearest named entry before it, so the order of entries carries meaning.
 */
#include "data/SheetDef.h"

#include <algorithm>
#include <sstream>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace sheets {
namespace {

// Folders end in a slash because `SheetDef` joins folder, name and ending with nothing between
// them: "vorgle/ui/" and "uidata_tp" give "vorgle/ui/uidata_tp.plist".
constexpr char kUi[] = "vorgle/ui/";
constexpr char kWeapons[] = "vorgle/weapon/";
constexpr char kEnemies[] = "vorgle/npc/";

const std::vector<SheetDef> kEnglish{{kUi, "langdata_eng_tp", {}, InBattles::Every},
                                     {kUi, "langdata_eng_menu_tp", {}, InBattles::Few}};
const std::vector<SheetDef> kChinese{{kUi, "langdata_china_tp", {}, InBattles::Every},
                                     {kUi, "langdata_china_menu_tp", {}, InBattles::Few}};
const SheetDef kTurnPage{"vorgle/intro/", "turnpage_tp", {"turnpage"}};

// clang-format off
const std::vector<SheetDef> kImmediate{
    {kUi, "uidata_tp"},
    {kUi, "uidata_menu_tp", {}, InBattles::Few},
    {"vorgle/shop/", "shop_tp", {}, InBattles::Few},
    {"vorgle/effect/", "effect_tp", {"infoblink", "arrow1", "gateindicator", "redflag", "rain",
        "flarebox", "goldstar", "lianji", "fish1", "fish2", "water6"}},
    {"vorgle/weaponicon/", "weaponicon_tp"},
};

// An entry without a fourth value counts as `InBattles::Some`; here only "npc1_tp" asks for
// `Every`. The entries with an empty name must stay behind "npc1_tp": a named sheet put between
// them would become the owner of those after it.
const std::vector<SheetDef> kBackground{
    {kWeapons, "weapon1_7_tp", {"weapon1", "weapon2", "weapon3", "weapon6", "weapon7"}},
    {kWeapons, "weapon8_13_tp", {"weapon8", "weapon9", "weapon10", "weapon12", "weapon13"}},
    {kWeapons, "weapon14_22_tp", {"weapon14", "weapon15", "weapon16", "weapon17", "weapon18",
        "weapon21", "weapon22"}},
    {kWeapons, "weapon23_28_tp", {"weapon25", "weapon26", "weapon28"}},
    {kWeapons, "weapon40_tp", {"help1_gun", "help1_body", "help1_bullet", "help1_water",
        "help1_swim", "help1_dropbomb"}},
    {kWeapons, "weapon41_tp", {"weapon41_ship"}},
    {kWeapons, "weapon42_44_tp", {"weapon44_fly", "weapon44_bomb", "weapon43_fire",
        "weapon43_stand", "weapon42_ship"}},
    {kEnemies, "fatperson", {"fat_head", "fat_body", "fat_mouse", "bombeffect1", "npc8_throw"}},
    {kEnemies, "boss_tp", {"boss_fly", "boss_fire", "boss_fire2", "boss_fire3", "boss_dead",
        "waterblowup"}},
    {kEnemies, "npc1_tp", {"boat", "raindrop1", "boat1", "waterspray", "npc1_body", "npc1_head",
        "npc1_head_hole", "gold1", "dropwater1", "guneffect1", "guneffect2", "firewater1",
        "firewater2"}, InBattles::Every},
    {kEnemies, "", {"gold2", "npc2_body", "npc2_head", "npc2_head_hole", "npc3_body", "npc3_head",
        "npc3_head_hole", "gold3", "npc4_body", "npc4_body_hole", "npc4_footwater", "npc5_bird",
        "npc5_body", "npc5_rope", "npc5_arm", "waterhole"}},
    {kEnemies, "", {"gold4", "npc6_body", "npc6_body_hole", "npc6_gold", "npc6_gold_hole",
        "npc6_head", "npc6_head_hole", "npc6_spray", "npc7_body", "npc8_body", "npc8_head",
        "npc8_rotrope", "npc8_gold1", "npc8_gold2"}},
    {kEnemies, "", {"npc9_body", "npc10_body", "npc10_spray", "npc11_body", "npc11_body2",
        "npc11_spray", "boat3", "npc12_arm1", "npc12_body", "npc12_body2", "npc12_flag",
        "npc12_head", "npc12_head_hole", "npc12_shield", "npc13_body", "npc13_body2",
        "npc13_hide", "npc13_hide2", "npc13_show", "npc13_show2", "npc13_wave", "npc14_body",
        "npc14_shadow", "npc14_head", "npc15_body", "npc15_body2", "npc15_hole"}},
    {kEnemies, "", {"npcfired", "bombfire", "crow_fly", "crow_dead", "floatbox1",
        "floatbox2", "blood1", "blood2", "blood3", "blood4", "smallmermaid_eat",
        "smallmermaid_move", "mermaid_attack", "mermaid_stand", "boat2", "octopus_attack",
        "octopus_stand", "npc17_body", "npc17_hide", "npc17_show", "npc17_eat", "light_effect5",
        "god_wind1", "god_wind2"}},
    {kWeapons, "bomb_tp", {"weapon31", "weapon31sank", "weapon32", "weapon33", "weapon34",
        "weapon35", "weapon35float", "weapon36", "weapon36blowup", "weapon37", "weapon37float",
        "throwbomb", "fireeffect1", "fireeffect2", "fireeffect3", "fireeffect4",
        "frost_god_attack", "frost_god_wait", "fire_god_attack", "fire_god_wait",
        "light_god_wait", "light_god_attack", "light_effect2", "light_effect3", "light_effect4",
        "tree_god_wait", "tree_god_attack", "evil_attack", "evil_god_attack", "evil_god_wait",
        "bombeffect2", "bombeffect3", "bombeffect4"}},
};
// clang-format on

}  // namespace

// The device is asked again on each call, and every language other than Chinese gets the English
// sheets.
const std::vector<SheetDef>& language() {
    return engine::deviceLanguage() == engine::Language::Chinese ? kChinese : kEnglish;
}

const std::vector<SheetDef>& immediate() {
    return kImmediate;
}

const std::vector<SheetDef>& background() {
    return kBackground;
}

const SheetDef& turnPage() {
    return kTurnPage;
}

// Only the animation lists inside the entries grow. No entry is added or removed, so the iterators
// stay valid throughout.
std::vector<SheetDef> withEveryAnimation(std::vector<SheetDef> sheets) {
    // Searches all entries, not just the current sheet's, and sees what has been appended so far,
    // so a name repeated in the baker's lists is added once.
    const auto named = [&sheets](const std::string& animation) {
        return std::ranges::any_of(sheets, [&animation](const SheetDef& sheet) {
            return std::ranges::find(sheet.animations, animation) != sheet.animations.end();
        });
    };
    for (auto entry = sheets.begin(); entry != sheets.end();) {
        // Finds the next named sheet, so that `std::prev(next)` is the last entry of this one.
        // From "npc1_tp" the search passes four unnamed entries and stops at "bomb_tp"; the
        // leftovers then go to the entry that begins with "npcfired".
        const auto next = std::find_if(std::next(entry), sheets.end(),
                                       [](const SheetDef& sheet) { return !sheet.name.empty(); });
        const std::string listPath = entry->animationList();
        // A list that is missing or cannot be read counts as empty, and the sheet keeps what the
        // table names.
        std::istringstream list(
            engine::fileExists(listPath) ? engine::readFile(listPath).value_or("") : "");
        std::vector<std::string>& last = std::prev(next)->animations;
        for (std::string animation; list >> animation;) {
            if (!named(animation)) last.push_back(animation);
        }
        // The unnamed entries in between are already covered; visited singly, they would look for
        // a file named just ".animations".
        entry = next;
    }
    return sheets;
}

}  // namespace sheets
