/*
 * Turns the frame entries of a sheet's property list into shared SpriteFrames and keeps them by
 * name. Adding a sheet reads the list, drops the entries that do not fit the picture, and stores
 * the rest. One map remembers the texture that came with each list, the other holds the frames,
 * and removal uses the first to pick entries out of the second.
 */
#include "engine/drawing/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

// Source sizes are in design units, but the rectangle and offsets are in pixels, with offsetY
// running down from the top. With sourceHeight 50, density 2, offsetY 10 and height 60, the corner
// lies 50 - 70 / 2 = 15 units above the bottom.
SpriteFrame readFrame(const PropertyList& entry, const TexturePtr& texture) {
    const auto number = [&](const char* key) { return entry[key].number(); };
    const float unit = number("density") > 0 ? 1 / number("density") : 1;
    const Size size{number("sourceWidth"), number("sourceHeight")};
    const Rect pixels{number("x"), number("y"), number("width"), number("height")};
    const Point corner{number("offsetX") * unit,
                       size.height - (number("offsetY") + pixels.size.height) * unit};
    return {entry.key, texture, size, {corner, pixels.size * unit}, pixels};
}

/// Whether the baker could have written it: its rectangle lies on the sheet and its measures are
/// within what a screen shows. Damage that parses could otherwise cover the screen with one
/// button, or shrink it to nothing, without a word.
bool isPlausible(const PropertyList& entry, PixelSize sheet) {
    constexpr float kLargest = 16384;
    const auto within = [&](const char* key, float least, float most) {
        const float number = entry[key].number();
        return number >= least && number <= most;
    };
    const float width = entry["width"].number(), height = entry["height"].number();
    // The width and height set the room left for x and y: a frame 30 pixels wide on a sheet of 100
    // may have x from 0 to 70.
    return within("width", 0, sheet.width) && within("height", 0, sheet.height) &&
           within("x", 0, sheet.width - width) && within("y", 0, sheet.height - height) &&
           within("sourceWidth", 0, kLargest) && within("sourceHeight", 0, kLargest) &&
           within("offsetX", -kLargest, kLargest) && within("offsetY", -kLargest, kLargest) &&
           (entry["density"].number() == 0 ||
            Texture::isPlausibleDensity(entry["density"].number()));
}

}  // namespace

void SpriteFrameCache::addSheet(const std::string& plistPath, const std::string& picturePath) {
    if (!m_sheets.contains(plistPath)) addSheet(plistPath, textures().load(picturePath));
}

void SpriteFrameCache::addSheet(const std::string& plistPath, TexturePtr texture) {
    if (!texture || m_sheets.contains(plistPath)) return;
    const std::optional<PropertyList> sheet = PropertyList::read(plistPath);
    if (!sheet) return reportMissing("sheet", plistPath);
    // Noted only once the list has been read, so that a failed read can be tried again.
    m_sheets.emplace(plistPath, texture);
    int damaged = 0;
    for (const PropertyList& entry : (*sheet)["frames"].entries) {
        if (!isPlausible(entry, texture->pixelSize())) {
            ++damaged;
            continue;
        }
        // A name that is already there keeps its first frame.
        m_frames.try_emplace(entry.key, std::make_shared<SpriteFrame>(readFrame(entry, texture)));
    }
    if (damaged) logLine(plistPath, " is damaged: ", damaged, " of its frames are left out");
}

void SpriteFrameCache::removeSheet(const std::string& plistPath) {
    // The extracted node keeps the texture alive for the comparison below.
    const auto sheet = m_sheets.extract(plistPath);
    if (!sheet) return;
    std::erase_if(m_frames,
                  [&](const auto& entry) { return entry.second->texture == sheet.mapped(); });
}

SpriteFramePtr SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

}  // namespace engine
