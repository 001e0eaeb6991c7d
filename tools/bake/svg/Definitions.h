#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "svg/Element.h"

namespace bake {

using Style = std::map<std::string, std::string>;

// Adds the declarations of a `style` attribute or a rule, replacing what `style` has.
void addDeclarations(const std::string& declarations, Style& style);

// The element's tag, and its classes and id as a selector spells them.
std::set<std::string> selectorNames(const Element& element);

// One selector of a <style> with its declarations.
struct StyleRule {
    std::string selector;
    std::string declarations;
    std::vector<std::vector<std::string>> steps;  // ".a text.b" is {".a"}, {"text", ".b"}

    // Whether each name in the selector is among these.
    bool needsOnly(const std::set<std::string>& names) const;
};

// What a drawing can refer to: elements by their ids, and style rules. Definitions nest: a
// picture's hide its file's, and those hide the kit's.
class Definitions {
public:
    explicit Definitions(const Definitions* outer = nullptr) : m_outer(outer) {}

    // Takes in the ids and rules in and below `root`, which must stay where it is. Of two elements
    // with one id the first counts.
    void add(const Element& root);

    const Element* find(const std::string& id) const;
    const std::map<std::string, const Element*>& ownIds() const { return m_ids; }

    // From the outermost definitions to these, as the cascade wants them.
    std::vector<const StyleRule*> rules() const;

private:
    void addRules(std::string css);

    const Definitions* m_outer;
    std::map<std::string, const Element*> m_ids;
    std::vector<StyleRule> m_rules;
};

}  // namespace bake
