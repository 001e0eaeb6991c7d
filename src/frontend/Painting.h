// A large picture file that takes up memory only while it shows. The menu and the map live for the
// whole run, and the battle needs the room.
#pragma once

#include <string>

#include "engine/drawing/Sprite.h"

class Painting : public engine::Sprite {
public:
    /// Reads the file at once, to learn its size.
    explicit Painting(std::string path);
    /// Reads it only when it first shows.
    Painting(std::string path, engine::Size size);

    void update(float seconds) override;

private:
    bool isShown() const;

    std::string m_path;
    bool m_loaded = false;
};
