// A test with one fresh run of the engine: an empty scene, a virtual clock, a data folder of its
// own, and the log kept for reading.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

class EngineTest : public testing::Test {
protected:
    /// The run's resource folder is empty and the test's own; see `writeResource`.
    EngineTest();
    ~EngineTest() override;

    void SetUp() override { relaunch(); }
    /// Ends the run and begins another with `settings`, on the same data folder.
    void relaunch();
    /// Call before the run begins (from a constructor), or relaunch.
    void useBakedResources();
    void writeResource(const std::string& path, const std::string& contents) const;

    engine::Node& scene() const { return *engine::director().scene(); }
    static void step(int count = 1);
    static void wait(float seconds);
    /// Presses at a world point and releases a step later.
    static void tap(engine::Point world);
    static engine::Point toView(engine::Point world);
    /// The scene as the real renderer draws it offscreen; `.write("/tmp/a.png")` saves it.
    static engine::Image drawFrame();
    /// Whether a line of the log holds this text.
    bool logged(const std::string& text) const;
    /// From now to the end of the test, each picture, animation or text that the resources lack
    /// fails it.
    static void failOnMissing();

    engine::RunSettings settings;
    std::shared_ptr<engine::VirtualClock> clock;
    std::vector<std::string> log;

private:
    std::string m_folder;
    std::unique_ptr<engine::Director> m_director;
};
