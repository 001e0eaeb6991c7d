// Where files are, and reading one whole.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// A relative path is taken from the resource root; an absolute one stays.
std::string fullPath(const std::string& path);
/// The folder that the game may write to, ending in a slash.
std::string writablePath();
bool fileExists(const std::string& path);
/// The bytes of the file at `fullPath(path)`; none, quietly, when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// The path of a file that lies in the same folder as another.
std::string pathBeside(const std::string& path, const std::string& name);

}  // namespace engine
