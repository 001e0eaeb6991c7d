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

/// The one `T(path)` of this run.
template <class T>
std::shared_ptr<T> loadOnce(const std::string& path) {
    std::shared_ptr<T>& loaded = instance<FileCache<T>>().byPath[path];
    if (!loaded) loaded = std::make_shared<T>(path);
    return loaded;
}

}  // namespace engine
