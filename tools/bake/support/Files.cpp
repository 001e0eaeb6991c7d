/*
 * Reads and writes whole files, lists folders and parses tables, turning failures to read or write
 * into a `BakeError` that names the path. `readTable` builds on `readFile` and `split`, and gives
 * each row its place so that later errors can point to the line.
 */
#include "support/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>

#include "support/BakeError.h"
#include "support/Text.h"

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A directory can open like a file on some systems, hence the second test. The stream opens at
    // its end, so `tellg` gives the size.
    if (!file || fs::is_directory(path)) throw BakeError(path, "cannot be read");
    std::string bytes(file.tellg(), '\0');
    file.seekg(0).read(bytes.data(), bytes.size());
    return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // A bare file name has no parent path; making it absolute gives it one.
    fs::create_directories(fs::absolute(path).parent_path());
    constexpr auto kByRenaming =
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), bytes.size(), kByRenaming, 0666,
                                  nullptr))
        throw BakeError(path, "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same list on each run.
    std::ranges::sort(files);
    return files;
}

std::vector<Row> readTable(const fs::path& path, size_t columns, size_t optional) {
    std::vector<Row> rows;
    int number = 0;
    for (const std::string& line : split(readFile(path), "\n")) {
        // Skipped lines count too, so the number agrees with an editor's.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        Row row{path.string() + ":" + std::to_string(number), split(line, "|")};
        // With 4 columns, 1 of them optional, rows of 3 or 4 cells pass, and `resize` fills the
        // fourth with an empty one.
        if (row.cells.size() > columns || row.cells.size() + optional < columns)
            throw BakeError(row.place, "a row has " + std::to_string(columns) + " columns");
        row.cells.resize(columns);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace bake
