/*
 * Builds two celebration effects: a particle burst at a random point, and a prize icon mounted on
 * a plate, which showReward() then presents on the board.
 */
#include "rewards/Fanfare.h"

#include "engine/base/Random.h"
#include "engine/drawing/ParticleSystem.h"

using namespace engine;

void addSparkles(Node* parent, Size area) {
    auto* burst = parent->addChild(make<ParticleSystem>("vorgle/burstpar.plist"), kSparkleZ);
    burst->setRemoveWhenDone(true);
    const int x = randomBelow(static_cast<int>(area.width));
    const int y = randomBelow(static_cast<int>(area.height));
    burst->setPosition({x, y});
}

Node* showPrize(HangingBoard* board, const std::string& iconFrame, int amount,
                const RewardStyle& style, float height, float plateScale) {
    constexpr float kSmallestIcon = 48;
    /// The plate's face inside its gold rim, as a share of its radius.
    constexpr float kFace = 0.86f;
    Sprite* plate = Sprite::fromFrame("prizeplate.png");
    Sprite* icon = plate->addChild(Sprite::fromFrame(iconFrame));
    icon->setPosition(plate->contentSize().at(0.5f, 0.68f));
    // Icons up to 60 high are drawn 48 high, taller ones at 0.8: 40 becomes 48, and 100 becomes
    // 80. The plate's own scale then applies on top.
    icon->setScale(std::max(kSmallestIcon / icon->contentSize().height, 0.8f));
    plate->setScale(plateScale);
    RewardStyle onPlate = style;
    // The content size leaves out the scale, so it is multiplied in: a plate 200 high at scale 0.5
    // gives 43. This replaces any face set in the caller's style.
    onPlate.face = plate->contentSize().height / 2 * plateScale * kFace;
    return showReward(board, {board->nodeSize().width / 2, height}, plate, amount, onPlate);
}
