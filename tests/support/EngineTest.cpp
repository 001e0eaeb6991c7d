/*
 * Gives a test its own run of the engine on a temporary folder and drives it by hand. The
 * constructor makes the folder and fills in `settings`, `relaunch` builds a director from them,
 * and `step` moves that director on for `wait` and `tap`. A change to `settings` counts only from
 * the next `relaunch`. The log and missing-resource hooks live outside the test object, so the
 * destructor clears them.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

using namespace engine;
namespace fs = std::filesystem;

EngineTest::EngineTest()
    : clock(std::make_shared<VirtualClock>(Date{2026, 3, 1})),
      m_folder(fs::temp_directory_path() / "vorgle-test-XXXXXX") {
    // `mkdtemp` writes the unique name over the X's in place, so the paths in `settings` can be
    // built only after this call.
    if (!mkdtemp(m_folder.data())) throw std::runtime_error("cannot make " + m_folder);
    settings = {.resourceDir = m_folder + "/resources",
                .dataDir = m_folder + "/data",
                .useAudioDevice = false,
                .repeatable = true,
                .clock = clock};
    fs::create_directory(settings.resourceDir);
    fs::create_directory(settings.dataDir);
    redirectLog([this](std::string_view line) { log.emplace_back(line); });
}

EngineTest::~EngineTest() {
    // The run ends first, while its folder and the log hook still exist.
    m_director.reset();
    redirectLog({});
    watchMissing(nullptr);
    fs::remove_all(m_folder);
}

void EngineTest::relaunch() {
    // Without this, the new director would be built while the old one is still alive.
    m_director.reset();
    m_director = std::make_unique<Director>(settings);
    m_director->runScene(make<Scene>());
}

void EngineTest::useBakedResources() {
    settings.resourceDir = BAKED_RESOURCES;
}

void EngineTest::writeResource(const std::string& path, const std::string& contents) const {
    const fs::path file = fs::path(m_folder) / "resources" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) director().step();
}

void EngineTest::wait(float seconds) {
    // Rounds, so a quotient of 2.999 gives 3 steps where a plain cast would give 2.
    step(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

Point EngineTest::toView(Point world) {
    return Touch{.location = world}.viewLocation();
}

void EngineTest::tap(Point world) {
    touches().press(0, toView(world));
    // The press lasts one step. None follows the release, so a test must step again to see later
    // effects.
    step();
    touches().release(0);
}

Image EngineTest::drawFrame() {
    Window* window = Window::openOrOffscreen();
    if (!window) throw std::runtime_error("there is no GL to draw with");
    const PixelSize size{static_cast<int>(viewSize().width), static_cast<int>(viewSize().height)};
    return window->renderer().capture(director().scene(), {viewSize(), size});
}

bool EngineTest::logged(const std::string& text) const {
    return std::ranges::any_of(
        log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::failOnMissing() {
    watchMissing([](std::string_view kind, std::string_view name) {
        ADD_FAILURE() << "missing " << kind << " " << name;
    });
}
