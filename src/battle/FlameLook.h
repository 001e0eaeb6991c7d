// How one flame differs from the flames beside it, so that many copies of one picture burn as one
// fire and not as a wall of copies: turned round, played backwards, redder or more golden, leaning.
#pragma once

#include "core/BasAnimSprite.h"
#include "engine/base/Color.h"

struct FlameLook {
    /// The tints that warm a flame: a little more golden, a little redder.
    static constexpr engine::Color kAmber{255, 222, 170};
    static constexpr engine::Color kEmber{255, 186, 150};

    bool flipped = false;
    bool backwards = false;
    engine::Color tint = engine::color::kWhite;
    float lean = 0;

    void dress(BasAnimSprite& flame) const {
        flame.setFlipX(flipped);
        flame.setReverse(backwards);
        flame.setColor(tint);
        flame.setRotation(lean);
    }
};
