#pragma once

#include <string>
#include <vector>

#include "sound/Mastering.h"
#include "sound/Signal.h"
#include "support/Files.h"

namespace bake {

// The rows of a sound table that make one effect: its layers, mixed and brought to its level. The
// level is in LUFS, measured as `Mastering` measures effects.
class Effect {
public:
    enum Column { kId, kName, kLevel, kLayer, kColumns };

    // Of every effect in a table, the name that its first row gives it.
    static std::vector<std::string> namesIn(const fs::path& table);

    void addRow(const Row& row) { m_rows.push_back(row); }

    // All that decides how it sounds.
    std::string recipe() const;
    Signal mix() const;

    // A loop is a WAV file, whose seam no encoder has blurred; the others are MP3.
    std::string fileName() const;
    std::string encode() const;

    Mastering::Kind kind() const;

private:
    bool loops() const;

    std::vector<Row> m_rows;
};

}  // namespace bake
