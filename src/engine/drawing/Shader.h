// A fragment shader that a sprite is drawn with in place of the ordinary one. Its source reads
// `u_texture` (premultiplied), `v_texCoord` and `v_color`, and is compiled when it is first drawn.
#pragma once

#include <string>

namespace engine {

class Shader {
public:
    explicit Shader(std::string fragmentSource);
};

}  // namespace engine
