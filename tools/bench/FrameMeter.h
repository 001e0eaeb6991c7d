// While it lives, every step of the player is drawn in the window, without waiting for real time,
// and measured. Now and then it draws the yardstick as well, one blended full-screen picture, so
// that both are timed under the same load.
#pragma once

#include <algorithm>

#include "drive/Player.h"
#include "engine/scene/Node.h"

namespace bench {

class Series {
public:
    void add(double value) {
        ++m_count;
        m_total += value;
        m_most = std::max(m_most, value);
    }

    long count() const { return m_count; }
    double mean() const { return m_total / std::max(m_count, 1L); }
    double most() const { return m_most; }

private:
    long m_count = 0;
    double m_total = 0;
    double m_most = 0;
};

/// Times are milliseconds of processor time, but for `wall`.
struct Frames {
    Series step;
    /// The main thread, up to the last draw call and up to the end of the frame.
    Series untilDrawn;
    Series mainThread;
    Series allThreads;
    /// The yardstick's frame, on the main thread and on all threads.
    Series yardstickMainThread;
    Series yardstick;
    Series wall;
    Series drawCalls;
    Series textureMegabytes;
    /// 100 for a frame with rain, and 0 for one without.
    Series rain;
};

class FrameMeter {
public:
    FrameMeter(drive::Player& player, engine::Window& window);
    ~FrameMeter() { m_player.wrapSteps({}); }

    /// Those since the last call.
    Frames takeFrames() { return std::exchange(m_frames, {}); }
    /// What the yardstick's picture keeps resident from its first draw on.
    double ownMegabytes() const;

private:
    void measureFrame(const std::function<void()>& takeStep);
    void measureYardstick();

    drive::Player& m_player;
    engine::Window& m_window;
    engine::Ref<engine::Node> m_yardstick;
    /// The yardstick's texture, which is not the game's.
    std::size_t m_ownBytes;
    Frames m_frames;
};

}  // namespace bench
