/*
 * Turns one script line into a `Command`, which the caller runs on a player later. `parseCommand`
 * finds the name in `kCommands` and hands the remaining words to that row's parser. The parser
 * reads all its arguments at once and keeps their values in the command, so a wrong argument is
 * reported before the command runs. The same table supplies the error hints and the help text.
 */
#include "drive/Commands.h"

#include "drive/Arguments.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "drive/Reports.h"
#include "drive/WayHome.h"
#include "drive/Wayfinding.h"
#include "drive/bot/Campaign.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TextInput.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kDragSeconds = 0.3f;

/// The command that calls `action(player, values...)`. The braces fix the order of reading.
template <class Action, class... Values>
struct Do {
    // The values are captured by copy, because the words they were read from are gone when the
    // command runs.
    Do(Action action, Values... values)
        : command([=](Player& player) { std::invoke(action, player, values...); }) {}
    Command command;
};

Command wait(Arguments& words) {
    return Do{&Player::wait, words.seconds()}.command;
}

Command until(Arguments& words) {
    // Without a number of seconds the player's usual patience applies.
    return Do{&Player::waitUntilShown, words.target(), words.seconds(Player::kPatience)}.command;
}

Command gone(Arguments& words) {
    return Do{&Player::waitUntilGone, words.target(), words.seconds(Player::kPatience)}.command;
}

Command tap(Arguments& words) {
    // A first word that reads as a number means a point, so a second number must follow it.
    if (words.isAtNumber()) return [point = words.point()](Player& player) { player.tap(point); };
    return [target = words.target()](Player& player) { player.tap(target); };
}

Command down(Arguments& words) {
    return Do{&Player::press, words.integer(), words.point()}.command;
}

Command move(Arguments& words) {
    return Do{&Player::move, words.integer(), words.point()}.command;
}

Command up(Arguments& words) {
    return Do{&Player::release, words.integer()}.command;
}

Command drag(Arguments& words) {
    // The points are read in the order written, and `drag 10 20 30 40` without a duration takes
    // 0.3 seconds.
    return Do{&Player::drag, words.point(), words.point(), words.seconds(kDragSeconds), 0}.command;
}

Command type(Arguments& words) {
    // The text is split into code points while parsing, and each is typed in a step of its own:
    // `type abc` takes three steps.
    return [text = decodeUtf8(words.text())](Player& player) {
        for (const char32_t character : text) {
            textInput().type(encodeUtf8({&character, 1}));
            player.step();
        }
    };
}

Command key(Arguments& words) {
    // The lambdas look up the input objects only when they are called, so parsing a script does
    // not touch the game.
    const auto press = words.oneOf<void (*)()>({{"return", [] { textInput().pressReturn(); }},
                                                {"backspace", [] { textInput().pressBackspace(); }},
                                                {"back", [] { keys().pressBack(); }},
                                                {"menu", [] { keys().pressMenu(); }}});
    return [press](Player& player) {
        press();
        player.step();
    };
}

Command background(Arguments&) {
    return [](Player& player) { player.app().enterBackground(); };
}

Command foreground(Arguments&) {
    return [](Player& player) { player.app().enterForeground(); };
}

Command relaunch(Arguments& words) {
    // Without an argument 0 is passed on.
    return Do{&Player::relaunch, words.isEmpty() ? 0 : words.integer()}.command;
}

Command hostVideo(Arguments& words) {
    using enum DesktopHost::Video;
    const auto video = words.oneOf<DesktopHost::Video>(
        {{"watched", Watched}, {"skipped", Skipped}, {"silent", Silent}});
    return [video](Player& player) { player.host().video = video; };
}

Command hostNetwork(Arguments& words) {
    const bool on = words.oneOf<bool>({{"on", true}, {"off", false}});
    return [on](Player& player) { player.host().hasNetwork = on; };
}

using Parser = Command (*)(Arguments&);

Command host(Arguments& words) {
    // The first word picks a second parser, which goes on reading from the same `words`: in `host
    // network off` it is left with `off`.
    return words.oneOf<Parser>({{"video", hostVideo}, {"network", hostNetwork}})(words);
}

Command enter(Arguments& words) {
    if (words.isAtNumber()) return Do{enterGate, words.integer()}.command;
    return words.oneOf<Command>({{"endless", enterEndless}});
}

// Reads a skill only if one can be next. A number is left for the caller, so `fight 30` gets the
// fallback skill and still has its 30 seconds to read.
Skill skillOr(const Skill& fallback, Arguments& words) {
    if (words.isEmpty() || words.isAtNumber()) return fallback;
    return words.oneOf<Skill>({{"idle", kIdle}, {"novice", kNovice}, {"skilled", kSkilled}});
}

Command fight(Arguments& words) {
    const Skill skill = skillOr(kSkilled, words);
    // Whether anything follows the skill decides between a battle without a limit given and one
    // with seconds.
    if (words.isEmpty()) return Do{fightBattle, skill}.command;
    return Do{fightBattleFor, skill, words.seconds()}.command;
}

Command home(Arguments& words) {
    return Do{findWayHome, skillOr(kIdle, words)}.command;
}

Command campaign(Arguments& words) {
    if (words.isEmpty()) return Do{playCampaign, kSkilled}.command;
    // Unlike `skillOr`, this does not accept `idle`.
    return Do{playCampaign, words.oneOf<Skill>({{"novice", kNovice}, {"skilled", kSkilled}})}
        .command;
}

Command monkey(Arguments& words) {
    // The seconds and the seed are required and come before the skill, so `skillOr` sees only what
    // follows them.
    return Do{playLikeAMonkey, words.seconds(), words.integer(), skillOr(kIdle, words)}.command;
}

Command stored(Arguments& words) {
    const std::string key = words.word();
    // No value and an empty value differ: `stored KEY` passes on nothing, while `stored KEY ""`
    // passes on an empty string. The check is needed because `text` throws when no words are left.
    const auto expected = words.isEmpty() ? std::nullopt : std::optional(words.text());
    return [key, expected](Player&) { printStored(key, expected); };
}

Command shot(Arguments& words) {
    // The whole rest of the line is the path, so it may contain spaces even without quotes.
    return [path = words.text()](Player& player) {
        if (!player.drawFrame().write(path)) throw Failure("cannot write " + path);
    };
}

// Makes a parser for a command without arguments. The action is a template argument, so each
// instance is an ordinary function that fits `Parser` and the constant table. It ignores the
// words, and any that are there are refused in `parseCommand`.
template <auto action>
Command plain(Arguments&) {
    return action;
}

// `arguments` is only shown to the user and does not steer the parsing, so it has to be changed
// together with `parse`.
struct Syntax {
    std::string_view name;
    std::string_view arguments;
    Parser parse;
};

// The search takes the first match, so names must be unique. The help lists the commands in this
// order.
constexpr Syntax kCommands[] = {
    {"wait", "S", wait},
    {"until", "TARGET [S]", until},
    {"gone", "TARGET [S]", gone},
    {"tap", "TARGET | X Y", tap},
    {"down", "F X Y", down},
    {"move", "F X Y", move},
    {"up", "F", up},
    {"drag", "X Y X Y [S]", drag},
    {"type", "TEXT", type},
    {"key", "return|backspace|back|menu", key},
    {"background", "", background},
    {"foreground", "", foreground},
    {"relaunch", "[DAYS]", relaunch},
    {"host", "video watched|skipped|silent | network on|off", host},
    {"menu", "", plain<goToMenu>},
    {"enter", "N | endless", enter},
    {"fight", "[idle|novice|skilled] [S]", fight},
    {"campaign", "[novice|skilled]", campaign},
    {"monkey", "S SEED [novice|skilled]", monkey},
    {"home", "[novice|skilled]", home},
    {"dump", "", plain<printSights>},
    {"stored", "KEY [VALUE]", stored},
    {"shot", "FILE.png", shot},
    {"stats", "", plain<printStats>},
    {"realtime", "", plain<&Player::showInWindow>},
};

}  // namespace

Command parseCommand(const std::string& line) {
    Arguments words(line);
    // A blank line or a comment gives an empty command, which the caller has to check for before
    // running it.
    if (words.isEmpty()) return {};
    const std::string name = words.word();
    // Only the first word has been read by now, so an unclosed quote later in a comment does no
    // harm.
    if (name.starts_with('#')) return {};
    const auto syntax = std::ranges::find(kCommands, name, &Syntax::name);
    if (syntax == std::end(kCommands)) throw BadScript("there is no command " + name);
    try {
        Command command = syntax->parse(words);
        // A parser stops when it has what it needs, so leftover words are caught here for all
        // commands. Thrown inside the `try`, this error gets the hint as well.
        if (!words.isEmpty()) throw BadScript("there are too many arguments");
        return command;
    } catch (const BadScript& error) {
        // Adds the expected form to the message: `wait` alone gives "an argument is missing (wait
        // S)". An unknown name is thrown before the `try`, as it has no form to show.
        throw BadScript(concat(error.what(), " (", name, " ", syntax->arguments, ")"));
    }
}

std::string commandSummary() {
    std::string summary = "Commands:";
    // Each line begins with its line break, so the summary ends without one.
    for (const Syntax& syntax : kCommands)
        summary += concat("\n  ", syntax.name, " ", syntax.arguments);
    return summary;
}

}  // namespace drive
