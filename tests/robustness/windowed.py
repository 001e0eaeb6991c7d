"""The real game in a window on a virtual display, ended from outside: a data folder takes one copy
at a time, also after a copy that crashed, and a hang-up or the window destroyed under the game
saves the profile as closing the window does; so does the connection to the display cut. What
stops the game from starting is said in a box, and a window larger than the screen shrinks to fit.

    python3 tests/robustness/windowed.py build/vorgle
"""
import contextlib
import ctypes
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import trial

PATIENCE_SECONDS = 90


class Display:
    """A virtual X display of our own, and what the test asks of it."""

    def __init__(self, scratch):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, *[ctypes.c_void_p] * 4]
        self.x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        # A window that goes while it is looked at must not end the test.
        self.on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        self.x11.XSetErrorHandler(self.on_error)
        self.connection = self.x11.XOpenDisplay(self.name.encode())
        if not self.connection:
            raise trial.Fault("the virtual display does not open")
        # The desktop's message bus keeps its connection to the end, by design.
        leaks = scratch / "leaks.supp"
        leaks.write_text("leak:libdbus-1.so\n")
        self.environment = trial.ENVIRONMENT | {"DISPLAY": self.name, "LSAN_OPTIONS": f"suppressions={leaks}"}

    def close(self):
        self.x11.XCloseDisplay(self.connection)
        self.server.kill()
        self.server.wait()

    def windows(self):
        """The top-level windows."""
        root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        children = ctypes.POINTER(ctypes.c_ulong)()
        self.x11.XQueryTree(self.connection, self.x11.XDefaultRootWindow(self.connection), ctypes.byref(root),
                            ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        found = {children[i] for i in range(count.value)}
        if children:
            self.x11.XFree(children)
        return found

    def has_drawn(self, window):
        """Something other than black in the middle of the window: the game has a frame up."""
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        image = self.x11.XGetImage(self.connection, window, 320, 180, 1, 1, all_planes, z_pixmap)
        if not image:
            return False
        pixel = self.x11.XGetPixel(image, 0, 0)
        self.x11.XFree(image)
        return pixel != 0

    def destroy(self, window):
        self.x11.XDestroyWindow(self.connection, window)
        self.x11.XSync(self.connection, 0)

    def tool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              text=True).stdout.split()


def await_(what, find, process=None):
    """What `find` gives once it gives something."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        if found := find():
            return found
        if process and process.poll() is not None:
            raise trial.Fault(f"the game ended with {process.returncode} before {what}\n{process.stderr.read()}")
        time.sleep(0.2)
    raise trial.Fault(f"no {what} after {PATIENCE_SECONDS} s")


class Copy:
    """One copy of the game on a data folder. Every copy is killed when the test ends."""
    started = []

    def __init__(self, display, game, folder, *options):
        self.display = display
        self.process = subprocess.Popen([game, "--data-dir", folder, *options], env=display.environment,
                                        text=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        Copy.started.append(self)

    def window(self):
        return await_("window", lambda: self.display.tool("search", "--pid", self.process.pid), self.process)

    def end(self):
        """The exit status and what was said on standard error."""
        try:
            return self.process.wait(PATIENCE_SECONDS), self.process.stderr.read()
        except subprocess.TimeoutExpired:
            raise trial.Fault("the game does not end") from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stderr.close()


def saved(folder):
    profile = folder / "profile.db"
    if not profile.exists():
        return {}
    with contextlib.closing(sqlite3.connect(profile)) as database:
        return dict(database.execute("SELECT key, value FROM kv"))


def expect_saved_at(end, folder):
    status, log = end
    if status != 0:
        raise trial.Fault(f"the game ended with {status}\n{log}")
    if "installsec" not in saved(folder):
        raise trial.Fault(f"nothing saved\n{log}")


def refused_in_box(display, copy, others, what):
    """Waits for the box that a copy refusing to play shows instead of its window, dismisses it, and
    gives what the copy said."""

    def box():
        if display.tool("search", "--pid", copy.process.pid):
            raise trial.Fault(f"a copy plays, although {what}")
        return display.windows() - others

    box = await_("message box", box, copy.process).pop()

    def dismiss():
        display.tool("windowfocus", box)
        display.tool("key", "Return")
        time.sleep(0.5)
        return copy.process.poll() is not None

    await_("end of the message box", dismiss)
    status, log = copy.end()
    if status == 0:
        raise trial.Fault(f"a copy played on, although {what}, saying\n{log}")
    return log


def one_copy_a_folder(display, game, folder):
    first = Copy(display, game, folder)
    first.window()
    second = Copy(display, game, folder)
    log = refused_in_box(display, second, display.windows(), "the folder is taken")
    if "already running" not in log:
        raise trial.Fault(f"a second copy ended saying\n{log}")
    if first.process.poll() is not None:
        raise trial.Fault("the second copy ended the first")

    # A crash leaves the lock to the kernel, which lets it go. The first copy saved when the box
    # took its focus; what the next one saves must be its own.
    first.kill()
    for file in folder.glob("profile.db*"):
        file.unlink()
    third = Copy(display, game, folder)
    third.window()
    if saved(folder):
        raise trial.Fault(f"saved before the hang-up: the test would prove nothing")
    third.process.send_signal(signal.SIGHUP)
    expect_saved_at(third.end(), folder)


def resources_missing(display, game, folder):
    copy = Copy(display, game, folder, "--resources", folder / "nowhere")
    log = refused_in_box(display, copy, display.windows(), "it has no resources")
    if "resources are not in" not in log:
        raise trial.Fault(f"a copy without resources ended saying\n{log}")


def too_large_for_the_screen(display, game, folder):
    copy = Copy(display, game, folder, "--size", "2048x1536")
    window = copy.window()[0]
    size = display.tool("getwindowgeometry", "--shell", window)
    geometry = dict(line.split("=") for line in size)
    opened = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    copy.process.send_signal(signal.SIGHUP)
    status, log = copy.end()
    if opened != (1066, 800) or "does not fit on the screen" not in log:
        raise trial.Fault(f"a window asked for at 2048x1536 on a screen of 1280x800 opened at {opened}, "
                          f"saying\n{log}")


def window_destroyed(display, game, folder):
    copy = Copy(display, game, folder)
    window = int(copy.window()[0])
    await_("frame", lambda: display.has_drawn(window), copy.process)
    display.destroy(window)
    expect_saved_at(copy.end(), folder)


def connection_dropped(display, game, folder):
    """As a tool that ends a window's program does, by closing its connection to the display."""
    copy = Copy(display, game, folder)
    window = int(copy.window()[0])
    await_("frame", lambda: display.has_drawn(window), copy.process)
    display.tool("windowkill", window)
    expect_saved_at(copy.end(), folder)


def main():
    game = Path(sys.argv[1]).absolute()
    with tempfile.TemporaryDirectory() as scratch:
        display = Display(Path(scratch))
        try:
            for test in (one_copy_a_folder, resources_missing, too_large_for_the_screen, window_destroyed,
                         connection_dropped):
                test(display, game, Path(scratch) / test.__name__)
                print("passed:", test.__name__)
        finally:
            for copy in Copy.started:
                copy.kill()
            display.close()


if __name__ == "__main__":
    try:
        main()
    except trial.Fault as fault:
        sys.exit(f"failed: {fault}")
