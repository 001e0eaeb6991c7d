/*
 * Builds a number from digit pictures and shrinks a label that would outgrow its room.
 */
#include "dialogs/Digits.h"

#include "engine/base/Strings.h"
#include "engine/drawing/Sprite.h"
#include "ui/Widgets.h"

using namespace engine;
using namespace uilib;

BasWidget* twoDigitPicture(const std::string& stem, int number, Color tint) {
    const auto digit = [&](int value) {
        Sprite* sprite = Sprite::fromFrame(concat(stem, value % 10, ".png"));
        sprite->setColor(tint);
        return sprite;
    };
    if (number < 10) return wrap(digit(number));
    return make<BasNodeDelegateWidgetH2>(digit(number / 10), digit(number), 0);
}

void fitNumber(Node& label, float scale, float room) {
    const float width = label.contentSize().width;
    // At scale 0.4 and room 100, a label 200 wide takes 80 and keeps 0.4; one 400 wide gets 100 /
    // 400 = 0.25.
    label.setScale(width * scale > room ? room / width : scale);
}
