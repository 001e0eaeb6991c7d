#include "Bake.h"

#include "art/ArtBaker.h"
#include "sound/SoundBaker.h"
#include "svg/Typefaces.h"
#include "text/BitmapFont.h"
#include "text/Strings.h"

namespace bake {
namespace {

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
    resources.add("fonts/default.ttf", readFile(plainFontFile()), plainFontFile());

    Catalogue catalogue(assets / "art");
    ArtBaker(catalogue, cache, resources).bake();

    for (const fs::path& font : filesBelow(assets / "fonts", ".svg"))
        BitmapFont(font, catalogue, strings).bake(cache, resources);

    SoundBaker(assets / "sound").bake(cache, resources);

    resources.finish();
}

}  // namespace bake
