/*
 * Gives the tests in this folder a temporary project on disk and the means to write sources, bake
 * them and read the results. Sources go below assets, results come from resources, and a cache
 * sits beside them; all three hang on m_root. The constructor writes the minimum of lists, a test
 * adds its own sources and calls bake(), and only then can baked() and frame() find anything.
 */
#pragma once

#include <glib.h>
#include <gmock/gmock.h>

#include <map>

#include "Bake.h"
#include "art/Image.h"
#include "support/BakeError.h"
#include "support/Text.h"
#include "svg/Element.h"

namespace bake {

using testing::HasSubstr;
using testing::Not;

// A scratch project with a few sheets and no drawings: tests write sources, bake, and read back.
class BakeFixture : public testing::Test {
protected:
    // A frame as the game sees it: its entry in the property list, and its pixels.
    struct Frame {
        // Every value of an entry is read as a number; the keys are those of the property list.
        std::map<std::string, double> entry;
        Image image;
    };

    BakeFixture() {
        // Must be a modifiable string, as g_mkdtemp replaces the X letters in place with a unique
        // ending.
        std::string folder = fs::temp_directory_path() / "bake-test-XXXXXX";
        m_root = g_mkdtemp(folder.data());
        // Each row names a sheet and the folder it is written to. frame() relies on that folder
        // being out.
        write("art/sheets.txt",
              "a | out\nb | out\nlangdata_eng_tp | out\nlangdata_china_tp | out\n"
              "langdata_eng_menu_tp | out\nlangdata_china_menu_tp | out");
        write("art/menuwords.txt", "");
    }
    ~BakeFixture() override { fs::remove_all(m_root); }

    // Adds no line break before the content, so line numbers in error messages match those of the
    // content.
    static std::string svg(const std::string& content) { return "<svg>" + content + "</svg>"; }

    void write(const std::string& path, const std::string& text) {
        writeFile(m_root / "assets" / path, text);
    }
    // The lists of sounds, and one group at -20 LUFS for them all.
    void writeSoundLists(const std::string& lists) {
        // Also replaces groups.txt, so a test with groups of its own has to write them after this
        // call.
        write("sound/lists.txt", lists);
        write("sound/groups.txt", "every | -20 | | *");
    }
    // Opens the resources and the cache afresh each time, so a second bake knows of the first only
    // what is on disk.
    void bake() {
        Resources resources(m_root / "resources");
        bakeAll(m_root / "assets", Cache(m_root / "cache"), resources);
    }
    std::string baked(const std::string& path) { return readFile(m_root / "resources" / path); }

    Frame frame(const std::string& sheet, const std::string& name) {
        const Element plist = Element::load(m_root / "resources/out" / (sheet + ".plist"));
        // Goes down from the outermost dictionary to frames and then to the named frame; a missing
        // name throws and fails the test.
        const auto frames = dictionary(dictionary(plist.children.at(0)).at("frames"));
        Frame frame;
        for (const auto& [key, value] : dictionary(frames.at(name)))
            frame.entry[key] = toNumber(value.children.at(0).text);
        const auto number = [&](const char* key) { return int(frame.entry.at(key)); };
        frame.image = Image::fromPng(baked("out/" + sheet + ".png"))
                          .cut({number("x"), number("y"), number("width"), number("height")});
        return frame;
    }

    fs::path m_root;

private:
    static std::map<std::string, Element> dictionary(const Element& dict) {
        std::map<std::string, Element> entries;
        // A property list alternates keys and values as siblings, so entries are read in pairs,
        // and a key without a value throws.
        for (size_t i = 0; i < dict.children.size(); i += 2)
            entries[dict.children[i].children.at(0).text] = dict.children.at(i + 1);
        return entries;
    }
};

}  // namespace bake
