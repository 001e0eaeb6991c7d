// The themes and the choice of one. The theme "default" carries every key; the others carry only
// the pictures that differ.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UiThemeDef.h"
#include "core/Xml.h"

class UiThemeMgr {
public:
    static constexpr char kDefaultTheme[] = "default";

    void loadFromXmlFile(const std::string& path);
    void loadFromXmlMemory(std::string_view text);
    /// The first theme of a name stays.
    void addThemes(UiThemeDef theme);

    /// An unknown name keeps the current theme.
    void setUseTheme(const std::string& name);
    /// Null when none is chosen and there is no "default".
    UiThemeDef* getTheme();
    std::optional<std::string> getImageName(const std::string& key);
    std::vector<std::string> getThemesNames() const;

private:
    void loadDoc(const XmlDocument& document);

    std::map<std::string, UiThemeDef> m_themes;
    UiThemeDef* m_current = nullptr;
};
