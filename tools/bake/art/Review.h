#pragma once

#include <string>
#include <vector>

#include "art/Catalogue.h"

namespace bake {

// Pictures for the artist rather than the game: contact sheets, and scratch compositions.
class Review {
public:
    Review(const fs::path& assets, const Cache& cache);

    // Shows what the subjects make, labelled, at `zoom` pixels a design unit. A subject is a source
    // file, a word table, a folder, a sheet, or the name of a picture or animation. Pages after
    // the first are numbered: out-2.png. Gives the files written.
    std::vector<fs::path> contactSheets(const std::vector<std::string>& subjects, double zoom,
                                        const fs::path& out);

    // Draws the root of an SVG file with the kit. In it, <image data-picture="name" x y> centres a
    // frame or file of the game on x, y.
    void render(const fs::path& file, double zoom, const fs::path& out);

private:
    std::vector<Picture*> select(const std::vector<std::string>& subjects);
    void embedPictures(Element& element, double zoom);

    fs::path m_artFolder;
    Catalogue m_catalogue;
    const Cache& m_cache;
};

}  // namespace bake
