"""The panels, the history list, a damaged settings file and the log window on a real X server."""

import unittest

from positions import (AMOUNT, CLOSE_BUTTON, FIXED_OPERATION, FIXED_OUTCOME, FIXED_VALUE,
                       INPUT_ARROW, INPUT_TEXT, LOG_BUTTON, LOG_TEXT, OPEN_BUTTON, RATE_INCLUDED,
                       RATE_PART, STRIP_BUTTON, SUMMARY_BUTTON)
from test_main_window_files import first_start_settings
from zcdesk import LOG_TITLE, SCREEN, DesktopTest, wait_until

NOTE = " [Genauigkeit: 14 Stellen]"


class Panels(DesktopTest):
    def start(self):
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def copied(self, action):
        """The clipboard once the action has put something new there."""
        self.desk.set_clipboard("")
        action()
        return wait_until(self.desk.clipboard, what="a clipboard text")

    def copied_bytes(self, action):
        """The clipboard as it is, line ends included, once the action has filled it."""
        self.copied(action)
        return self.desk.run(["xclip", "-o", "-selection", "clipboard"], text=False).stdout

    def click(self, spot, window=None):
        self.desk.click(self.window if window is None else window, *spot)

    def calculate(self, expression):
        """Clears the input line, calculates and hands back the copied formula."""
        self.click(INPUT_TEXT)
        self.desk.key(self.window, "c")
        self.desk.type(self.window, expression)
        return self.copied(lambda: self.desk.key(self.window, "Return"))

    def wait_for_popup(self):
        return wait_until(lambda: [w for w in self.desk.windows(self.calc) if w != self.window],
                          what="a drop-down list")[0]

    def open_panel(self, key, height):
        """The panel's key, pressed in the small window, opens the panel in the big one."""
        self.desk.key(self.window, key)
        self.wait_for_height(30)
        self.desk.key(self.window, key)
        self.wait_for_height(height)

    def wait_for_height(self, height):
        wait_until(lambda: self.desk.geometry(self.window)[3] == height,
                   what=f"the window {height} pixels high")

    def test_percent_panel_splits_off_the_rate_and_copies_its_results(self):
        self.start()
        self.open_panel("F11", 115)
        self.assertEqual(self.calculate("100"), "100 = 100,00000000000000")
        self.assertEqual(self.copied(lambda: self.click(RATE_PART)), "19,00000000000000")
        self.assertEqual(self.copied(lambda: self.click(AMOUNT)), "119,00000000000000")
        summary = (b"100,00000000000000 [netto]\r\n+ 19,00000000000000 [19,00%]\r\n"
                   b"119,00000000000000 [brutto]")
        self.assertEqual(self.copied_bytes(lambda: self.click(SUMMARY_BUTTON)), summary)
        # With the rate included, 119 splits into the same three amounts.
        self.click(RATE_INCLUDED)
        self.assertEqual(self.calculate("119"), "119 = 119,00000000000000")
        self.assertEqual(self.copied(lambda: self.click(AMOUNT)), "100,00000000000000")
        self.assertEqual(self.copied_bytes(lambda: self.click(SUMMARY_BUTTON)), summary)

    def test_fixed_value_multiplies_every_result(self):
        self.start()
        self.open_panel("F10", 92)
        self.click(FIXED_VALUE)
        self.desk.type(self.window, "1,19")
        # The operation list opens below its box and takes the keys itself.
        self.click(FIXED_OPERATION)
        popup = self.wait_for_popup()
        self.desk.run(["xdotool", "key", "--delay", "30", "Down", "Down", "Return"])
        wait_until(lambda: popup not in self.desk.windows(self.calc), what="the list closed")
        self.assertEqual(self.calculate("100"), "100 = 100,00000000000000")
        self.assertEqual(self.copied(lambda: self.click(FIXED_OUTCOME)), "119,00000000000000")

    def test_the_wheel_over_the_operation_list_leaves_the_keyboard_where_it_was(self):
        self.start()
        self.assertEqual(self.calculate("10"), "10 = 10,00000000000000")
        self.open_panel("F10", 92)
        self.click(INPUT_TEXT)
        self.desk.key(self.window, "End")
        self.desk.run(["xdotool", "mousemove", "--window", str(self.window),
                       *map(str, FIXED_OPERATION), "click", "5", "click", "4"])
        self.desk.type(self.window, "+1")
        self.assertEqual(self.copied(lambda: self.desk.key(self.window, "Return")),
                         "10,00000000000000 + 1 = 11,00000000000000")

    def test_a_result_picked_from_the_history_list_goes_into_the_input_line(self):
        self.start()
        self.calculate("1+1")
        self.calculate("2*3")
        self.click(INPUT_TEXT)
        self.desk.key(self.window, "c")
        self.desk.type(self.window, "7")
        self.click(INPUT_ARROW)
        popup = self.wait_for_popup()
        # Four rows, newest first: expression, result, expression, result.
        _, _, width, height = self.desk.geometry(popup)
        row = height // 4
        self.desk.click(popup, width // 3, 3 * row + row // 2)
        wait_until(lambda: popup not in self.desk.windows(self.calc), what="the list closed")
        picked = self.copied(lambda: self.desk.key(self.window, "ctrl+a", "ctrl+c"))
        self.assertEqual(picked, "2,00000000000000")

    def test_a_truncated_settings_file_falls_back_to_the_first_start_values(self):
        stored = first_start_settings(left=100, top=200, width=600, big=False, decimals=4,
                                      percent=True, fixed_value=b"2,5", fixed_operation=2)
        history = b"7*6\r\n= 42,0000 [Genauigkeit:  4 Stellen]\r\n"
        # Cut in the identification nothing is taken; cut before the last value the stored
        # bounds, the fixed value and its operation stay, and the stored width places the
        # window from the right edge before the minimum width applies.
        for cut, left, fixed_outcome in [(10, 1920 - 484 - 32, None),
                                         (len(stored) - 1, 1920 - 600 - 32, "25,00000000000000")]:
            with self.subTest(cut=cut):
                (self.desk.settings_folder / "prg.def").write_bytes(stored[:cut])
                (self.desk.settings_folder / "letzte Werte.txt").write_bytes(history)
                self.start()
                try:
                    self.assertEqual(self.desk.geometry(self.window), (left, 32, 484, 60))
                    self.assertEqual(self.calculate("1+1"), "1 + 1 = 2,00000000000000")
                    self.open_panel("F10", 92)
                    self.assertEqual(self.calculate("10"), "10 = 10,00000000000000")
                    if fixed_outcome is not None:
                        self.assertEqual(self.copied(lambda: self.click(FIXED_OUTCOME)),
                                         fixed_outcome)
                    # The history file was read: its result comes back from the list, below the
                    # two calculations of this run.
                    self.desk.key(self.window, "alt+Down", *["Down"] * 5, "Return")
                    picked = self.copied(lambda: self.desk.key(self.window, "ctrl+a", "ctrl+c"))
                    self.assertEqual(picked, "42,0000")
                    self.click(CLOSE_BUTTON)
                    self.assertEqual(self.calc.wait(), 0)
                finally:
                    self.calc.kill()  # a failed check leaves no copy for the next start


class LogWindow(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def toggle(self):
        self.desk.click(self.window, *LOG_BUTTON)

    def open_log(self):
        self.toggle()
        return self.desk.wait_for_named_window(self.calc, LOG_TITLE)

    def frame(self, window):
        """(left, top, right, bottom) of the window with its window-manager frame; None until
        the window manager has framed it."""
        # The client's place as the X server has it: xdotool counts the frame's offset twice.
        info = dict(line.strip().split(": ", 1)
                    for line in self.desk.read_window(["xwininfo", "-id", str(window)])
                    .splitlines() if ": " in line)
        x, y, width, height = (int(info[key]) for key in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        output = self.desk.read_window(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        if "=" not in output:
            return None
        left, right, top, bottom = map(int, output.split("=")[1].split(","))
        return x - left, y - top, x + width + right, y + height + bottom

    def assert_placed(self, log, part, expected):
        """Checks part(*frame) once the window manager has framed and placed the window."""
        def placed():
            frame = self.frame(log)
            return frame is not None and part(*frame)
        try:
            wait_until(lambda: placed() == expected, what="the log window's place")
        except TimeoutError:
            pass
        self.assertEqual(placed(), expected)

    def log_text(self, log):
        def copy():
            self.desk.click(log, *LOG_TEXT)
            self.desk.key(log, "ctrl+a", "ctrl+c")
        self.desk.set_clipboard("")
        copy()
        return wait_until(self.desk.clipboard, what="the log text")

    def calculate(self, expression):
        self.desk.type(self.window, expression)
        self.desk.key(self.window, "Return")

    def test_toggles_below_the_strip_and_strips_the_notes(self):
        for expression in ("1+1", "2*3"):
            self.calculate(expression)
        log = self.open_log()
        x, y, width, height = self.desk.geometry(self.window)
        self.assert_placed(log, lambda left, top, right, _: (left, top, right - left),
                           (x, y + height + 2, width))
        lines = ["2\u00d73 = 6,00000000000000", "1+1 = 2,00000000000000", ""]
        self.assertEqual(self.log_text(log).split("\n")[:3], [line + NOTE for line in lines[:2]]
                         + [""])
        self.desk.click(log, *STRIP_BUTTON)
        self.assertEqual(self.log_text(log).split("\n")[:3], lines)
        self.toggle()
        wait_until(lambda: log not in self.desk.windows(self.calc), what="the log hidden")
        self.assertEqual(self.open_log(), log)

    def test_opens_above_the_strip_near_the_screen_bottom(self):
        self.desk.run(["xdotool", "windowmove", "--sync", str(self.window), "300",
                       str(SCREEN[1] - 200)])
        log = self.open_log()
        x, y, _, _ = self.desk.geometry(self.window)
        # The frame's lower edge, title bar and borders included, stays clear of the strip.
        self.assert_placed(log, lambda left, _, __, bottom: (left, bottom), (x, y - 2))

    def test_opens_a_saved_log(self):
        self.desk.lists_folder.mkdir(parents=True, exist_ok=True)
        saved = self.desk.lists_folder / "2026-01-02__03-04-05.txt"
        saved.write_bytes(b"5\xd75 = 25,00 [Genauigkeit:  2 Stellen]\r\nGr\xfc\xdfe\r\n")
        log = self.open_log()
        self.desk.click(log, *OPEN_BUTTON)
        dialog = self.desk.wait_for_named_window(self.calc, "Textdatei öffnen")
        self.desk.type(dialog, saved.name)
        self.desk.key(dialog, "Return")
        wait_until(lambda: self.desk.window_name(log) == str(saved),
                   what="the file's path as the title")
        self.assertEqual(self.log_text(log).split("\n")[:2],
                         ["5\u00d75 = 25,00 [Genauigkeit:  2 Stellen]", "Grüße"])


if __name__ == "__main__":
    unittest.main()
