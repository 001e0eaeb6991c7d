/*
 * Looks a name up in the theme itself and then along its chain of parents, so the nearest entry
 * wins.
 */
#include "core/UiThemeDef.h"

#include "core/Lookup.h"
#include "engine/base/Log.h"

std::optional<std::string> UiThemeDef::getImageName(const std::string& key) const {
    // The search goes through `findImage`, so a miss leaves one note, not one for each ancestor.
    if (const std::string* image = findImage(key)) return *image;
    engine::noteMissing("theme key", key);
    return std::nullopt;
}

const std::string* UiThemeDef::findImage(const std::string& key) const {
    const std::string* own = findValue(m_images, key);
    // The recursion ends at a theme without a parent, so the chain must not loop.
    return own || !m_parent ? own : m_parent->findImage(key);
}

void UiThemeDef::addSelfAdaptBgData(const SelfAdaptBgData& data) {
    m_backgrounds.emplace(data.getName(), data);
}

const SelfAdaptBgData* UiThemeDef::getSelfAdaptDataByName(const std::string& name) const {
    const SelfAdaptBgData* own = findValue(m_backgrounds, name);
    return own || !m_parent ? own : m_parent->getSelfAdaptDataByName(name);
}
