/*
 * Draws catalogue pictures for people to look at, either packed in labelled rows on PNG pages or
 * embedded in a composition. For sheets, `select` turns the subjects into pointers to pictures,
 * these are drawn in parallel, and pages are then filled one picture at a time, since each
 * position depends on those before. For a composition, `embedPictures` writes the pictures into a
 * copy of the SVG tree as data URLs before the tree itself is flattened. Both set `density` first
 * and call `flatten` after it.
 */
#include "art/Review.h"

#include <glib.h>

#include <algorithm>

#include "support/BakeError.h"
#include "support/Owned.h"
#include "support/Parallel.h"
#include "support/Text.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

constexpr int kPageSide = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
constexpr double kLabelLetterWidth = 6.6;

bool isWithin(const fs::path& file, const fs::path& folder) {
    // From art/a, the file art/a/b.svg is "b.svg" and art/c.svg is "../c.svg", which is outside. A
    // file is within itself, as the relative path is then ".", so one test serves files and
    // folders alike. The check for empty covers pictures without a word table.
    return !file.empty() && !file.lexically_relative(folder).string().starts_with("..");
}

std::string dataUrl(const std::string& png) {
    // GLib allocates the text, so it has to be freed with `g_free`.
    const Owned<char, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

Element placed(const char* tag, double x, double y, double width, double height) {
    return {
        tag,
        {{"x", toText(x)}, {"y", toText(y)}, {"width", toText(width)}, {"height", toText(height)}}};
}

std::string labelOf(const Picture& picture) {
    const std::string size = " " + toText(picture.width) + "x" + toText(picture.height);
    // A still shows its file name and size. In an animation the frame at moment 0 shows the
    // animation's name and size, and later frames show just what follows that name:
    // "walk/0120.png" in "walk" gives "0120". This relies on a frame's name starting with its
    // animation and one separator.
    if (picture.animation.empty()) return fs::path(picture.name).filename().string() + size;
    if (picture.pose.moment == 0) return picture.animation + size;
    return fs::path(picture.name.substr(picture.animation.size() + 1)).stem();
}

// One page of a contact sheet, filled in rows.
class Page {
public:
    // Starts a new row unless this much more fits the present one.
    void reserve(int width) {
        // An empty row takes anything, however wide, or a strip wider than the page would leave a
        // blank row behind. At 1500, a width of 120 would reach 1620 and so starts a new row.
        if (m_x == kGap || m_x + width <= kPageSide) return;
        m_x = kGap;
        m_y = m_bottom;
    }

    static int widthOf(const Picture& picture) {
        // The label's width is an estimate from its letters: 20 of them take 132 pixels, so a
        // picture 100 wide with such a label takes up 140 with the gap.
        return std::max<int>(picture.pixelWidth(), labelOf(picture).size() * kLabelLetterWidth) +
               kGap;
    }

    // Gives false, with nothing drawn, if the picture belongs on the next page.
    bool add(const Picture& picture, const std::string& png) {
        reserve(widthOf(picture));
        const int width = picture.pixelWidth(), height = picture.pixelHeight();
        const int top = m_y + kLabelHeight;
        // The first row is never refused, so a second try on a new page succeeds.
        if (m_y > kGap && top + height > kPageSide) return false;

        // A stroke one pixel wide is centred on its path, so half a pixel outwards puts the frame
        // just around the picture and covers none of it.
        Element box = placed("rect", m_x - 0.5, top - 0.5, width + 1, height + 1);
        box.attributes["style"] = "fill:none;stroke:#fff;stroke-opacity:.4";
        Element image = placed("image", m_x, top, width, height);
        image.attributes["href"] = dataUrl(png);
        const Element label{
            "text", {{"x", toText(m_x)}, {"y", toText(top - 4)}}, {{.text = labelOf(picture)}}};
        for (const Element& element : {box, image, label}) element.writeTo(m_content);

        m_x += widthOf(picture);
        m_right = std::max(m_right, m_x);
        m_bottom = std::max(m_bottom, top + height + kGap);
        return true;
    }

    Image draw() const {
        // The viewBox equals the size in pixels, so one unit is one pixel and the embedded
        // pictures are not resampled.
        return Image::fromSvg(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + toText(m_right) + " " +
                toText(m_bottom) + "' fill='#fff' font-size='12' font-family='" + kPlainFamily +
                "'><rect width='100%' height='100%' fill='#1e94b8'/>" + m_content + "</svg>",
            m_right, m_bottom);
    }

private:
    std::string m_content;
    int m_x = kGap, m_y = kGap, m_right = kGap, m_bottom = kGap;
};

// The width of the animation that starts at `first`, so that a strip is broken only if it must be.
int stripWidth(const std::vector<Picture*>& pictures, size_t first) {
    // Counts on the frames of an animation standing next to each other in the list.
    int width = 0;
    for (size_t i = first; i < pictures.size(); ++i) {
        if (pictures[i]->animation != pictures[first]->animation) break;
        width += Page::widthOf(*pictures[i]);
    }
    return width;
}

}  // namespace

Review::Review(const fs::path& assets, const Cache& cache)
    : m_artFolder(fs::weakly_canonical(assets / "art")), m_catalogue(m_artFolder), m_cache(cache) {}

std::vector<Picture*> Review::select(const std::vector<std::string>& subjects) {
    // All scratch files are added before the first pointer is taken, so no pointer in `chosen` has
    // to outlast a change to the catalogue.
    for (const std::string& subject : subjects) {
        const fs::path path = fs::weakly_canonical(fs::absolute(subject));
        if (path.extension() == ".svg" && !isWithin(path, m_artFolder))
            m_catalogue.addScratch(path);
    }
    std::vector<Picture*> chosen;
    for (const std::string& subject : subjects) {
        // A subject that is a name goes through this too; the path need not exist. The art folder
        // was made canonical in the same way, so the two can be compared.
        const fs::path path = fs::weakly_canonical(fs::absolute(subject));
        bool found = false;
        for (Picture& picture : m_catalogue.pictures()) {
            if (!isWithin(picture.file, path) && !isWithin(picture.table, path) &&
                subject != picture.sheet && subject != picture.name && subject != picture.animation)
                continue;
            found = true;
            // Subjects may overlap, such as a folder and a file in it. Each picture is kept once,
            // at its first match, which also means that no two threads of `contactSheets` change
            // the same one.
            if (std::ranges::find(chosen, &picture) == chosen.end()) chosen.push_back(&picture);
        }
        if (!found) throw BakeError(subject, "makes no pictures");
    }
    return chosen;
}

std::vector<fs::path> Review::contactSheets(const std::vector<std::string>& subjects, double zoom,
                                            const fs::path& out) {
    const auto pictures = select(subjects);
    std::vector<std::string> pngs(pictures.size());
    inParallel(pictures.size(), [&](size_t i) {
        Picture& picture = *pictures[i];
        // The room is 1600 - 16 - 16 = 1568 pixels, so even the largest picture ends at 24 + 1568
        // = 1592 on a page of its own. A picture 1000 units wide at zoom 4 is drawn at density
        // 1.568 instead.
        const double room = kPageSide - 2 * kGap - kLabelHeight;
        picture.density = std::min(zoom, room / std::max(picture.width, picture.height));
        picture.flatten();
        pngs[i] = picture.drawPng(m_cache);
    });

    std::vector<Page> pages(1);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The frame at moment 0 opens a strip. If the whole strip does not fit the rest of the row
        // it moves to a new one; if it is wider than a page, `add` breaks it.
        if (!pictures[i]->animation.empty() && pictures[i]->pose.moment == 0)
            pages.back().reserve(stripWidth(pictures, i));
        if (!pages.back().add(*pictures[i], pngs[i]))
            pages.emplace_back().add(*pictures[i], pngs[i]);
    }
    std::vector<fs::path> files(pages.size(), out);
    inParallel(pages.size(), [&](size_t i) {
        if (i > 0) files[i].replace_filename(out.stem().string() + "-" + toText(i + 1) + ".png");
        writeFile(files[i], pages[i].draw().toPng());
    });
    return files;
}

void Review::render(const fs::path& file, double zoom, const fs::path& out) {
    const Catalogue::Source& source = m_catalogue.read(file);
    // A copy, since embedding changes the tree and the catalogue's own must stay as it was read.
    // `picture` points into this copy, which therefore has to live until the drawing is done.
    Element root = source.root;
    blame(file, [&] { embedPictures(root, zoom); });
    Picture picture(root, source.definitions, file);
    // Replaces the density that the constructor read from the drawing.
    picture.density = zoom;
    picture.flatten();
    writeFile(out, picture.draw().toPng());
}

void Review::embedPictures(Element& element, double zoom) {
    for (Element& child : element.children) embedPictures(child, zoom);
    if (!element.has("data-picture")) return;
    const std::string name = element.get("data-picture");
    const auto found = std::ranges::find(m_catalogue.pictures(), name, &Picture::name);
    if (found == m_catalogue.pictures().end()) throw BakeError("there is no picture " + name);

    // Copied, so that the zoom does not reach the catalogue's picture.
    Picture picture = *found;
    picture.density = zoom;
    picture.flatten();
    const Element box =
        placed("image", element.number("x", 0) - picture.width / 2,
               element.number("y", 0) - picture.height / 2, picture.width, picture.height);
    // The element's x and y were the centre and become the corner: x 100 with a picture 40 wide
    // gives 80. Its other attributes stay, apart from `href`.
    for (const auto& [attribute, value] : box.attributes) element.attributes[attribute] = value;
    element.attributes["href"] = dataUrl(picture.drawPng(m_cache));
}

}  // namespace bake
