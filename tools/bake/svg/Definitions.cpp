/*
 * Indexes the ids and style rules of an element tree and answers lookups through a chain of nested
 * scopes. Selectors are reduced to the tags, classes and ids they name, which `needsOnly` compares
 * with a set from `selectorNames`; combinators, pseudo-classes and attribute tests play no part in
 * that. The ids point into the tree that was added, and `rules` gives pointers into `m_rules`, so
 * it should be called after the last `add`.
 */
#include "svg/Definitions.h"

#include <algorithm>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

std::string withoutComments(std::string css) {
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        // A comment that is never closed takes the rest of the text with it.
        const size_t end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

// "g > text.b:hover" gives {"g"} and {"text", ".b"}. A step of "*" becomes an empty list, which
// asks for nothing.
std::vector<std::vector<std::string>> stepsOf(const std::string& selector) {
    std::vector<std::vector<std::string>> steps;
    for (const std::string& step : tokens(selector, " \t\n>+~")) {
        const std::string plain = step.substr(0, step.find_first_of(":["));
        steps.push_back(tokens(replaceAll(replaceAll(plain, ".", " ."), "#", " #"), " *"));
    }
    return steps;
}

}  // namespace

void addDeclarations(const std::string& declarations, Style& style) {
    for (const std::string& declaration : split(declarations, ";")) {
        // Only the first colon divides, so a value may contain more. A piece without one, such as
        // the empty one after the last semicolon, is passed over.
        const size_t colon = declaration.find(':');
        if (colon != declaration.npos)
            style[trim(declaration.substr(0, colon))] = trim(declaration.substr(colon + 1));
    }
}

std::set<std::string> selectorNames(const Element& element) {
    std::set<std::string> names{element.tag};
    for (const std::string& name : tokens(element.get("class"))) names.insert("." + name);
    if (element.has("id")) names.insert("#" + element.get("id"));
    return names;
}

bool StyleRule::needsOnly(const std::set<std::string>& names) const {
    return std::ranges::all_of(steps, [&](const auto& step) {
        return std::ranges::all_of(step, [&](const auto& name) { return names.contains(name); });
    });
}

void Definitions::add(const Element& root) {
    if (root.has("id")) m_ids.emplace(root.get("id"), &root);
    for (const Element& child : root.children) {
        // The text of a <style> is a child without a tag, hence the look at the parent's tag.
        if (root.tag == "style") addRules(child.text);
        add(child);
    }
}

void Definitions::addRules(std::string css) {
    for (const std::string& block : split(withoutComments(std::move(css)), "}")) {
        if (block.empty()) continue;
        const auto halves = split(block, "{");
        // A nested block such as @media has a second "{" before its first "}", makes three pieces
        // and is refused.
        if (halves.size() != 2 || halves[0].empty())
            throw BakeError("malformed style rule \"" + block + "\"");
        // "a, b {...}" becomes two rules with the same declarations.
        for (const std::string& selector : tokens(halves[0], ","))
            m_rules.push_back({trim(selector), halves[1], stepsOf(selector)});
    }
}

const Element* Definitions::find(const std::string& id) const {
    if (const auto own = m_ids.find(id); own != m_ids.end()) return own->second;
    return m_outer ? m_outer->find(id) : nullptr;
}

std::vector<const StyleRule*> Definitions::rules() const {
    // Outer rules come first, so a reader that applies them in order lets the inner ones win.
    auto rules = m_outer ? m_outer->rules() : std::vector<const StyleRule*>();
    for (const StyleRule& rule : m_rules) rules.push_back(&rule);
    return rules;
}

}  // namespace bake
