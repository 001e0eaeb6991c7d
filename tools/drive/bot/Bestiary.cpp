/*
 * Answers what a picture's name stands for: first from a table of known names, then by the pattern
 * of a body's name for kinds that the table leaves out. The species are constants that live as
 * long as the program, so callers may keep the pointers they get.
 */
#include "drive/bot/Bestiary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "enemies/RoleFactory.h"

namespace drive {
namespace {

using enum Menace;
using enum NpcKind;

// The defaults make a thief that is aimed at in the middle of its picture.
constexpr Species kSwimmer;
// A negative y is up: the aim is 10 above the middle and the head another 36 above that, 46 in
// all.
constexpr Species kRower{.aim = {0, -10}, .headAbove = 36};
// In front of the middle and below it. `Glance` turns the x over for one that faces left, so 22
// becomes -22 there.
constexpr Species kKegHead{.aim = {22, 32}};
// A lone value fills the first member, the menace.
constexpr Species kKaboomer{Bomber};
constexpr Species kLassoLou{Roper};
constexpr Species kFogPuffer{Nuisance};
constexpr Species kBaron{.headAbove = 54};
constexpr Species kLadenBaron{.aim = {-17, 10}, .headAbove = 50};
// Still a thief by default; the flag only says that its track must survive while it is out of
// sight.
constexpr Species kLeaper{.aim = {0, -15}, .leaps = true};
constexpr Species kRedEye{.menace = Flyer, .aim = {7, -50}, .shrugsOffBlasts = true};
constexpr Species kEater{Eater};
constexpr Species kBoss{Boss};
constexpr Species kSkyGulper{.menace = Boss, .shrugsOffBlasts = true};
constexpr Species kBox{Prize};

/// The kinds that the names below describe, each in every picture that is worth a shot.
constexpr std::array kDescribed{
    Swabby,     KegHead,   Cookie,     Ducky,        Dangler,      Clanker,    Kaboomer,
    LassoLou,   FogPuffer, RivetShark, StormSpartan, BaronFlyfish, DiveWitch,  RedEye,
    CaptainBot, Inkbeard,  Nibbler,    SkyGulper,    Sirenling,    SirenQueen, Pumpkin};

/// "npc<number>_body" for an enemy of the game's kind table that is not described here.
bool isBodyOfANewKind(std::string_view name) {
    constexpr std::string_view kStem = "npc";
    constexpr std::string_view kBody = "_body";
    if (!name.starts_with(kStem) || !name.ends_with(kBody)) return false;
    // The length cannot fall below zero: the stem and the ending have no overlap that fits both,
    // so a name that passes has at least 8 characters. For "npc_body" the digits are empty and the
    // parse fails.
    const std::string_view digits =
        name.substr(kStem.size(), name.size() - kStem.size() - kBody.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle must be a number. In "npc12x_body" the parse stops at the x, and the name
    // is refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    const NpcKind kind{number};
    // A described kind gets no fallback: a body of its that is missing from the table is no
    // target, instead of being taken for a swimmer.
    return isKnownKind(kind) && !isCargo(kind) &&
           std::ranges::find(kDescribed, kind) == kDescribed.end();
}

}  // namespace

const Species* speciesOf(std::string_view name) {
    // Built on the first call. The keys view string literals, so they outlive the map, and a
    // lookup copies no text.
    static const std::unordered_map<std::string_view, const Species*> kByName{
        {"npc1_body", &kRower},
        {"npc2_body", &kKegHead},
        {"npc3_body", &kRower},
        {"npc4_body", &kSwimmer},
        {"npc4_body_hole", &kSwimmer},
        {"npc5_body", &kSwimmer},
        {"npc6_body", &kRower},
        {"npc6_body_hole", &kRower},
        {"npc6_gold", &kRower},
        {"npc6_gold_hole", &kRower},
        {"npc7_body", &kKaboomer},
        {"npc8_body", &kLassoLou},
        {"npc8_get_1.png", &kLassoLou},
        {"npc8_get_2.png", &kLassoLou},
        {"npc9_body", &kFogPuffer},
        {"npc10_body", &kSwimmer},
        {"npc11_body", &kSwimmer},
        {"npc11_body2", &kSwimmer},
        {"npc12_body", &kBaron},
        {"npc12_body2", &kLadenBaron},
        {"npc13_show", &kLeaper},
        {"npc13_show2", &kLeaper},
        {"npc13_hide", &kLeaper},
        {"npc13_hide2", &kLeaper},
        {"npc14_body", &kRedEye},
        {"npc15_body", &kSwimmer},
        {"npc15_body2", &kSwimmer},
        {"octopus_stand", &kBoss},
        {"octopus_attack", &kBoss},
        {"npc17_show", &kLeaper},
        {"npc17_hide", &kLeaper},
        {"npc17_eat", &kEater},
        {"boss_fly", &kSkyGulper},
        {"boss_fire", &kSkyGulper},
        {"boss_fire2", &kSkyGulper},
        {"boss_fire3", &kSkyGulper},
        {"smallmermaid_move", &kSwimmer},
        {"smallmermaid_eat", &kEater},
        {"mermaid_stand", &kBoss},
        {"mermaid_attack", &kBoss},
        {"floatbox1", &kBox},
        {"floatbox2", &kBox},
    };
    // The table goes first, since it knows more than the pattern does. Names such as "npc11_body2"
    // do not end in "_body" and are found only here.
    if (const auto found = kByName.find(name); found != kByName.end()) return found->second;
    return isBodyOfANewKind(name) ? &kSwimmer : nullptr;
}

}  // namespace drive
