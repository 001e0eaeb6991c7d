// The reader of the gate files.
#pragma once

#include <string>
#include <vector>

#include "data/GateInfo.h"

struct GateLoader {
    /// Appends the file's gates, unnumbered.
    static void loadGates(const std::string& path, std::vector<GateInfo>& gates);
};
