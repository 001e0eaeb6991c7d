// A rewarded video on behalf of a page or dialog.
#pragma once

#include <functional>
#include <string>

#include "core/SysHelper.h"
#include "dialogs/ModalDialog.h"

namespace shop {

/// Pays out only for a video watched to its end, and only if the dialog has not begun to close.
inline void playVideo(const std::string& slot, ModalDialog* dialog, std::function<void()> reward) {
    const auto onResult = [dialog, reward = std::move(reward)](int result) {
        if (result == SysHelper::kVideoWatched && !dialog->isClosing()) reward();
    };
    SysHelper::getInstance()->setFullScreenCB({dialog, onResult});
    SysHelper::getInstance()->showFullScreenAds(slot);
}

}  // namespace shop
