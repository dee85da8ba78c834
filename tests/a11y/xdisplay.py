# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard of the private X display, through Xlib and XTest.

The display has no window manager, so nothing gives the program's window
the input focus: the test does, as a window manager would. Keys are pressed
through XTest, so they reach the program and the screen reader's key
listener as a person's keys do.
"""

import ctypes
import ctypes.util
import time

from a11yrig import RigError

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
_x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

_REVERT_TO_PARENT = 2


class Display:
    def __init__(self, name):
        self._display = _x11.XOpenDisplay(name.encode())
        if not self._display:
            raise RigError("cannot open X display " + name)

    def close(self):
        if self._display:
            _x11.XCloseDisplay(self._display)
            self._display = None

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._display, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        return found

    def find_window(self, title):
        pending = self._children(_x11.XDefaultRootWindow(self._display))
        while pending:
            window = pending.pop()
            name = ctypes.c_char_p()
            if _x11.XFetchName(self._display, window, ctypes.byref(name)) and name.value is not None:
                matches = name.value.decode("utf-8", "replace") == title
                _x11.XFree(name)
                if matches:
                    return window
            pending.extend(self._children(window))
        return None

    def focus(self, title):
        """Gives the window of that title the input focus."""
        deadline = time.monotonic() + 20
        while True:
            window = self.find_window(title)
            if window:
                break
            if time.monotonic() > deadline:
                raise RigError("no window titled %r on the display" % title)
            time.sleep(0.1)
        _x11.XRaiseWindow(self._display, window)
        _x11.XSetInputFocus(self._display, window, _REVERT_TO_PARENT, 0)
        _x11.XSync(self._display, 0)

    def _keycode(self, name):
        sym = _x11.XStringToKeysym(name.encode())
        code = _x11.XKeysymToKeycode(self._display, sym) if sym else 0
        if not code:
            raise RigError("no key code for " + name)
        return code

    def press(self, combo):
        """Presses a key with its modifiers, e.g. "Tab", "Shift_L+Tab"."""
        codes = [self._keycode(name) for name in combo.split("+")]
        for code in codes:
            _xtst.XTestFakeKeyEvent(self._display, code, 1, 0)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(self._display, code, 0, 0)
        _x11.XSync(self._display, 0)
