// Widgets whose background is a stretching skin of the current theme, put on at their first layout.
#pragma once

#include <string>

#include "ui/BasWidget.h"
#include "ui/layout/Axis.h"

namespace uilib {

class BorderWidget : public BasWidget {
public:
    void setTheme(const std::string& themeBg) { m_themeBg = themeBg; }
    const std::string& getThemeBg() const { return m_themeBg; }

private:
    void layoutCompleted() override;

    std::string m_themeBg;
};

/// A strip of any length, as broad as its pictures.
class TriWidget : public BasWidget {
public:
    explicit TriWidget(Axis axis) : m_axis(axis) {}

    /// Does nothing more than store them when either is empty.
    void setTheme(const std::string& theme, const std::string& themeBg);
    const std::string& getTheme() const { return m_theme; }
    const std::string& getThemeBg() const { return m_themeBg; }

private:
    void layoutCompleted() override;

    Axis m_axis;
    std::string m_theme;
    std::string m_themeBg;
    engine::Ref<BasSkin> m_triSkin;
};

class HTriWidget : public TriWidget {
public:
    HTriWidget() : TriWidget(kRow) {}
};

class VTriWidget : public TriWidget {
public:
    VTriWidget() : TriWidget(kColumn) {}
};

}  // namespace uilib
