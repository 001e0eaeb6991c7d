#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Files.h"

namespace bake {

// An element of an SVG document as a plain value, so that threads can share the sources and edit
// copies. A run of text is a child without a tag.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;
    int line = 0;

    static Element load(const fs::path& path);

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string get(const std::string& name, const std::string& fallback = "") const;
    double number(const std::string& name, double fallback) const;

    void writeTo(std::string& xml) const;
};

}  // namespace bake
