/*
 * Gives the sprite a shader that turns each texel gray and passes its alpha through, with a single
 * shader object shared by all instances.
 */
#include "ui/skins/GraySuppSprite.h"

#include "engine/base/Instance.h"
#include "engine/drawing/Shader.h"

using namespace engine;

namespace uilib {
namespace {

/// One for all gray sprites. The weights are the luma of ITU-R BT.601.
struct GrayShader {
    // The weights add up to 1, so white stays white, while pure red becomes 0.299. The precision
    // line is needed because GLSL ES has no default for floats in fragment shaders.
    std::shared_ptr<Shader> shader = std::make_shared<Shader>(R"(
        precision mediump float;
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        void main() {
            vec4 texel = texture2D(u_texture, v_texCoord);
            gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
        })");
};

}  // namespace

GraySuppSprite::GraySuppSprite() {
    setShader(instance<GrayShader>().shader);
}

GraySuppSprite* GraySuppSprite::create(const std::string& path) {
    auto* sprite = make<GraySuppSprite>();
    sprite->setFile(path);
    return sprite->frame() ? sprite : nullptr;
}

}  // namespace uilib
