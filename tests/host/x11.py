"""A virtual X display with a mouse, and a window manager if asked for."""

import ctypes
import os
import subprocess
import time

from tests.programs import PATIENCE, environment


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("rest_of_the_event", ctypes.c_long * 24)]


class Display:
    """For use in a `with` block. Without a manager, it is just the size of the game's window, which therefore fills
    it."""

    def __init__(self, width, height, managed=False):
        reading, writing = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        with open(reading, encoding="ascii") as announcement:
            self.name = f":{int(announcement.readline())}"
        self.manager = None
        if managed:
            self.manager = subprocess.Popen(["openbox"], env=environment(DISPLAY=self.name),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self._await_manager()

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        if self.manager:
            self.manager.kill()
            self.manager.wait()
        self.server.terminate()
        self.server.wait()

    def _await_manager(self):
        """A manager says that it has taken over by making this property's name."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        deadline = time.monotonic() + PATIENCE
        while not xlib.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 1):
            assert time.monotonic() < deadline and self.manager.poll() is None, "the window manager did not start"
            time.sleep(0.1)
        xlib.XCloseDisplay(display)

    def _run(self, *command):
        return subprocess.run(command, env=environment(DISPLAY=self.name), capture_output=True, timeout=PATIENCE,
                              check=True).stdout

    def click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def press(self, key, x, y):
        """Presses and releases a key, such as "Escape", with the pointer at (x, y): without a window manager the
        keyboard goes to the window under it."""
        self._run("xdotool", "mousemove", str(x), str(y), "key", key)

    def window_box(self, title):
        """The left, top, width and height on the screen of the window's content, or None while it is not there."""
        try:
            window = self._run("xdotool", "search", "--onlyvisible", "--name", title).split()[0]
        except subprocess.CalledProcessError:
            return None
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        x, y, width, height, unused = (ctypes.c_int() for _ in range(5))
        xlib.XGetGeometry(display, ctypes.c_ulong(int(window)), ctypes.byref(root), ctypes.byref(unused),
                          ctypes.byref(unused), ctypes.byref(width), ctypes.byref(height), ctypes.byref(unused),
                          ctypes.byref(unused))
        xlib.XTranslateCoordinates(display, ctypes.c_ulong(int(window)), root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(child))
        xlib.XCloseDisplay(display)
        return x.value, y.value, width.value, height.value

    def dump(self):
        """What the display shows, as an XWD file."""
        return self._run("xwd", "-root", "-silent")

    def close_window(self, title):
        """Sends what a window manager sends for the close button."""
        window = int(self._run("xdotool", "search", "--onlyvisible", "--name", title))
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        message = ClientMessage(type=33, window=window, message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0),
                                format=32, data=(xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0),))
        xlib.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
        xlib.XCloseDisplay(display)
