// The skins of a head, a stretched body and a tail: plain strips, and the track of a scroll bar
// with its indicator. The head is at the top or on the left.
#pragma once

#include <string>
#include <string_view>

#include "ui/layout/Axis.h"
#include "ui/skins/BasSkin.h"

namespace uilib {

class StripSkin : public BasSkin {
public:
    explicit StripSkin(Axis axis) : m_axis(axis) {}

protected:
    /// From the keys `key`, `key` + "head" and `key` + "tail"; false when the theme lacks one.
    bool hasStrip(const UiThemeDef& theme, const std::string& key) const;
    void addStrip(const UiThemeDef& theme, const std::string& key, Filter filter);
    void reLayout() override;
    void logMissing(std::string_view family, std::string_view what, const std::string& key) const;

    Axis m_axis;
    BasAreaSkin* m_head = nullptr;
    BasAreaSkin* m_body = nullptr;
    BasAreaSkin* m_tail = nullptr;
};

class TrisectionImageSkin : public StripSkin {
public:
    using StripSkin::StripSkin;

    /// From the current theme.
    static TrisectionImageSkin* create(Axis axis, engine::Size size, const std::string& key);

    /// The three pieces unstretched.
    engine::Size getPreferedSize() const override;

private:
    bool init(const UiThemeDef& theme, const std::string& key) override;
};

class ScrollImageSkin : public StripSkin {
public:
    using StripSkin::StripSkin;

    /// From the keys that begin with "vscroll" or "hscroll".
    static ScrollImageSkin* create(Axis axis, engine::Size size, const UiThemeDef* theme);

    /// From 0 at the head to 1 at the tail.
    void setIndicatorPercent(float percent);
    float getIndicatorPercent() const { return m_indicatorPercent; }
    engine::Size getPreferedSize() const override;

private:
    bool init(const UiThemeDef& theme, const std::string& key) override;
    void reLayout() override;

    BasAreaSkin* m_indicator = nullptr;
    float m_indicatorPercent = 0;
};

}  // namespace uilib
