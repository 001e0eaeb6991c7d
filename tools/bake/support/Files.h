#pragma once

// Reading the sources: whole files, folders, and tables.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

// Makes the folder if need be. No other process ever sees the file half written.
void writeFile(const fs::path& path, const std::string& bytes);

// The files in and below a folder, sorted; with an extension, only those that have it.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension = "");

// One line of a table, split at its `|`.
struct Row {
    std::string place;  // file and line, for messages
    std::vector<std::string> cells;
};

// Skips empty lines and `#` comments. Every row has `columns` cells: the last `optional` of them
// may be left out in the file, and are then empty.
std::vector<Row> readTable(const fs::path& path, size_t columns, size_t optional = 0);

}  // namespace bake
