/*
 * Checks the bake as a whole: what it redraws, that it repeats itself exactly, what it deletes,
 * and how it reports faulty sources. The tests start from one small project with a picture, a data
 * file and a sound, change something, and bake again in the same folder. Cache and resources
 * therefore carry over between the bakes of one test, and digests of their files show what
 * changed.
 */
#include "BakeFixture.h"

namespace bake {
namespace {

class Bake : public BakeFixture {
protected:
    // The second colour goes into a style class and a shape that no picture refers to, so changing
    // it alone must have no effect.
    void writeKit(const std::string& used, const std::string& unused) {
        write("art/kit/kit.svg", svg("<style>.other{fill:" + unused +
                                     "}</style><rect id='used' width='4' height='4' fill='" + used +
                                     "'/><rect id='unused' fill='" + unused + "'/>"));
    }

    void writeProject() {
        writeKit("red", "red");
        write("art/a/a.svg",
              svg("<svg data-frame='a.png' viewBox='0 0 4 4'><use href='#used'/></svg>"));
        // Files below data are passed on under the same path without the data folder, here as
        // deep/old.xml.
        write("data/deep/old.xml", "<old/>");
        writeSoundLists("sound | fx.txt");
        write("sound/fx.txt", "1 | hiss | -20 | noise .1");
    }

    // Maps each file to a digest of its content, so comparing two maps notices files added,
    // removed or changed, but not one rewritten with the same bytes.
    std::map<fs::path, std::string> contentOf(const char* folder) {
        std::map<fs::path, std::string> digests;
        for (const fs::path& file : filesBelow(m_root / folder))
            digests[file] = digestOf(readFile(file));
        return digests;
    }
};

TEST_F(Bake, RedrawsOnlyForWhatAPictureUses) {
    writeProject();
    bake();
    // Taken after the first bake. If the changed but unused colour caused any redrawing, a new or
    // altered cache entry would show up against it.
    const auto cached = contentOf("cache");
    writeKit("red", "blue");
    bake();
    EXPECT_EQ(contentOf("cache"), cached);

    // The counterpart: now the colour in use changes, and the picture has to follow. Without this,
    // a cache that ignored the kit altogether would pass.
    writeKit("blue", "blue");
    bake();
    EXPECT_EQ(frame("a", "a.png").image.at(0, 0), (Image::Pixel{0, 0, 255, 255}));
}

TEST_F(Bake, RepeatsExactlyAlsoOverADamagedCache) {
    writeProject();
    bake();
    const auto first = contentOf("resources");
    // Halving leaves every entry in place under its name, so the bake has to notice from the
    // content that an entry is broken and make the result anew.
    for (const fs::path& entry : filesBelow(m_root / "cache"))
        fs::resize_file(entry, fs::file_size(entry) / 2);
    bake();
    EXPECT_EQ(contentOf("resources"), first);
}

TEST_F(Bake, RemovesWhatLostItsSourceAndNothingElse) {
    writeProject();
    bake();
    EXPECT_EQ(baked("deep/old.xml"), "<old/>");
    // This file was never made by a bake. It must survive the clean-up, which may remove only what
    // an earlier bake wrote and this one no longer does.
    writeFile(m_root / "resources/mine.txt", "mine");
    fs::remove(m_root / "assets/data/deep/old.xml");
    bake();
    EXPECT_FALSE(fs::exists(m_root / "resources/deep/old.xml"));
    EXPECT_EQ(baked("mine.txt"), "mine");
}

// Each message has to name the place, with a line where there is one, and the reason, so that the
// source can be found and corrected.
TEST_F(Bake, AFaultySourceFailsWithItsNameAndTheReason) {
    const auto picture = [](const std::string& attributes, const std::string& content = "") {
        return "<svg viewBox='0 0 40 40' " + attributes + ">" + content + "</svg>";
    };
    // Hides the fixture's method of the same name within this test; here it builds the text of a
    // drawing.
    const auto frame = [&](const std::string& content) {
        return svg(picture("data-frame='x.png'", content));
    };
    // At density 52 the 40 units become 2080 pixels a side. The colours must differ, or the two
    // pictures would be stored once and fit.
    const auto huge = [&](const std::string& colour) {
        return picture("data-density='52' data-frame='" + colour + ".png'",
                       "<rect width='40' height='40' fill='" + colour + "'/>");
    };
    writeProject();
    // Sound surroundings for the faults to clash with: a drawing with one small word box, a string
    // with the id 1, and a second sound table that is listed but empty.
    write("art/sign.svg", svg(picture("data-drawing='sign'", "<text data-box='30 10'/>")));
    write("text/a.txt", "1 | One | 一");
    write("sound/more.txt", "");

    const struct {
        std::string file, content, place, reason;
    } faults[] = {
        {"art/b/x.svg", "<svg>\n<g></svg>", "x.svg:2", "malformed XML"},
        {"art/b/x.svg", svg("<svg data-frame='x.png'/>"), "x.svg:1", "viewBox"},
        {"art/b/x.svg", svg(picture("data-frame='a.png'")), "x.svg:1", "a.png is also made by"},
        {"art/b/x.svg", svg(picture("data-animation='x'")), "x.svg:1", "data-frames"},
        {"art/b/x.svg", svg(picture("data-file='../x.png'")), "x.svg:1", "not a path inside"},
        {"art/b/x.svg", frame("<use href='#gone'/>"), "x.svg:1", "nothing has the id \"gone\""},
        {"art/b/x.svg", frame("<g id='g'><use href='#g'/></g>"), "x.svg:1", "uses itself"},
        {"art/b/x.svg", frame("<animate attributeName='x' values='1;2' keyTimes='0'/>"), "x.svg:1",
         "keyTimes"},
        {"art/b/x.svg", svg(huge("red") + huge("blue")), "the sheet b", "overfull"},
        {"art/x.svg", frame(""), "x.svg:1", "not in the folder of a sheet"},
        {"art/kit/x.svg", svg("<g id='used'/>"), "x.svg", "is also in"},
        {"art/x.words", "sign | x | Incomprehensibilities |", "x.words:1", "cannot fit"},
        {"art/x.words", "\nsign | x | Hi | 🦦", "x.words:2", "no font has a glyph for \"🦦\""},
        {"art/x.words", "sign | x | A ;; B |", "x.words:1", "1 word boxes"},
        {"art/x.words", "board | x | A |", "x.words:1", "no drawing"},
        {"art/x.svg", svg("<words drawing='sign' en='A'/>"), "x.svg:1", "attribute picture"},
        {"art/x.svg", svg("<words drawing='board' picture='x' en='A'/>"), "x.svg:1", "no drawing"},
        {"art/menuwords.txt", "@sign", "menuwords.txt:1", "no word row makes the picture @sign"},
        {"text/x.txt", "1 | Again | 又", "x.txt:1", "the id 1 is also in"},
        {"text/x.txt", "2 | 🦦 | 獭", "x.txt:1", "no font has a glyph"},
        {"text/x.txt", "2", "x.txt:1", "3 columns"},
        {"data/x.xml", "<gate>", "x.xml", "malformed XML"},
        {"data/densities.txt", "", "densities.txt", "is also made by"},
        {"sound/x.txt", "", "x.txt", "in no row of lists.txt"},
        {"sound/more.txt", "1 | x | -20 | noise .1", "more.txt:1", "the id 1 is also in"},
        {"sound/more.txt", "2 | x | -20 | noise .1 lwo=500", "more.txt:1", "\"lwo\" means nothing"},
        {"sound/more.txt", "2 | x | -20 | drums .1 keys=1", "more.txt:1", "silent"},
        {"sound/more.txt", "2 | x | -20 | say nobody \"Ahoy!\"",
         "sound/x.mp3: ", "voice does not exist"},
        {"sound/more.txt", "2 | x | -14.5 | noise .3", "sound/x.mp3: ",
         "-14.5 LUFS at its loudest 0.4 s is more than 2.0 LU from the -20.0 of its group every"},
        {"sound/groups.txt", "every | -20 | | x*", "sound/hiss.mp3: ", "hiss is in no group"},
        {"sound/groups.txt", "every | -20 | | gone.txt", "groups.txt:1",
         "gone.txt: cannot be read"},
        {"sound/x.abc", "X:2\nT:Limp\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | CDEF |\n", "x.abc",
         "Bar"},
    };
    writeSoundLists("sound | fx.txt more.txt");
    // Every fault must be the only one in the project, as a bake ends with the first it meets.
    for (const auto& [file, content, place, reason] : faults) {
        write(file, content);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<BakeError>(
                                         testing::AllOf(HasSubstr(place), HasSubstr(reason))));
        // Undoes the fault. The file may have been one of the lists needed by the next row, so
        // these are then written anew; writeSoundLists brings back groups.txt as well.
        fs::remove(m_root / "assets" / file);
        write("art/menuwords.txt", "");
        writeSoundLists("sound | fx.txt more.txt");
        write("sound/more.txt", "");
    }
}

}  // namespace
}  // namespace bake
