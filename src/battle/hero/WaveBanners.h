// The words that open a battle and its waves. A new player, who has the lessons, sees none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The wave banners and the helpers' notices settle in one band in the middle of the view, and only
/// one of the two kinds reads at a time: words that come up there hide what shows of the other
/// kind, which goes on unseen.
enum class MiddleWords { Banner = 7305, Helpers = 7306 };
void takeTheMiddle(engine::Node& words, MiddleWords kind);
/// Around the middle words that show among the nodes of `middle`, in the world.
std::vector<engine::Rect> middleWordsBoxes(const engine::Node& middle);
/// Where the words of a helpers' notice stand, in the world: in the upper half of its picture,
/// above the gun's reach.
engine::Rect helpersWords(const engine::Node& notice);
/// A praise that settles on the helpers' words or on a wave's banner, among the nodes of `middle`,
/// hides them as a banner hides the helpers' words. `settled` is where the praise settles, in the
/// world.
void makeWayForAPraise(engine::Node& middle, const engine::Rect& settled);

/// Told where a banner's words will settle, in the world, as they come up: the praises there make
/// way for them.
using MakeWay = std::function<void(const engine::Rect&)>;
/// "Ready", and then the goal of the game type.
void showReadyBanners(engine::Node& parent, const MakeWay& makeWay);
/// `stem` names a picture with words.
void showWaveBanner(engine::Node& parent, const std::string& stem, const MakeWay& makeWay);
