// A picture that can be drawn. Frames and sprites share it, so it outlives its place in the cache.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Texture {
public:
    /// In design units.
    Size size() const;
    /// Smooth or nearest-pixel filtering; smooth at first.
    void setSmooth(bool smooth);
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
