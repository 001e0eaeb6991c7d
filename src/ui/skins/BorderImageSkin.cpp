/*
 * Builds a frame of nine theme pictures and lays it out inside a given size. init fills m_areas in
 * the order of the Area enum, and the methods that measure or place a piece rely on it having
 * succeeded, as the entries are null until then. reLayout pins the four corners and derives the
 * edges and the centre from the content sizes of their neighbours.
 */
#include "ui/skins/BorderImageSkin.h"

#include "core/UiThemeDef.h"
#include "engine/base/Log.h"
#include "ui/layout/Stretch.h"
#include "ui/skins/BasAreaSkin.h"

using namespace engine;

namespace uilib {

BorderImageSkin* BorderImageSkin::create(Size size, const UiThemeDef* theme,
                                         const std::string& key) {
    if (!theme || key.empty()) return nullptr;
    auto* skin = make<BorderImageSkin>();
    skin->setUiTheme(theme, key);
    skin->setFrameSize(size);
    return skin;
}

BorderImageSkin* BorderImageSkin::create(Size size, const std::string& key) {
    return create(size, currentTheme(), key);
}

bool BorderImageSkin::init(const UiThemeDef& theme, const std::string& key) {
    const SelfAdaptBgData* pictures = theme.getSelfAdaptDataByName(key);
    if (!pictures) {
        logLine("BorderImageSkin::init,can not get SelfAdaptBgData,name=", key);
        noteMissing("border", key);
        return false;
    }
    for (int area = 0; area < Count; ++area) {
        // The theme data has to list its areas in the order of the enum, since one index picks
        // both the picture and the slot.
        m_areas[area] = addPiece(pictures->getAreaData()[area], Filter::Nearest);
    }
    return true;
}

float BorderImageSkin::widthOf(Area area) const {
    return m_areas[area]->contentSize().width;
}

float BorderImageSkin::heightOf(Area area) const {
    return m_areas[area]->contentSize().height;
}

void BorderImageSkin::placeArea(Area area, Point center, Size size) {
    m_areas[area]->setPosition(center);
    m_areas[area]->setSize(size);
}

void BorderImageSkin::reLayout() {
    const Size box = frameSize();
    pin(*m_areas[LeftTop], anchor::kTopLeft, box);
    pin(*m_areas[RightTop], anchor::kTopRight, box);
    pin(*m_areas[LeftBottom], anchor::kBottomLeft, box);
    pin(*m_areas[RightBottom], anchor::kBottomRight, box);

    const auto across = [&](Area left, Area right) {
        return box.width - widthOf(left) - widthOf(right);
    };
    // Fills the height its two neighbours leave, so its centre is not always box.height / 2. In a
    // box 60 high with 12 above and 8 below, height is 40 and the centre lies at 8 + 20 = 28.
    const auto upright = [&](Area area, Area top, Area bottom, float x, float width) {
        const float height = box.height - heightOf(top) - heightOf(bottom);
        placeArea(area, {x, heightOf(bottom) + height / 2}, {width, height});
    };
    const float middle = box.width / 2;
    placeArea(Top, {middle, box.height - heightOf(Top) / 2},
              {across(LeftTop, RightTop), heightOf(Top)});
    placeArea(Bottom, {middle, heightOf(Bottom) / 2},
              {across(LeftBottom, RightBottom), heightOf(Bottom)});
    upright(Left, LeftTop, LeftBottom, widthOf(Left) / 2, widthOf(Left));
    upright(Right, RightTop, RightBottom, box.width - widthOf(Right) / 2, widthOf(Right));
    upright(Center, Top, Bottom, middle, across(Left, Right));
}

Size BorderImageSkin::getPreferedSize() const {
    // Without a frame size the bottom row gives the width and the left column the height. Before
    // init there are no pieces to measure, so the base class answers.
    if (hasFrameSize() || !isInited()) return BasSkin::getPreferedSize();
    return {widthOf(LeftBottom) + widthOf(Bottom) + widthOf(RightBottom),
            heightOf(LeftBottom) + heightOf(Left) + heightOf(LeftTop)};
}

}  // namespace uilib
