/*
 * Keeps the items in order of adding, each noted as a plain widget or a nested layout, and offers
 * the arrangements a filtered list of them. It also evens out the items' preferred sizes when a
 * layout of the children starts.
 */
#include "ui/layout/BasLayout.h"

#include "engine/base/Log.h"
#include "ui/BasWidget.h"

using namespace engine;

namespace uilib {

void BasLayout::addWidget(BasWidget* widget) {
    m_entries.push_back({addChild(widget), nullptr});
}

void BasLayout::addLayout(BasLayout* layout) {
    m_entries.push_back({addChild(layout), layout});
}

void BasLayout::setOwner(BasWidget* owner) {
    if (m_owner) return logLine("BasLayout::setOwner,more owner was set,please check!");
    m_owner = owner;
}

std::vector<BasLayout::Item> BasLayout::items() const {
    std::vector<Item> present;
    for (const Entry& entry : m_entries) {
        // Entries of removed items stay in `m_entries` and are skipped here, so the indexes of
        // later items move down.
        if (isParentOf(entry.node)) present.push_back({entry.node, entry.nested});
    }
    return present;
}

void BasLayout::childLayoutStarted() {
    if (!sameSize) return;
    const Size largest = getChildMaxPreferedSize();
    if (largest.width == 0 || largest.height == 0) return;
    for (const Item& item : items()) item.node->setPreferedSize(largest);
}

}  // namespace uilib
