/*
 * Builds blasts from pictures that remove themselves, with the splash on the map's surface and the
 * rest in the air above it. Looks and harm are separate: only hitSoon and addAfterBlast reach the
 * board's bombAt, so a caller of the other methods must deal the damage itself.
 */
#include "battle/hero/Blasts.h"

#include "battle/GameBoard.h"
#include "core/Resources.h"
#include "enemies/Chance.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kAfterBlastSide = 200;

}  // namespace

void Blasts::addSplash(Point point, float scale) {
    put(map(), oneShotSprite("waterblowup"), point, mapZ::kSurface)->setScale(scale);
}

void Blasts::addWaterBlowUp(Point point, float scale) {
    addSplash(point, scale);
    // The column is raised with its size: at scale 0.6 it stands 60 above the splash.
    putInAir(oneShotSprite("bombeffect1"), point + Point{0, 100 * scale})->setScale(scale);
}

Node* Blasts::addFireball(Point point, float splashScale, const std::string& animation,
                          float scale) {
    m_board.shakeBoard(kShake);
    addSplash(point, splashScale);
    Node* ball = putInAir(oneShotSprite(animation), point + Point{0, 50});
    ball->setScale(scale);
    ball->setOpacity(200);
    return ball;
}

void Blasts::addGlare(float x, float scale, float seconds) {
    Node* glare = putInAir(Sprite::fromFrame("bomb7_center.png"), {x, kMapSize.height / 2});
    glare->setOpacity(80);
    glare->setScale(scale);
    glare->run(sequence(scaleTo(seconds, 1), fadeOut(2), removeSelf()));
}

void Blasts::hitSoon(Point center, float side, int damage, std::optional<SoundId> sound) {
    // Captures copies, because the caller's arguments are gone when the step runs.
    after(kSwellSeconds, [=, this] {
        if (sound) playEffect(*sound);
        m_board.bombAt(squareAround(center, side), damage);
    });
}

void Blasts::addAfterBlast(int damage, int twinReach, float twinScale) {
    playThrottled(SoundId::Blast);
    const Point point{randomBelow(m_board.stealLine()), randomBelow(kHorizon)};
    addWaterBlowUp(point, randomBetween(0.5f, 1));

    // The twin starts from a random x left of the view: from 30 with a reach of 60 it lands
    // between 30 and 90.
    const int offView = randomBelow(view().left());
    const Point twin{firstPlusRandomBelow(offView, twinReach), randomBelow(kHorizon)};
    addWaterBlowUp(twin, twinScale + randomBetween(0, 0.5f));

    m_board.bombAt(squareAround(point, kAfterBlastSide), damage);
}
