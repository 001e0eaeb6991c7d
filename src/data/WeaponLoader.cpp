/*
 * Turns weapon files into records keyed by resource id. The three public loaders share one
 * template, `load`, which walks the "weapon" elements and calls `loadData`; the record's type
 * decides which overload reads it. Firearms take their pose from nested "data" elements, supplies
 * from the weapon element itself.
 */
#include "data/WeaponLoader.h"

#include "core/Xml.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

void readPose(XmlElement element, ItemDef& item) {
    element.read("anchorx", item.anchor.x);
    element.read("anchory", item.anchor.y);
    element.read("rotangel", item.rotangel);
}

void readShopData(XmlElement element, ItemDef& item) {
    element.read("cost", item.cost);
    element.read("coin", item.coin);
    element.read("level", item.level);
    element.read("damalevel", item.damalevel);
    element.read("damavalue", item.damavalue);
}

void loadNumData(XmlElement data, WeaponDef& gun) {
    readPose(data, gun);
    data.read("atx", gun.atPoint.x);
    data.read("aty", gun.atPoint.y);
    data.read("ftype", gun.ftype);
    data.read("waste", gun.waste);
    data.read("wastex", gun.wastePoint.x);
    data.read("wastey", gun.wastePoint.y);
    // Drops the fraction towards zero: 12.8 becomes 12 and -3.7 becomes -3.
    gun.wastePoint = {std::trunc(gun.wastePoint.x), std::trunc(gun.wastePoint.y)};
    // The file's angle runs counter-clockwise, a node's rotation clockwise.
    float flashAngle = -gun.feangle;
    // The variable starts as the negated field, so if the read leaves it alone, the second
    // negation gives the field its old value back. An angle of 30 in the file is kept as -30.
    data.read("feangle", flashAngle);
    gun.feangle = -flashAngle;
}

void loadData(XmlElement element, WeaponDef& gun) {
    readShopData(element, gun);
    element.read("magalevel", gun.magalevel);
    element.read("magavalue", gun.magavalue);
    element.read("magachange", gun.magachange);
    element.read("accuracy", gun.accuracy);
    element.read("load", gun.load);
    element.read("gun", gun.gun);
    // All "data" children fill the same record, so a value in a later one replaces an earlier one.
    for (const XmlElement data : element.children("data")) loadNumData(data, gun);
}

void loadData(XmlElement element, SupplyDef& supply) {
    readShopData(element, supply);
    readPose(element, supply);
    element.read("timelevel", supply.timelevel);
    element.read("timevalue", supply.timevalue);
}

template <class Def>
void load(const char* reader, const std::string& path, std::map<ResourceId, Def>& table) {
    const auto document = XmlDocument::fromFile(path, concat(reader, "::loadDoc null error"));
    for (const XmlElement element : document.root().children("weapon")) {
        const auto id = element.attribute("id");
        if (!id) {
            logLine(path, ": a weapon without an id is skipped");
            continue;
        }
        Def def;
        def.id = ResourceId{dataInt(*id)};
        loadData(element, def);
        // `emplace` leaves an existing entry untouched, so a repeated id is read in full and then
        // dropped, even when the first came from another file.
        table.emplace(def.id, def);
    }
}

}  // namespace

void WeaponLoader::loadFile(const std::string& path, std::map<ResourceId, WeaponDef>& guns) {
    load("WeaponLoader", path, guns);
}

void BombLoader::loadFile(const std::string& path, std::map<ResourceId, BombDef>& bombs) {
    load("BombLoader", path, bombs);
}

void HelpLoader::loadFile(const std::string& path, std::map<ResourceId, HelpDef>& helpItems) {
    load("HelpLoader", path, helpItems);
}
