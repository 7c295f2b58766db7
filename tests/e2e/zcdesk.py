"""End-to-end harness: runs the real zephcalc on a private X server.

A Desktop is an Xvfb display with the openbox window manager and the German keyboard layout,
and a fresh home folder with its own XDG folders. Programs started on it see only that home.
Everything started is stopped again when the Desktop closes, also after a failed check.

    class Calculation(DesktopTest):
        def test_adds(self):
            calc = self.desk.start_program()
            window = self.desk.wait_for_window(calc)
            ...

or directly:

    with Desktop() as desk:
        calc = desk.start_program()
        window = desk.wait_for_window(calc)
        desk.key(window, "2", "plus", "3", "Return")
        assert desk.clipboard() == "5"

The spots of the windows the tests point at are in positions.py.

Only the Python standard library and the command-line tools xdotool, xclip, xprop, xwd and
setxkbmap are used. Accessibility tests start the program with start_accessible_program(): it
then runs in a private D-Bus session with the accessibility bus, and accessible_tree() reads
what a screen reader sees of it (through zcatspi.py and the Atspi library).
"""

import array
import ast
import json
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
BINARY = Path(os.environ.get("ZC_BINARY", REPO / "build" / "bin" / "zephcalc"))
SCREEN = (1920, 1080)
# The key left of 1 by its X key code: with the German layout it is the dead '^' key, and only
# the key code reaches it (the keysym would be typed with another key and AltGr).
CARET_KEY = "49"
INFO_TITLE = "Info's, Hilfe und Einstellungen...."
LOG_TITLE = "noch nicht gespeichert!"  # the log window's title while its text is in no file
YELLOW = (255, 255, 0)  # the error panel over the input line
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ATSPI_READER = Path(__file__).resolve().parent / "zcatspi.py"


# How long a wait gives a condition by default. A wait ends as soon as its condition holds, so
# this bounds only a failure; it is wide because CI runs these tests on a busy two-core machine.
PATIENCE = 30.0


class WindowUnavailable(subprocess.CalledProcessError):
    """A read of a window (picture, geometry, name, properties) failed: the window is unmapped
    for a moment, being re-created, or gone. Inside wait_until that means "not yet"."""


def wait_until(condition, timeout=PATIENCE, interval=0.05, what="condition"):
    """Polls `condition` until it returns something true and returns that. A condition that
    reads a window which is not there at the moment is simply not met yet."""
    deadline = time.monotonic() + timeout
    unavailable = None
    while True:
        try:
            result = condition()
        except WindowUnavailable as error:
            result, unavailable = None, error
        if result:
            return result
        if time.monotonic() > deadline:
            detail = f" (last read: {unavailable})" if unavailable else ""
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}{detail}")
        time.sleep(interval)


def wait_for_value(read, expected, what):
    """Polls read() until it gives `expected`; a time-out names every value it gave, in order,
    so a failure shows where the thing was instead of only where it was not."""
    seen = []

    def arrived():
        value = read()
        if not seen or seen[-1] != value:
            seen.append(value)
        return value == expected
    try:
        wait_until(arrived, what=what)
    except TimeoutError as error:
        raise TimeoutError(f"{error}; expected: {expected!r}; values seen: {seen}") from None


class Program:
    """A started copy of the program."""

    def __init__(self, process):
        self.process = process

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout=PATIENCE):
        """The exit code; raises subprocess.TimeoutExpired while it still runs."""
        return self.process.wait(timeout=timeout)

    def kill(self, sig=signal.SIGKILL):
        if self.running():
            os.kill(self.pid, sig)
            self.process.wait(timeout=PATIENCE)


class Desktop:
    """A private X display with a window manager and a fresh home folder; with x_server=False
    the home folder alone, for a display server that the test starts itself."""

    def __init__(self, size=SCREEN, layout="de", x_server=True):
        self.size = size
        self.layout = layout
        self.x_server = x_server
        self.root = None
        self.env = None
        self.display = None
        self._servers = []  # Xvfb, openbox and the D-Bus session, stopped last
        self._programs = []
        self._bus_address = None

    # ---- lifetime ---------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start(self):
        self.root = Path(tempfile.mkdtemp(prefix="zc-e2e-"))
        home = self.root / "home"
        folders = {
            "HOME": home,
            "XDG_DATA_HOME": home / ".local" / "share",
            "XDG_CONFIG_HOME": home / ".config",
            "XDG_CACHE_HOME": home / ".cache",
            "XDG_RUNTIME_DIR": self.root / "run",
            "TMPDIR": self.root / "tmp",
        }
        for folder in folders.values():
            folder.mkdir(parents=True, exist_ok=True)
        os.chmod(folders["XDG_RUNTIME_DIR"], 0o700)
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("XDG_", "QT_", "DBUS_"))
            and key not in ("DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER")
        }
        self.env.update({key: str(value) for key, value in folders.items()})
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env["LANG"] = "C.UTF-8"

        if not self.x_server:
            return
        self._start_x_server()
        self._servers.append(self._spawn(["openbox", "--sm-disable"]))
        wait_until(self._window_manager_ready, what="openbox")
        self.run(["setxkbmap", "-layout", self.layout])

    def _start_x_server(self):
        # Xvfb picks a free display itself and tells its number through the pipe.
        read_end, write_end = os.pipe()
        width, height = self.size
        try:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
            self._servers.append(xvfb)
            os.close(write_end)
            write_end = None
            number = b""
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], 10)
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def _window_manager_ready(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return result.returncode == 0 and "window id" in result.stdout

    def close(self):
        """Stops every program, the window manager and the X server; removes the home folder."""
        for process in self._programs + list(reversed(self._servers)):
            _stop(process)
        self._programs.clear()
        self._servers.clear()
        if self.root is not None:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    def _spawn(self, command, environment=None, **kwargs):
        env = dict(self.env)
        for key, value in (environment or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        options = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
                   "stderr": subprocess.DEVNULL, **kwargs}
        return subprocess.Popen(command, env=env, start_new_session=True, **options)

    def start_server(self, command, **popen_options):
        """Starts a server the programs need (a compositor, say); it is stopped after them."""
        process = self._spawn(command, **popen_options)
        self._servers.append(process)
        return process

    # ---- the program --------------------------------------------------------------------------

    def start_program(self, *args, binary=BINARY, environment=None, **popen_options):
        """Starts the program in the home folder's parent. `environment` changes the desktop's
        environment for this program alone (a value of None removes the variable);
        `popen_options` go to Popen."""
        process = self._spawn([str(binary), *args], environment=environment,
                              cwd=str(self.root), **popen_options)
        self._programs.append(process)
        return Program(process)

    def start_accessible_program(self, *args, **popen_options):
        """Starts the program with Qt's accessibility bridge on, in the desktop's D-Bus
        session with its accessibility bus (started on first use)."""
        self._start_accessibility_session()
        return self.start_program(
            *args, environment={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, **popen_options)

    def _start_accessibility_session(self):
        # The session lives as long as the bus launcher; its address is the first line out.
        # Everything started afterwards (the program, the Atspi reader) uses it.
        if self._bus_address is None:
            session = self._spawn(
                ["dbus-run-session", "--", "sh", "-c",
                 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec "$0" --launch-immediately >/dev/null',
                 AT_SPI_BUS_LAUNCHER], stdout=subprocess.PIPE)
            self._servers.append(session)
            with session.stdout:
                ready, _, _ = select.select([session.stdout], [], [], 10)
                line = session.stdout.readline().decode().strip() if ready else ""
            if not line:
                raise RuntimeError("the D-Bus session did not start")
            self._bus_address = line
            self.env["DBUS_SESSION_BUS_ADDRESS"] = line
            wait_until(lambda: self._atspi("tree", "0").returncode == 0,
                       what="the accessibility bus")

    def _atspi(self, *args):
        return self.run([_atspi_python(), str(ATSPI_READER), *args], check=False, timeout=60)

    def start_program_before_reader(self, *args, bus_on_screen=True, **popen_options):
        """Starts the program in the desktop's D-Bus session with its accessibility bus while
        the bus says that no reader is about, as a program started with the session finds it.
        Without `bus_on_screen`, the bus's address is first taken off the X screen, where the
        bus launcher puts it."""
        self._start_accessibility_session()
        if not bus_on_screen:
            self.run(["xprop", "-root", "-remove", "AT_SPI_BUS"])
        return self.start_program(*args, **popen_options)

    def switch_reader_on(self):
        """Tells the accessibility bus that a reader is about, as a screen reader does when it
        starts."""
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                  "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                  "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"])

    def accessible_tree_now(self, program):
        """accessible_tree() read once: None while the program is not on the reader's
        desktop."""
        result = self._atspi("tree", str(program.pid))
        if result.returncode != 0:
            raise RuntimeError(result.stderr)
        return json.loads(result.stdout)

    def accessible_tree(self, program, timeout=PATIENCE):
        """What a screen reader sees of the program: its application object with its windows
        and their controls below (see zcatspi.py), once the program has registered."""
        return wait_until(lambda: self.accessible_tree_now(program), timeout, interval=0.5,
                          what="the program's accessible tree")

    def accessible_action(self, program, node, action):
        """Runs an action (e.g. "Press") of a node of accessible_tree() over the bus."""
        path = ".".join(str(index) for index in node["path"])
        result = self._atspi("do", str(program.pid), path, action)
        if result.returncode != 0:
            raise RuntimeError(result.stderr)

    def listen_accessible_events(self, program):
        """Starts listening, as a screen reader does, to what the program tells the reader on
        its own (see zcatspi.py). The returned AccessibleEvents waits for an event and, called,
        ends the listening and gives every event heard."""
        listener = self._spawn([_atspi_python(), str(ATSPI_READER), "listen", str(program.pid)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._servers.append(listener)
        events = AccessibleEvents(listener)
        if events.first_line(timeout=PATIENCE) != "ready":
            raise RuntimeError("the accessibility event listener did not start")
        return events

    @property
    def home(self):
        return Path(self.env["HOME"])

    @property
    def runtime_folder(self):
        return Path(self.env["XDG_RUNTIME_DIR"])

    @property
    def settings_folder(self):
        """The folder of prg.def, letzte Werte.txt and start.ini (created on demand)."""
        folder = Path(self.env["XDG_DATA_HOME"]) / "ZephCalc" / "Einstellungen"
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    @property
    def lists_folder(self):
        return Path(self.env["XDG_DATA_HOME"]) / "ZephCalc" / "Letzte Listen"

    # ---- X tools --------------------------------------------------------------------------------

    def run(self, command, check=True, timeout=20, text=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=text,
                              check=check, timeout=timeout)

    def read_window(self, command, text=True):
        """The output of a tool that reads a window; WindowUnavailable when the tool fails."""
        result = self.run(command, check=False, text=text)
        if result.returncode != 0:
            raise WindowUnavailable(result.returncode, command, result.stdout, result.stderr)
        return result.stdout

    def windows(self, program=None, visible=True):
        """Window ids of the program's top-level windows (all programs when None)."""
        command = ["xdotool", "search", "--all"]
        if visible:
            command.append("--onlyvisible")
        if program is not None:
            command += ["--pid", str(program.pid)]
        command += ["--name", ""]
        result = self.run(command, check=False)
        return [int(line) for line in result.stdout.split()]

    def client_windows(self):
        """The windows the window manager manages (mapped or minimised), in stacking order."""
        output = self.run(["xprop", "-root", "_NET_CLIENT_LIST"]).stdout
        if "#" not in output:
            return []
        parts = output.split("#", 1)[1].split(",")
        return [int(part, 16) for part in map(str.strip, parts) if part]

    def wait_for_window(self, program, timeout=PATIENCE):
        """The first visible window of the program, once it is mapped."""
        def found():
            if not program.running():
                raise RuntimeError(f"program ended with {program.process.returncode}")
            return self.windows(program)
        try:
            return wait_until(found, timeout, what=f"a window of pid {program.pid}")[0]
        except TimeoutError as error:
            raise TimeoutError(f"{error}; {self._whereabouts(program)}") from None

    def _whereabouts(self, program):
        """What a program that shows no window is doing: where it waits in the kernel, its
        threads' states and the windows it has unmapped."""
        proc = Path(f"/proc/{program.pid}")
        try:
            waits = {task.name: (task / "wchan").read_text() + " " +
                     (task / "stat").read_text().split(") ", 1)[1][:1]
                     for task in (proc / "task").iterdir()}
        except OSError:
            waits = "gone"
        hidden = self.windows(program, visible=False)
        # Whether the window manager still runs, whether it took the window in, and the
        # state the window is in (a map request the window manager never answers leaves the
        # window unmapped and out of the client list).
        manager = [server.args[0] for server in self._servers if server.poll() is None]
        states = {window: self.run(["xprop", "-id", str(window), "WM_STATE", "_NET_WM_STATE"],
                                   check=False).stdout.replace("\n", " ").strip()
                  for window in hidden}
        return (f"kernel waits by thread: {waits}; its windows, mapped or not: {hidden}; their "
                f"states: {states}; managed: {self.client_windows()}; running: {manager}")

    def window_name(self, window):
        return self.read_window(["xdotool", "getwindowname", str(window)]).rstrip("\n")

    def title_properties(self, window):
        """The window's name as WM_NAME and as _NET_WM_NAME give it: older window managers and
        window lists read the first, current ones the second."""
        output = self.read_window(["xprop", "-notype", "-id", str(window), "WM_NAME",
                                   "_NET_WM_NAME"])
        names = dict(line.split(" = ", 1) for line in output.splitlines() if " = " in line)
        return tuple(ast.literal_eval(names[key]) if key in names else None
                     for key in ("WM_NAME", "_NET_WM_NAME"))

    def icon_sizes(self, window):
        """The sizes of the pictures in the window's icon (_NET_WM_ICON), as the window
        manager reads them for the window list, e.g. [(16, 16), (32, 32)]."""
        output = self.read_window(["xprop", "-id", str(window), "_NET_WM_ICON"])
        return [(int(width), int(height))
                for width, height in re.findall(r"Icon \((\d+) x (\d+)\)", output)]

    def window_state(self, window):
        """The _NET_WM_STATE atoms of a window, e.g. {"_NET_WM_STATE_ABOVE"}."""
        output = self.read_window(["xprop", "-id", str(window), "_NET_WM_STATE"])
        if "=" not in output:
            return set()
        return {atom.strip() for atom in output.split("=", 1)[1].split(",") if atom.strip()}

    def active_window(self):
        result = self.run(["xdotool", "getactivewindow"], check=False)
        return int(result.stdout) if result.returncode == 0 else None

    def minimize(self, window):
        self.run(["xdotool", "windowminimize", "--sync", str(window)])

    def key(self, window, *keys):
        """Presses keys (X keysym names, e.g. "Return", "ctrl+c") in the given window."""
        self.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys])

    def type(self, window, text):
        self.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.run(["xdotool", "type", "--clearmodifiers", "--delay", "30", text])

    def close_window(self, window):
        """Asks the window to close, as the window manager's close command does."""
        self.key(window, "alt+F4")

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        output = self.read_window(["xdotool", "getwindowgeometry", "--shell", str(window)])
        values = dict(line.split("=", 1) for line in output.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def click(self, window, x, y, button=1):
        """Clicks at (x, y) inside the window. The X server handles the pointer move before
        the click; waiting for the move (--sync) would hang when the pointer is there already."""
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y),
                  "click", str(button)])

    def screenshot(self, window):
        """The window's pixels as they are on the screen."""
        return Picture(self.read_window(["xwd", "-silent", "-id", str(window)], text=False))

    def is_dialog(self, window):
        """Whether the window is a dialog, as a message box is, by its window type."""
        result = self.run(["xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE"], check=False)
        return "_NET_WM_WINDOW_TYPE_DIALOG" in result.stdout

    def selectable_text(self, window, y):
        """The text of a window whose text can be selected, as the user copies it: a click
        into the text at height y (in the middle of the window's width), then the keyboard
        selects and copies it all."""
        self.set_clipboard("")
        self.click(window, self.geometry(window)[2] // 2, y)
        self.key(window, "ctrl+a", "ctrl+c")
        return wait_until(self.clipboard, what="the selectable text of a window")

    def wait_for_named_window(self, program, title, timeout=PATIENCE):
        """A visible window of the program with exactly that title."""
        def found():
            return [w for w in self.windows(program) if self.window_name(w) == title]
        return wait_until(found, timeout, what=f"a window titled {title!r}")[0]

    def set_clipboard(self, text):
        """Puts text on the clipboard; xclip keeps serving it in the background."""
        subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=5)

    def clipboard(self):
        result = self.run(["xclip", "-o", "-selection", "clipboard"], check=False, timeout=5)
        return result.stdout if result.returncode == 0 else None


class Picture:
    """A window dump in the X window dump format of a true-colour window, 24 or 32 bits a
    pixel (a window being re-created can come in either)."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        self.byte_order, bits_per_pixel, self.bytes_per_line = fields[7], fields[11], fields[12]
        colours = fields[19]
        if bits_per_pixel not in (24, 32):
            raise ValueError(f"{bits_per_pixel} bits per pixel are not supported")
        self._bytes_per_pixel = bits_per_pixel // 8
        self._shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in fields[14:17]]
        self.width, self.height = width, height
        self._pixels = data[header_size + 12 * colours:]

    def pixel(self, x, y):
        """(red, green, blue) at (x, y)."""
        offset = y * self.bytes_per_line + self._bytes_per_pixel * x
        value = int.from_bytes(self._pixels[offset:offset + self._bytes_per_pixel],
                               "little" if self.byte_order == 0 else "big")
        return tuple((value & mask) >> shift for mask, shift in self._shifts)

    def count(self, colour, box=None):
        """How many pixels of the colour lie in box (x, y, width, height; all by default).
        Whole rows are read as machine words: pixel by pixel, a screen's worth takes a minute
        on a busy machine, longer than any wait for it."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        wanted = sum(value << shift for value, (_, shift) in zip(colour, self._shifts))
        used = sum(mask for mask, _ in self._shifts)
        size = self._bytes_per_pixel
        total = 0
        for y in range(y0, y0 + h):
            start = y * self.bytes_per_line + size * x0
            total += sum(1 for value in self._row_values(self._pixels[start:start + size * w])
                         if value & used == wanted)
        return total

    def _row_values(self, row):
        """The pixel values of a row of raw pixels, as unsigned 32-bit numbers."""
        big = self.byte_order != 0
        if self._bytes_per_pixel == 3:
            # Each pixel widened to four bytes, its value's lowest byte first.
            wide = bytearray(len(row) // 3 * 4)
            for byte in range(3):
                wide[byte::4] = row[2 - byte::3] if big else row[byte::3]
            row, big = bytes(wide), False
        values = array.array("I", row)
        if big != (sys.byteorder == "big"):
            values.byteswap()
        return values


class AccessibleEvents:
    """What a screen reader hears of a program while it listens: each event a dict with
    "type", "detail", "data", "role", "name" and "value". An event reaches the listener some
    time after the program sent it, so a test waits for the events it expects."""

    def __init__(self, listener):
        self._listener = listener
        self._unread = b""
        self._lines = []

    def _read(self, timeout):
        ready, _, _ = select.select([self._listener.stdout], [], [], timeout)
        chunk = os.read(self._listener.stdout.fileno(), 65536) if ready else b""
        lines = (self._unread + chunk).split(b"\n")
        self._unread = lines.pop()
        self._lines += [line.decode() for line in lines if line.strip()]

    def first_line(self, timeout):
        deadline = time.monotonic() + timeout
        while not self._lines and time.monotonic() < deadline:
            self._read(max(0.0, deadline - time.monotonic()))
        return self._lines.pop(0) if self._lines else None

    def _events(self):
        return [json.loads(line) for line in self._lines]

    def wait_for(self, matches, what):
        """The first event heard, now or later, for which matches(event) holds."""
        def heard():
            self._read(0.1)
            return next((event for event in self._events() if matches(event)), None)
        return wait_until(heard, what=what)

    def __call__(self):
        """Ends the listening (the end of its input ends the listener); every event heard."""
        rest, _ = self._listener.communicate(input=b"", timeout=PATIENCE)
        lines, self._unread = (self._unread + rest).split(b"\n"), b""
        self._lines += [line.decode() for line in lines if line.strip()]
        return self._events()


def _atspi_python():
    """An interpreter with the Atspi bindings: this one, or the system's, where Debian puts
    python3-gi."""
    probe = subprocess.run([sys.executable, "-c", "import gi"], capture_output=True)
    return sys.executable if probe.returncode == 0 else "/usr/bin/python3"


def accessible_nodes(tree):
    """Every node of an accessible tree, the root first."""
    nodes = [tree]
    for child in tree["children"]:
        nodes.extend(accessible_nodes(child))
    return nodes


def _stop(process):
    """Ends a process started in its own session, with everything it started."""
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait(timeout=5)


class DesktopTest(unittest.TestCase):
    """A test case with a fresh Desktop in self.desk; open_desktop() gives further ones."""

    def setUp(self):
        self.desk = self.open_desktop()

    def open_desktop(self, **options):
        desk = Desktop(**options)
        desk.__enter__()
        self.addCleanup(desk.close)
        return desk


# ---- monitors, frames and the pointer's cursor ---------------------------------------------------
# Helpers of the screens tests, kept apart from the Desktop class.

def set_monitors(desk, *areas):
    """Splits the desktop's framebuffer into logical monitors, each area (x, y, width, height),
    named Z0, Z1, ...; the first takes the X server's output. Programs follow them while they
    run. Returns once the X server lists them."""
    for index, area in enumerate(areas):
        add_monitor(desk, index, area)
    wait_until(lambda: monitors(desk) == [tuple(area) for area in areas],
               what=f"the monitors {areas}")


def add_monitor(desk, index, area):
    """Adds monitor Z<index> of set_monitors() with its area, as docking a laptop does."""
    x, y, width, height = area
    output = "screen" if index == 0 else "none"
    # A size in millimetres at 96 dots per inch.
    geometry = f"{width}/{round(width * 25.4 / 96)}x{height}/{round(height * 25.4 / 96)}"
    desk.run(["xrandr", "--setmonitor", f"Z{index}", f"{geometry}+{x}+{y}", output])


def remove_monitor(desk, index):
    """Removes monitor Z<index> of set_monitors(), as undocking a laptop does."""
    desk.run(["xrandr", "--delmonitor", f"Z{index}"])


def monitors(desk):
    """The X server's logical monitors as (x, y, width, height), in its order."""
    found = []
    for line in desk.run(["xrandr", "--listmonitors"]).stdout.splitlines()[1:]:
        size, _, place = line.split()[2].partition("+")
        width, height = (int(part.split("/")[0]) for part in size.split("x"))
        x, y = (int(part) for part in place.split("+"))
        found.append((x, y, width, height))
    return found


def frame_geometry(desk, window):
    """(x, y, width, height) of the window with the window manager's frame around it, from
    the client's true place (xwininfo) and the frame's extents."""
    info = desk.run(["xwininfo", "-id", str(window)]).stdout
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    x, y, width, height = (int(values[key]) for key in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    output = desk.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
    if "=" not in output:
        return x, y, width, height
    left, right, top, bottom = (int(value) for value in output.split("=", 1)[1].split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def cursor_image(desk):
    """The cursor the X server shows at the pointer, through XFixes: (name, width, height,
    x hot spot, y hot spot, pixels). Cursors made from bitmaps have an empty name; two cursors
    are the same when everything else matches."""
    import ctypes

    class XFixesCursorImage(ctypes.Structure):
        _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                    ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                    ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                    ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                    ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]

    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int)]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(desk.display.encode())
    if not display:
        raise RuntimeError(f"cannot open display {desk.display}")
    try:
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not xfixes.XFixesQueryExtension(display, ctypes.byref(event_base),
                                           ctypes.byref(error_base)):
            raise RuntimeError("the X server has no XFixes")
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            raise RuntimeError("no cursor image")
        try:
            c = image.contents
            pixels = tuple(c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height))
            return ((c.name or b"").decode(), c.width, c.height, c.xhot, c.yhot, pixels)
        finally:
            xlib.XFree(image)
    finally:
        xlib.XCloseDisplay(display)
