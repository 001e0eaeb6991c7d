/*
 * Parses an XML property list into a tree of keyed values, starting at the dict under the
 * document's root. Each value holds its text and its entries, which are read by recursion, and
 * looking up an absent name gives an empty value rather than a failure.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

PropertyList readValue(std::string key, const tinyxml2::XMLElement& element) {
    const std::string type = element.Name();
    // A true element carries its meaning in its name, so that becomes the text.
    PropertyList value{std::move(key), type == "true" ? type : textOf(element)};
    for (auto* name = element.FirstChildElement("key"); name;
         name = name->NextSiblingElement("key")) {
        // The value is the element right after its key; a key with nothing after it is skipped.
        if (auto* entry = name->NextSiblingElement())
            value.entries.push_back(readValue(textOf(*name), *entry));
    }
    return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::read(const std::string& path) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(fullPath(path).c_str()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    // The handle carries a null through each step, so one check covers a missing root or dict.
    const auto* root =
        tinyxml2::XMLHandle(document).FirstChildElement().FirstChildElement("dict").ToElement();
    if (!root) return std::nullopt;
    return readValue({}, *root);
}

const PropertyList& PropertyList::operator[](std::string_view name) const {
    // One shared empty value lets lookups be chained through names that are absent.
    static const PropertyList kAbsent;
    // Where a key is repeated, the first entry wins.
    const auto found = std::ranges::find(entries, name, &PropertyList::key);
    return found == entries.end() ? kAbsent : *found;
}

float PropertyList::number(float fallback) const {
    return text.empty() ? fallback : leadingFloat(text);
}

}  // namespace engine
