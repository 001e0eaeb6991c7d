#include "ui/actions/UiNodeActionFactory.h"

#include "engine/base/Instance.h"
#include "ui/actions/Effects.h"

using namespace engine;

namespace uilib {

UiNodeActionFactory* UiNodeActionFactory::getInstance() {
    return &instance<UiNodeActionFactory>();
}

BasNodeAction* UiNodeActionFactory::getMoveActionByName(std::string_view name) const {
    if (name == "movein") return make<MoveInNodeAction>();
    if (name == "moveout") return make<MoveOutNodeAction>();
    return nullptr;
}

BasNodeEffectAction* UiNodeActionFactory::getEffectActionByName(std::string_view name) const {
    if (name == "shine") return make<ShineEffectAction>();
    if (name == "sway") return make<SwayEffectAction>();
    if (name == "scale") return make<ScaleEffectAction>();
    if (name == "anim") return make<AnimEffectAction>();
    return nullptr;
}

}  // namespace uilib
