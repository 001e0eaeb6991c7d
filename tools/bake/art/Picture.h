#pragma once

#include <string>

#include "art/Image.h"
#include "support/Cache.h"
#include "svg/Flattener.h"

namespace bake {

// The largest texture that every OpenGL ES 2 device of interest takes.
inline constexpr int kLargestTexture = 4096;

// Pixels a design unit.
inline constexpr double kDefaultDensity = 1.5;

// One still picture to be baked: a drawing in a pose, and the name it goes by.
struct Picture {
    enum class Kind { Frame, File, Map };

    // The drawing as it stands, or at its `data-at`. `drawing` and `definitions` must outlive it.
    Picture(const Element& drawing, const Definitions& definitions, fs::path file);

    int pixelWidth() const;
    int pixelHeight() const;

    // Makes `document` and `digest`, which `draw` needs.
    void flatten();
    Image draw() const;
    std::string drawPng(const Cache& cache) const;

    const Element* drawing;
    const Definitions* definitions;
    fs::path file;      // holds the drawing
    fs::path table;     // holds the words, if any
    std::string place;  // for messages
    double width = 0, height = 0, density = 0;
    Pose pose;

    Kind kind = Kind::Frame;
    std::string name;       // of the frame, or the path of the file
    std::string sheet;      // of a frame
    std::string animation;  // that the frame belongs to, if any

    std::string document;
    std::string digest;  // of all that decides the pixels
};

}  // namespace bake
