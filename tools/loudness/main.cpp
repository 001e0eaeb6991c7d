// vorgle-loudness: the loudness of recordings and baked sounds, by EBU R128. See docs/assets.md.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "loudness/Meter.h"
#include "loudness/MixReport.h"
#include "loudness/SoundFile.h"

using namespace loudness;
namespace fs = std::filesystem;

namespace {

// Files named outright are kept in the order given, whatever their extension and even if missing,
// so that reading them reports the trouble. Only folders are filtered by extension.
std::vector<fs::path> soundsIn(const std::vector<std::string>& names) {
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        if (!fs::is_directory(name)) {
            files.emplace_back(name);
            continue;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(name)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".mp3" || extension == ".wav"))
                found.push_back(entry.path());
        }
        // A folder is walked in no promised order; sorting makes the table the same from run to
        // run.
        std::ranges::sort(found);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

std::string figure(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    // Silence can have a loudness of minus infinity. Anything else that is not finite, NaN
    // included, prints the same way.
    return std::isfinite(value) ? text : "-inf";
}

// Aligns cells to the right: "-23.0" in a column of 8 gets three spaces before it. The last width
// is 0, so the file's name is not padded. A row may have no more cells than there are widths.
void printRow(const std::vector<std::string>& cells) {
    constexpr int kWidths[] = {8, 6, 7, 6, 7, 7, 0};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell wider than its column would give a negative count, which as a string's length
        // would be huge; hence the 0.
        std::cout << std::string(std::max<int>(0, kWidths[i] - int(cells[i].size())), ' ')
                  << cells[i] << (i + 1 < cells.size() ? "  " : "\n");
    }
}

// A recording's music and effects apart lie beside it as NAME-music.wav and NAME-effects.wav.
void compareParts(const std::map<fs::path, Measure>& measured) {
    for (const auto& [file, measure] : measured) {
        const std::string stem = file.stem().string();
        if (!stem.ends_with("-music")) continue;
        const fs::path effects =
            file.parent_path() / (stem.substr(0, stem.size() - 6) + "-effects.wav");
        // The effects must have been measured in the same run, under the same folder spelling.
        // Music at -20.0 and effects at -23.5 print 3.5, so a positive figure means louder music.
        if (const auto found = measured.find(effects); found != measured.end())
            std::cout << "music alone against effects alone, " << stem.substr(0, stem.size() - 6)
                      << ": " << figure(measure.integrated - found->second.integrated) << " LU\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    fs::path resources = fs::path(argv[0]).parent_path() / "resources";
    CLI::App app("Prints the loudness of sound files by EBU R128", "vorgle-loudness");
    app.add_option("files", names, "WAV or MP3 files, or folders to search for them")->required();
    app.add_option("--resources", resources,
                   "where the sounds that a recording's onsets name lie (resources beside this)");
    // Returns from main() at once for --help or for arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    printRow({"LUFS", "LU", "dBTP", "at 0dB", "LUFS", "LUFS", "file"});
    printRow({"integr.", "range", "peak", "samples", "0.4 s", "3 s", ""});
    std::map<fs::path, Measure> measured;
    bool failed = false;
    for (const fs::path& file : soundsIn(names)) {
        try {
            // The namespace is needed, since a bare `measure` would here mean the variable being
            // declared.
            const Measure measure = loudness::measure(readSound(file));
            measured[file] = measure;
            printRow({figure(measure.integrated), figure(measure.range), figure(measure.truePeak),
                      std::to_string(measure.fullScaleSamples), figure(measure.momentaryMax),
                      figure(measure.shortTermMax), file.string()});
        } catch (const std::exception& error) {
            std::cerr << file.string() << ": " << error.what() << "\n";
            failed = true;
        }
    }
    compareParts(measured);
    // Goes through the files that could be measured, by path and once each, even if one was named
    // twice. Those without a list of onsets beside them are passed over.
    for (const auto& [file, measure] : measured) {
        const fs::path onsets = file.parent_path() / (file.stem().string() + "-onsets.txt");
        if (!fs::exists(onsets)) continue;
        try {
            reportMix(file, resources, std::cout);
        } catch (const std::exception& error) {
            std::cerr << file.string() << ": " << error.what() << "\n";
            failed = true;
        }
    }
    // One bad file does not stop the others, but it still makes the run count as failed.
    return failed ? 1 : 0;
}
