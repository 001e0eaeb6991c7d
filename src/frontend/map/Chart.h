// The sea chart of a map page: a blank sheet, the chapter's waters and islands on it, and a few
// whirls that wander on the open water.
#pragma once

#include <span>
#include <vector>

#include "frontend/Painting.h"

class Chart : public Painting {
public:
    /// Odd and even pages have a sheet each, and their islands in the same places.
    explicit Chart(int page);

    void setWhirling(bool on);

private:
    void scatterWhirls();

    std::span<const engine::Point> m_openWater;
    /// Each sits off the centre of a parent that turns too.
    std::vector<engine::Sprite*> m_whirls;
};
