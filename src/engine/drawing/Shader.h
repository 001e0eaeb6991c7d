// A fragment shader that a sprite is drawn with in place of the ordinary one. Its source reads
// `u_texture` (premultiplied), `v_texCoord` and `v_color`, and is compiled when it is first drawn.
#pragma once

#include <string>
#include <utility>

namespace engine {

class Shader {
public:
    explicit Shader(std::string fragmentSource) : m_source(std::move(fragmentSource)) {}

    const std::string& source() const { return m_source; }

private:
    std::string m_source;
};

}  // namespace engine
