#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Files.h"

namespace bake {

std::string digestOf(const std::string& bytes);

// Keeps the result of slow work in a folder, under the digest of everything that went into it.
// That is all there is to incremental baking, and it lets any number of checkouts and concurrent
// bakes share the folder.
class Cache {
public:
    // What one piece of work gives, such as the picture and the property list of a sheet.
    using Parts = std::vector<std::string>;

    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    // $VORGLE_BAKE_CACHE, or a folder in the user's cache.
    static fs::path defaultFolder();

    // The stored result for these inputs; when there is none, that of `make`.
    Parts fetch(const std::string& inputs, const std::function<Parts()>& make) const;

    // Drops what no bake has asked for in a fortnight.
    void prune() const;

private:
    fs::path m_folder;
};

}  // namespace bake
