/*
 * Collects the files of one bake in the output folder and keeps account of them for the clean-up
 * and the report. `add` claims a path under the lock, then touches the disk only if the content
 * differs. `finish` must come after the last `add` from any thread: it reads the maps without the
 * lock, and takes a path missing from `m_sources` for a leftover of the last bake. `report` needs
 * the complete maps as well.
 */
#include "support/Resources.h"

#include <iomanip>
#include <sstream>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr double kMegabyte = 1 << 20;
constexpr int kBytesPerPixel = 4;

// Only files on this list are ever removed, so a mistyped output folder loses nothing.
constexpr char kManifest[] = ".baked";

}  // namespace

Resources::Resources(fs::path folder) : m_folder(std::move(folder)) {}

void Resources::add(const std::string& path, const std::string& bytes, const std::string& source) {
    // The test for ".." is a plain search, so a name such as "a..b" is refused too.
    if (path.empty() || path.starts_with('/') || path.find("..") != path.npos)
        throw BakeError(source, "\"" + path + "\" is not a path inside the resources");
    {
        // The lock covers the claim alone. Reading and writing can go on in parallel because no
        // two calls get past it with the same path.
        const std::scoped_lock lock(m_mutex);
        const auto [first, isNew] = m_sources.emplace(path, source);
        if (!isNew) throw BakeError(source, path + " is also made by " + first->second);
        m_bytes += bytes.size();
    }
    const fs::path file = m_folder / path;
    if (fs::exists(file) && readFile(file) == bytes) return;
    fs::remove(file);  // replacing a file would wait for the disk
    writeFile(file, bytes);
}

void Resources::addPng(const std::string& path, const std::string& bytes,
                       const std::string& source) {
    // `add` has released the mutex by the time `noteTexture` takes it; the mutex is not recursive,
    // so the calls must not nest.
    add(path, bytes, source);
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    const auto numberAt = [&](size_t at) {
        int number = 0;
        // PNG stores its sizes with the highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 =
        // 640.
        for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    noteTexture(path, numberAt(kWidthAt), numberAt(kHeightAt));
}

void Resources::noteTexture(const std::string& path, int width, int height) {
    const std::scoped_lock lock(m_mutex);
    m_textures[path] = {width, height};
}

void Resources::noteDensity(const std::string& path, double density) {
    const std::scoped_lock lock(m_mutex);
    m_densities[path] = density;
}

void Resources::finish() {
    std::string densities;
    for (const auto& [path, density] : m_densities)
        densities += path + " " + toText(density) + "\n";
    // Added before the clean-up, so that the list itself counts as made by this bake.
    add("densities.txt", densities, "the baker");

    // The old manifest must be read before the new one replaces it below. In a folder without one
    // nothing is removed.
    if (fs::exists(m_folder / kManifest)) {
        for (const std::string& path : tokens(readFile(m_folder / kManifest), "\n"))
            if (!m_sources.contains(path)) fs::remove(m_folder / path);
    }
    std::string manifest;
    for (const auto& [path, source] : m_sources) manifest += path + "\n";
    add(kManifest, manifest, "the baker");
}

std::string Resources::report(bool detailed) const {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1);
    double inSheets = 0, inSingles = 0;
    for (const auto& [path, size] : m_textures) {
        // A picture of 1024 x 512 takes 2 MB, however small its file is.
        const double megabytes = size.first * size.second * kBytesPerPixel / kMegabyte;
        // A texture belongs to a sheet if a .plist of the same name was baked with it.
        const bool isSheet = m_sources.contains(fs::path(path).replace_extension(".plist"));
        (isSheet ? inSheets : inSingles) += megabytes;
        if (!detailed) continue;
        out << std::setw(6) << megabytes << " MB " << std::setw(5) << size.first << " x "
            << std::setw(4) << size.second << "  " << path << "\n";
    }
    out << "Textures: " << inSheets << " MB in sheets, " << inSingles << " MB in single pictures. "
        << m_bytes / kMegabyte << " MB on disk\n";
    return out.str();
}

}  // namespace bake
