/*
 * Runs command-line programs and turns the files they write into samples or notes. `speak` and
 * `readTune` each put the output option last, and `run` adds a fresh scratch file to it, returning
 * that file's bytes with the printed text.
 */
#include "sound/Programs.h"

#include <glib.h>
#include <unistd.h>

#include "sound/Encoding.h"
#include "support/BakeError.h"
#include "support/Owned.h"
#include "support/Text.h"

namespace bake {
namespace {

struct Outcome {
    std::string file, printed;
};

// Runs a command that ends with the option for its output file.
Outcome run(std::vector<std::string> command) {
    std::string scratch = fs::temp_directory_path() / "vorgle-bake-XXXXXX";
    close(g_mkstemp(scratch.data()));
    command.push_back(scratch);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    char *out = nullptr, *errors = nullptr;
    int status = 0;
    const bool started = g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH,
                                      nullptr, nullptr, &out, &errors, &status, nullptr);
    const Owned<char, g_free> ownedOut(out), ownedErrors(errors);
    // A program that did not start leaves `status` at 0, but also the scratch file empty, which
    // the test below catches. `out` and `errors` may be null then and must not be joined.
    const Outcome outcome{readFile(scratch), started ? std::string(out) + errors : "not installed"};
    fs::remove(scratch);
    if (status != 0 || outcome.file.empty()) throw BakeError(command[0], trim(outcome.printed));
    return outcome;
}

}  // namespace

Signal speak(const std::string& words, const std::string& voice, int pitch, int pace) {
    return fromWav(
        run({"espeak-ng", "-v", voice, "-p", toText(pitch), "-s", toText(pace), words, "-w"}).file);
}

Score readTune(const fs::path& abcFile) {
    const Outcome outcome = run({"abc2midi", abcFile, "-o"});
    // `run` judges by the exit status and an empty file alone, so complaints are looked for in the
    // text.
    for (const std::string& line : split(outcome.printed, "\n"))
        if (line.starts_with("Error") || line.starts_with("Warning")) throw BakeError(line);
    return Score::fromMidi(outcome.file);
}

}  // namespace bake
