/*
 * Loads one table of strings per language and looks texts up by id, first in the current language
 * and then in the first one loaded. The order of languages in the file therefore matters. Texts
 * are returned by reference into these tables, or to `kNoText` when nothing is found.
 */
#include "core/LangDef.h"

#include <algorithm>

#include "core/Lookup.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Handed out by reference, so it must outlive the calls that return it.
const std::string kNoText;

}  // namespace

void LangDef::loadFromXmlFile(const std::string& path) {
    loadDoc(XmlDocument::fromFile(path));
}

void LangDef::loadFromXmlMemory(std::string_view text) {
    loadDoc(XmlDocument::fromText(text));
}

void LangDef::loadDoc(const XmlDocument& document) {
    for (const XmlElement element : document.root().children("lang")) {
        const auto name = element.attribute("name");
        // A language without a name could not be selected, so it is left out whole.
        if (!name) continue;
        LangStringDef language{*name};
        for (const XmlElement string : element.children()) {
            const auto id = string.attribute("num");
            const auto text = string.text();
            if (id && text && string.name() != "text") {
                // The first string of an id stays, and a later one with the same number is
                // ignored.
                language.strings.emplace(leadingInt(*id), *text);
            }
        }
        // Appending to a deque leaves its elements in place, so references that `getStringById`
        // gave out earlier stay valid.
        addLang(std::move(language));
    }
}

void LangDef::setUseLang(const std::string& name) {
    const auto found = std::ranges::find(m_languages, name, &LangStringDef::name);
    // Kept as an index, so languages appended later do not disturb the choice.
    if (found != m_languages.end()) m_current = found - m_languages.begin();
}

const std::string& LangDef::getLangName() const {
    return m_languages.empty() ? kNoText : m_languages[m_current].name;
}

const std::string& LangDef::getStringById(int id) const {
    if (!m_languages.empty()) {
        // While the first language is current it is simply searched twice.
        for (const LangStringDef* language : {&m_languages[m_current], &m_languages.front()}) {
            if (const std::string* text = findValue(language->strings, id)) return *text;
        }
    }
    noteMissing("string", concat(id));
    return kNoText;
}
