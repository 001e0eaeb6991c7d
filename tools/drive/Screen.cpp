/*
 * Copies the nodes that the engine shows into sights and finds targets among them. A Target takes
 * its spelling apart once, findAll matches it against the sights in drawing order, and find picks
 * one match, either the front one or the one with the asked number by rows.
 */
#include "drive/Screen.h"

#include "core/ThemeMgr.h"
#include "drive/Errors.h"
#include "engine/base/Strings.h"
#include "engine/scene/ShownNodes.h"

using namespace engine;

namespace drive {
namespace {

/// The picture that a theme key stands for; any other name stands for itself.
std::string pictureOf(const std::string& name) {
    const UiThemeDef* theme = uilib::ThemeMgr::getInstance()->getThemeByName();
    return theme && theme->hasImage(name) ? *theme->getImageName(name) : name;
}

/// A row is the highest sight that is left, and every other whose middle is level with it.
void sortByRows(std::vector<Sight>& sights) {
    // Rows are built from the top down. If the first sight spans 100 to 140, those with their
    // middle at 140 or above join its row; the next one below starts a new row.
    std::ranges::stable_sort(sights, {}, [](const Sight& sight) { return sight.box.center().y; });
    for (auto row = sights.begin(); row != sights.end();) {
        const float lowerEdge = row->box.origin.y + row->box.size.height;
        const auto end = std::find_if(row + 1, sights.end(), [&](const Sight& sight) {
            return sight.box.center().y > lowerEdge;
        });
        std::ranges::stable_sort(row, end, {}, [](const Sight& sight) { return sight.center.x; });
        row = end;
    }
}

}  // namespace

Target::Target(std::string text) : spelling(std::move(text)), name(spelling) {
    // In "Play"#2 the mark is cut off and gives 2, but a # inside closing quotes belongs to the
    // text. A number that cannot be read becomes 0 and is refused as #0 is.
    if (const std::size_t mark = name.rfind('#'); mark != name.npos && !name.ends_with('"')) {
        ordinal = parseInt(name.substr(mark + 1)).value_or(0);
        if (ordinal < 1) throw BadScript("a number from 1 must follow # in " + spelling);
        name.erase(mark);
    }
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    isText = name.size() >= 2 && name.starts_with('"') && name.ends_with('"');
    if (isText) name = name.substr(1, name.size() - 2);
    if (name.empty()) throw BadScript(spelling + " names nothing");
}

Screen::Screen(const Letterbox& letterbox) {
    const std::vector<ShownNode> nodes = shownNodes();
    m_sights.reserve(nodes.size());
    for (const ShownNode& shown : nodes) {
        const Appearance& looks = shown.appearance;
        // The box is that of the whole node, but the center is that of its visible part, so a tap
        // on a half-hidden button still lands on what shows.
        m_sights.push_back({std::string(looks.picture), std::string(looks.animation),
                            std::string(looks.text), letterbox.worldToWindow(shown.box),
                            letterbox.worldToWindow(shown.visiblePart).center(), looks.isButton,
                            shown.isMirrored, shown.isClipped});
    }
}

std::vector<Sight> Screen::findAll(const Target& target) const {
    const std::string picture = pictureOf(target.name);
    std::vector<Sight> matches;
    // Quoted targets match a label's whole text only. Others match a picture, after the theme
    // lookup, or an animation by the name as written.
    std::ranges::copy_if(m_sights, std::back_inserter(matches), [&](const Sight& sight) {
        if (target.isText) return sight.text == target.name;
        return sight.picture == picture || sight.animation == target.name;
    });
    return matches;
}

std::optional<Sight> Screen::find(const Target& target) const {
    std::vector<Sight> matches = findAll(target);
    // Without a number one match is enough; #3 needs at least three.
    if (std::ssize(matches) < std::max(target.ordinal, 1)) return std::nullopt;
    // The last match was drawn last and so lies in front.
    if (target.ordinal == 0) return matches.back();
    sortByRows(matches);
    return matches[target.ordinal - 1];
}

}  // namespace drive
