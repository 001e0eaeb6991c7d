// One look at what the game shows, in window pixels from the top left. It is a copy, so it stays
// valid while the game runs on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"

namespace drive {

/// A theme key, a frame, file or animation name, or a label's text in double quotes; "#2" after
/// it means the second by rows from the top left, in place of the top-most.
struct Target {
    /// Throws `BadScript`.
    Target(std::string spelling);
    Target(const char* spelling) : Target(std::string(spelling)) {}

    std::string spelling;
    std::string name;
    bool isText = false;
    int ordinal = 0;
};

/// A picture or a label.
struct Sight {
    std::string picture;
    std::string animation;
    std::string text;
    engine::Rect box;
    /// The middle of the part that shows.
    engine::Point center;
    bool isButton = false;
    bool isMirrored = false;
    bool isClipped = false;
};

class Screen {
public:
    explicit Screen(const engine::Letterbox& letterbox);

    /// In drawing order, like the matches of `findAll`.
    const std::vector<Sight>& sights() const { return m_sights; }
    std::vector<Sight> findAll(const Target& target) const;
    std::optional<Sight> find(const Target& target) const;
    bool shows(const Target& target) const { return find(target).has_value(); }

private:
    std::vector<Sight> m_sights;
};

}  // namespace drive
