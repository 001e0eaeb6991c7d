// The preloader's table: which sprite sheets there are, and which animations come with each.
#pragma once

#include <string>
#include <vector>

struct SheetDef {
    std::string folder;
    /// Without an ending. Empty for animations whose frames are in earlier sheets.
    std::string name;
    std::vector<std::string> animations;

    std::string plist() const { return folder + name + ".plist"; }
    std::string picture() const { return folder + name + ".png"; }
};

namespace sheets {

/// The worded pictures of the device's language.
const SheetDef& language();
/// What the menu, the map, the shop and the doors show.
const std::vector<SheetDef>& immediate();
/// What only a battle or the enemy book needs, in the order of loading.
const std::vector<SheetDef>& background();
const SheetDef& turnPage();

}  // namespace sheets
