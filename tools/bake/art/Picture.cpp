/*
 * Turns one SVG drawing into pixels in two steps. The constructor checks and records size, density
 * and moment; `flatten` then makes the document and its digest, from which `draw` and `drawPng`
 * work. After a change to `density` or `pose`, `flatten` has to run again, or `drawPng` would ask
 * the cache for the old picture.
 */
#include "art/Picture.h"

#include <cmath>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {

// `place` is built from the member, because the parameter has been moved from by then.
Picture::Picture(const Element& drawing, const Definitions& definitions, fs::path file)
    : drawing(&drawing),
      definitions(&definitions),
      file(std::move(file)),
      place(this->file.string() + ":" + std::to_string(drawing.line)) {
    blame(place, [&] {
        const auto viewBox = toNumbers(drawing.get("viewBox"));
        if (viewBox.size() != 4) throw BakeError("a picture needs a viewBox of four numbers");
        width = viewBox[2];
        height = viewBox[3];
        density = drawing.number("data-density", kDefaultDensity);
        pose.moment = drawing.number("data-at", 0);
        if (std::min({width, height, density}) <= 0 ||
            std::max(width, height) * density > kLargestTexture)
            throw BakeError("a picture has 1 to " + toText(kLargestTexture) + " pixels a side");
    });
}

int Picture::pixelWidth() const {
    // A width of 0.2 at density 1.5 rounds from 0.3 to 0, which becomes one pixel.
    return std::max(1.0, std::round(width * density));
}

int Picture::pixelHeight() const {
    return std::max(1.0, std::round(height * density));
}

void Picture::flatten() {
    document = blame(place, [&] { return Flattener::flatten(*drawing, *definitions, pose); });
    // The same document at another density has another pixel size, so the density counts too.
    digest = digestOf(toText(density) + document);
}

Image Picture::draw() const {
    return blame(place, [&] { return Image::fromSvg(document, pixelWidth(), pixelHeight()); });
}

std::string Picture::drawPng(const Cache& cache) const {
    const auto make = [&] { return Cache::Parts{draw().toPng(Image::Compression::Quick)}; };
    return cache.fetch("quick png " + digest, make).front();
}

}  // namespace bake
