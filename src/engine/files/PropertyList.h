// One value of an XML property list: a dictionary of further values, or a number, text or flag.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PropertyList {
    /// The root dictionary of a file; none, quietly, when it is missing or malformed.
    static std::optional<PropertyList> read(const std::string& path);

    /// An empty value when the dictionary lacks the key.
    const PropertyList& operator[](std::string_view name) const;
    float number(float fallback = 0) const;
    bool flag() const { return text == "true"; }

    /// What the parent dictionary calls this value.
    std::string key;
    std::string text;
    std::vector<PropertyList> entries;
};

}  // namespace engine
