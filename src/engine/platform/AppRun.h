// One life of an application, from its launch to its closing, on a director of its own. Every host
// goes through it, so the application hears of each moment once and in the same order.
#pragma once

#include <memory>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {

class AppRun {
public:
    explicit AppRun(RunSettings settings) : m_director(std::move(settings)) {}
    ~AppRun() { close(); }

    bool launch(std::unique_ptr<Application> application);
    /// Does nothing in the background. Closes the application once it has asked for that.
    void step();
    /// Lifts every finger first.
    void enterBackground();
    void enterForeground();
    void close();
    /// Only tells the application that it is closing, for an ending in which nothing may be drawn
    /// or freed any more.
    void leave();

    bool isOpen() const { return m_application != nullptr; }
    bool isInBackground() const { return m_inBackground; }

private:
    Director m_director;
    std::unique_ptr<Application> m_application;
    bool m_inBackground = false;
};

}  // namespace engine
