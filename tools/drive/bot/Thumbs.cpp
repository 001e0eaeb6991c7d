#include "drive/bot/Thumbs.h"

#include "engine/action/Action.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kAimingFinger = 10;
constexpr int kFiringFinger = 11;

/// The crosshair moves twice as far as the finger.
constexpr float kGearing = 2;
/// Where the left thumb can reach, clear of every button.
constexpr Rect kPad{20, 150, 340, 280};
/// The share of the remaining way that one step covers, so that the thumb slows as it arrives.
constexpr float kHoming = 0.25f;
constexpr float kErrorSeconds = 0.35f;

}  // namespace

// Its dice are its own, so that its misses do not change what the game draws.
Thumbs::Thumbs(Player& player, const Skill& skill)
    : m_player(player), m_skill(skill), m_view(player), m_random(std::lround(player.seconds())) {}

void Thumbs::aimAt(Point place, float unsteadiness) {
    if (m_player.seconds() >= m_errorUntil) {
        m_errorUntil = m_player.seconds() + kErrorSeconds;
        const float x = 2 * m_random.unit() - 1;
        m_error = Point{x, 2 * m_random.unit() - 1} * m_skill.aimError;
    }
    place += m_error * unsteadiness;
    place = {std::clamp(place.x, 0.f, m_view.width()), std::clamp(place.y, 0.f, SeaView::kHeight)};
    Point move = (place - m_crosshair) * kHoming;
    const float farthest = m_skill.dragSpeed * kStepSeconds;
    if (move.length() > farthest) move = move * (farthest / move.length());
    drag(move / kGearing);
}

void Thumbs::drag(Point by) {
    if (!m_aimingThumb) {
        m_aimingThumb = kPad.center();
        m_player.press(kAimingFinger, m_view.toWindow(*m_aimingThumb));
    } else if (kPad.contains(*m_aimingThumb + by)) {
        m_player.move(kAimingFinger, m_view.toWindow(*m_aimingThumb += by));
        m_crosshair += by * kGearing;
    } else {
        m_player.release(kAimingFinger);
        m_aimingThumb.reset();
    }
}

void Thumbs::fire(Point button, float rhythm) {
    const double sincePress = m_player.seconds() - m_lastPress;
    if (m_firing) {
        if (sincePress >= rhythm - kStepSeconds) holdFire();
    } else if (sincePress >= m_skill.tapInterval) {
        m_player.press(kFiringFinger, m_view.toWindow(button));
        m_firing = true;
        m_lastPress = m_player.seconds();
    }
}

void Thumbs::holdFire() {
    if (std::exchange(m_firing, false)) m_player.release(kFiringFinger);
}

void Thumbs::tap(Point place) {
    holdFire();
    m_player.tap(m_view.toWindow(place));
    m_lastPress = m_player.seconds();
}

void Thumbs::letGo() {
    holdFire();
    if (std::exchange(m_aimingThumb, {})) m_player.release(kAimingFinger);
}

}  // namespace drive
