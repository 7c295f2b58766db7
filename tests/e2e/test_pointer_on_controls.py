"""The program's own controls under X11, where the window system, not a test, decides which
widget sees the pointer."""

import time

from positions import BELOW_THE_STRIP, INPUT_LINE, SQUARE_BUTTON
from zcdesk import YELLOW, DesktopTest, wait_until

PATTERN_GREY = (192, 192, 192)  # the darker squares of the pressed pattern


class PressedButton(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def pointer(self, *actions):
        self.desk.run(["xdotool", *actions])

    def pattern_shown(self):
        return self.desk.screenshot(self.window).count(PATTERN_GREY, SQUARE_BUTTON) > 100

    def error_shown(self):
        return self.desk.screenshot(self.window).count(YELLOW, INPUT_LINE) > 1000

    def test_pressed_look_follows_the_pointer_and_a_release_off_the_button_clicks_nothing(self):
        x, y, w, h = SQUARE_BUTTON
        centre = (str(x + w // 2), str(y + h // 2))
        self.pointer("mousemove", "--window", str(self.window), *centre, "mousedown", "1")
        wait_until(self.pattern_shown, what="the pressed pattern")
        # Dragged off, still held: the button looks at rest again.
        self.pointer("mousemove", "--window", str(self.window), *map(str, BELOW_THE_STRIP))
        wait_until(lambda: not self.pattern_shown(), what="the pattern to go")
        # Back on it, the pressed look returns.
        self.pointer("mousemove", "--window", str(self.window), *centre)
        wait_until(self.pattern_shown, what="the pattern to return")
        # Released off the button: no click, so the empty input line reports nothing.
        self.pointer("mousemove", "--window", str(self.window), *map(str, BELOW_THE_STRIP),
                     "mouseup", "1")
        time.sleep(0.5)
        self.assertFalse(self.error_shown())
        # A click on it squares the (missing) input and says so in the yellow panel.
        self.desk.click(self.window, *map(int, centre))
        wait_until(self.error_shown, what="the panel of the empty input")
