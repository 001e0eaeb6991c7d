#include "enemies/HueTurn.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr char kHead[] = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    )";
constexpr char kTail[] = R"(
    gl_FragColor = vec4(clamp(turned, 0.0, texel.a), texel.a) * v_color;
})";

}  // namespace

// The turn about the grey axis, rows for red, green and blue, with the weights of ITU-R BT.601.
// It is linear and keeps grey grey, so premultiplied colours stay premultiplied.
std::shared_ptr<Shader> hueTurnShader(float degrees) {
    const float c = std::cos(degrees * std::numbers::pi_v<float> / 180);
    const float s = std::sin(degrees * std::numbers::pi_v<float> / 180);
    const std::array<std::array<float, 3>, 3> turn{{
        {0.299f + 0.701f * c + 0.168f * s, 0.587f - 0.587f * c + 0.330f * s,
         0.114f - 0.114f * c - 0.497f * s},
        {0.299f - 0.299f * c - 0.328f * s, 0.587f + 0.413f * c + 0.035f * s,
         0.114f - 0.114f * c + 0.292f * s},
        {0.299f - 0.300f * c + 1.250f * s, 0.587f - 0.588f * c - 1.050f * s,
         0.114f + 0.886f * c - 0.203f * s},
    }};
    const auto channel = [](const std::array<float, 3>& row) {
        return concat("dot(texel.rgb, vec3(", row[0], ", ", row[1], ", ", row[2], "))");
    };
    const std::string turned =
        concat("vec3(", channel(turn[0]), ", ", channel(turn[1]), ", ", channel(turn[2]), ")");
    return std::make_shared<Shader>(concat(kHead, "vec3 turned = ", turned, ";", kTail));
}
