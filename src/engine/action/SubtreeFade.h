// A node's opacity does not reach its children, so a piece drawn by many nodes fades by fading
// each of them. A subtree fade remembers the nodes of a piece as they stand when it is made, each
// with its own opacity, and fades each to a share of that one: the piece fades as a whole and comes
// back as it was. A node that was clear then stays clear, and one added later is left alone.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace engine {

class SubtreeFade {
public:
    /// Whether the top is one of the pieces, or only what lies below it.
    enum class Top { Fades, Stays };

    /// The walk takes each node before its children. `startAt`, if given, is the share of its own
    /// that each node is put at there and then: a node that hands its opacity on to its children
    /// has done so before they are looked at, and those it clears stay clear and follow it, rather
    /// than fade twice.
    explicit SubtreeFade(Node& top, Top self = Top::Fades,
                         std::optional<float> startAt = std::nullopt);

    /// Each piece, over `seconds` and after `wait` if one is given, from where it stands to
    /// `share` of its own opacity. Pieces that have gone are passed over.
    void fadeTo(float seconds, float share, std::optional<float> wait = std::nullopt) const;
    /// From now on, at once and then at every step, each piece at the share of its own that
    /// `leader` shows of its full opacity, however the leader fades, is set or stops. The leader
    /// must outlast the top, as an ancestor does.
    void follow(const Node& leader) const;
    /// Stops what each node of the piece runs, those that were clear too, so that a fade of its own
    /// gives way to one of the whole.
    void stop() const;

private:
    /// Those that were clear too, to be stopped.
    struct Piece {
        Weak<Node> node;
        int own;
    };
    Weak<Node> m_top;
    std::vector<Piece> m_pieces;
};

}  // namespace engine
