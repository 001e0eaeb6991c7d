/*
 * Moves the boat between gates, at once or along a route. Both ways go through setCourse, which
 * ends any voyage under way and takes on the new gate and berth, and both finish in moor. A voyage
 * cut short and one that runs out end alike in finishVoyage, except for the music.
 */
#include "frontend/map/BoatMarker.h"

#include "core/SoundMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr float kSecondsPerUnit = 0.015f;
constexpr float kRockSeconds = 0.65f;
constexpr float kRockDegrees = 2;
/// The roundel on the sail, in the picture's units from its lower left corner, for the right side.
constexpr Point kSailRoundel{29.6f, 38.8f};
constexpr float kSailDigitScale = 0.6f;
/// The digits' ink touches, as it does on a gate's button.
constexpr float kDigitOverlap = 2;

}  // namespace

BoatMarker::BoatMarker(GateButton& gate, Point berth) {
    setFrame("menuboat.png");
    setAnchorPoint({0.5f, 0.2f});
    jumpTo(gate, berth);
}

void BoatMarker::setCourse(GateButton& gate, Point berth) {
    // Must come before the new gate and berth are stored: it moors the boat by the old ones, and
    // so hides the old gate's number.
    finishVoyage(Music::StaysOff);
    m_gate = &gate;
    m_berth = berth;
    setMirrored(berth.x < position().x);
    paintSailNumber();
}

// The number turns with the boat, so that it is mirrored a second time and reads the right way.
void BoatMarker::paintSailNumber() {
    removeChild(m_sailNumber);
    m_sailNumber = addChild(make<Node>());
    const int number = m_gate->number();
    std::vector<Sprite*> digits;
    if (number >= 10) digits.push_back(Sprite::fromFrame(concat("gatenum", number / 10, ".png")));
    digits.push_back(Sprite::fromFrame(concat("gatenum", number % 10, ".png")));
    // Two digits 20 wide make 2 + 18 + 18 = 38, so the row starts at -19 and their centres fall at
    // -9 and 9.
    float width = kDigitOverlap;
    for (Sprite* digit : digits) width += digit->contentSize().width - kDigitOverlap;
    float left = -width / 2;
    for (Sprite* digit : digits) {
        const float digitWidth = digit->contentSize().width;
        m_sailNumber->addChild(digit)->setPosition({left + digitWidth / 2, 0});
        left += digitWidth - kDigitOverlap;
    }
    m_sailNumber->setScale(kSailDigitScale);
    m_sailNumber->setPosition(kSailRoundel);
    m_sailNumber->setMirrored(isMirrored());
}

void BoatMarker::moor() {
    setPosition(m_berth);
    m_gate->delGateSign();
}

void BoatMarker::jumpTo(GateButton& gate, Point berth) {
    setCourse(gate, berth);
    moor();
}

void BoatMarker::sailTo(GateButton& gate, const std::vector<Point>& route) {
    // The route must not be empty, since its last point is the berth.
    setCourse(gate, route.back());
    SoundMgr::getInstance()->stopSoundBg();
    playEffect(SoundId::Sailing);

    std::vector<Action> legs;
    // Read after setCourse, which may just have moved the boat to the end of an earlier voyage.
    Point from = position();
    // Each leg starts where the last one ended and takes time by its length, which keeps the speed
    // even: 200 units last 3 seconds.
    for (const Point to : route)
        legs.push_back(moveTo(distance(std::exchange(from, to), to) * kSecondsPerUnit, to));
    m_voyage =
        run(sequence(sequence(std::move(legs)), call([this] { finishVoyage(Music::Resumes); })));
}

void BoatMarker::finishVoyage(Music music) {
    // Without a voyage there is nothing to moor and no music to bring back.
    if (m_voyage == ActionId::None) return;
    stopAction(std::exchange(m_voyage, ActionId::None));
    moor();
    if (music == Music::Resumes) SoundMgr::getInstance()->playSoundBg(sounds::kBattleMusic.any());
}

void BoatMarker::setRocking(bool on) {
    // Stopping the old rocking first keeps two from running together.
    stopAction(m_rocking);
    if (!on) return;
    m_rocking = run(repeatForever(
        sequence(skewTo(kRockSeconds, 0, kRockDegrees), skewTo(kRockSeconds, 0, -kRockDegrees))));
}

void BoatMarker::bump() {
    run(sequence(scaleTo(0.1f, m_restingScale + 0.05f), scaleTo(0.1f, m_restingScale)));
}

void BoatMarker::setRestingScale(float scale) {
    m_restingScale = scale;
    setScale(scale);
}
