"""The strip among other windows on a real X server: active from its start, back on top of
another always-on-top window while another program is active, and the position it hands to the
sibling program."""

import os
import shutil
import time
import unittest

from zcdesk import BINARY, DesktopTest, wait_until

FRAME = 3
SIBLING_BUTTON = (FRAME + 448 + 13, FRAME + 24 + 13)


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
        wait_until(lambda: self.desk.active_window() == first_window, timeout=5,
                   what="the first strip to be active")
        second, second_window = self.start_copy()
        wait_until(lambda: self.desk.active_window() == second_window, timeout=5,
                   what="the second strip to be active")
        # The second strip opened over the first; the first, now inactive, comes back on top.
        wait_until(lambda: self.stacking()[-1] == first_window, timeout=3,
                   what="the inactive strip back on top")

        # The active strip forces nothing: the other one, inactive now, stays above it.
        self.desk.run(["xdotool", "windowactivate", "--sync", str(first_window)])
        wait_until(lambda: self.stacking()[-1] == second_window, timeout=3,
                   what="the now inactive strip on top")
        for _ in range(10):
            time.sleep(0.15)
            self.assertEqual(self.stacking()[-1], second_window)
        self.assertEqual(self.desk.active_window(), first_window)
        self.assertTrue(first.running() and second.running())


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
