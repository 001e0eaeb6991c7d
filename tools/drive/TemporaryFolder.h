// A fresh folder for a profile that nobody wants to keep. It goes with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drive/Errors.h"

namespace drive {

struct TemporaryFolder {
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vorgle-drive-XXXXXX") {
        if (!mkdtemp(path.data())) throw Failure("cannot make " + path);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path;
};

}  // namespace drive
