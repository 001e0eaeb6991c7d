#include "engine/platform/ForcedClose.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

volatile std::sig_atomic_t closeForced = 0;
std::function<void()> windowLostListener;
bool errorLogged = false;

void onHangUp(int) {
    closeForced = 1;
}

/// The default would print the error and end the program unsaved. Once the window is gone, every
/// call for it reports another; one line tells of them all.
int onDisplayError(Display*, XErrorEvent* error) {
    if (!std::exchange(errorLogged, true))
        logLine("the display reported error ", int(error->error_code), " on request ",
                int(error->request_code), "; the window is lost");
    if (!windowLostListener) return 0;
    std::exchange(windowLostListener, nullptr)();
    std::_Exit(0);
}

/// The connection to the display is gone, and the window with it: another program ended it, or
/// the display itself went. The library would end the program when this returns.
int onDisplayGone(Display*) {
    logLine("the connection to the display is lost");
    if (!windowLostListener) std::_Exit(EXIT_FAILURE);
    std::exchange(windowLostListener, nullptr)();
    std::_Exit(0);
}

/// The X library is there only when the window is on an X display; it is not linked to, so that
/// nothing else needs it.
void watchDisplayErrors() {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetErrorHandler")))
        set(onDisplayError);
    using SetGoneHandler = XIOErrorHandler (*)(XIOErrorHandler);
    if (const auto set = reinterpret_cast<SetGoneHandler>(dlsym(library, "XSetIOErrorHandler")))
        set(onDisplayGone);
    dlclose(library);
}

}  // namespace

void watchForForcedClose() {
    struct sigaction hangUp {};
    hangUp.sa_handler = onHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
    watchDisplayErrors();
}

bool isCloseForced() {
    return closeForced;
}

void setWindowLostListener(std::function<void()> listener) {
    windowLostListener = std::move(listener);
}

}  // namespace engine
