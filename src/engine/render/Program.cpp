/*
 * Compiles and links a fragment source with the one vertex source, and writes the fragment sources
 * for ordinary batches. The constructor fixes the attribute locations, links, then points each
 * sampler at the texture unit of its slot, so that a draw needs only `use` and the bound textures.
 * All but the writing of sources needs a current GL context.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

constexpr char kVertexSource[] = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_slot;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_slot;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_slot = a_slot;
})";

// Medium precision cannot address every pixel of a large sheet, and software GL emulates it slowly.
constexpr char kFragmentHead[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_slot;
)";

std::string samplerName(std::size_t slot) {
    return slot == 0 ? "u_texture" : concat("u_texture", slot);
}

// Compile errors are not looked at here; they surface as a failed link. Deleting an attached
// shader only marks it, and GL frees it along with the program.
void attach(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

std::string Program::ordinarySource(std::size_t textureCount) {
    std::string samplers;
    std::string texel = "1.0";
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        const std::string read = concat("texture2D(", samplerName(slot), ", v_texCoord)");
        samplers += concat("uniform sampler2D ", samplerName(slot), ";\n");
        // Each further slot wraps the choice so far: three textures give (v_slot > 1.5 ? third :
        // (v_slot > 0.5 ? second : first)). The thresholds lie halfway between slots, so small
        // interpolation errors do not change the pick.
        texel = slot == 0 ? read : concat("(v_slot > ", slot - 0.5, " ? ", read, " : ", texel, ")");
    }
    return concat(kFragmentHead, samplers, "void main() { gl_FragColor = ", texel, " * v_color; }");
}

Program::Program(const std::string& fragmentSource) : m_name(glCreateProgram()) {
    attach(m_name, GL_VERTEX_SHADER, kVertexSource);
    attach(m_name, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations take effect at the next link, so they are set before it. Being fixed, they let one
    // set of vertex pointers serve every program.
    glBindAttribLocation(m_name, kPosition, "a_position");
    glBindAttribLocation(m_name, kColor, "a_color");
    glBindAttribLocation(m_name, kTexCoord, "a_texCoord");
    glBindAttribLocation(m_name, kSlot, "a_slot");
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    m_valid = linked == GL_TRUE;
    if (!m_valid) {
        char reason[256] = "";
        glGetProgramInfoLog(m_name, sizeof reason, nullptr, reason);
        logLine("a shader does not compile: ", split(reason, '\n').front());
        return;
    }
    // glUniform1i writes to the program in use. A sampler that the source lacks has location -1,
    // which GL ignores, so the loop can cover every slot.
    use();
    for (std::size_t slot = 0; slot < Batch::kMostTextures; ++slot)
        glUniform1i(glGetUniformLocation(m_name, samplerName(slot).c_str()), slot);
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::use() const {
    glUseProgram(m_name);
}

}  // namespace engine
