#pragma once

#include "art/Catalogue.h"
#include "support/Cache.h"
#include "support/Resources.h"

namespace bake {

// Bakes all that a catalogue lists: sheets, single pictures, tile maps, the animations' files and
// the themes.
class ArtBaker {
public:
    ArtBaker(Catalogue& catalogue, const Cache& cache, Resources& resources)
        : m_catalogue(catalogue), m_cache(cache), m_resources(resources) {}

    void bake();

private:
    void bakeSheet(const std::string& sheet, const std::string& folder);
    void bakeFile(const Picture& picture);
    void bakeMap(const Picture& picture);
    void writeAnimation(const Catalogue::Animation& animation);
    void writeAnimationList(const std::string& sheet, const std::string& folder);
    void writeThemes();

    Catalogue& m_catalogue;
    const Cache& m_cache;
    Resources& m_resources;
};

}  // namespace bake
