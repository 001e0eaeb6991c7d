// vorgle-drive plays the real game from a script, without a display. See docs/driver.md.
#include <ctime>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Errors.h"
#include "drive/Player.h"
#include "drive/Recorder.h"
#include "drive/Script.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Log.h"

using namespace drive;
using namespace engine;

namespace {

// What the command line sets, with the values that hold when an option is not given.
struct Options {
    // An empty data folder is the sign for play() to make a temporary one.
    LaunchOptions launch{.language = Language::English, .dataDir = ""};
    bool isLive = false;
    bool keepsGoing = false;
    std::string recording;
    std::vector<std::string> assignments;
    // A fixed moment, not the machine's clock, so that runs without --now all start at the same
    // time.
    std::string now = "2026-03-01T12:00:00";
    std::string script;
};

// The game's clock, set to a time given as text. The text must match to its last character,
// because strptime stops quietly at whatever it cannot use.
VirtualClock clockAt(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // tm counts years from 1900 and months from 0.
    const Date date{time.tm_year + 1900, time.tm_mon + 1, time.tm_mday};
    // strptime lets a day such as 30 February pass. Adding no days is there to bring out the real
    // date, which then differs from the one typed.
    if (!end || *end || date.plusDays(0) != date)
        throw BadScript("--now " + text + " is not a time such as 2026-03-01T12:00:00");
    return VirtualClock(date, time.tm_hour, time.tm_min, time.tm_sec);
}

// Splits at the first sign, so A=B=C stores B=C under A, and A= stores an empty value. When a key
// is given twice, the later one holds.
std::map<std::string, std::string> valuesOf(const std::vector<std::string>& assignments) {
    std::map<std::string, std::string> values;
    for (const std::string& text : assignments) {
        const std::size_t sign = text.find('=');
        if (sign == 0 || sign == text.npos) throw BadScript("--set " + text + " is not KEY=VALUE");
        values[text.substr(0, sign)] = text.substr(sign + 1);
    }
    return values;
}

/// False if a command failed and the script went on.
bool play(Options options, Script& script, const std::shared_ptr<Recorder>& recorder) {
    // Both options are checked before the script is opened and the game launched, so a mistyped
    // one costs no launch.
    const VirtualClock clock = clockAt(options.now);
    const auto values = valuesOf(options.assignments);
    script.open();
    // Declared before the player, so that it is destroyed after it, also when an exception leaves
    // this function.
    std::optional<TemporaryFolder> folder;
    if (options.launch.dataDir.empty()) options.launch.dataDir = folder.emplace().path;

    Player player(options.launch, clock, values,
                  options.isLive ? RunKind::Live : RunKind::Repeatable, recorder);
    if (options.keepsGoing) player.overlookMissing();
    // Catches what the launch itself found missing, before a command could be blamed for it.
    player.checkNothingIsMissing();
    bool passed = true;
    // The next command is read outside the try block, so an error in reading the script ends the
    // run even with --keep-going.
    while (const Command command = script.next()) {
        try {
            command(player);
            player.checkNothingIsMissing();
        } catch (const Failure& failure) {
            // Passed on to main(), which logs the place in the script and ends with kExitFailed.
            if (!options.keepsGoing) throw;
            logLine(script.place(), ": ", failure.what());
            passed = false;
        }
    }
    // The player shares the recorder, so it closes first and the recording is finished after it.
    player.close();
    if (recorder) recorder->close();
    return passed;
}

}  // namespace

// Ends with 0 when every command passed, kExitFailed when one failed, and kExitBadUsage for a
// wrong option or script.
int main(int argc, char** argv) {
    // The seed comes from the time at launch, which must not depend on where the machine stands.
    setenv("TZ", "UTC", 1);

    Options options;
    CLI::App commandLine("Plays Zarn vs Vorgles from a script.", "vorgle-drive");
    commandLine.footer(commandSummary());
    addLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--set", options.assignments, "Stored before the launch; repeatable")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    commandLine.add_option("--now", options.now, "The local time at launch")->capture_default_str();
    commandLine.add_flag("--live", options.isLive, "Load, save and sound as the shipped game does");
    commandLine
        .add_option("--record", options.recording,
                    "With --live: writes the mix to this WAV file, and the music and the effects "
                    "apart beside it")
        ->type_name("FILE.wav")
        ->needs("--live");
    commandLine.add_flag("--keep-going", options.keepsGoing,
                         "Play on past missing resources and failed commands");
    commandLine.add_option("script", options.script, "A file, or - for standard input")->required();
    if (const auto status = parseCommandLine(commandLine, argc, argv)) return *status;

    redirectLog([](std::string_view line) { std::cerr << line << '\n'; });
    if (!options.launch.checkResources()) return kExitBadUsage;
    // The file is opened before the game starts, so that a path that cannot be written costs
    // nothing.
    std::shared_ptr<Recorder> recorder;
    try {
        if (!options.recording.empty()) recorder = std::make_shared<Recorder>(options.recording);
    } catch (const BadScript& error) {
        // No script exists yet, so this message has no place to name.
        logLine(error.what());
        return kExitBadUsage;
    }
    // Lives outside the try block, so that the handlers can still ask it for the place. play()
    // opens it, inside the block.
    Script script(options.script);
    const auto complain = [&script](const std::exception& error, int status) {
        logLine(script.place(), ": ", error.what());
        return status;
    };
    try {
        return play(options, script, recorder) ? 0 : kExitFailed;
    } catch (const BadScript& error) {
        return complain(error, kExitBadUsage);
    } catch (const Failure& error) {
        return complain(error, kExitFailed);
    }
}
