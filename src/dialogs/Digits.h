// Numbers on show: a number below 100 made of digit pictures, and a balance kept to its box.
#pragma once

#include <string>

#include "ui/BasWidget.h"

/// From the frames "<stem>0.png" to "<stem>9.png".
uilib::BasWidget* twoDigitPicture(const std::string& stem, int number, engine::Color tint = {});

/// Gives the label `scale`, or less where its text would then be wider than `room`: a long balance
/// shrinks into its box rather than run out of it.
void fitNumber(engine::Node& label, float scale, float room);
