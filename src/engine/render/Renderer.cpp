#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/drawing/Shader.h"
#include "engine/drawing/TextureCache.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool hidesWhatIsBehind(const Batch& batch) {
    const Texture* texture = batch.textures.front();
    return batch.solidTint && !batch.shader && (!texture || texture->isOpaque());
}

void pointAttributesAt(const Vertex& first) {
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, &first.texCoord);
    glVertexAttribPointer(Program::kSlot, 1, GL_FLOAT, GL_FALSE, kStride, &first.slot);
}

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
}

void Renderer::draw(Node* root, const Letterbox& letterbox, Backdrop backdrop) {
    Canvas canvas(m_batcher, letterbox.view, letterbox.scale());
    if (root) root->visit(canvas, root->parent() ? root->parent()->toWorldTransform() : Affine{});
    const std::span<Batch> batches = canvas.finish();

    const Rect viewport = letterbox.viewport();
    glViewport(viewport.left(), letterbox.window.height - viewport.top(), viewport.size.width,
               viewport.size.height);
    glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    m_textures.freeUnused();
    for (Batch& batch : batches) submit(batch, letterbox.view);
    m_drawCalls = static_cast<int>(batches.size());
}

void Renderer::submit(Batch& batch, Size view) {
    for (Vertex& vertex : batch.vertices) {
        vertex.position = {vertex.position.x * 2 / view.width - 1,
                           vertex.position.y * 2 / view.height - 1};
    }
    for (std::size_t slot = 0; slot < batch.textures.size(); ++slot)
        m_textures.bind(batch.textures[slot], slot);
    programFor(batch).use();
    hidesWhatIsBehind(batch) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    pointAttributesAt(batch.vertices.front());
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_SHORT, batch.indices.data());
}

const Program& Renderer::programFor(const Batch& batch) {
    if (batch.shader) {
        const std::string& source = batch.shader->source();
        const Program& custom = m_customPrograms.try_emplace(source, source).first->second;
        if (custom.isValid()) return custom;
    }
    const bool plainColor = batch.textures.size() == 1 && !batch.textures.front();
    return ordinaryProgram(plainColor ? 0 : batch.textures.size());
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
    // Blended batches have up to the most textures; the unblended ones have one or none.
    constexpr std::size_t kBlendedKinds = Batch::kMostTextures + 1;
    constexpr std::size_t kKinds = kBlendedKinds + 2;
    if (const TexturePtr texture = textures().findDecoded()) {
        m_textures.freeUnused();
        m_textures.bind(texture.get());
    } else if (m_rehearsals < kKinds) {
        rehearse(m_rehearsals % kBlendedKinds, m_rehearsals < kBlendedKinds);
        ++m_rehearsals;
    }
}

/// Drivers finish compiling only when they draw. The next frame clears the speck away.
void Renderer::rehearse(std::size_t textureCount, bool blend) {
    static constexpr Vertex kSpeck[] = {{{0, 0}}, {{0.01f, 0}}, {{0, 0.01f}}};
    for (std::size_t slot = 0; slot < textureCount; ++slot) m_textures.bind(nullptr, slot);
    ordinaryProgram(textureCount).use();
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    pointAttributesAt(kSpeck[0]);
    glDrawArrays(GL_TRIANGLES, 0, std::size(kSpeck));
}

}  // namespace engine
