"""The strip and its windows on the screens the user has, on a real X server: a stored place
off every screen, a monitor that is gone or comes back, the windows the strip opens at the
edges of its screen, and scale factors. Two monitors are one framebuffer split into logical
monitors with xrandr, which Qt follows while it runs."""

import os
import signal
import unittest

from positions import (CLOSE_BUTTON, DONE_BUTTON, FREE_SPOT, INFO_BUTTON, LOG_BUTTON, POWER_BUTTON,
                       SIBLING_BUTTON)
from test_main_window_files import first_start_settings
from zcdesk import (CARET_KEY, INFO_TITLE, LOG_TITLE, DesktopTest, add_monitor, cursor_image,
                    frame_geometry, monitors, remove_monitor, set_monitors, wait_for_value,
                    wait_until)

WIDTH, BIG, SMALL = 484, 60, 30  # the strip's width and its heights at font size 12
LEFT_MONITOR, RIGHT_MONITOR = (0, 0, 1920, 1080), (1920, 0, 1920, 1080)

# Stored place (left, top) → where the strip opens, on a single 1920 × 1080 screen. The guard
# at the right edge keeps its figures: a strip stored past it opens at 1920 - 484 - 56.
ONE_SCREEN = [
    ("on the screen", (1000, 200), (1000, 200)),
    ("right edge passed by one pixel: the guard", (1436, 32), (1380, 32)),
    ("right edge reached", (1435, 32), (1435, 32)),
    ("beyond the left edge", (-3000, 32), (0, 32)),
    ("beyond the right edge", (5000, 32), (1380, 32)),
    ("beyond the top edge", (100, -500), (100, 0)),
    ("beyond the bottom edge", (100, 5000), (100, 1080 - BIG)),
    ("top left corner", (-3000, -500), (0, 0)),
    ("top right corner", (5000, -500), (1380, 0)),
    ("bottom left corner", (-3000, 5000), (0, 1080 - BIG)),
    ("bottom right corner", (5000, 5000), (1380, 1080 - BIG)),
    ("on a second monitor that is not there", (3000, 32), (1380, 32)),
]

# The same on two monitors side by side.
TWO_MONITORS = [
    ("on the second monitor", (3000, 32), (3000, 32)),
    ("past the second monitor's right edge: its guard", (3500, 32), (3300, 32)),
    ("below the second monitor", (3000, 5000), (3000, 1080 - BIG)),
    ("across both, more on the second", (1700, 32), (1920, 32)),
    ("across both, more on the first: the first's guard", (1600, 32), (1380, 32)),
]


class ScreensTest(DesktopTest):
    SIZE = (1920, 1080)  # the framebuffer

    def setUp(self):
        self.desk = self.open_desktop(size=self.SIZE)

    def use_desktop(self, size):
        """Replaces the desktop by one of another size."""
        self.desk.close()
        self.desk = self.open_desktop(size=size)

    def start(self, stored=None, environment=None):
        """Starts the program with a stored place and size (left, top[, width][, big]) and
        returns its strip."""
        if stored is not None:
            (self.desk.settings_folder / "prg.def").write_bytes(first_start_settings(*stored))
        self.calc = self.desk.start_program(environment=environment)
        self.window = self.desk.wait_for_window(self.calc)
        return self.window

    def stop(self):
        """Ends the program with the ordinary close, which stores the place; a termination
        signal runs it without depending on the keyboard focus."""
        os.kill(self.calc.pid, signal.SIGTERM)
        self.assertEqual(self.calc.wait(15), 0)

    def opens_at(self, stored, expected, size=(WIDTH, BIG)):
        self.start(stored)
        wait_until(lambda: self.desk.geometry(self.window) == (*expected, *size),
                   what=f"the strip at {expected}, {size}; it is at "
                        f"{self.desk.geometry(self.window)}")
        self.stop()

    @staticmethod
    def within(area, screen):
        x, y, width, height = area
        left, top, screen_width, screen_height = screen
        return (left <= x and top <= y and x + width <= left + screen_width
                and y + height <= top + screen_height)

    def assert_within(self, area, screen, what):
        self.assertTrue(self.within(area, screen),
                        f"{what} at {area} is not wholly on the screen {screen}")

    def settled(self, window):
        """The window's frame once the window manager has framed it and it lies still."""
        first = frame_geometry(self.desk, window)
        extents = self.desk.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
        return first if "=" in extents and frame_geometry(self.desk, window) == first else None


class StartPlaces(ScreensTest):
    def test_one_screen(self):
        for name, stored, expected in ONE_SCREEN:
            with self.subTest(name):
                self.opens_at(stored, expected)
        # What was moved is stored at the close like any move: the last case's place.
        self.assertEqual((self.desk.settings_folder / "prg.def").read_bytes(),
                         first_start_settings(*ONE_SCREEN[-1][2]))

    def test_two_monitors(self):
        self.use_desktop((3840, 1080))
        set_monitors(self.desk, LEFT_MONITOR, RIGHT_MONITOR)
        for name, stored, expected in TWO_MONITORS:
            with self.subTest(name):
                self.opens_at(stored, expected)

    def test_a_strip_wider_than_the_screen_is_narrowed_to_it(self):
        self.use_desktop((1024, 768))
        # The guard moves it to 1024 - 1500 - 56 = -532; then it is made as wide as the screen.
        self.opens_at((100, 32, 1500), (0, 32), size=(1024, BIG))

    def test_a_screen_of_800_by_600(self):
        self.use_desktop((800, 600))
        self.opens_at((1404, 32), (800 - WIDTH - 56, 32))
        self.opens_at((100, 1000), (100, 600 - BIG))

    def test_scale_factors(self):
        # A strip stored in the bottom right corner opens there on the screen's logical size.
        for scale, screen in (("1.25", (1536, 864)), ("1.5", (1280, 720)), ("2", (960, 540))):
            with self.subTest(scale=scale):
                factor = float(scale)
                self.start((5000, 5000), environment={"QT_SCALE_FACTOR": scale})
                logical = (screen[0] - WIDTH - 56, screen[1] - BIG)
                expected = (*(round(v * factor) for v in logical),
                            round(WIDTH * factor), round(BIG * factor))
                wait_until(lambda: self.desk.geometry(self.window) == expected,
                           what=f"the strip at {expected} at scale {scale}")
                self.stop()


class MonitorsWhileRunning(ScreensTest):
    SIZE = (3840, 1080)

    def setUp(self):
        super().setUp()
        set_monitors(self.desk, LEFT_MONITOR, RIGHT_MONITOR)

    def test_a_monitor_that_goes_takes_the_strip_to_the_other(self):
        window = self.start((3000, 32))
        self.assertEqual(self.desk.geometry(window), (3000, 32, WIDTH, BIG))
        self.desk.click(window, *LOG_BUTTON)
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        self.desk.key(window, "1", "plus", "1", "Return")
        self.desk.type(window, "4+4")
        remove_monitor(self.desk, 1)
        # Back wholly on the remaining monitor by the smallest move, the log window with it.
        wait_until(lambda: self.desk.geometry(window) == (1436, 32, WIDTH, BIG),
                   what=f"the strip on the left monitor; it is at {self.desk.geometry(window)}")
        wait_until(lambda: frame_geometry(self.desk, log)[:2] == (1436, 32 + BIG + 2),
                   what="the log window below the strip")
        self.assert_within(frame_geometry(self.desk, log), LEFT_MONITOR, "the log window")
        # The input, the history and the log are untouched.
        self.desk.set_clipboard("")
        self.desk.key(window, "ctrl+a", "ctrl+c")
        self.assertEqual(wait_until(self.desk.clipboard, what="the input line's text"), "4+4")
        self.desk.key(window, "Return")
        self.assertEqual(wait_until(self.desk.clipboard, what="the next result"),
                         "4 + 4 = 8,00000000000000")
        # The monitor that comes back changes nothing: the strip is on a screen.
        add_monitor(self.desk, 1, RIGHT_MONITOR)
        wait_until(lambda: RIGHT_MONITOR in monitors(self.desk), what="the monitor back")
        self.desk.set_clipboard("")
        self.desk.key(window, "c", "2", "plus", "2", "Return")
        wait_until(self.desk.clipboard, what="a calculation after the monitor came back")
        self.assertEqual(self.desk.geometry(window)[:2], (1436, 32))
        self.stop()
        # The new place is stored.
        self.assertEqual((self.desk.settings_folder / "prg.def").read_bytes(),
                         first_start_settings(1436, 32))


    def test_a_message_box_opens_on_the_strips_monitor(self):
        window = self.start((3000, 32))

        def overflow_box(pointer):
            """Lets a calculation overflow with the pointer at `pointer` and returns the box."""
            self.desk.run(["xdotool", "mousemove", *map(str, pointer)])
            self.desk.key(window, "ctrl+a", "BackSpace")
            self.desk.type(window, "10")
            self.desk.key(window, CARET_KEY)
            self.desk.type(window, "5000")
            self.desk.key(window, "Return")
            return self.desk.wait_for_named_window(self.calc, "Taschenrechner by ZUL")

        def answer(box):
            self.desk.key(box, "Return")
            wait_until(lambda: box not in self.desk.windows(self.calc), what="the box closed")

        # With the pointer on the strip's monitor, Qt centres a box without owner there.
        box = overflow_box((3000, 500))
        centred = wait_until(lambda: self.settled(box), what="the message box framed")
        self.assert_within(centred, RIGHT_MONITOR, "the message box")
        answer(box)
        # With the pointer on the other monitor, where Qt would centre it, it opens at the same
        # place.
        box = overflow_box((500, 500))
        wait_for_value(lambda: frame_geometry(self.desk, box), centred,
                       "the message box centred on the strip's monitor")
        answer(box)


class WindowsAtTheEdges(ScreensTest):
    """The windows the strip opens, with the strip at the bottom right of its screen, at the
    scale factors 1, 1.25, 1.5 and 2: each wholly on the screen."""

    def opened_windows(self, scale):
        factor = float(scale)
        window = self.start((5000, 5000), environment={"QT_SCALE_FACTOR": scale})
        strip = self.desk.geometry(window)
        screen = (0, 0, 1920, 1080)
        self.assert_within(strip, screen, f"the strip at scale {scale}")

        def at(spot):
            return [round(v * factor) for v in spot]

        opened = {}
        self.desk.click(window, *at(INFO_BUTTON))
        info = self.desk.wait_for_named_window(self.calc, INFO_TITLE)
        opened["info"] = wait_until(lambda: self.settled(info), what="the info window")
        self.desk.click(info, *at(DONE_BUTTON))
        wait_until(lambda: info not in self.desk.windows(self.calc), what="the info closed")

        self.desk.click(window, *at(LOG_BUTTON))
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        opened["log"] = wait_until(lambda: self.settled(log), what="the log window")
        self.desk.click(window, *at(LOG_BUTTON))

        self.desk.click(window, *at(POWER_BUTTON))
        question = self.desk.wait_for_named_window(self.calc, "Frage..?")
        opened["question"] = wait_until(lambda: self.settled(question), what="the question")
        self.desk.key(question, "Escape")

        self.desk.click(window, *at(SIBLING_BUTTON))
        box = self.desk.wait_for_named_window(self.calc, "Programm nicht gefunden...")
        opened["message box"] = wait_until(lambda: self.settled(box), what="the message box")
        self.desk.key(box, "Return")
        for name, area in opened.items():
            self.assert_within(area, screen, f"the {name} at scale {scale}")
        return strip, opened

    def test_scale_factors(self):
        for scale in ("1", "1.25", "1.5", "2"):
            with self.subTest(scale=scale):
                strip, opened = self.opened_windows(scale)
                # Above the strip, since there is no room below it.
                self.assertLessEqual(opened["log"][1] + opened["log"][3], strip[1])
                self.stop()

    def test_the_big_window_at_the_bottom_stays_whole(self):
        window = self.start((100, 1080 - SMALL, WIDTH, False))
        self.assertEqual(self.desk.geometry(window), (100, 1080 - SMALL, WIDTH, SMALL))
        self.desk.key(window, "F12")
        wait_until(lambda: self.desk.geometry(window) == (100, 1080 - BIG, WIDTH, BIG),
                   what="the big strip moved up")


    def test_the_log_window_stays_above_a_strip_at_the_bottom_when_the_mode_changes(self):
        window = self.start((100, 1080 - BIG))
        self.desk.click(window, *LOG_BUTTON)
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        above = wait_until(lambda: self.settled(log), what="the log window framed")
        self.assertLessEqual(above[1] + above[3], 1080 - BIG)
        # The small window, then the big one again: the log window stays above the strip.
        for key, height in (("F12", SMALL), ("F12", BIG)):
            self.desk.key(window, key)
            wait_until(lambda: self.desk.geometry(window)[3] == height,
                       what=f"the strip {height} high")
            strip = self.desk.geometry(window)
            wait_until(lambda: (lambda f: f[1] + f[3] == strip[1] - 2)(
                frame_geometry(self.desk, log)),
                what=f"the log window above the strip at {strip}; it is at "
                     f"{frame_geometry(self.desk, log)}")
            self.assert_within(frame_geometry(self.desk, log), (0, 0, 1920, 1080),
                               "the log window")

class Cursor(ScreensTest):
    def test_the_sizing_cursor_shows_only_in_the_edge_zones(self):
        window = self.start((600, 300))
        right_zone = (WIDTH - 2, FREE_SPOT[1])

        def cursor_at(x, y):
            self.desk.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y)])
            return cursor_image(self.desk)

        # Over a free spot the open hand; over a button coming from there, the same.
        hand = cursor_at(*FREE_SPOT)
        self.assertEqual(cursor_at(*CLOSE_BUTTON), hand)
        sizing = wait_until(lambda: (lambda c: c if c != hand else None)(cursor_at(*right_zone)),
                            what="the sizing cursor in the right zone")
        # From the zone onto the close button, by a jump and by one pixel: the open hand again.
        for start, button in ((right_zone, CLOSE_BUTTON), ((WIDTH - 6, 10), (WIDTH - 8, 10))):
            with self.subTest(start=start):
                wait_until(lambda: cursor_at(*start) == sizing, what="the zone")
                wait_until(lambda: cursor_at(*button) == hand,
                           what=f"the open hand on the button at {button}")


if __name__ == "__main__":
    unittest.main()
