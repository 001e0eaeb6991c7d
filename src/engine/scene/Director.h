// One run of the engine: the view, the scene on it, and the fixed step that moves everything on.
// A host makes one director, steps it and draws its scene; destroying it ends the run and frees
// every node and every `instance`. It needs no window.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/host/HostBridge.h"

namespace engine {

class AudioTap;
class Node;

enum class Language { English, Chinese };

struct RunSettings {
    Size viewSize{1280, 720};
    std::string resourceDir;
    /// Holds the store and screenshots.
    std::string dataDir;
    Language language = Language::English;
    /// Without the device, sounds are still looked up and kept track of.
    bool useAudioDevice = true;
    /// Hears what the device plays.
    std::shared_ptr<AudioTap> audioTap;
    /// Background loads complete exactly one step after their request, so that a run repeats.
    bool repeatable = false;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<HostBridge> host = std::make_shared<HostBridge>();
};

class Director {
public:
    explicit Director(RunSettings settings);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    const RunSettings& settings() const { return m_settings; }

    /// Puts the scene on stage in place of the last one.
    void runScene(Node* scene);
    Node* scene() const { return m_scene; }

    /// Advances by 1/60 s: posted work, actions, updates, timers, the freeing, and what waits for
    /// it.
    void step();
    long stepCount() const { return m_stepCount; }
    /// Each drawing of the scene, or of a part of it, is counted as it begins: see `noteDrawing`.
    long drawingCount() const { return m_drawingCount; }
    void countDrawing() { ++m_drawingCount; }
    /// Runs the work at the end of this step, once what was let go in it has been freed.
    void runAfterFreeing(std::function<void()> work) { m_afterFreeing.push_back(std::move(work)); }

    /// While the frame loop is stopped, `step` does nothing.
    void stopFrameLoop() { m_looping = false; }
    void startFrameLoop() { m_looping = true; }
    bool isLooping() const { return m_looping; }

    /// Asks the host to close the game.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

private:
    RunSettings m_settings;
    Ref<Node> m_scene;
    long m_stepCount = 0;
    long m_drawingCount = 0;
    std::vector<std::function<void()>> m_afterFreeing;
    bool m_looping = true;
    bool m_ended = false;
};

/// The director of the current run.
Director& director();

/// For the renderer, as a drawing begins: counts it in the current run. A window may draw before
/// any run has begun, and then there is nothing to count.
void noteDrawing();

/// Runs the work at the start of the next step. Any thread may call it; outside a run the work is
/// dropped.
void postToMainThread(std::function<void()> work);

inline Size viewSize() {
    return director().settings().viewSize;
}
/// Where the view's shape lies between two, as widths over heights: 0 at `wide` or wider, 1 at
/// `narrow` or narrower.
inline float viewNarrowness(float wide, float narrow) {
    const Size view = viewSize();
    return std::clamp((wide - view.width / std::max(view.height, 1.0f)) / (wide - narrow), 0.0f,
                      1.0f);
}
inline Language deviceLanguage() {
    return director().settings().language;
}
inline Clock& timeSource() {
    return *director().settings().clock;
}
inline HostBridge& hostBridge() {
    return *director().settings().host;
}

}  // namespace engine
