/*
 * Builds the list of everything to bake, in an order that the lookups depend on: the tables of
 * sheets and menu words, then the drawings, then the word rows, which look up drawings by name.
 * Every picture passes through add(), which gives it its kind and name and refuses a name already
 * taken. Pictures are made from elements and definitions in m_sources, which therefore has to live
 * as long as they are used.
 */
#include "art/Catalogue.h"

#include <algorithm>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

using Kind = Picture::Kind;

// A language's worded frames, in two sheets: what a battle shows, and what only the menus, the
// map, the shop and the pages do, which a battle can do without.
struct LanguageSheets {
    const char* battle;
    const char* menus;

    bool holds(const Picture& picture) const {
        return picture.sheet == battle || picture.sheet == menus;
    }
};

constexpr LanguageSheets kEnglish{"langdata_eng_tp", "langdata_eng_menu_tp"};
constexpr LanguageSheets kChinese{"langdata_china_tp", "langdata_china_menu_tp"};
constexpr char kScratchSheet[] = "scratch";

// Only one language's sheets are ever loaded, so they may share names with the other's.
bool areLanguageTwins(const Picture& a, const Picture& b) {
    return (kEnglish.holds(a) && kChinese.holds(b)) || (kChinese.holds(a) && kEnglish.holds(b));
}

// What the "picture" column of a word table asks for.
struct WordedNames {
    std::string key, english, chinese;

    // "button" gives button_en.png and button.png. "a.png,b.png" is taken as it stands, and a lone
    // "a.png" serves both languages. "@play=button" adds the theme key "play" to the names of
    // "button", while a bare "@play" uses play.png for both.
    explicit WordedNames(std::string column) {
        if (column.starts_with('@')) {
            const auto halves = split(column.substr(1), "=");
            key = halves.front();
            column = halves.size() > 1 ? halves[1] : key + ".png," + key + ".png";
        }
        const auto names = split(column, ",");
        const bool exact = column.ends_with(".png") || column.ends_with(".jpg");
        english = exact ? names.front() : column + "_en.png";
        chinese = exact ? names.back() : column + ".png";
    }
};

}  // namespace

Catalogue::Catalogue(const fs::path& artFolder) {
    for (const Row& row : readTable(artFolder / "sheets.txt", 2))
        m_sheets[row.cells[0]] = row.cells[1];
    for (const Row& row : readTable(artFolder / "menuwords.txt", 1))
        m_menuWords.emplace(row.cells[0], row.place);
    for (const fs::path& file : filesBelow(artFolder, ".svg")) {
        const Source& source = read(file);
        // The first part of the path below the art folder decides: "kit/a/b.svg" belongs to the
        // kit. A file whose folder is no sheet gets an empty sheet name, with which it can still
        // make files, maps and drawings but no frames.
        const std::string folder = *file.lexically_relative(artFolder).begin();
        if (folder == "kit") addToKit(source.root, file);
        addPictures(source, file, m_sheets.contains(folder) ? folder : "");
    }
    for (const fs::path& table : filesBelow(artFolder, ".words"))
        for (const Row& row : readTable(table, 4, 1)) addWordRow(row, table);
    for (const auto& [row, file] : m_wordElements) addWordRow(row, file);
    // addWordRow erases each name it meets, so what is left here matched no row, perhaps through a
    // misspelling.
    for (const auto& [picture, place] : m_menuWords)
        throw BakeError(place, "no word row makes the picture " + picture);
}

const Catalogue::Source& Catalogue::read(const fs::path& file) {
    // A deque does not move its elements when it grows at the end, so references to earlier
    // sources stay valid as more files are read.
    Source& source = m_sources.emplace_back(Element::load(file), Definitions(&m_kit));
    blame(file, [&] {
        // The root's own definitions first: they outrank an id inside one of the other pictures.
        for (const Element& child : source.root.children)
            if (child.tag != "svg") source.definitions.add(child);
        for (const Element& child : source.root.children)
            if (child.tag == "svg") source.definitions.add(child);
    });
    return source;
}

void Catalogue::addScratch(const fs::path& file) {
    // With the names and keys forgotten, a scratch file may use ones that the catalogue already
    // has. The pictures listed before stay in m_pictures, and drawing names must still be new.
    m_pictureByName.clear();
    m_themeKeys.clear();
    // Creates the sheet with an empty folder, since addAnimation looks up the folder of its
    // picture's sheet.
    m_sheets[kScratchSheet];
    addPictures(read(file), file, kScratchSheet);
}

void Catalogue::addToKit(const Element& root, const fs::path& file) {
    // The file's ids are first collected on their own, so that a clash with another file is found,
    // and can name both files, before anything enters the shared kit.
    Definitions own;
    own.add(root);
    for (const auto& [id, element] : own.ownIds()) {
        const auto [first, isNew] = m_kitFiles.emplace(id, file);
        if (!isNew)
            throw BakeError(file, "the id \"" + id + "\" is also in " + first->second.string());
    }
    m_kit.add(root);
}

void Catalogue::addPictures(const Source& source, const fs::path& file, const std::string& sheet) {
    for (const Element& drawing : source.root.children) {
        if (drawing.tag == "words") addWordElement(drawing, file);
        if (drawing.tag != "svg") continue;
        Picture picture(drawing, source.definitions, file);
        picture.sheet = sheet;
        addPicture(picture);
    }
}

// One drawing may make several pictures, or none if it has data-drawing and only serves word rows.
// A drawing that does neither is an error, as it would silently vanish.
void Catalogue::addPicture(const Picture& picture) {
    const Element& drawing = *picture.drawing;
    const size_t before = m_pictures.size();
    if (drawing.has("data-frame")) add(picture, Kind::Frame, drawing.get("data-frame"));
    if (drawing.has("data-file")) add(picture, Kind::File, drawing.get("data-file"));
    if (drawing.has("data-map")) add(picture, Kind::Map, drawing.get("data-map"));
    if (drawing.has("data-animation")) addAnimation(picture);
    if (drawing.has("data-drawing")) {
        const auto [first, isNew] = m_drawings.emplace(drawing.get("data-drawing"), picture);
        if (!isNew) {
            throw BakeError(picture.place,
                            "the drawing " + first->first + " is also in " + first->second.place);
        }
    } else if (m_pictures.size() == before) {
        throw BakeError(picture.place, "this <svg> does not say what it makes");
    }
    if (m_pictures.size() == before) return;
    // Theme keys point to the first picture made above, which for an animation on its own is its
    // first frame. These pictures have no wording per language, so both languages get the same
    // name.
    const std::string& name = m_pictures[before].name;
    for (const std::string& key : tokens(drawing.get("data-key")))
        addThemeKey(key, {name, name, picture.place});
}

void Catalogue::addAnimation(Picture picture) {
    const Element& drawing = *picture.drawing;
    Animation animation{
        .name = drawing.get("data-animation"), .sheet = picture.sheet, .place = picture.place};
    blame(picture.place, [&] {
        animation.frames = drawing.number("data-frames", 0);
        animation.frameTime = drawing.number("data-frame-time", 0);
        if (animation.frames < 1 || animation.frameTime <= 0)
            throw BakeError("an animation needs data-frames and data-frame-time");
    });

    const bool once = drawing.get("data-once") == "true";
    // An animation that plays once ends at moment 1: 5 frames stand at 0, 0.25, 0.5, 0.75 and 1.
    // Otherwise 5 frames stand at 0, 0.2, 0.4, 0.6 and 0.8, stopping short of 1. The lower limit
    // of 1 keeps a single frame that plays once from dividing by zero.
    const double steps = std::max(1, animation.frames - once);
    picture.animation = animation.name;
    for (int i = 0; i < animation.frames; ++i) {
        picture.pose.moment = i / steps;
        add(picture, Kind::Frame, animation.name + "_" + std::to_string(i + 1) + ".png");
    }
    // The lookup finds its sheet: at least one frame was added above, and add() throws for a frame
    // without a sheet.
    animation.folder = drawing.get("data-folder", m_sheets.at(picture.sheet));
    // ArtBaker puts its own slash after the folder.
    if (animation.folder.ends_with('/')) animation.folder.pop_back();
    m_animations.push_back(std::move(animation));
}

// A row of a word table that lives in the file of the drawings it speaks of, so that a figure and
// its words stay together. It waits until every drawing is known.
void Catalogue::addWordElement(const Element& words, const fs::path& file) {
    Row row{.place = file.string() + ":" + std::to_string(words.line)};
    // The cells must come in the order in which addWordRow reads them: drawing, picture, English,
    // Chinese. Only the last may be missing.
    for (const char* column : {"drawing", "picture", "en"}) {
        if (!words.has(column))
            throw BakeError(row.place, std::string("a <words> needs the attribute ") + column);
        row.cells.push_back(words.get(column));
    }
    row.cells.push_back(words.get("zh"));
    m_wordElements.emplace_back(std::move(row), file);
}

void Catalogue::addWordRow(const Row& row, const fs::path& table) {
    const auto drawing = m_drawings.find(row.cells[0]);
    if (drawing == m_drawings.end())
        throw BakeError(row.place, "there is no drawing \"" + row.cells[0] + "\"");

    // The match is on the whole picture column, including any "@key=" part. Erasing both answers
    // the question and marks the name as used.
    const bool inMenus = m_menuWords.erase(row.cells[1]) > 0;
    const char* english = inMenus ? kEnglish.menus : kEnglish.battle;
    const char* chinese = inMenus ? kChinese.menus : kChinese.battle;
    const auto addIn = [&](const char* language, const char* sheet, const std::string& name,
                           const std::string& words) {
        // Each picture starts as a copy of the drawing's, so the rows and languages that share a
        // drawing do not affect each other.
        Picture picture = drawing->second;
        picture.table = table;
        picture.place = row.place;
        picture.sheet = sheet;
        picture.pose.language = language;
        // Without words, those already in the drawing's pose are kept. Otherwise ";;" parts the
        // text boxes, and a backslash followed by n becomes a line break within a box.
        if (!words.empty()) picture.pose.words = split(words, ";;");
        for (std::string& box : picture.pose.words) box = replaceAll(box, "\\n", "\n");
        // A name with a slash is a path in the resources and becomes a file of its own; any other
        // becomes a frame of the language's sheet.
        add(picture, name.find('/') == name.npos ? Kind::Frame : Kind::File, name);
    };
    WordedNames names(row.cells[1]);
    const std::string &englishWords = row.cells[2], &chineseWords = row.cells[3];
    addIn("en", english, names.english, englishWords);
    if (!chineseWords.empty()) {
        addIn("zh", chinese, names.chinese, chineseWords);
    } else {
        names.chinese = names.english;
        // A theme key must find its frame whichever language's sheets are loaded.
        if (!names.key.empty() && m_pictures.back().kind == Kind::Frame)
            addIn("en", chinese, names.english, englishWords);
    }
    if (!names.key.empty()) addThemeKey(names.key, {names.english, names.chinese, row.place});
}

void Catalogue::addThemeKey(const std::string& key, ThemeKey value) {
    const auto [first, isNew] = m_themeKeys.emplace(key, value);
    // A key may be repeated as long as it names the same English picture; the first entry then
    // stays.
    if (!isNew && first->second.english != value.english)
        throw BakeError(value.place, "the theme key " + key + " is also in " + first->second.place);
}

void Catalogue::add(Picture picture, Kind kind, const std::string& name) {
    picture.kind = kind;
    picture.name = name;
    // Files and maps lose their sheet, so bakeSheet does not pick them up and they never count as
    // language twins: their names must be unique across both languages.
    if (kind != Kind::Frame) picture.sheet.clear();
    if (kind == Kind::Frame && picture.sheet.empty())
        throw BakeError(picture.place, "the frame " + name + " is not in the folder of a sheet");
    for (auto [twin, end] = m_pictureByName.equal_range(name); twin != end; ++twin) {
        const Picture& other = m_pictures[twin->second];
        if (!areLanguageTwins(picture, other))
            throw BakeError(picture.place, name + " is also made by " + other.place);
    }
    // The index is that of the element pushed next, so this line has to come first. Indexes are
    // stored because growth of the vector would invalidate pointers.
    m_pictureByName.emplace(name, m_pictures.size());
    m_pictures.push_back(std::move(picture));
}

}  // namespace bake
