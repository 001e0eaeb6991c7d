/*
 * Builds themes from XML and answers picture requests from the chosen one. Both loaders end in
 * `loadDoc`, which fills the map and then links the themes to their fallback. The choice is a
 * pointer into that map, whose nodes stay put as more themes are added.
 */
#include "core/UiThemeMgr.h"

#include "core/Lookup.h"
#include "engine/base/Log.h"

void UiThemeMgr::loadFromXmlFile(const std::string& path) {
    loadDoc(XmlDocument::fromFile(path));
}

void UiThemeMgr::loadFromXmlMemory(std::string_view text) {
    loadDoc(XmlDocument::fromText(text));
}

void UiThemeMgr::loadDoc(const XmlDocument& document) {
    for (const XmlElement element : document.root().children("theme")) {
        UiThemeDef theme(element.attribute("name").value_or(""));
        for (const auto& [key, file] : element.pairs()) theme.addImg(key, file);
        if (!theme.getName().empty()) addThemes(std::move(theme));
    }
    // Linked after the loop, as "default" may come last in the document. It gets no parent itself,
    // or a missing key would recurse for ever. Without it the parents are null.
    const UiThemeDef* fallback = findValue(m_themes, kDefaultTheme);
    for (auto& [name, theme] : m_themes) {
        if (&theme != fallback) theme.setParentTheme(fallback);
    }
}

void UiThemeMgr::addThemes(UiThemeDef theme) {
    // Copied out before the move, as `getName` returns a reference into the theme.
    const std::string name = theme.getName();
    m_themes.emplace(name, std::move(theme));
}

void UiThemeMgr::setUseTheme(const std::string& name) {
    if (UiThemeDef* theme = findValue(m_themes, name)) m_current = theme;
}

UiThemeDef* UiThemeMgr::getTheme() {
    if (!m_current) setUseTheme(kDefaultTheme);
    return m_current;
}

std::optional<std::string> UiThemeMgr::getImageName(const std::string& key) {
    if (const UiThemeDef* theme = getTheme()) return theme->getImageName(key);
    engine::noteMissing("theme key", key);
    return std::nullopt;
}

std::vector<std::string> UiThemeMgr::getThemesNames() const {
    std::vector<std::string> names;
    for (const auto& [name, theme] : m_themes) names.push_back(name);
    return names;
}
