// Every text the player reads, by string id. The first language of the file stands in for what the
// current one lacks.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/Xml.h"

class LangDef {
public:
    static constexpr char kEnglish[] = "english";
    static constexpr char kChinese[] = "chinese";

    struct LangStringDef {
        std::string name;
        std::map<int, std::string> strings;
    };

    void loadFromXmlFile(const std::string& path);
    void loadFromXmlMemory(std::string_view text);
    void addLang(LangStringDef language) { m_languages.push_back(std::move(language)); }

    /// An unknown name keeps the current language, which at first is the first one.
    void setUseLang(const std::string& name);
    /// Empty while no language is loaded.
    const std::string& getLangName() const;
    /// Empty, and noted as missing, when there is no such string.
    const std::string& getStringById(int id) const;

private:
    void loadDoc(const XmlDocument& document);

    std::deque<LangStringDef> m_languages;
    std::size_t m_current = 0;
};
