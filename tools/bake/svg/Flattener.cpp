/*
 * Turns one drawing, at one moment and in one language, into an SVG document that carries the
 * definitions and style rules it uses. `copy` walks the tree, applies keyframes, sets words as
 * outlines and sends references through `define`, which copies their targets into `m_defs` under
 * new ids. On the way it gathers the names that selectors could match, and `usedRules` then picks
 * the rules by them. A `Trail` links each element to its parent or user, and so carries the
 * moment, the inherited style and the check for cycles.
 */
#include "svg/Flattener.h"

#include <algorithm>
#include <cmath>

#include "support/BakeError.h"
#include "support/Text.h"
#include "svg/Keyframes.h"
#include "svg/Lettering.h"
#include "svg/Typefaces.h"

namespace bake {
namespace {

double shifted(double moment, double phase) {
    // Without a phase the moment stays as it is, so 1 is not wrapped to 0.
    if (phase == 0) return moment;
    // 0.75 with a phase of 0.5 gives 0.25, and 0.25 with -0.5 gives 0.75. Rounding first keeps a
    // sum a hair below 1 from missing the wrap, and lets equal moments compare equal as keys in
    // `define`.
    const double sum = std::round((moment + phase) * 1e9) / 1e9;
    return sum - std::floor(sum);
}

double lengthOf(const std::string& value) {
    return toNumber(replaceAll(value, "px", ""));
}

std::string declared(const Style& style) {
    std::string declarations;
    for (const auto& [property, value] : style) declarations += property + ":" + value + ";";
    return declarations;
}

}  // namespace

std::string Flattener::flatten(const Element& drawing, const Definitions& file, const Pose& pose) {
    Flattener flattener(drawing, file, pose);
    Element root = flattener.copy(drawing, nullptr);
    // `m_boxes` is filled by `copy`, so the count is known only now. A pose without words is let
    // through, and its boxes stay empty.
    if (!pose.words.empty() && pose.words.size() != flattener.m_boxes.size()) {
        throw BakeError("the drawing has " + toText(flattener.m_boxes.size()) +
                        " word boxes, but the row fills " + toText(pose.words.size()));
    }
    // This can still add definitions, so it must run before `m_defs` is moved into the root.
    const std::string rules = flattener.usedRules({drawing, nullptr, pose.moment});
    root.children.push_back({.tag = "style", .children = {{.text = rules}}});
    root.children.push_back(std::move(flattener.m_defs));
    for (const char* placement : {"x", "y", "width", "height"}) root.attributes.erase(placement);
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    root.attributes["preserveAspectRatio"] = "none";

    std::string xml;
    root.writeTo(xml);
    return xml;
}

Flattener::Flattener(const Element& drawing, const Definitions& file, const Pose& pose)
    : m_pose(pose), m_scope(&file) {
    m_scope.add(drawing);
    // Taken after `add`, since the pointers lead into the scope's own list of rules.
    m_rules = m_scope.rules();
}

Element Flattener::copy(const Element& source, const Trail* parent) {
    if (source.tag.empty()) {
        requireGlyphs(source.text);
        return source;
    }
    const double moment = parent ? parent->moment : m_pose.moment;
    // Phases add up on the way down: each element shifts the moment that its parent has.
    const Trail trail{source, parent, shifted(moment, source.number("data-phase", 0))};
    // An element without `data-lang` takes the pose's language as its fallback and stays. One for
    // another language leaves an empty group.
    if (source.get("data-lang", m_pose.language) != m_pose.language) return {.tag = "g"};

    Element element{source.tag, source.attributes};
    // Keyframes come first, so that the references they put in are linked below like the others.
    for (const Element& child : source.children)
        if (isKeyframes(child)) applyKeyframes(child, trail.moment, element);
    if (source.has("data-box")) element = setWords(std::move(element), trail);
    link(element, trail);
    // Taken after `setWords`, so words that became a path add "path" and not "text" to the names.
    m_selectorNames.merge(selectorNames(element));
    std::erase_if(element.attributes, [](const auto& a) { return a.first.starts_with("data-"); });

    for (const Element& child : source.children) {
        // Definitions and rules are left out here, because `define` and `usedRules` bring in those
        // that are needed.
        if (!isKeyframes(child) && child.tag != "defs" && child.tag != "style")
            element.children.push_back(copy(child, &trail));
    }
    return element;
}

void Flattener::link(Element& element, const Trail& trail) {
    for (auto& [name, value] : element.attributes) {
        if (name == "href" && value.starts_with('#'))
            value = "#" + define(value.substr(1), trail);
        else
            value = linkUrls(std::move(value), trail);
    }
}

std::string Flattener::linkUrls(std::string value, const Trail& trail) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
        // In "url(#a)" this moves `at` to 5, where the id "a" is replaced by one such as "_0". The
        // search then goes on from the new id.
        at += kOpening.size();
        const size_t length = value.find(')', at) - at;
        value.replace(at, length, define(value.substr(at, length), trail));
    }
    return value;
}

// Copies a definition into the document, once for each moment it is used at, and gives its new id.
std::string Flattener::define(const std::string& id, const Trail& user) {
    const Element* source = m_scope.find(id);
    if (!source) throw BakeError("nothing has the id \"" + id + "\"");
    // The trail runs through the users of definitions as well as through parents, so a loop over
    // several definitions is found too.
    for (const Trail* step = &user; step; step = step->parent)
        if (&step->element == source) throw BakeError("\"" + id + "\" uses itself");

    const auto [entry, isNew] =
        m_defined.try_emplace({source, user.moment}, "_" + std::to_string(m_defined.size()));
    if (isNew) {
        // Copying with the user as parent passes on its moment and style. It can call `define`
        // again, so this definition is built apart and joins `m_defs` after those it needs.
        Element definition = copy(*source, &user);
        definition.attributes["id"] = entry->second;
        m_defs.children.push_back(std::move(definition));
    }
    return entry->second;
}

std::string Flattener::usedRules(const Trail& root) {
    std::string css;
    // A rule can bring in a pattern, whose classes bring in more rules.
    for (size_t known = 0; known != m_selectorNames.size();) {
        // Say 3 names are known and a rule links to a pattern that adds 3 more: the second pass
        // starts at 6, rebuilds the text with the rules these allow, and ends the loop if 6 it
        // remains.
        known = m_selectorNames.size();
        css.clear();
        for (const StyleRule* rule : m_rules) {
            if (rule->needsOnly(m_selectorNames))
                css += rule->selector + "{" + linkUrls(rule->declarations, root) + "}";
        }
    }
    return css;
}

// Unlike in CSS, an attribute outranks a rule for the bare tag: `text {...}` only gives defaults.
Style Flattener::ownStyle(const Trail& trail) const {
    const std::set<std::string> own = selectorNames(trail.element);
    std::set<std::string> around;
    // A rule matches if its last step names this element and its other names occur anywhere on the
    // trail. Their order and nesting are not compared.
    for (const Trail* step = &trail; step; step = step->parent)
        around.merge(selectorNames(step->element));

    Style style;
    const auto addRules = [&](bool bareTag) {
        for (const StyleRule* rule : m_rules) {
            const bool matches = rule->needsOnly(around) &&
                                 std::ranges::all_of(rule->steps.back(), [&](const auto& name) {
                                     return own.contains(name);
                                 });
            if (matches && (rule->selector == trail.element.tag) == bareTag)
                addDeclarations(rule->declarations, style);
        }
    };
    addRules(true);
    // This touches only properties that a tag rule has set; `inherited` looks up the other
    // attributes itself.
    for (auto& [property, value] : style) value = trail.element.get(property, value);
    addRules(false);
    addDeclarations(trail.element.get("style"), style);
    return style;
}

std::string Flattener::inherited(const Trail& trail, const std::string& property,
                                 const std::string& fallback) const {
    // The nearest element that sets the property wins, and on that element its style comes before
    // its attribute.
    if (const Style style = ownStyle(trail); style.contains(property)) return style.at(property);
    if (trail.element.has(property)) return trail.element.get(property);
    return trail.parent ? inherited(*trail.parent, property, fallback) : fallback;
}

// Makes a <path> of a <text data-box>, with the style that the text would have had.
Element Flattener::setWords(Element text, const Trail& trail) {
    // Boxes are numbered in the order they are first met. The key is the source element, so a box
    // inside a definition copied for several moments keeps its number and its words.
    const size_t index = m_boxes.try_emplace(&trail.element, m_boxes.size()).first->second;
    if (index >= m_pose.words.size() || m_pose.words[index].empty()) return {.tag = "g"};
    const auto size = toNumbers(text.get("data-box"));
    if (size.size() != 2) throw BakeError("data-box is a width and a height");

    const std::string anchor = inherited(trail, "text-anchor", "middle");
    WordBox box{.width = size[0], .height = size[1]};
    box.align = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
    // The box hangs on the text's anchor: with x = 100 and a width of 200, "middle" puts the left
    // edge at 0 and "end" at -100. In height, y is the middle of the box.
    box.left = text.number("x", 0) - box.width * box.align;
    box.top = text.number("y", 0) - box.height / 2;
    box.fontSize = lengthOf(inherited(trail, "font-size", toText(box.height)));
    if (inherited(trail, "stroke", "none") != "none")
        box.strokeWidth = lengthOf(inherited(trail, "stroke-width", "1"));
    // Spacing is a share of the font size, so it can follow the size that `fit` settles on: 2 at
    // size 40 is 0.05.
    const double spacing = lengthOf(inherited(trail, "letter-spacing", "0")) / box.fontSize;
    // Kept before the fattening is added, which is meant for the fitting alone.
    const double stroke = box.strokeWidth;
    // Small words in a busy hanzi would fill in, fattened: such a drawing sets less.
    const double hanziWeight =
        std::stod(inherited(trail, "data-hanzi-weight", toText(Lettering::kHanziWeight)));
    // With a weight of 0.05 at size 40, a stroke of 4 is fitted as 6, which leaves room for the
    // fattened hanzi.
    if (Lettering::hasHanzi(m_pose.words[index])) box.strokeWidth += hanziWeight * box.fontSize;
    const auto outline =
        Lettering(m_pose.words[index], inherited(trail, "font-family", ""), spacing).fit(box);
    // If the size goes from 40 to 30, the scale is 0.75 and a stroke of 4 becomes 3, so the ink
    // keeps its proportion to the letters.
    const double scale = outline.fontSize / box.fontSize;

    Style style = ownStyle(trail);
    style["stroke-width"] = toText(stroke * scale);
    // The style is written out on the element, because rules for `text` no longer reach it once it
    // is a path.
    text.attributes["style"] = declared(style);
    text.attributes["d"] = outline.path;
    text.tag = "path";
    if (outline.hanzi.empty()) return text;

    // Under everything the ink, widened by the fattening; on top the fattened hanzi. Round joins
    // keep the fattened corners from growing spikes.
    const double weight = hanziWeight * outline.fontSize;
    // `link` sees only the attributes of the element returned, not those of the children made
    // here, so a gradient or pattern in the fill has to be linked at this point.
    const std::string fill = linkUrls(inherited(trail, "fill", "#000"), trail);
    Element under{.tag = "path",
                  .attributes = {{"d", outline.hanzi},
                                 {"style", "stroke-linejoin:round;stroke-width:" +
                                               toText(stroke * scale + weight)}}};
    // At size 30 and weight 0.05 this stroke is 1.5 wide and the one beneath 3 + 1.5 = 4.5. On
    // each side 2.25 - 0.75 = 1.5 of ink shows, just as with a plain stroke of 3.
    Element over{.tag = "path",
                 .attributes = {{"d", outline.hanzi},
                                {"style", "stroke-linejoin:round;stroke:" + fill +
                                              ";stroke-width:" + toText(weight)}}};
    Element latin{.tag = "path", .attributes = {{"d", outline.path}}};
    // The group keeps the style, and the three paths inherit from it what they do not set
    // themselves.
    text.tag = "g";
    text.attributes.erase("d");
    text.children = {std::move(under), std::move(latin), std::move(over)};
    return text;
}

}  // namespace bake
