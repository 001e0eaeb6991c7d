// What an effect stands for in the mix, which decides how loud it sits and what gives way to it.
// The sound lists name each effect's kind; an effect they do not name plays plainly, at the
// effects' level and as its file has it.
//
// A fast gun's repeats would bury every cue of a busy battle, so they play a little lower and give
// way while a cue sounds. The cues (coins, hits, blasts, alarms) and the voices vary a little each
// time, as the repeats do, and the music gives way a little to a cue and more to a voice. An
// ambience is a quiet bed mastered far below the rest, lifted to be heard, and giving way to cues.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class EffectKind { Plain, Repeat, Cue, Voice, Ambience };

struct EffectKindRow {
    EffectKind kind;
    /// As the sound lists name it.
    const char* name;
    /// Against the effects' level.
    double decibels;
    /// Each one-off play draws a little change of pitch and level.
    bool varies;
    /// A one-off of this kind, while it sounds, turns down those that give way, and the music by
    /// so many decibels.
    bool ducksOthers;
    double musicGivesWayBy;
    /// How far this kind is turned down meanwhile, in decibels; 0 for not at all.
    double givesWayBy;
};

inline constexpr int kEffectKinds = 5;

const EffectKindRow& rowOf(EffectKind kind);
std::optional<EffectKind> effectKindNamed(std::string_view name);

}  // namespace engine
