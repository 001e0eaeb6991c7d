// How the lucky wheel shows the prize on offer.
#pragma once

#include "rewards/wheel/WheelPrize.h"
#include "ui/BasWidget.h"

/// Anchored near the panel's top right corner.
void addPrizeDisplay(uilib::BasWidget* panel, const WheelPrize& prize);

/// The picture that stands for the prize on each wedge that pays.
std::string wedgePicture(const WheelPrize& prize);
