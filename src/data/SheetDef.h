// The preloader's table: which sprite sheets there are, and which animations come with each.
#pragma once

#include <string>
#include <vector>

/// How much of a sheet the battles draw, which decides whether it waits in the driver.
enum class InBattles {
    Some,
    /// It goes to the driver while a battle's door opens.
    Every,
    /// Only a dialog that few battles open draws it, or no battle does: it leaves the driver while
    /// a battle's door opens, and comes back packed when it is next drawn.
    Few,
};

struct SheetDef {
    std::string folder;
    /// Without an ending. Empty for animations whose frames are in earlier sheets.
    std::string name;
    std::vector<std::string> animations;
    InBattles battles = InBattles::Some;

    std::string plist() const { return folder + name + ".plist"; }
    std::string picture() const { return folder + name + ".png"; }
    /// The baker's list of the animations drawn into the sheet.
    std::string animationList() const { return folder + name + ".animations"; }
};

namespace sheets {

/// The worded pictures of the device's language, in two sheets: all that a battle shows, and what
/// only the menus, the map, the shop and the pages do.
const std::vector<SheetDef>& language();
/// What the menu, the map, the shop and the doors show.
const std::vector<SheetDef>& immediate();
/// What only a battle or the enemy book needs, in the order of loading.
const std::vector<SheetDef>& background();
const SheetDef& turnPage();

/// The sheets with every animation that the baker drew into them: one that no entry names goes
/// with the last entry of its sheet, so that the loading keeps its steps.
std::vector<SheetDef> withEveryAnimation(std::vector<SheetDef> sheets);

}  // namespace sheets
