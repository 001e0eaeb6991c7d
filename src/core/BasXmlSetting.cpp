/*
 * Gathers texts from XML or from code into one map and converts them at each typed read. Both
 * document loaders meet in `loadDoc`, and entries from any source end in the text form of
 * `addValue`, where the first value of a key wins. Values meant to override must therefore be
 * loaded before the defaults.
 */
#include "core/BasXmlSetting.h"

#include <locale>
#include <sstream>

using namespace engine;

namespace {

constexpr char kNoRoot[] = "BasXmlSetting::loadDoc null error";

}  // namespace

void BasXmlSetting::loadFromXmlFile(const std::string& path) {
    loadDoc(XmlDocument::fromFile(path, kNoRoot));
}

void BasXmlSetting::loadFromXmlMemory(std::string_view text) {
    loadDoc(XmlDocument::fromText(text, kNoRoot));
}

void BasXmlSetting::loadDoc(const XmlDocument& document) {
    for (const auto& [key, value] : document.root().pairs()) addValue(key, value);
}

void BasXmlSetting::loadFromNode(XmlElement parent) {
    for (const XmlElement child : parent.children()) {
        // Children without text are skipped, and deeper levels are not searched.
        if (const auto text = child.text()) addValue(child.name(), *text);
    }
}

std::optional<std::string> BasXmlSetting::getValue(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

int BasXmlSetting::getValue(const std::string& key, int fallback) const {
    const auto text = getValue(key);
    // The fallback covers only a missing key; a text that is present goes to `dataInt` whatever it
    // holds.
    return text ? dataInt(*text) : fallback;
}

float BasXmlSetting::getValue(const std::string& key, float fallback) const {
    const auto text = getValue(key);
    return text ? dataFloat(*text) : fallback;
}

bool BasXmlSetting::getValue(const std::string& key, bool fallback) const {
    const auto text = getValue(key);
    // An empty optional equals no text, so a missing key passes both tests and reaches the
    // fallback.
    if (text == "true" || text == "TRUE") return true;
    if (text == "false" || text == "FALSE") return false;
    return fallback;
}

void BasXmlSetting::addValue(const std::string& key, const std::string& value) {
    // `emplace` leaves an existing key alone; to replace a value, call `removeValue` first.
    m_values.emplace(key, value);
}

void BasXmlSetting::addValue(const std::string& key, float value) {
    std::ostringstream text;
    // The classic locale keeps the decimal point: under a locale with decimal commas, 0.5 would be
    // stored as "0,5".
    text.imbue(std::locale::classic());
    // The stream's default precision keeps six significant digits, so 1234.567 is stored as
    // "1234.57".
    text << value;
    addValue(key, text.str());
}
