/*
 * Turns what a catalogue lists into resource files. Pictures are flattened first and those that
 * stand alone are baked at once; then each sheet gathers its frames by sheet name, and the XML
 * files and lists come last. Drawing and encoding go through the cache, under keys made of digests
 * and, where they matter, names. Every result is stored together with the place it comes from.
 */
#include "art/ArtBaker.h"

#include "art/Atlas.h"
#include "art/TileMap.h"
#include "support/BakeError.h"
#include "support/Parallel.h"
#include "support/Text.h"

namespace bake {
namespace {

// Only the text is escaped, so the tag must already be a valid XML name. This matters in
// writeThemes, where a theme key itself becomes the tag.
std::string tagged(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + escapeXml(text) + "</" + tag + ">";
}

// The area is that of the trimmed image in the texture, while source size and density are the
// picture's own from before the trimming. An invisible frame still gets an entry, with zeros for
// its area and offsets, so that its name stays in the list.
std::string frameEntry(const Picture& frame, const Atlas::Slot& slot) {
    std::string entry = tagged("key", frame.name) + "<dict>";
    const auto add = [&](const char* key, const char* type, double value) {
        entry += tagged("key", key) + tagged(type, toText(value));
    };
    add("x", "integer", slot.area.x);
    add("y", "integer", slot.area.y);
    add("width", "integer", slot.area.width);
    add("height", "integer", slot.area.height);
    add("offsetX", "integer", slot.offsetX);
    add("offsetY", "integer", slot.offsetY);
    add("sourceWidth", "real", frame.width);
    add("sourceHeight", "real", frame.height);
    add("density", "real", frame.density);
    return entry + "</dict>\n";
}

}  // namespace

void ArtBaker::bake() {
    auto& pictures = m_catalogue.pictures();
    // The sheets read their frames from this same list, so flattening has to be over before the
    // first of them starts. Frames are only flattened here; bakeSheet draws them.
    inParallel(pictures.size(), [&](size_t i) {
        pictures[i].flatten();
        if (pictures[i].kind == Picture::Kind::File) bakeFile(pictures[i]);
        if (pictures[i].kind == Picture::Kind::Map) bakeMap(pictures[i]);
    });
    const auto& sheets = m_catalogue.sheets();
    inParallel(sheets.size(), [&](size_t i) {
        // A map has no access by index, so each task walks to its own entry.
        const auto& [sheet, folder] = *std::next(sheets.begin(), i);
        bakeSheet(sheet, folder);
    });
    for (const auto& animation : m_catalogue.animations()) writeAnimation(animation);
    for (const auto& [sheet, folder] : sheets) writeAnimationList(sheet, folder);
    writeThemes();
}

void ArtBaker::bakeSheet(const std::string& sheet, const std::string& folder) {
    std::vector<const Picture*> frames;
    std::string inputs = "sheet";
    for (const Picture& picture : m_catalogue.pictures()) {
        if (picture.sheet != sheet) continue;
        frames.push_back(&picture);
        // The key holds the frames in catalogue order, so adding, renaming or reordering one asks
        // the cache for another entry.
        inputs += " " + picture.name + " " + picture.digest;
    }
    const std::string place = "the sheet " + sheet;
    const auto parts = m_cache.fetch(inputs, [&] {
        // Frames, images and slots share one index: images[i] is drawn from frames[i] and ends up
        // in slot(i). Each task writes only its own element, so it does not matter which finishes
        // first.
        std::vector<Image> images(frames.size());
        inParallel(frames.size(),
                   [&](size_t i) { images[i] = Image::fromPng(frames[i]->drawPng(m_cache)); });
        const Atlas atlas = blame(place, [&] { return Atlas(images); });
        std::string plist =
            std::string(kXmlHeader) + "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
        for (size_t i = 0; i < frames.size(); ++i) plist += frameEntry(*frames[i], atlas.slot(i));
        return Cache::Parts{atlas.texture().toPng(), plist + "</dict></dict></plist>\n"};
    });
    m_resources.addPng(folder + "/" + sheet + ".png", parts[0], place);
    m_resources.add(folder + "/" + sheet + ".plist", parts[1], place);
}

void ArtBaker::bakeFile(const Picture& picture) {
    const std::string format = fs::path(picture.name).extension();
    // The comparison is exact: ".PNG" and ".jpeg" are refused. Below, whatever is not .png is
    // therefore .jpg.
    if (format != ".png" && format != ".jpg")
        throw BakeError(picture.place, "a picture's file ends in .png or .jpg");
    // The name is not in the key because it does not go into the bytes: two files of the same
    // format and digest share one entry.
    const auto parts = m_cache.fetch(format + picture.digest, [&] {
        return Cache::Parts{format == ".png" ? picture.draw().toPng() : picture.draw().toJpeg()};
    });
    m_resources.add(picture.name, parts[0], picture.place);
    m_resources.noteTexture(picture.name, picture.pixelWidth(), picture.pixelHeight());
    m_resources.noteDensity(picture.name, picture.density);
}

void ArtBaker::bakeMap(const Picture& picture) {
    // For a map "levels/a.tmx" the tile set is stored as "levels/a.png", while TileMap is given
    // only "a.png".
    const fs::path tileSet = fs::path(picture.name).replace_extension(".png");
    // Unlike in bakeFile, the name belongs in the key, as TileMap is given a file name derived
    // from it.
    const auto parts = m_cache.fetch("map " + picture.name + " " + picture.digest, [&] {
        const TileMap map(picture, tileSet.filename());
        return Cache::Parts{map.tileSet.toPng(), map.tmx};
    });
    m_resources.addPng(tileSet, parts[0], picture.place);
    m_resources.noteDensity(tileSet, picture.density);
    m_resources.add(picture.name, parts[1], picture.place);
}

// Prefix, number and postfix spell the frame names that Catalogue::addAnimation hands out: "spark"
// with 3 frames stands for spark_1.png to spark_3.png.
void ArtBaker::writeAnimation(const Catalogue::Animation& animation) {
    const std::string xml = std::string(kXmlHeader) + "<animation>" + tagged("start", "1") +
                            tagged("end", toText(animation.frames)) +
                            tagged("prefix", animation.name + "_") + tagged("postfix", ".png") +
                            tagged("frameTime", toText(animation.frameTime)) +
                            tagged("loops", "1") + "</animation>\n";
    m_resources.add(animation.folder + "/" + animation.name + "/" + animation.name + ".xml", xml,
                    animation.place);
}

// The animations whose frames a sheet holds and whose files lie in its folder, one name a line:
// the game loads them all with the sheet, also those that its table of sheets does not name.
void ArtBaker::writeAnimationList(const std::string& sheet, const std::string& folder) {
    std::string list;
    for (const auto& animation : m_catalogue.animations()) {
        if (animation.sheet == sheet && animation.folder == folder) list += animation.name + "\n";
    }
    if (!list.empty())
        m_resources.add(folder + "/" + sheet + ".animations", list, "the sheet " + sheet);
}

void ArtBaker::writeThemes() {
    std::string english, chinese;
    for (const auto& [key, names] : m_catalogue.themeKeys()) {
        english += tagged(key, names.english) + "\n";
        // The second theme lists only the keys whose picture differs between the languages.
        if (names.chinese != names.english) chinese += tagged(key, names.chinese) + "\n";
    }
    m_resources.add("vorgle/ui/xml/uitheme.xml",
                    std::string(kXmlHeader) + "<themes>\n<theme name=\"default\">\n" + english +
                        "</theme>\n<theme name=\"chinese\">\n" + chinese + "</theme>\n</themes>\n",
                    "the theme keys");
}

}  // namespace bake
