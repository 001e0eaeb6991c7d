// A skin of nine pictures: the corners keep their size, the edges and the centre stretch between.
#pragma once

#include <array>
#include <string>

#include "ui/skins/BasSkin.h"

namespace uilib {

class BorderImageSkin : public BasSkin {
public:
    /// Null without a theme or a key.
    static BorderImageSkin* create(engine::Size size, const UiThemeDef* theme,
                                   const std::string& key);
    static BorderImageSkin* create(engine::Size size, const std::string& key);

    engine::Size getPreferedSize() const override;

private:
    enum Area {
        LeftTop,
        Top,
        RightTop,
        Left,
        Center,
        Right,
        LeftBottom,
        Bottom,
        RightBottom,
        Count
    };

    bool init(const UiThemeDef& theme, const std::string& key) override;
    void reLayout() override;
    float widthOf(Area area) const;
    float heightOf(Area area) const;
    void placeArea(Area area, engine::Point center, engine::Size size);

    std::array<BasAreaSkin*, Count> m_areas{};
};

}  // namespace uilib
