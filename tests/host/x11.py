"""A virtual X display with a mouse, and no window manager."""

import ctypes
import os
import subprocess

from tests.programs import PATIENCE, environment


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("rest_of_the_event", ctypes.c_long * 24)]


class Display:
    """For use in a `with` block. It is just the size of the game's window, which therefore fills it."""

    def __init__(self, width, height):
        reading, writing = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        with open(reading, encoding="ascii") as announcement:
            self.name = f":{int(announcement.readline())}"

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.server.terminate()
        self.server.wait()

    def _run(self, *command):
        return subprocess.run(command, env=environment(DISPLAY=self.name), capture_output=True, timeout=PATIENCE,
                              check=True).stdout

    def click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def press(self, key, x, y):
        """Presses and releases a key, such as "Escape", with the pointer at (x, y): without a window manager the
        keyboard goes to the window under it."""
        self._run("xdotool", "mousemove", str(x), str(y), "key", key)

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
