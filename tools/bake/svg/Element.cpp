/*
 * Turns an XML file into a tree of plain `Element` values and writes such a tree back as text.
 * `convert` copies what it needs out of the tinyxml2 document, which can therefore go when `load`
 * returns. Text lives in children without a tag, and `writeTo` relies on that: it ignores the
 * `text` of an element that has a tag.
 */
#include "svg/Element.h"

#include <tinyxml2.h>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

Element convert(const tinyxml2::XMLElement& source) {
    Element element{.tag = source.Name(), .line = source.GetLineNum()};
    for (auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string name = attribute->Name();
        // The older spelling of the link becomes the newer one, so other code has a single name to
        // look for.
        element.attributes[name == "xlink:href" ? "href" : name] = attribute->Value();
    }
    for (auto* child = source.FirstChild(); child; child = child->NextSibling()) {
        // A node that is neither element nor text, such as a comment, is dropped.
        if (child->ToElement()) element.children.push_back(convert(*child->ToElement()));
        if (child->ToText()) element.children.push_back({.text = child->Value()});
    }
    return element;
}

}  // namespace

Element Element::load(const fs::path& path) {
    tinyxml2::XMLDocument document;
    document.Parse(readFile(path).c_str());
    if (document.Error() || !document.RootElement()) {
        throw BakeError(path.string() + ":" + std::to_string(document.ErrorLineNum()),
                        std::string("malformed XML: ") + document.ErrorStr());
    }
    return convert(*document.RootElement());
}

std::string Element::get(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

double Element::number(const std::string& name, double fallback) const {
    // The fallback stands in for a missing attribute only. One that is present but malformed
    // throws, with its name in front: x="abc" gives `x: "abc" is not a number`.
    return has(name) ? blame(name, [&] { return toNumber(trim(get(name))); }) : fallback;
}

void Element::writeTo(std::string& xml) const {
    if (tag.empty()) {
        xml += escapeXml(text);
        return;
    }
    xml.append("<").append(tag);
    // The attributes come from a sorted map, so equal elements give equal text, whatever order the
    // source had.
    for (const auto& [name, value] : attributes)
        xml.append(" ").append(name).append("=\"").append(escapeXml(value)).append("\"");
    xml += ">";
    for (const Element& child : children) child.writeTo(xml);
    xml.append("</").append(tag).append(">");
}

}  // namespace bake
