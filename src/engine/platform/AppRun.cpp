#include "engine/platform/AppRun.h"

#include <malloc.h>

#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {

/// Left alone, the allocator learns from the first picture freed to keep such blocks in its heap,
/// where the holes that decoding leaves stay resident for the rest of the run.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Or the top of the heap would be given back and asked for again in every frame.
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
#endif
}

}  // namespace

bool AppRun::launch(std::unique_ptr<Application> application) {
    giveLargeBlocksBack();
    m_application = std::move(application);
    return m_application->onLaunch();
}

void AppRun::step() {
    if (isOpen() && !m_inBackground) m_director.step();
    if (m_director.hasEnded()) close();
}

void AppRun::enterBackground() {
    if (!isOpen() || std::exchange(m_inBackground, true)) return;
    touches().cancelAll();
    m_application->onEnterBackground();
}

void AppRun::enterForeground() {
    if (isOpen() && std::exchange(m_inBackground, false)) m_application->onEnterForeground();
}

void AppRun::close() {
    if (!isOpen()) return;
    leave();
    m_director.runScene(nullptr);
}

void AppRun::leave() {
    if (isOpen()) std::exchange(m_application, nullptr)->onClose();
}

}  // namespace engine
