#pragma once

#include <memory>

namespace bake {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library, and hands it to the library's `Release` function in the end.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace bake
