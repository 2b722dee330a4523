"""A private X display and the calculator run on it as a user runs it.

Each test starts its own Xvfb on a display number that the server picks itself (-displayfd), so
that parallel runs never meet, and gives the program a temporary home and configuration folder.
The program is driven with xdotool (keys typed into the focused window, mouse clicks) and asked to
close the way a window manager asks (a WM_DELETE_WINDOW message). Nothing here reads the
program's memory: the tests look only at the files it leaves and at screenshots.

There is no window manager on the display, so the helper does the one thing a window manager
would do for the user: it gives the keyboard focus to the window the user is about to type into.
Only the Python standard library is used.
"""

import ctypes
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024
DPI = 96  # fixed, so that 15 twips make a pixel
TWIPS_PER_PIXEL = 1440 / DPI

FRENCH_DESKTOP_LOCALE = "fr_FR.UTF-8"  # what its users' desktops run: a comma is the C library's decimal point
MAIN_TITLE = "Dezozodevo Vexaro 4.1"
APP_TITLE = "Dezozodevo Vexaro"        # every message box but the Clear question
CLEAR_TITLE = "Dezozodevo vexaro"      # the Clear question
JOURNAL_PATH_TITLE = "Fichier texte"
PRINT_TITLE = "Mise en forme pour impression"

# Controls of the main window in twips, relative to the client area at the design client size
# 6930 x 4230 (outer size 7050 x 4635) (the window's layout table, container offsets added): left, top, width, height.
CONTROLS = {
    "Check1": (2340 + 300, 3420 + 375, 255, 255),       # the "Journal" box
    "Option1_1": (0 + 300, 3420 + 420, 1155, 195),      # "Décimal"
    "Option1_0": (0 + 300, 3420 + 120, 1875, 255),      # "Heures, Minutes"
    "Command7": (0 + 120, 780 + 1980, 2055, 250),       # "imprimer la liste"
    "Command6": (0 + 120, 780 + 2280, 2055, 250),       # "insèrer un titre"
}
CLIENT_WIDTH = 6930   # the controls scale with the client area, designed at this size
CLIENT_HEIGHT = 4230
FRAME_WIDTH = 120    # the outer size counts the client area plus this design frame
FRAME_HEIGHT = 405

WAIT = 15.0  # seconds: the longest any single step may take, under a sanitizer on a busy machine


class E2EError(AssertionError):
    pass


def _die_with_parent():
    """Runs in the child before exec: the child is killed when the test process dies, even when
    the test is killed by a time-out, so that no Xvfb or calculator outlives its test."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_until(what, condition, timeout=WAIT, interval=0.03):
    """Polls condition() until it returns something true; returns it. Raises after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise E2EError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class XDisplay:
    """A private Xvfb server. Use as a context manager: the server stops on leaving."""

    def __init__(self):
        self.number = None
        self._server = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-dpi", str(DPI), "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line.isdigit():
            self._server.kill()
            raise E2EError("Xvfb did not start")
        self.number = int(line)
        return self

    def __exit__(self, *exc):
        if self._server:
            self._server.terminate()  # lets the server remove its lock file and socket
            try:
                self._server.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()
        return False

    @property
    def name(self):
        return f":{self.number}"

    def env(self):
        return dict(os.environ, DISPLAY=self.name)

    # --- xdotool and friends ---------------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env(),
                                capture_output=True, text=True, timeout=WAIT)
        if check and result.returncode != 0:
            raise E2EError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout

    def visible_windows(self, title):
        """Ids of the mapped windows whose name is exactly title (xdotool matches without case)."""
        found = self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$",
                             check=False).split()
        return [w for w in found if self.window_name(w) == title]

    def window_name(self, window):
        return self.xdotool("getwindowname", window, check=False).strip()

    def wait_window(self, title, timeout=WAIT):
        return wait_until(f'the window "{title}"',
                          lambda: (self.visible_windows(title) or [None])[0], timeout)

    def wait_gone(self, window, timeout=WAIT):
        wait_until(f"window {window} to close",
                   lambda: window not in self.xdotool("search", "--onlyvisible", "--name", ".",
                                                      check=False).split(), timeout)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def geometry(self, window):
        """(left, top, width, height) of a window in pixels."""
        text = self.xdotool("getwindowgeometry", window)
        x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", text).groups())
        w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", text).groups())
        return x, y, w, h

    def type(self, text):
        self.xdotool("type", "--delay", 15, text)

    def key(self, *keys):
        self.xdotool("key", "--delay", 15, *keys)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y, "click", 1)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env(), check=True,
                       timeout=WAIT, capture_output=True)

    def request_close(self, window):
        """Asks a window to close as a window manager does when the user clicks the close box:
        a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW."""
        with _XConnection(self.number) as x:
            protocols = x.intern_atom("WM_PROTOCOLS")
            delete = x.intern_atom("WM_DELETE_WINDOW")
            x.send_client_message(int(window), protocols, [delete, 0, 0, 0, 0])
            x.sync()


class _XConnection:
    """Just enough of the X11 protocol to send one client message (xdotool of Debian 12 has no
    command that sends WM_DELETE_WINDOW; windowclose destroys the window behind the program)."""

    def __init__(self, display_number):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(WAIT)
        self._socket.connect(f"/tmp/.X11-unix/X{display_number}")

    def __enter__(self):
        # Little-endian, protocol 11.0, no authorisation (the private server asks for none).
        self._socket.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        head = self._read(8)
        if head[0] != 1:
            raise E2EError("the X server refused the connection")
        self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        return self

    def __exit__(self, *exc):
        self._socket.close()
        return False

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self._socket.recv(size - len(data))
            if not chunk:
                raise E2EError("the X server closed the connection")
            data += chunk
        return data

    def _reply(self):
        reply = self._read(32)
        if reply[0] == 0:
            raise E2EError(f"X error {reply[1]}")
        extra = struct.unpack_from("<I", reply, 4)[0] * 4
        return reply + self._read(extra)

    def intern_atom(self, name):
        data = name.encode()
        padded = data + b"\0" * (-len(data) % 4)
        self._socket.sendall(struct.pack("<BBHHxx", 16, 0, 2 + len(padded) // 4, len(data)) + padded)
        return struct.unpack_from("<I", self._reply(), 8)[0]

    def send_client_message(self, window, message_type, longs):
        event = struct.pack("<BBHII5I", 33, 32, 0, window, message_type, *longs)
        self._socket.sendall(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)

    def sync(self):
        self._socket.sendall(struct.pack("<BxH", 43, 1))  # GetInputFocus: a round trip
        self._reply()


class Calculator:
    """One run of the program on a display, with its own home and configuration folders."""

    def __init__(self, display, program, home, extra_env=None):
        self.display = display
        self.program = program
        self.home = home
        self.extra_env = extra_env or {}
        self.window = None
        self.process = None
        self._log = os.path.join(home, "program-output.txt")

    @property
    def config_dir(self):
        return os.path.join(self.home, ".config")

    def start(self, acknowledge=None, focus=True):
        """Starts the program and waits for its main window; with acknowledge, a key first given to
        the message the start shows before that window. With focus, the test gives the window the
        keyboard, as a window manager would; without, the program must take it itself."""
        env = self.display.env()
        env.pop("QT_QPA_PLATFORM", None)  # the tests run offscreen; this program runs on X
        # As a French desktop starts it: LANG alone, nothing overriding it.
        for name in ("LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"):
            env.pop(name, None)
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.config_dir,
                   XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"), LANG=FRENCH_DESKTOP_LOCALE)
        env.update(self.extra_env)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        with open(self._log, "ab") as log:
            self.process = subprocess.Popen([self.program], env=env, cwd=self.home,
                                            stdout=log, stderr=log, preexec_fn=_die_with_parent)
        if acknowledge:
            box = wait_until("the message at the start",
                             lambda: self._check_alive() and (self.display.visible_windows(APP_TITLE) or [None])[0])
            self.display.focus(box)
            self.display.key(acknowledge)
        self.window = wait_until(
            "the main window",
            lambda: self._check_alive() and (self.display.visible_windows(MAIN_TITLE) or [None])[0])
        if focus:
            self.focus()
        return self

    def _check_alive(self):
        if self.process.poll() is not None:
            raise E2EError(f"the program ended with status {self.process.returncode}:\n{self.output()}")
        return True

    def output(self):
        with open(self._log, errors="replace") as log:
            return log.read()

    def focus(self):
        self.display.focus(self.window)

    def type(self, text):
        self._check_alive()
        self.display.type(text)

    def key(self, *keys):
        self._check_alive()
        self.display.key(*keys)

    def geometry(self):
        return self.display.geometry(self.window)

    def place(self, control):
        """The middle of a control (a name of the layout table, or its twips rectangle), placed as
        the window lays it out at its present size."""
        left, top, width, height = CONTROLS[control] if isinstance(control, str) else control
        _, _, w, h = self.geometry()
        kx = w * TWIPS_PER_PIXEL / CLIENT_WIDTH
        ky = h * TWIPS_PER_PIXEL / CLIENT_HEIGHT
        return round((left + width / 2) * kx / TWIPS_PER_PIXEL), round((top + height / 2) * ky / TWIPS_PER_PIXEL)

    def click_control(self, name):
        """Clicks the middle of a control of the main window."""
        self.display.click(self.window, *self.place(name))

    def tick_journal(self, journal):
        """Ticks the "Journal" box, confirms the proposed path, lets the folder be made ("Oui")
        and waits for the journal's header in the file journal."""
        self.click_control("Check1")
        window = self.dialog(JOURNAL_PATH_TITLE)
        self.display.key("Tab", "Tab", "space")
        self.answer(APP_TITLE, "Return")
        self.display.wait_gone(window)
        self.focus()
        wait_until("the journal header", lambda: os.path.exists(journal))

    def dialog(self, title):
        """Waits for a modal window and gives it the keyboard."""
        window = self.display.wait_window(title)
        self.display.focus(window)
        return window

    def answer(self, title, *keys, typed=""):
        """Waits for a modal window, types a text then keys into it, waits until it has gone and
        gives the keyboard back to the main window."""
        window = self.dialog(title)
        if typed:
            self.display.type(typed)
        self.display.key(*keys)
        self.display.wait_gone(window)
        self._check_alive()
        self.focus()

    def close(self, messages=0):
        """Asks to close, answers "Oui" to "Fermer la calculette ?", acknowledges that many
        messages shown on the way out and waits for the end. Returns the program's exit status."""
        self.display.request_close(self.window)
        for _ in range(1 + messages):
            box = self.dialog(APP_TITLE)
            self.display.key("Return")
            self.display.wait_gone(box)
        try:
            return self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise E2EError("the program did not end after the close was confirmed") from None

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def journal_tape_lines(journal):
    """A journal's tape lines, each with its own CR, without the headers."""
    with open(journal, "rb") as f:
        return [line for line in f.read().split(b"\r\n") if line.endswith(b"\r")]


def settings_file(home):
    return os.path.join(home, ".config", "Vexcalc.conf")


def read_settings(home):
    """The keys of the group StartUp in the settings file, as raw texts."""
    values = {}
    group = None
    with open(settings_file(home), encoding="utf-8", errors="replace") as f:
        for line in f.read().splitlines():
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif group == "StartUp" and "=" in line:
                key, value = line.split("=", 1)
                values[key.strip()] = value.strip()
    return values


def use(test, context):
    """Enters a context for the life of a test and leaves it at the test's clean-up (what
    unittest's enterContext does from Python 3.11 on)."""
    value = context.__enter__()
    test.addCleanup(context.__exit__, None, None, None)
    return value


class TemporaryHome:
    """A home folder of its own for a test, removed afterwards unless E2E_KEEP is set."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="vexaro-e2e-")
        return self.path

    def __exit__(self, *exc):
        if os.environ.get("E2E_KEEP"):
            print(f"kept {self.path}")
        else:
            shutil.rmtree(self.path, ignore_errors=True)
        return False
