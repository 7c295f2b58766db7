"""The strip among other windows on a real X server: active from its start, back on top of
another always-on-top window while another program is active, holding the keyboard again when
a dialog it opened closes, and the position it hands to the sibling program."""

import os
import shutil
import time
import unittest

from positions import (COLOUR_BUTTON, DONE_BUTTON, GREEN_CELL, INFO_BUTTON, POWER_BUTTON,
                       SIBLING_BUTTON)
from zcdesk import BINARY, INFO_TITLE, DesktopTest, wait_until


class StripOnTop(DesktopTest):
    def stacking(self):
        """The managed windows from the bottom to the top."""
        output = self.desk.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        return [int(part, 16) for part in output.split("#", 1)[1].split(",") if part.strip()]

    def start_copy(self):
        copy = self.desk.start_program()
        return copy, self.desk.wait_for_window(copy)

    def test_an_inactive_strip_comes_back_over_another_always_on_top_window(self):
        # Two copies: each strip is a window that stays on top of the others.
        (self.desk.settings_folder / "start.ini").write_bytes(b"n")
        first, first_window = self.start_copy()
        # A started program takes the keyboard at once.
        wait_until(lambda: self.desk.active_window() == first_window,
                   what="the first strip to be active")
        second, second_window = self.start_copy()
        wait_until(lambda: self.desk.active_window() == second_window,
                   what="the second strip to be active")
        # The second strip opened over the first; the first, now inactive, comes back on top.
        wait_until(lambda: self.stacking()[-1] == first_window,
                   what="the inactive strip back on top")

        # The active strip forces nothing: the other one, inactive now, stays above it.
        self.desk.run(["xdotool", "windowactivate", "--sync", str(first_window)])
        wait_until(lambda: self.stacking()[-1] == second_window,
                   what="the now inactive strip on top")
        for _ in range(10):
            time.sleep(0.15)
            self.assertEqual(self.stacking()[-1], second_window)
        self.assertEqual(self.desk.active_window(), first_window)
        self.assertTrue(first.running() and second.running())


class Dialogs(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def typed_result(self, text):
        """The clipboard after typing text and Enter wherever the keyboard is now."""
        self.desk.run(["xdotool", "type", "--delay", "30", text])
        self.desk.set_clipboard("")
        self.desk.run(["xdotool", "key", "Return"])
        return wait_until(self.desk.clipboard, what="a result on the clipboard")

    def test_a_frame_colour_keeps_the_strip_on_top_and_closing_gives_the_keyboard_back(self):
        states = self.desk.window_state(self.window)
        self.assertIn("_NET_WM_STATE_ABOVE", states)
        self.desk.click(self.window, *INFO_BUTTON)
        info = self.desk.wait_for_named_window(self.calc, INFO_TITLE)
        self.desk.click(info, *COLOUR_BUTTON)
        dialog = self.desk.wait_for_named_window(self.calc, "Farbauswahl")
        self.desk.click(dialog, *GREEN_CELL)
        self.desk.key(dialog, "Return")
        wait_until(lambda: self.desk.screenshot(self.window).pixel(0, 0) == (0, 255, 0),
                   what="the green frame")
        self.desk.click(info, *DONE_BUTTON)
        wait_until(lambda: self.desk.windows(self.calc) == [self.window], what="the info closed")
        # Typed without a click: the strip has the keyboard again.
        self.assertEqual(self.typed_result("1+1"), "1 + 1 = 2,00000000000000")
        self.assertEqual(self.desk.window_state(self.window), states)
        self.assertEqual(self.desk.geometry(self.window), (1404, 32, 484, 60))

    def test_the_exponent_question_gives_the_keyboard_back(self):
        self.desk.type(self.window, "3")
        self.desk.click(self.window, *POWER_BUTTON)
        question = self.desk.wait_for_named_window(self.calc, "Frage..?")
        self.desk.key(question, "ctrl+a", "2", "Return")
        wait_until(lambda: self.desk.windows(self.calc) == [self.window],
                   what="the question closed")
        self.desk.run(["xdotool", "key", "c"])
        self.assertEqual(self.typed_result("2+2"), "2 + 2 = 4,00000000000000")


class SiblingProgram(DesktopTest):
    def test_gets_the_strips_left_edge_and_bottom_as_one_argument(self):
        # The sibling lives next to the program; this one writes down what it was given.
        folder = self.desk.root / "programm"
        folder.mkdir()
        shutil.copy(BINARY, folder / "zephcalc")
        received = self.desk.home / "qix-argumente"
        sibling = folder / "qix"
        sibling.write_text(f'#!/bin/sh\nprintf "%s\\n" "$#" "$@" > "{received}.tmp"\n'
                           f'mv "{received}.tmp" "{received}"\n')
        os.chmod(sibling, 0o755)
        calc = self.desk.start_program(binary=folder / "zephcalc")
        window = self.desk.wait_for_window(calc)

        for place, keys, expected in [((1404, 32), [], "1404|96"),
                                      ((100, 300), ["F10", "F10"], "100|396")]:
            with self.subTest(place=place, keys=keys):
                if received.exists():
                    received.unlink()
                self.desk.run(["xdotool", "windowmove", "--sync", str(window),
                               *map(str, place)])
                if keys:
                    self.desk.key(window, *keys)
                wait_until(lambda: self.desk.geometry(window)[:2] == place, what="the place")
                self.desk.click(window, *SIBLING_BUTTON)
                wait_until(received.exists, what="the sibling program to start")
                self.assertEqual(received.read_text(), f"1\n{expected}\n")


if __name__ == "__main__":
    unittest.main()
