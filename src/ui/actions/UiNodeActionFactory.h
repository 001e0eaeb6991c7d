// Makes transitions and effects by name. An unknown name gives null.
#pragma once

#include <string_view>

#include "ui/actions/BasNodeAction.h"
#include "ui/actions/BasNodeEffectAction.h"

namespace uilib {

class UiNodeActionFactory {
public:
    static UiNodeActionFactory* getInstance();

    /// "movein" or "moveout".
    BasNodeAction* getMoveActionByName(std::string_view name) const;
    /// "shine", "sway", "scale" or "anim".
    BasNodeEffectAction* getEffectActionByName(std::string_view name) const;
};

}  // namespace uilib
