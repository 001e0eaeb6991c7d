/*
 * Wraps tinyxml2 so that readers get copies of strings and lists of elements instead of raw
 * pointers. A document is parsed once, and `root` then hands out elements that point into its
 * tree. A missing or damaged document has a null root, from which the lookups give empty results.
 * Numbers pass through `plausible` on their way to the caller, while flags are just compared with
 * 1.
 */
#include "core/Xml.h"

#include <tinyxml2.h>

#include "core/Utilities.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

using namespace engine;

namespace {

std::optional<std::string> toOptional(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

template <class Number>
Number plausible(Number number) {
    constexpr Number kLargest = 10'000'000;
    // Both bounds are included: 10000000 passes and 10000001 gives 0. A float that is not a number
    // fails the comparisons and so gives 0 as well.
    if (number >= -kLargest && number <= kLargest) return number;
    logLine("A data file's number cannot be ", number, "; using 0");
    return 0;
}

}  // namespace

int dataInt(std::string_view text) {
    return plausible(leadingInt(text));
}

float dataFloat(std::string_view text) {
    return plausible(leadingFloat(text));
}

std::string XmlElement::name() const {
    return m_element ? m_element->Name() : "";
}

std::optional<std::string> XmlElement::text() const {
    return toOptional(m_element ? m_element->GetText() : nullptr);
}

std::optional<std::string> XmlElement::attribute(const char* name) const {
    return toOptional(m_element ? m_element->Attribute(name) : nullptr);
}

std::vector<XmlElement> XmlElement::children(const char* name) const {
    std::vector<XmlElement> found;
    if (!m_element) return found;
    // tinyxml2 takes a null name to mean any element, which is how `children()` without a name
    // returns them all.
    for (auto* child = m_element->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        found.emplace_back(child);
    }
    return found;
}

std::vector<std::string> XmlElement::childTexts(const char* name) const {
    std::vector<std::string> texts;
    for (const XmlElement child : children(name)) {
        // A child without text is skipped here, so `<a/>` leaves the value of a `read` as it was.
        if (const auto text = child.text()) texts.push_back(*text);
    }
    return texts;
}

std::vector<XmlElement::Pair> XmlElement::pairs() const {
    std::vector<Pair> found;
    for (const XmlElement child : children()) {
        const auto text = child.text();
        if (text && child.name() != "text") found.push_back({child.name(), *text});
    }
    return found;
}

void XmlElement::read(const char* childName, int& value) const {
    // Later children overwrite earlier ones. With none to read, the loop does not run and the
    // caller's default stands.
    for (const auto& text : childTexts(childName)) value = dataInt(text);
}

void XmlElement::read(const char* childName, float& value) const {
    for (const auto& text : childTexts(childName)) value = dataFloat(text);
}

void XmlElement::read(const char* childName, bool& value) const {
    for (const auto& text : childTexts(childName)) value = leadingInt(text) == 1;
}

void XmlElement::read(const char* childName, std::vector<int>& values) const {
    for (const auto& text : childTexts(childName)) {
        // What the vector held before stays in front. An implausible number is added as 0 rather
        // than dropped, so the later ones keep their positions.
        for (const int number : parseIntFromString(text)) values.push_back(plausible(number));
    }
}

XmlDocument XmlDocument::fromFile(const std::string& path, std::string_view complaint) {
    XmlDocument document;
    if (const auto text = readFile(path)) {
        document.parse(*text, path, complaint);
    } else {
        // `parse` is not called here, so the complaint is not printed and the document pointer
        // stays null, which `root` allows for.
        noteMissing("file", path);
    }
    return document;
}

XmlDocument XmlDocument::fromText(std::string_view text, std::string_view complaint) {
    XmlDocument document;
    document.parse(text, "XML text", complaint);
    return document;
}

XmlElement XmlDocument::root() const {
    return XmlElement(m_document ? m_document->RootElement() : nullptr);
}

void XmlDocument::parse(std::string_view text, std::string_view source,
                        std::string_view complaint) {
    // Shared, so copies of the document use the same tree, which lives until the last copy is
    // gone.
    m_document = std::make_shared<tinyxml2::XMLDocument>();
    if (m_document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        // The error is read before `Clear`, which resets it. Empty text ends up here too, as
        // tinyxml2 reports it as an error.
        logLine(source, " is damaged at line ", m_document->ErrorLineNum(), ": ",
                m_document->ErrorName());
        m_document->Clear();
    }
    if (!m_document->RootElement() && !complaint.empty()) logLine(complaint);
}
