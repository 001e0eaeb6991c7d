// The fanfares that dialogs and the battle share. Each is made of plain engine nodes that remove
// themselves.
#pragma once

#include <functional>
#include <string>

#include "core/Resources.h"
#include "engine/action/Action.h"
#include "engine/base/CallBackDef.h"
#include "engine/drawing/Glass.h"
#include "engine/scene/Node.h"

struct BannerStyle {
    int z = 99;
    /// How far from the middle each half starts.
    float distance = 600;
    /// The halves gather speed.
    bool easeIn = false;
    /// Seconds until the whole banner spreads and fades, or `engine::kForever`.
    float hold = 2;
    /// How wide it spreads.
    float spread = 3;
};

/// Two halves slide together and become one banner, as the backdrop of a word or a prize.
void showSplitBanner(engine::Node* parent, engine::Point center, const BannerStyle& style = {});

/// Lays a soft patch of parchment under a picture's words, as its child, so that their outline
/// reads over a crowd or a bright sea. It moves and scales with them; as a node's opacity does not
/// reach its children, it fades as `fading` says, from nothing. Where `giveWay` says, the patch
/// gives way as glass to what lies behind it, while the words stay whole; and again, through
/// that, where `wholly` says.
engine::Node* shadeWords(engine::Node* words, engine::Action fading,
                         std::function<engine::Glass::GiveWay()> giveWay = {},
                         std::function<engine::Glass::GiveWay()> wholly = {});

struct RewardStyle {
    std::string font = font::kBigShadow;
    /// How long the amount rises before it fades.
    float riseSeconds = 2;
    /// The radius of a round face round the prize that the amount stays on while it rises, or 0 for
    /// none: it starts higher, rises less and, if it is long, is drawn smaller.
    float face = 0;
    /// The height, as a scale, that the show folds up to.
    float foldedScale = 0.1f;
    engine::CallBackDef<> onFinished;
};

/// A prize unfolds over a split banner with "+amount" rising from it, and folds up again.
engine::Node* showReward(engine::Node* parent, engine::Point center, engine::Node* icon, int amount,
                         const RewardStyle& style = {});
