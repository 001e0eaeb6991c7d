// Draws a tree of nodes with OpenGL ES 2.0, one call to a batch, with premultiplied alpha. It
// belongs to the window whose context it uses.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Program.h"
#include "engine/render/UploadedTextures.h"

namespace engine {

class Node;

/// What is left where nothing is drawn.
enum class Backdrop { Black, Transparent };

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the subtree, where it is in the world, into the window. Null draws the backdrop alone.
    void draw(Node* root, const Letterbox& letterbox, Backdrop backdrop = Backdrop::Black);
    /// The same, into an image of the letterbox's window size.
    Image capture(Node* root, const Letterbox& letterbox, Backdrop backdrop = Backdrop::Black);
    /// Between frames, does one thing that a later frame would stall on: uploads a picture that
    /// the loader thread has finished, or has the driver compile a kind of batch.
    void prepareAhead();

    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }

    /// A picture of the texture cache that no frame has drawn for this many frames, a quarter of
    /// a minute at sixty frames a second, leaves the driver and waits packed, as before its first
    /// draw. Drawn again, it costs what a first draw costs.
    static constexpr long kIdleFrames = 900;

private:
    /// Where a batch's vertices and indices start in their buffers, in bytes.
    struct Place {
        std::size_t vertices = 0;
        std::size_t indices = 0;
    };

    int reachFor(PixelSize window) const;
    void upload(std::span<Batch> batches, Size view, int reach);
    Place submit(const Batch& batch, Place place);
    void rehearse(std::size_t textureCount, bool blend);
    void putAwayIdle();
    const Program& ordinaryProgram(std::size_t textureCount);
    const Program& programFor(const Batch& batch);

    Canvas m_canvas;
    UploadedTextures m_textures;
    std::map<std::size_t, Program> m_ordinaryPrograms;
    std::map<std::string, Program> m_customPrograms;
    std::size_t m_rehearsals = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    PixelSize m_largestViewport;
    /// This frame's, in drawing order; they keep their storage for the next.
    std::vector<Vertex> m_frameVertices;
    std::vector<std::uint16_t> m_frameIndices;
    /// As this frame has set them so far.
    const Program* m_program = nullptr;
    std::optional<bool> m_blend;
    /// Whether this frame's indices count from its first vertex, not from their batch's.
    bool m_indicesCountFromFrame = false;
    int m_drawCalls = 0;
};

}  // namespace engine
