// What the readers of the data files share. Nothing here fails on an empty element, a missing
// attribute or a null element: the caller keeps its default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

/// The number that a data file's text begins with. One that only damage explains, and that would
/// overflow the game's sums, gets a line in the log and counts as 0.
int dataInt(std::string_view text);
float dataFloat(std::string_view text);

class XmlElement {
public:
    struct Pair {
        std::string key;
        std::string value;
    };

    explicit XmlElement(const tinyxml2::XMLElement* element = nullptr) : m_element(element) {}

    std::string name() const;
    std::optional<std::string> text() const;
    std::optional<std::string> attribute(const char* name) const;
    /// In document order; all of them, or those of one name.
    std::vector<XmlElement> children(const char* name = nullptr) const;
    /// The name and text of each child that has a text. Those named "text" are remarks.
    std::vector<Pair> pairs() const;

    /// Sets the value from the last child of that name that has a text.
    void read(const char* childName, int& value) const;
    void read(const char* childName, float& value) const;
    /// True only for the number 1.
    void read(const char* childName, bool& value) const;
    /// Appends the comma lists of all children of that name.
    void read(const char* childName, std::vector<int>& values) const;

private:
    std::vector<std::string> childTexts(const char* name) const;

    const tinyxml2::XMLElement* m_element;
};

class XmlDocument {
public:
    /// A missing file is empty, silently. One without a root prints the complaint, and a damaged
    /// one also says where.
    static XmlDocument fromFile(const std::string& path, std::string_view complaint = {});
    static XmlDocument fromText(std::string_view text, std::string_view complaint = {});

    /// Valid while the document lives.
    XmlElement root() const;

private:
    void parse(std::string_view text, std::string_view source, std::string_view complaint);

    std::shared_ptr<tinyxml2::XMLDocument> m_document;
};
