// The part of the world that a stack of clips leaves open, as convex pieces. Shapes are cut to it
// before they reach the graphics card, so a clip changes no state there and costs no draw call. A
// clip may have a soft edge: a band along its edges in which shapes fade out evenly towards it.
#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class ClipRegion {
public:
    /// Across a piece, the share of a shape's light that is kept: `slope`·p + `offset`, held
    /// between 0 and 1.
    struct Ramp {
        Point slope;
        float offset = 0;

        float at(Point point) const;
    };
    struct Piece {
        /// Convex, counter-clockwise.
        std::vector<Point> corners;
        /// Their product; none where the whole of a shape is kept.
        std::vector<Ramp> ramps;
        /// Around the corners.
        Rect bounds;
    };

    /// Nothing open.
    ClipRegion() = default;

    /// Any polygon that does not cross itself.
    explicit ClipRegion(std::vector<Point> polygon);
    /// A convex polygon, in either turn. Within `feather` of its edges, the light kept falls evenly
    /// from all of it to none at the edge.
    ClipRegion(std::vector<Point> pane, float feather);
    /// Open all over `around`, but inside the panes, which are convex and lie apart, only `kept` of
    /// a shape's light is kept: within `feather` of a pane's edges it falls evenly from all of it
    /// at the edge to that share.
    static ClipRegion dimmedIn(std::vector<std::vector<Point>> panes, float feather, float kept,
                               const Rect& around);

    void intersect(const ClipRegion& other);
    /// Opens what the other leaves open too, which should not overlap what this one does.
    void join(const ClipRegion& other);
    const std::vector<Piece>& pieces() const { return m_pieces; }

    /// Leaves of a convex shape what lies inside the piece, and dims each corner by the light that
    /// the piece keeps there. The dimming is exact across the shape when its corners share one
    /// colour, as those of a picture or a fill do: inside a piece, the light kept changes
    /// linearly.
    static void cut(std::vector<Vertex>& shape, const Piece& piece);

private:
    void add(Piece piece);
    /// The light kept is `rim` on the pane's edges and `core` from `feather` in.
    void addSoftPane(std::vector<Point> pane, float feather, float rim = 0, float core = 1);

    std::vector<Piece> m_pieces;
};

}  // namespace engine
