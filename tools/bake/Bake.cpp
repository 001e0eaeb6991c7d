#include "Bake.h"

#include "art/ArtBaker.h"
#include "sound/SoundBaker.h"
#include "svg/Typefaces.h"
#include "text/BitmapFont.h"
#include "text/FontCut.h"
#include "text/Strings.h"

namespace bake {
namespace {

// What is made from other people's fonts and instruments ships with their licences.
void copyLicences(Resources& resources) {
    const fs::path documents = "/usr/share/doc";
    const struct {
        const char *package, *file;
    } licences[] = {
        {"fonts-cherrybomb", "fonts/licence-cherry-bomb.txt"},
        {"fonts-smiley-sans", "fonts/licence-smiley-sans.txt"},
        {"fonts-wqy-microhei", "fonts/licence-wenquanyi-micro-hei.txt"},
        {"musescore-general-soundfont-small", "sound/licence-instruments.txt"},
    };
    for (const auto& [package, file] : licences) {
        const fs::path source = documents / package / "copyright";
        resources.add(file, readFile(source), source);
    }
    // The default font's notice only points to this text.
    const fs::path apache = "/usr/share/common-licenses/Apache-2.0";
    resources.add("fonts/licence-apache-2.0.txt", readFile(apache), apache);
}

void copyData(const fs::path& folder, Resources& resources) {
    for (const fs::path& file : filesBelow(folder)) {
        if (file.extension() == ".xml" || file.extension() == ".plist")
            Element::load(file);  // the game would take a malformed file for an empty one
        resources.add(file.lexically_relative(folder), readFile(file), file);
    }
}

}  // namespace

void bakeAll(const fs::path& assets, const Cache& cache, Resources& resources) {
    copyData(assets / "data", resources);

    const Strings strings(assets / "text");
    resources.add("vorgle/ui/xml/lang.xml", strings.toXml(), assets / "text");
    // Text that the game lays out as it runs is lettered as the pictures are, in a chain of files.
    resources.add("fonts/default-latin.otf", readFile(latinFontFile()), latinFontFile());
    resources.add("fonts/default-hanzi.ttf", readFile(chineseFontFile()), chineseFontFile());
    // The plain file keeps the hanzi that the Chinese one also has: with them gone, this
    // HarfBuzz fails to cut its kerning.
    resources.add("fonts/default.ttf", fontAfter(latinFontFile(), plainFontFile()),
                  plainFontFile());
    copyLicences(resources);

    Catalogue catalogue(assets / "art");
    ArtBaker(catalogue, cache, resources).bake();

    for (const fs::path& font : filesBelow(assets / "fonts", ".svg"))
        BitmapFont(font, catalogue, strings).bake(cache, resources);

    SoundBaker(assets / "sound").bake(cache, resources);

    resources.finish();
}

}  // namespace bake
