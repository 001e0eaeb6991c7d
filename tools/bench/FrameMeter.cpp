/*
 * Hooks into the player so that each step it takes is also drawn, shown and timed. The figures
 * pile up in `m_frames` until they are taken, which starts all the series afresh.
 */
#include "bench/FrameMeter.h"

#include "bench/Stopwatch.h"
#include "engine/drawing/Sprite.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kFramesToAYardstick = 20;
constexpr double kMegabyte = 1024 * 1024;

Node* makeYardstick(PixelSize size) {
    constexpr Pixel kSeeThroughBlue{20, 90, 140, 200};
    Sprite* picture = Sprite::fromTexture(std::make_shared<Texture>(
        "yardstick", size, 1, [=] { return Image(size, kSeeThroughBlue); }));
    picture->setAnchorPoint(anchor::kBottomLeft);
    return picture;
}

}  // namespace

FrameMeter::FrameMeter(drive::Player& player, Window& window)
    : m_player(player),
      m_window(window),
      m_yardstick(makeYardstick(window.size())),
      m_ownBytes(sizeof(Pixel) * window.size().width * window.size().height) {
    // The wrapper captures `this`, so the meter must stay at one address until its destructor
    // replaces the wrapper.
    player.wrapSteps([this](const std::function<void()>& takeStep) {
        measureFrame(takeStep);
        // The step has just been counted, so the first yardstick comes after frame 20, and again
        // 20 frames after the figures are taken.
        if (m_frames.step.count() % kFramesToAYardstick != 0) return;
        measureYardstick();
        // Rain is sampled only here: three rainy samples out of four give a mean of 75.
        m_frames.rain.add(m_player.look().shows("rain") ? 100 : 0);
    });
}

double FrameMeter::ownMegabytes() const {
    return m_ownBytes / kMegabyte;
}

void FrameMeter::measureFrame(const std::function<void()>& takeStep) {
    const Stopwatch wall(Stopwatch::kWall);
    const Stopwatch allThreads(Stopwatch::kAllThreads);
    const Stopwatch mainThread(Stopwatch::kThisThread);
    takeStep();
    // The watches run on, so each later reading includes the earlier ones: with 0.2 ms for the
    // step and 1 ms for drawing, `untilDrawn` gets 1.2.
    m_frames.step.add(mainThread.ms());
    m_window.renderer().draw(director().scene(), m_window.letterbox());
    m_frames.untilDrawn.add(mainThread.ms());
    m_window.present();
    m_window.renderer().prepareAhead();
    m_frames.mainThread.add(mainThread.ms());
    m_frames.allThreads.add(allThreads.ms());
    m_frames.wall.add(wall.ms());
    m_frames.drawCalls.add(m_window.renderer().drawCalls());
    m_frames.textureMegabytes.add((Texture::liveBytes() - m_ownBytes) / kMegabyte);
}

void FrameMeter::measureYardstick() {
    const Stopwatch allThreads(Stopwatch::kAllThreads);
    const Stopwatch mainThread(Stopwatch::kThisThread);
    m_window.renderer().draw(m_yardstick.get(), m_window.letterbox());
    m_window.present();
    m_frames.yardstickMainThread.add(mainThread.ms());
    m_frames.yardstick.add(allThreads.ms());
}

}  // namespace bench
