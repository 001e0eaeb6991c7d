// The three arrangements: a column, a row and a grid.
#pragma once

#include <utility>
#include <vector>

#include "ui/layout/Axis.h"
#include "ui/layout/BasLayout.h"

namespace uilib {

/// Items one after another, centred across.
class LineLayout : public BasLayout {
public:
    explicit LineLayout(Axis axis) : m_axis(axis) {}

    /// Puts an item against a side instead. A missing item or an edge along the line is ignored.
    void setChildAlign(int index, AnchorType type);
    void execLayout() override;

private:
    void placeAcross(const Item& item) const;

    Axis m_axis;
    std::vector<std::pair<engine::Weak<TouchNode>, AnchorType>> m_childAligns;
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(kColumn) {}
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kRow) {}
};

/// Fills its cells row by row from the top, and does nothing with more items than cells.
class GridLayout : public BasLayout {
public:
    GridLayout(int rows, int columns) : m_rows(rows), m_columns(columns) {}

    void execLayout() override;

private:
    int m_rows;
    int m_columns;
};

}  // namespace uilib
