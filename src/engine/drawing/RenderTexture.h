// A picture that nodes are drawn into, to be saved as a file.
#pragma once

#include <string>

#include "engine/drawing/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);

    /// Draws the subtree where it is in the world, over what was drawn before.
    void draw(Node& node);
    /// PNG or JPEG, by the path's ending. False, after one line in the log, when that fails.
    bool save(const std::string& path) const;
    const Image& image() const { return m_image; }

private:
    Image m_image;
};

}  // namespace engine
