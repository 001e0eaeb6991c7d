#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "svg/Definitions.h"

namespace bake {

// Which of a drawing's many looks is wanted.
struct Pose {
    double moment = 0;
    std::string language = "en";
    std::vector<std::string> words;
};

// Turns a drawing into a still SVG document that stands alone: keyframes sampled, words set, and
// just those definitions and style rules copied in that it uses. Nothing else of the kit is in the
// document, so an edit to the kit leaves most documents, and with them the cache, as they were.
class Flattener {
public:
    static std::string flatten(const Element& drawing, const Definitions& file, const Pose& pose);

private:
    // An element on the way from the root to the one being copied, through any <use>.
    struct Trail {
        const Element& element;
        const Trail* parent;
        double moment;
    };

    Flattener(const Element& drawing, const Definitions& file, const Pose& pose);

    Element copy(const Element& source, const Trail* parent);
    void link(Element& element, const Trail& trail);
    std::string linkUrls(std::string value, const Trail& trail);
    std::string define(const std::string& id, const Trail& user);
    std::string usedRules(const Trail& root);

    Style ownStyle(const Trail& trail) const;
    std::string inherited(const Trail& trail, const std::string& property,
                          const std::string& fallback) const;
    Element setWords(Element box, const Trail& trail);

    const Pose& m_pose;
    Definitions m_scope;
    std::vector<const StyleRule*> m_rules;
    Element m_defs{.tag = "defs"};
    std::map<std::pair<const Element*, double>, std::string> m_defined;
    std::map<const Element*, size_t> m_boxes;
    std::set<std::string> m_selectorNames;
};

}  // namespace bake
