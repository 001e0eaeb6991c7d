// The statistics of the player's whole career.
#pragma once

#include "frontend/pages/MenuBoard.h"

class GpInfoWidget : public MenuBoard {
public:
    explicit GpInfoWidget(uilib::BasWidget* parent);
};
