"""The program in a Wayland session under the weston compositor: through XWayland where an X
display is named, as a Wayland client where none is.

weston's headless back end has no seat: nothing can type into its clients, and its XWayland
clipboard bridge ends the compositor when an X program takes the clipboard. So the XWayland
cases send their keys to the window itself and keep the results off the clipboard. The
Wayland-only case runs weston as a window on the harness's X server, whose keyboard weston
hands on to its focused client as a real session's compositor does.
"""

import re
import signal
import unittest
from pathlib import Path

from test_main_window_files import first_start_settings
from zcdesk import SCREEN, DesktopTest, wait_until

SOCKET = "wayland-zc"
TITLE = "ZephCalc by ZUL"
FIRST_START_PLACE = (SCREEN[0] - 484 - 32, 32)
FRAME_COLOUR = (255, 69, 0)
CALCULATION_LOGGED = "2+3\u00d74 = 14,00000000000000".encode("cp1252")
WAYLAND_NOTICE = ("zephcalc: Unter Wayland bestimmt der Compositor über das Fenster: Es kann "
                  "seine gespeicherte Position nicht einnehmen, nicht über allen anderen Fenstern "
                  "bleiben und nicht aus der Taskleiste herausgehalten werden.\n")


def platform_plugins(program):
    """The Qt platform plugins the process has loaded, e.g. {"xcb"}."""
    maps = Path(f"/proc/{program.pid}/maps").read_text()
    return set(re.findall(r"/platforms/libq([\w-]+)\.so", maps))


class WestonTest(DesktopTest):
    def start_weston(self, *options):
        """Starts weston on the desktop's runtime folder; returns its log file."""
        log = self.desk.root / "weston.log"
        self.desk.start_server(
            ["weston", f"--socket={SOCKET}", f"--log={log}", "--no-config",
             f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", *options])
        wait_until(lambda: (self.desk.runtime_folder / SOCKET).exists(), what="weston's socket")
        return log

    def start_program(self, environment):
        """Starts the program with the platform left to it; its standard error goes to
        self.stderr."""
        self.stderr = self.desk.root / "stderr.txt"
        with open(self.stderr, "wb") as file:
            return self.desk.start_program(
                environment={"QT_QPA_PLATFORM": None, "WAYLAND_DISPLAY": SOCKET, **environment},
                stderr=file)

    def wait_for_the_calculation(self):
        """Waits until the calculation is in the running session's journal."""
        journals = Path(self.desk.env["XDG_DATA_HOME"]) / "ZephCalc" / "tmp"
        wait_until(lambda: any(CALCULATION_LOGGED in journal.read_bytes()
                               for journal in journals.glob("*.recovery")),
                   what="the calculation in the journal")

    def end_with_sigterm(self, program):
        program.kill(signal.SIGTERM)
        self.assertEqual(program.process.returncode, 0)

    def assert_calculation_logged(self):
        logs = list(self.desk.lists_folder.glob("*.txt"))
        self.assertEqual(len(logs), 1)
        self.assertIn(CALCULATION_LOGGED, logs[0].read_bytes())


class XWaylandSession(WestonTest):
    """A Wayland session with XWayland: both DISPLAY and WAYLAND_DISPLAY are set."""

    def setUp(self):
        self.desk = self.open_desktop(x_server=False)
        log = self.start_weston("--backend=headless-backend.so", "--xwayland")
        listening = wait_until(
            lambda: re.search(r"xserver listening on display (:\d+)", log.read_text()),
            what="XWayland's display")
        self.desk.env["DISPLAY"] = listening.group(1)

    def requested_place(self, window):
        """Where the window asks the window manager to put it (WM_NORMAL_HINTS)."""
        hints = self.desk.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"]).stdout
        found = re.search(r"user specified location: (-?\d+), (-?\d+)", hints)
        return tuple(map(int, found.groups())) if found else None

    def test_goes_through_xwayland_and_maps_the_strip_at_its_first_start_place(self):
        calc = self.start_program({})
        window = self.desk.wait_for_named_window(calc, TITLE)
        plugins = platform_plugins(calc)
        self.assertIn("xcb", plugins)
        self.assertFalse({p for p in plugins if p.startswith("wayland")})
        # weston 10's shell places X windows itself; the strip's request is what it controls.
        self.assertEqual(self.requested_place(window), FIRST_START_PLACE)
        self.assertEqual(self.desk.geometry(window)[2:], (484, 60))
        self.end_with_sigterm(calc)
        self.assertEqual(self.stderr.read_text(), "")

    def test_calculates_through_xwayland(self):
        (self.desk.settings_folder / "prg.def").write_bytes(first_start_settings(copy=False))
        calc = self.start_program({})
        window = self.desk.wait_for_named_window(calc, TITLE)
        self.desk.run(["xdotool", "type", "--window", str(window), "--delay", "30", "2+3*4"])
        self.desk.run(["xdotool", "key", "--window", str(window), "Return"])
        self.wait_for_the_calculation()
        self.end_with_sigterm(calc)
        self.assert_calculation_logged()

    def test_runs_as_a_wayland_client_when_the_user_asks_or_the_x_display_does_not_answer(self):
        for case, environment in [("the user's platform wins", {"QT_QPA_PLATFORM": "wayland"}),
                                  ("a display nobody serves", {"DISPLAY": ":59999"})]:
            with self.subTest(case):
                calc = self.start_program(environment)
                wait_until(lambda: WAYLAND_NOTICE in self.stderr.read_text(),
                           what="the Wayland notice")
                self.assertIn("wayland-generic", platform_plugins(calc))
                self.end_with_sigterm(calc)
                self.assertEqual(self.stderr.read_text().count(WAYLAND_NOTICE), 1)


class WaylandOnlySession(WestonTest):
    """A Wayland session without any X display for the program."""

    def setUp(self):
        super().setUp()
        log = self.start_weston("--backend=x11-backend.so", "--use-pixman")
        output = wait_until(lambda: re.search(r"x11 output \S+, window id (\d+)", log.read_text()),
                            what="weston's window")
        self.compositor = int(output.group(1))
        wait_until(lambda: self.compositor in self.desk.windows(), what="weston's window shown")

    def test_starts_as_a_wayland_client_calculates_from_the_keyboard_and_ends_cleanly(self):
        calc = self.start_program({"DISPLAY": None})
        # The strip's frame shows in the compositor's output once it is mapped and focused.
        wait_until(lambda: self.desk.screenshot(self.compositor).count(FRAME_COLOUR) > 1000,
                   what="the strip in weston's output")
        plugins = platform_plugins(calc)
        self.assertIn("wayland-generic", plugins)
        self.assertNotIn("xcb", plugins)
        self.desk.type(self.compositor, "2+3*4")
        self.desk.key(self.compositor, "Return")
        self.wait_for_the_calculation()
        self.end_with_sigterm(calc)
        self.assert_calculation_logged()
        self.assertEqual(self.stderr.read_text(), WAYLAND_NOTICE)


if __name__ == "__main__":
    unittest.main()
