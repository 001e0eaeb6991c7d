/*
 * Stores what the solver reads and classifies it. The setters write single rules, the location
 * tests tell which kind of layout the rules call for, and `getAnchorSize` hands the result to
 * nodes that hang on this one.
 */
#include "ui/layout/BasAnchor.h"

#include "engine/base/Log.h"

using namespace engine;

namespace uilib {
namespace {

bool isSide(AnchorType type) {
    return type == LEFT || type == RIGHT;
}

}  // namespace

// Assigns the rules alone; the point, the explicit size and the last layout's result stay.
void BasAnchor::setPlace(const Place& place) {
    AnchorRules::operator=(place.rules());
}

void BasAnchor::setLeft(const std::string& reference, AnchorType type) {
    if (!isSide(type)) return logLine("BasAnchor::setLeft,invalid leftType,check please!");
    anchorLeft = {reference, type};
}

void BasAnchor::setTop(const std::string& reference, AnchorType type) {
    if (isSide(type)) return logLine("BasAnchor::setTop,invalid topType,check please!");
    anchorTop = {reference, type};
}

void BasAnchor::setRight(const std::string& reference, AnchorType type) {
    if (!isSide(type)) return logLine("BasAnchor::setRight,invalid rightType,check please!");
    anchorRight = {reference, type};
}

void BasAnchor::setBottom(const std::string& reference, AnchorType type) {
    if (isSide(type)) return logLine("BasAnchor::setBottom,invalid bottomType,check please!");
    anchorBottom = {reference, type};
}

void BasAnchor::setHorizontal(const std::string& reference, float ratio) {
    anchorHorizontal = {reference, ratio};
}

void BasAnchor::setVertical(const std::string& reference, float ratio) {
    anchorVertical = {reference, ratio};
}

void BasAnchor::setMargins(float margin) {
    leftMargin = topMargin = rightMargin = bottomMargin = margin;
}

// Goes further than `setPlace`: the point, both sizes and the anchored flag are reset too.
void BasAnchor::clearAnchor() {
    *this = BasAnchor();
}

// The anchored size is written as well, so it can be read before any layout has run.
void BasAnchor::setWidth(float width) {
    m_explicitSize.width = m_anchoredSize.width = width;
}

void BasAnchor::setHeight(float height) {
    m_explicitSize.height = m_anchoredSize.height = height;
}

void BasAnchor::setExplicitSize(Size size) {
    m_explicitSize = m_anchoredSize = size;
}

// Sides count separately: with only the width set to 200, 640 by 480 becomes 200 by 480.
Size BasAnchor::withExplicitSides(Size size) const {
    return {getWidth() > 0 ? getWidth() : size.width, getHeight() > 0 ? getHeight() : size.height};
}

// One edge suffices here, though the solver also needs the other axis fixed, by an edge or a
// ratio.
bool BasAnchor::isRelativeLocation() const {
    return !anchorLeft.reference.empty() || !anchorTop.reference.empty() ||
           !anchorRight.reference.empty() || !anchorBottom.reference.empty();
}

bool BasAnchor::isAbsoluteLocation() const {
    // A single ratio does not place a node. `Place().left(150).vertical(0.4f)` is therefore
    // relative, and the relative pass handles its ratio along with the edge.
    const bool hasRatios = !anchorHorizontal.reference.empty() && !anchorVertical.reference.empty();
    return hasRatios || !fill.empty() || !centerIn.empty() || hasPoint();
}

std::optional<Size> BasAnchor::getAnchorSize() const {
    // Zero is a valid size; one negative side is enough to refuse it.
    if (m_anchoredSize.width >= 0 && m_anchoredSize.height >= 0) return m_anchoredSize;
    logLine("BasAnchor::getAnchorSize,can not get anchorSize!");
    return std::nullopt;
}

}  // namespace uilib
