// What the engine asks of the program it runs: the moments of its life.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Runs the first scene; false gives up.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// The last call, however the run ends.
    virtual void onClose() = 0;
};

}  // namespace engine
