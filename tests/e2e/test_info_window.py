"""The info window on a real X server: its caption and frame, its place, the start switch and a
preference that changes how the main window shows results, from a first start."""

import time
import unittest

from positions import DONE_BUTTON, INFO_BUTTON, PAD_WITH_ZEROS_BOX, SINGLE_INSTANCE_BOX
from zcdesk import INFO_TITLE, DesktopTest, wait_for_value, wait_until


class InfoWindow(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def clipboard_after(self, window, *keys):
        """The clipboard once the keys pressed in the window have put something new there."""
        self.desk.set_clipboard("")
        self.desk.key(window, *keys)
        return wait_until(self.desk.clipboard, what="a clipboard text")

    def open_info(self):
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        self.desk.click(self.window, *INFO_BUTTON)
        return self.desk.wait_for_named_window(self.calc, INFO_TITLE)

    def frame_top_left(self, window):
        """The screen position of the window manager's frame around the window. xwininfo
        gives the client's true place; xdotool counts the offset inside the frame twice."""
        info = self.desk.read_window(["xwininfo", "-id", str(window)])
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x, y = (int(values[f"Absolute upper-left {axis}"]) for axis in "XY")
        output = self.desk.read_window(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        if "=" not in output:
            return None  # not framed yet
        left, _, top, _ = (int(value) for value in output.split("=", 1)[1].split(","))
        return x - left, y - top

    def property_values(self, window, name):
        """The values of a window property as xprop prints them; none when it is not set."""
        output = self.desk.run(["xprop", "-id", str(window), name]).stdout
        if "=" not in output:
            return []
        return [value.strip() for value in output.split("=", 1)[1].split(",")]

    def start_switch(self):
        path = self.desk.settings_folder / "start.ini"
        return path.read_text() if path.exists() else None

    def test_opens_below_the_main_window_and_writes_the_start_switch_at_once(self):
        strip = self.desk.geometry(self.window)
        main_x, main_y, _, main_height = strip
        info = self.open_info()
        # Its own caption alone, under both names window managers read.
        self.assertEqual(self.desk.title_properties(info), (INFO_TITLE, INFO_TITLE))
        # Left edges aligned and the whole frame, title bar included, 2 pixels below the strip,
        # which stays where it was: the strip's place is read with the frame's, so a time-out
        # shows which of the two was off.
        wait_for_value(lambda: (self.frame_top_left(info), self.desk.geometry(self.window)),
                       ((main_x - 2, main_y + main_height + 2), strip),
                       what="the info window's frame 2 pixels below the strip")
        # Without a start switch the box starts ticked: each click stores the new state.
        for state in ("n", "y", "n"):
            self.desk.click(info, *SINGLE_INSTANCE_BOX)
            wait_until(lambda: self.start_switch() == state,
                       what=f"start.ini to hold {state!r}")
        self.desk.click(info, *DONE_BUTTON)
        wait_until(lambda: self.desk.windows(self.calc) == [self.window], what="the info closed")
        self.assertEqual(self.start_switch(), "n")
        # Opened again, the box shows the stored state: one click ticks it.
        info = self.open_info()
        self.desk.click(info, *SINGLE_INSTANCE_BOX)
        wait_until(lambda: self.start_switch() == "y", what="start.ini to hold 'y'")

    def test_has_a_title_bar_without_buttons(self):
        info = self.open_info()
        # The Motif hints ask for a border and a title bar only: flags functions and
        # decorations, functions move, decorations border and title.
        hints = [int(value, 0) for value in self.property_values(info, "_MOTIF_WM_HINTS")]
        self.assertEqual(hints[:3], [1 | 2, 4, 2 | 8])
        actions = self.property_values(info, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                       "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.assertNotIn(action, actions)

    def test_a_minimise_request_leaves_the_strip_and_the_info_window_shown(self):
        info = self.open_info()
        # openbox keeps a minimise button on every dialog and minimises the strip, which has
        # no taskbar entry, together with its modal window.
        self.desk.run(["xdotool", "windowminimize", str(info)])
        time.sleep(1.0)
        wait_until(lambda: sorted(self.desk.windows(self.calc)) == sorted([self.window, info]),
                   what="the strip and the info window shown")
        for window in (self.window, info):
            self.assertNotIn("_NET_WM_STATE_HIDDEN", self.desk.window_state(window))
        # The info window still answers: its button closes it.
        self.desk.click(info, *DONE_BUTTON)
        wait_until(lambda: self.desk.windows(self.calc) == [self.window], what="the info closed")

    def test_unticking_zero_padding_recalculates_the_shown_result(self):
        self.desk.type(self.window, "2+3")
        self.assertEqual(self.clipboard_after(self.window, "Return"), "2 + 3 = 5,00000000000000")
        info = self.open_info()
        self.desk.click(info, *PAD_WITH_ZEROS_BOX)
        self.desk.set_clipboard("")
        self.desk.click(info, *DONE_BUTTON)
        # Closing recalculates the shown result with the changed preference.
        self.assertEqual(wait_until(self.desk.clipboard, what="the recalculated result"),
                         "5,00000000000000 = 5")
        wait_until(lambda: self.desk.windows(self.calc) == [self.window], what="the info closed")
        self.assertEqual(self.clipboard_after(self.window, "ctrl+a", "ctrl+c"), "5")
        self.desk.type(self.window, "1+1")
        self.assertEqual(self.clipboard_after(self.window, "Return"), "1 + 1 = 2")


if __name__ == "__main__":
    unittest.main()
