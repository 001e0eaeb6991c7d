// A number below 100 made of digit pictures.
#pragma once

#include <string>

#include "ui/BasWidget.h"

/// From the frames "<stem>0.png" to "<stem>9.png".
uilib::BasWidget* twoDigitPicture(const std::string& stem, int number, engine::Color tint = {});
