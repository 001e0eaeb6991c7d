#include "engine/platform/AppRun.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

bool AppRun::launch(std::unique_ptr<Application> application) {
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
    std::exchange(m_application, nullptr)->onClose();
    m_director.runScene(nullptr);
}

}  // namespace engine
