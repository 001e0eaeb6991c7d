#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <optional>

#include "engine/drawing/Shader.h"
#include "engine/drawing/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool hidesWhatIsBehind(const Batch& batch) {
    const Texture* texture = batch.textures.front();
    return batch.solidTint && !batch.shader && (!texture || texture->isOpaque());
}

/// From the start of the vertices, in memory or, while a buffer is bound, in that buffer.
void pointAttributesAt(const char* first) {
    constexpr GLsizei kStride = sizeof(Vertex);
    const auto point = [&](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, kStride,
                              first + offset);
    };
    point(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(Program::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    point(Program::kSlot, 1, GL_FLOAT, offsetof(Vertex, slot));
}

/// An offset into the bound buffer, in the form that GL takes it.
const char* inBuffer(std::size_t offset) {
    return reinterpret_cast<const char*>(offset);
}

/// The view fills the middle of a viewport `reach` times its size.
void toClipSpace(std::vector<Vertex>& vertices, Size view, float reach) {
    for (Vertex& vertex : vertices) {
        vertex.position = {(vertex.position.x * 2 / view.width - 1) / reach,
                           (vertex.position.y * 2 / view.height - 1) / reach};
    }
}

/// Every kind of batch that a frame may draw, for the launch to rehearse. The blended ones are of a
/// plain colour or read as many textures as one of the programs; the unblended ones hide what is
/// behind them, and have one texture or none.
struct KindOfBatch {
    std::size_t textureCount;
    bool blend;
};
constexpr auto kKindsOfBatch = [] {
    std::array<KindOfBatch, Batch::kTexturesRead.size() + 3> kinds{};
    std::size_t kind = 0;
    kinds[kind++] = {0, true};
    for (const std::size_t textureCount : Batch::kTexturesRead)
        kinds[kind++] = {textureCount, true};
    kinds[kind++] = {0, false};
    kinds[kind++] = {1, false};
    return kinds;
}();

Image readPixels(PixelSize size) {
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + size.width, &image.at(0, bottom));
    return image;
}

}  // namespace

Renderer::Renderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    for (const GLuint attribute :
         {Program::kPosition, Program::kColor, Program::kTexCoord, Program::kSlot}) {
        glEnableVertexAttribArray(attribute);
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    m_largestViewport = {largest[0], largest[1]};
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Renderer::draw(Node* root, const Letterbox& letterbox, Backdrop backdrop) {
    noteDrawing();
    m_canvas.start(letterbox.view, letterbox.scale());
    if (root) root->visit(m_canvas, root->parent() ? root->parent()->toWorldTransform() : Affine{});
    const std::span<Batch> batches = m_canvas.finish();

    // GL counts rows from the bottom.
    const Rect viewport = letterbox.viewport();
    const int left = viewport.left(), bottom = letterbox.window.height - viewport.top();
    const int width = viewport.size.width, height = viewport.size.height;
    const int reach = reachFor(letterbox.window);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(left - width * (reach - 1) / 2, bottom - height * (reach - 1) / 2, width * reach,
               height * reach);
    glScissor(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
    m_textures.startFrame();
    putAwayIdle();
    m_textures.freeUnused();
    upload(batches, letterbox.view, reach);
    // What the last frame, or the work between frames, left set is not known here.
    m_program = nullptr;
    m_blend.reset();
    Place place;
    for (const Batch& batch : batches) place = submit(batch, place);
    m_drawCalls = static_cast<int>(batches.size());
}

/// Software GL sends a draw call that has a corner outside the viewport down a slow path that
/// sets up its shapes one triangle at a time; it finds no rectangles there, and binning triangles
/// into its tiles takes it the longest. So the viewport reaches a view's width and height past the
/// view on every side, far enough for what a battle draws half off the screen, and a scissor keeps
/// it off the bars. A window too large for that keeps the view's own viewport.
int Renderer::reachFor(PixelSize window) const {
    constexpr int kReach = 3;
    const bool fits = window.width * kReach <= m_largestViewport.width &&
                      window.height * kReach <= m_largestViewport.height;
    return fits ? kReach : 1;
}

/// The whole frame's vertices go into one buffer, and its indices into another, each handed to
/// the driver in one call a frame. While 16-bit indices can count all of the frame's vertices,
/// they count from its first one, so that the vertices are pointed at once a frame: the driver
/// sets up its vertex fetching anew each time they are.
void Renderer::upload(std::span<Batch> batches, Size view, int reach) {
    std::size_t vertexCount = 0;
    for (const Batch& batch : batches) vertexCount += batch.vertices.size();
    m_indicesCountFromFrame = vertexCount <= std::size_t{UINT16_MAX} + 1;
    m_frameVertices.clear();
    m_frameIndices.clear();
    for (Batch& batch : batches) {
        toClipSpace(batch.vertices, view, static_cast<float>(reach));
        if (m_indicesCountFromFrame) {
            const auto first = static_cast<std::uint16_t>(m_frameVertices.size());
            for (std::uint16_t& index : batch.indices) index += first;
        }
        m_frameVertices.insert(m_frameVertices.end(), batch.vertices.begin(), batch.vertices.end());
        m_frameIndices.insert(m_frameIndices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_frameVertices.size() * sizeof(Vertex), m_frameVertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_frameIndices.size() * sizeof(std::uint16_t),
                 m_frameIndices.data(), GL_STREAM_DRAW);
    if (m_indicesCountFromFrame) pointAttributesAt(inBuffer(0));
}

Renderer::Place Renderer::submit(const Batch& batch, Place place) {
    // Before the textures, which may wait for the loader thread: a first frame starts compiling
    // its program meanwhile.
    const Program& program = programFor(batch);
    if (m_program != &program) program.use();
    m_program = &program;
    // A program may read more textures than the batch has: plain white, which is quickly read.
    const std::size_t reads = Batch::texturesReadFor(batch.textures.size());
    for (std::size_t slot = 0; slot < reads; ++slot)
        m_textures.bind(slot < batch.textures.size() ? batch.textures[slot] : nullptr, slot);
    const bool blend = !hidesWhatIsBehind(batch);
    if (m_blend != blend) blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    m_blend = blend;
    if (!m_indicesCountFromFrame) pointAttributesAt(inBuffer(place.vertices));
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_SHORT, inBuffer(place.indices));
    return {place.vertices + batch.vertices.size() * sizeof(Vertex),
            place.indices + batch.indices.size() * sizeof(std::uint16_t)};
}

const Program& Renderer::programFor(const Batch& batch) {
    if (batch.shader) {
        const std::string& source = batch.shader->source();
        const Program& custom = m_customPrograms.try_emplace(source, source).first->second;
        if (custom.isValid()) return custom;
    }
    const bool plainColor = batch.textures.size() == 1 && !batch.textures.front();
    return ordinaryProgram(plainColor ? 0 : Batch::texturesReadFor(batch.textures.size()));
}

const Program& Renderer::ordinaryProgram(std::size_t textureCount) {
    if (!m_ordinaryPrograms.contains(textureCount))
        m_ordinaryPrograms.emplace(textureCount, Program::ordinarySource(textureCount));
    return m_ordinaryPrograms.at(textureCount);
}

Image Renderer::capture(Node* root, const Letterbox& letterbox, Backdrop backdrop) {
    const GLuint target = createGlTexture(letterbox.window, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    Image image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        draw(root, letterbox, backdrop);
        image = readPixels(letterbox.window);
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    return image;
}

void Renderer::prepareAhead() {
    if (const TexturePtr texture = textures().findDecoded()) {
        m_textures.freeUnused();
        m_textures.sendAhead(*texture);
    } else if (m_rehearsals < kKindsOfBatch.size()) {
        const auto [textureCount, blend] = kKindsOfBatch[m_rehearsals++];
        rehearse(textureCount, blend);
    }
}

/// The driver holds a texture whole for as long as its copy stands, and a screen keeps some that it
/// has stopped drawing: a battle, the sheet of a boss that has sunk. Looked over once a second.
void Renderer::putAwayIdle() {
    constexpr long kLookEvery = 60;
    if (m_textures.frame() % kLookEvery != 0) return;
    for (const TexturePtr& texture : m_textures.unboundFor(kIdleFrames)) {
        // Only what the cache can read again: not a picture made in memory.
        if (textures().find(texture->name()) == texture) textures().putAway(texture->name());
    }
}

/// Drivers finish compiling only when they draw. The speck comes from the vertex buffer, as a
/// frame's shapes do: software GL compiles vertex code for vertices in memory apart, which no frame
/// would use. The next frame clears the speck away and fills the buffer anew.
void Renderer::rehearse(std::size_t textureCount, bool blend) {
    static constexpr Vertex kSpeck[] = {{{0, 0}}, {{0.01f, 0}}, {{0, 0.01f}}};
    for (std::size_t slot = 0; slot < textureCount; ++slot) m_textures.bind(nullptr, slot);
    ordinaryProgram(textureCount).use();
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kSpeck, kSpeck, GL_STREAM_DRAW);
    pointAttributesAt(inBuffer(0));
    glDrawArrays(GL_TRIANGLES, 0, std::size(kSpeck));
}

}  // namespace engine
