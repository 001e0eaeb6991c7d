// An unseen node that arranges widgets and nested layouts by writing their anchors and size limits.
// Layouts.h has the column, the row and the grid.
#pragma once

#include <vector>

#include "ui/NullFrame.h"

namespace uilib {

class BasWidget;

class BasLayout : public NullFrame {
public:
    void addWidget(BasWidget* widget);
    void addLayout(BasLayout* layout);
    void setOwner(BasWidget* owner);
    /// Writes the anchors. Items added later wait for the next call.
    virtual void execLayout() = 0;

    /// Around each item of a grid.
    float margin = 10;
    /// Centres the items of a row or column at even fractions instead of stacking them.
    bool spreadEvenly = false;
    /// Has every item ask for the size of the largest.
    bool sameSize = false;

protected:
    struct Item {
        TouchNode* node;
        /// The same node, when it is a layout.
        BasLayout* nested;
    };

    void childLayoutStarted() override;
    /// Those that are still children, in order of adding.
    std::vector<Item> items() const;

private:
    struct Entry {
        engine::Weak<TouchNode> node;
        BasLayout* nested;
    };

    engine::Weak<BasWidget> m_owner;
    std::vector<Entry> m_entries;
};

}  // namespace uilib
