// The board that explains how to play.
#pragma once

#include "frontend/pages/MenuBoard.h"

class HelpPage : public MenuBoard {
public:
    explicit HelpPage(uilib::BasWidget* parent);
};
