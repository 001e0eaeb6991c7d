/*
 * Resolves paths against the folders in the director's settings, and looks up and reads files by
 * the same rule.
 */
#include "engine/files/Files.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/scene/Director.h"

namespace engine {
namespace {

std::string withSlash(const std::string& folder) {
    // An empty folder stays empty, since a lone slash would point at the root of the file system.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

std::string fullPath(const std::string& path) {
    return path.starts_with('/') ? path : withSlash(director().settings().resourceDir) + path;
}

std::string writablePath() {
    return withSlash(director().settings().dataDir);
}

bool fileExists(const std::string& path) {
    std::error_code error;
    // With an error code to fill, a failed lookup gives false rather than an exception.
    return std::filesystem::is_regular_file(fullPath(path), error);
}

std::string pathBeside(const std::string& path, const std::string& name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the name stands alone.
    return path.substr(0, path.rfind('/') + 1) + name;
}

std::optional<std::string> readFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(fullPath(path).c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // A count of zero means either the end or an error, and a file read only in part counts as
    // none.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace engine
