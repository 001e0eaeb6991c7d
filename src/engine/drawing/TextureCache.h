// Pictures by their path from the resource root, loaded once.
#pragma once

#include <string>

#include "engine/base/CallBackDef.h"
#include "engine/base/Instance.h"
#include "engine/drawing/Texture.h"

namespace engine {

class TextureCache {
public:
    /// Null, after one line in the log, when the picture cannot be read.
    TexturePtr load(const std::string& path);
    /// Reads on the loader thread. The listener always hears in a later step, in the order of the
    /// requests, with null when the picture cannot be read.
    void loadInBackground(const std::string& path, CallBackDef<TexturePtr> listener);
    void remove(const std::string& path);
    /// Drops the pictures that nothing else holds.
    void removeUnused();
};

inline TextureCache& textures() {
    return instance<TextureCache>();
}

}  // namespace engine
