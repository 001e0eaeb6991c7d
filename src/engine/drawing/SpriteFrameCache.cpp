#include "engine/drawing/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

SpriteFrame readFrame(const PropertyList& entry, const TexturePtr& texture) {
    const auto number = [&](const char* key) { return entry[key].number(); };
    const float unit = number("density") > 0 ? 1 / number("density") : 1;
    const Size size{number("sourceWidth"), number("sourceHeight")};
    const Rect pixels{number("x"), number("y"), number("width"), number("height")};
    const Point corner{number("offsetX") * unit,
                       size.height - (number("offsetY") + pixels.size.height) * unit};
    return {entry.key, texture, size, {corner, pixels.size * unit}, pixels};
}

}  // namespace

void SpriteFrameCache::addSheet(const std::string& plistPath, const std::string& picturePath) {
    if (!m_sheets.contains(plistPath)) addSheet(plistPath, textures().load(picturePath));
}

void SpriteFrameCache::addSheet(const std::string& plistPath, TexturePtr texture) {
    if (!texture || m_sheets.contains(plistPath)) return;
    const std::optional<PropertyList> sheet = PropertyList::read(plistPath);
    if (!sheet) return reportMissing("sheet", plistPath);
    m_sheets.emplace(plistPath, texture);
    for (const PropertyList& entry : (*sheet)["frames"].entries)
        m_frames.try_emplace(entry.key, std::make_shared<SpriteFrame>(readFrame(entry, texture)));
}

void SpriteFrameCache::removeSheet(const std::string& plistPath) {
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
