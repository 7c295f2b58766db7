"""Held keys and the caret key from another window, on a real X server with the German layout.

A key held down makes the X server repeat it. The commands that act when their key is let go
(Enter, the size keys) must act once however long the key is held; the caret key must reach
the input line from every window of the program.
"""

import time
import unittest

from positions import LOG_BUTTON, LOG_TEXT
from zcdesk import CARET_KEY, LOG_TITLE, Desktop, wait_until

# Longer than the X server's delay before a held key starts to repeat (660 ms).
HOLD = 1.5


class HeldKeysAndTheCaretKey(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desk = Desktop()
        cls.desk.__enter__()
        cls.addClassCleanup(cls.desk.close)
        cls.calc = cls.desk.start_program()
        cls.window = cls.desk.wait_for_window(cls.calc)

    def hold(self, key, while_held=lambda: None):
        """Holds the key down in the main window; calls while_held until it is let go."""
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        self.desk.run(["xdotool", "keydown", key])
        try:
            end = time.monotonic() + HOLD
            while time.monotonic() < end:
                while_held()
                time.sleep(0.03)
        finally:
            self.desk.run(["xdotool", "keyup", key])

    def copied(self, window, *keys):
        self.desk.set_clipboard("")
        self.desk.key(window, *keys)
        return wait_until(self.desk.clipboard, what="a clipboard text")

    def test_held_enter_calculates_once(self):
        self.desk.key(self.window, "c")
        self.desk.type(self.window, "1+1")
        self.hold("Return")
        self.desk.click(self.window, *LOG_BUTTON)
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        try:
            self.desk.click(log, *LOG_TEXT)
            lines = self.copied(log, "ctrl+a", "ctrl+c").split("\n")
            self.assertEqual(lines[:2], ["1+1 = 2,00000000000000 [Genauigkeit: 14 Stellen]", ""])

            # The caret key pressed in the log window goes to the main window's input line.
            self.desk.key(log, CARET_KEY)
        finally:
            self.desk.click(self.window, *LOG_BUTTON)
        wait_until(lambda: log not in self.desk.windows(self.calc), what="the log hidden")
        self.assertEqual(self.copied(self.window, "ctrl+a", "ctrl+c"), "2,00000000000000^")

    def test_held_size_key_switches_once(self):
        heights = set()
        self.assertEqual(self.desk.geometry(self.window)[3], 60)
        self.hold("F12", lambda: heights.add(self.desk.geometry(self.window)[3]))
        wait_until(lambda: self.desk.geometry(self.window)[3] == 30, what="the small window")
        self.assertEqual(heights, {60})
        self.desk.key(self.window, "F12")
        wait_until(lambda: self.desk.geometry(self.window)[3] == 60, what="the big window")


if __name__ == "__main__":
    unittest.main()
