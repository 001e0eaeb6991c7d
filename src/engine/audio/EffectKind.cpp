#include "engine/audio/EffectKind.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<EffectKindRow, kEffectKinds> kRows{{
    // kind, name, decibels, varies, ducks others, the music gives way by, gives way by
    {EffectKind::Plain, "plain", 0, false, false, 0, 0},
    {EffectKind::Repeat, "repeat", -2, true, false, 0, -10},
    {EffectKind::Cue, "cue", 4, true, true, -2, 0},
    {EffectKind::Voice, "voice", 4, true, true, -5, 0},
    {EffectKind::Ambience, "ambience", 10, false, false, 0, -8},
}};

}  // namespace

const EffectKindRow& rowOf(EffectKind kind) {
    return *std::ranges::find(kRows, kind, &EffectKindRow::kind);
}

std::optional<EffectKind> effectKindNamed(std::string_view name) {
    const auto found = std::ranges::find(kRows, name, &EffectKindRow::name);
    return found == kRows.end() ? std::nullopt : std::optional(found->kind);
}

}  // namespace engine
