// What has been made from resource files, by path, so that each is read once a run.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Instance.h"

namespace engine {

template <class T>
struct FileCache {
    std::unordered_map<std::string, std::shared_ptr<T>> byPath;
};

/// The one `T(path)` of this run, or `T(arguments...)` where they are given, with `path` naming it.
template <class T, class... Arguments>
std::shared_ptr<T> loadOnce(const std::string& path, const Arguments&... arguments) {
    std::shared_ptr<T>& loaded = instance<FileCache<T>>().byPath[path];
    if (loaded) return loaded;
    if constexpr (sizeof...(Arguments) == 0) {
        loaded = std::make_shared<T>(path);
    } else {
        loaded = std::make_shared<T>(arguments...);
    }
    return loaded;
}

}  // namespace engine
