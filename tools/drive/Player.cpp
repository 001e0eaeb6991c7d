#include "drive/Player.h"

#include "app/GameApp.h"
#include "drive/Errors.h"
#include "engine/base/Log.h"
#include "engine/drawing/TextureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"

using namespace engine;

namespace drive {
namespace {

long stepsIn(float seconds) {
    return std::lround(seconds / double{kStepSeconds});
}

}  // namespace

Player::Player(LaunchOptions options, VirtualClock clock,
               const std::map<std::string, std::string>& storedValues, RunKind kind,
               std::shared_ptr<AudioTap> tap)
    : m_options(std::move(options)),
      m_kind(kind),
      m_tap(std::move(tap)),
      m_clock(std::make_shared<VirtualClock>(clock)) {
    launch(storedValues);
}

Player::~Player() {
    watchMissing({});
}

void Player::launch(const std::map<std::string, std::string>& storedValues) {
    watchMissing([this](std::string_view kind, std::string_view name) {
        if (m_missing.empty()) m_missing = concat("the resources lack the ", kind, " ", name);
    });
    RunSettings settings = m_options.runSettings(m_options.size);
    settings.useAudioDevice = m_kind == RunKind::Live;
    settings.audioTap = m_tap;
    settings.repeatable = m_kind == RunKind::Repeatable;
    settings.clock = m_clock;
    settings.host = m_host;
    m_run = std::make_unique<AppRun>(std::move(settings));

    for (const auto& [key, value] : storedValues) store().setString(key, value);
    if (!store().flush()) throw Failure("the values of --set cannot be stored");
    if (!m_run->launch(std::make_unique<GameApp>())) throw Failure("the game did not launch");
}

void Player::relaunch(int days) {
    constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
    m_run.reset();
    m_clock->shiftWallClock(days * kSecondsADay);
    launch();
}

void Player::close() {
    m_run->close();
    checkNothingIsMissing();
}

void Player::checkNothingIsMissing() const {
    if (m_mindsMissing && !m_missing.empty()) throw Failure(m_missing);
}

// Looking

Sight Player::see(const Target& target) const {
    const std::optional<Sight> sight = look().find(target);
    if (!sight) throw Failure(target.spelling + " does not show");
    return *sight;
}

Image Player::drawFrame() {
    Window* window = Window::openOrOffscreen();
    if (!window) throw Failure("there is no GL to draw with");
    // The game has drawn many frames before any that it shows, and what the scene learns only
    // from a picture's pixels, such as where it has ink, is known from the frame after the one
    // that first draws it.
    window->renderer().capture(director().scene(), letterbox());
    return window->renderer().capture(director().scene(), letterbox());
}

void Player::showInWindow() {
    if (m_window) return;
    m_window = Window::open(LaunchOptions::kTitle, m_options.size, Window::Mode::Windowed);
    if (!m_window) throw Failure("there is no window to show the game in");
}

void Player::showStep() {
    m_window->showFrame();
    if (discardEventsUntilClosed()) throw Failure("the window was closed");
}

// Waiting

void Player::step() {
    if (m_window && m_stepsOwed == 0) m_stepsOwed = awaitSteps(m_pacer);
    // The loader thread reads on real time. Game time running ahead of it would make every load
    // seem to take ages, so while the game waits for one, a live run keeps true speed. So does one
    // that is being recorded, as the mixer plays at true speed.
    if (!m_window && m_kind == RunKind::Live && (m_tap || textures().isWaitingForLoader()))
        awaitSteps(m_pacer);
    const SystemClock stopwatch;
    const double start = stopwatch.monotonicSeconds();
    // Time passes in the background too, though the game takes no steps there.
    if (m_run->isInBackground() || !m_run->isOpen()) m_clock->onStep(1.0 / 60);
    m_stepWrapper ? m_stepWrapper([this] { m_run->step(); }) : m_run->step();
    const double seconds = stopwatch.monotonicSeconds() - start;
    ++m_stepTimes.count;
    m_stepTimes.totalSeconds += seconds;
    m_stepTimes.longestSeconds = std::max(m_stepTimes.longestSeconds, seconds);

    if (m_window && --m_stepsOwed == 0) showStep();
    checkNothingIsMissing();
}

void Player::wait(float seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) step();
}

bool Player::waitFor(const std::function<bool()>& condition, float seconds) {
    for (long left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Player::waitUntilShown(const Target& target, float seconds) {
    if (!waitFor([&] { return look().shows(target); }, seconds))
        throw Failure(concat(target.spelling, " did not show within ", seconds, " s"));
}

void Player::waitUntilGone(const Target& target, float seconds) {
    if (!waitFor([&] { return !look().shows(target); }, seconds))
        throw Failure(concat(target.spelling, " still shows after ", seconds, " s"));
}

// Touching

void Player::press(int finger, Point point) {
    if (!m_run->isInBackground() && letterbox().viewport().contains(point))
        touches().press(finger, letterbox().toView(point));
}

void Player::move(int finger, Point point) {
    touches().move(finger, letterbox().toView(point));
}

void Player::release(int finger) {
    touches().release(finger);
}

void Player::tap(Point point) {
    // A finger of its own, so that it lifts none that the script holds down.
    constexpr int kTappingFinger = -1;
    press(kTappingFinger, point);
    step();
    release(kTappingFinger);
}

void Player::drag(Point from, Point to, float seconds, int finger) {
    press(finger, from);
    const long steps = std::max(1L, stepsIn(seconds));
    for (long done = 1; done <= steps; ++done) {
        step();
        move(finger, from + (to - from) * (static_cast<float>(done) / steps));
    }
    release(finger);
}

}  // namespace drive
