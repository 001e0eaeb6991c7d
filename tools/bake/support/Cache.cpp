/*
 * Stores the results of slow work as files named by the digest of the work's inputs, and hands
 * them back when the same inputs return. `fetch` tries `load` first and runs `make` only when that
 * gives nothing, then writes what `join` packs. A hit renews the file's time, which `prune` reads
 * to find entries out of use.
 */
#include "support/Cache.h"

#include <glib.h>

#include <optional>

#include "support/BakeError.h"
#include "support/Owned.h"

namespace bake {
namespace {

constexpr std::chrono::days kShelfLife{14};

// An entry is the number of its parts, then each part behind its length.
std::string join(const Cache::Parts& parts) {
    // The parts "ab" and "c" become "2\n2\nab1\nc". With lengths in front, a part may hold
    // newlines or binary data.
    std::string entry = std::to_string(parts.size()) + "\n";
    for (const std::string& part : parts) entry += std::to_string(part.size()) + "\n" + part;
    return entry;
}

std::optional<Cache::Parts> load(const fs::path& path) try {
    const std::string entry = readFile(path);
    size_t at = 0;
    const auto readCount = [&] {
        size_t digits = 0;
        // Twenty characters hold the longest 64-bit number; parsing stops at the newline, which
        // the 1 below skips.
        const size_t count = std::stoul(entry.substr(at, 20), &digits);
        at += digits + 1;
        return count;
    };
    Cache::Parts parts;
    for (size_t left = readCount(); left > 0; --left) {
        const size_t length = readCount();
        parts.push_back(entry.substr(at, length));
        at += length;
    }
    // `substr` shortens a part that runs past the end without complaint, but `at` still moves by
    // the full length, so a cut entry shows up here.
    if (at != entry.size()) return std::nullopt;
    return parts;
} catch (const std::exception&) {
    return std::nullopt;  // absent or cut short, and so made again
}

}  // namespace

std::string digestOf(const std::string& bytes) {
    const Owned<char, g_free> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), bytes.size()));
    return digest.get();
}

fs::path Cache::defaultFolder() {
    if (const char* chosen = g_getenv("VORGLE_BAKE_CACHE")) return chosen;
    return fs::path(g_get_user_cache_dir()) / "vorgle-bake";
}

Cache::Parts Cache::fetch(const std::string& inputs, const std::function<Parts()>& make) const {
    const fs::path path = m_folder / (digestOf(BAKER_FINGERPRINT + inputs) + ".baked");
    if (auto stored = load(path)) {
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
        return std::move(*stored);
    }
    // If `make` throws, nothing is stored, and the next bake tries again.
    Parts parts = make();
    writeFile(path, join(parts));
    return parts;
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    std::error_code ignored;  // another bake may be pruning too
    for (const auto& entry : fs::directory_iterator(m_folder, ignored)) {
        if (entry.path().extension() == ".baked" && entry.last_write_time(ignored) < oldest)
            fs::remove(entry, ignored);
    }
}

}  // namespace bake
