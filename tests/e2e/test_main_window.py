"""The main window on a real X server with the German keyboard layout, from a first start."""

import time
import unittest

from positions import FRAME_TOP_BAND, FREE_SPOT, INPUT_LINE, POWER_BUTTON
from zcdesk import BINARY, CARET_KEY, YELLOW, DesktopTest, wait_until

# Another program to switch to: the bare window of the start-up benchmark, built alongside.
BARE_WINDOW = BINARY.parent / "bench_bare_window"


class MainWindow(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def key(self, *keys):
        self.desk.key(self.window, *keys)

    def type(self, text):
        self.desk.type(self.window, text)

    def clipboard_after(self, *keys):
        """The clipboard once the keys have put something new there."""
        self.desk.set_clipboard("")
        self.key(*keys)
        return wait_until(self.desk.clipboard, what="a clipboard text")

    def size(self):
        return self.desk.geometry(self.window)[2:]

    def test_first_start_place_and_the_heights_of_the_modes(self):
        self.assertEqual(self.desk.geometry(self.window), (1920 - 484 - 32, 32, 484, 60))
        self.assertTrue({"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"}
                        <= self.desk.window_state(self.window))
        for key, height in [("F11", 30), ("F11", 115), ("F10", 30), ("F10", 92),
                            ("F12", 30), ("F12", 60)]:
            with self.subTest(key=key, height=height):
                self.key(key)
                wait_until(lambda: self.size() == (484, height), what=f"height {height}")

    def test_the_window_list_gets_the_program_icon(self):
        # Set once the first frame is up, a moment after the map.
        sizes = [(size, size) for size in (16, 22, 24, 32, 48, 64)]
        wait_until(lambda: sorted(self.desk.icon_sizes(self.window)) == sizes,
                   what="the icon's pictures")

    def test_enter_shows_the_selected_result_and_copies_the_formula(self):
        self.type("2+3*4")
        self.assertEqual(self.clipboard_after("Return"), "2 + 3\u00d74 = 14,00000000000000")
        # The whole result is selected: copying takes exactly it.
        self.assertEqual(self.clipboard_after("ctrl+c"), "14,00000000000000")

    def test_a_restored_strip_keeps_copying_each_result(self):
        self.type("3+3")
        self.assertEqual(self.clipboard_after("Return"), "3 + 3 = 6,00000000000000")
        self.desk.minimize(self.window)
        wait_until(lambda: not self.desk.windows(self.calc), what="the strip minimised")
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        self.type("4+4")
        self.assertEqual(self.clipboard_after("Return"), "4 + 4 = 8,00000000000000")

    def test_error_panel_appears_over_the_input_line_and_goes_by_itself(self):
        # How long it stays is the window's timer, checked in the offscreen window test: a
        # busy X server delays screenshots too much to time it here.
        self.type("3a")
        self.key("Return")
        wait_until(lambda: self.desk.screenshot(self.window).count(YELLOW, INPUT_LINE) > 1000,
                   what="the yellow error panel")
        wait_until(lambda: self.desk.screenshot(self.window).count(YELLOW, INPUT_LINE) == 0,
                   what="the panel to disappear")
        # The expression stays, with the letter selected.
        self.assertEqual(self.clipboard_after("ctrl+c"), "a")

    def test_caret_dead_key_types_at_once(self):
        self.type("2")
        self.key(CARET_KEY)
        self.type("10")
        self.assertEqual(self.clipboard_after("Return"), "2^10 = 1.024,00000000000000")
        # The caret goes one place right of where it stood; the '^' goes to the end.
        self.key("c")
        self.type("12+3")
        self.key("Home", "Right", "Right", CARET_KEY)
        self.assertEqual(self.clipboard_after("shift+Home", "ctrl+c"), "12+")
        self.assertEqual(self.clipboard_after("End", "shift+Home", "ctrl+c"), "12+3^")

    def test_letter_commands(self):
        self.type("9")
        self.assertTrue(self.clipboard_after("w").endswith("= 3,00000000000000"))
        self.key("c")
        self.type("5+5")
        self.assertEqual(self.clipboard_after("m"), "5 + 5 = 10,00000000000000")
        self.key("c", "r")
        self.assertEqual(self.clipboard_after("Return"),
                         "10,00000000000000 = 10,00000000000000")
        self.key("c", "p")
        self.assertEqual(self.clipboard_after("Return"),
                         "3,14159265358979 = 3,14159265358979")

    def test_brackets_and_the_page_keys(self):
        self.type("3+4*2")
        self.key("shift+Left", "shift+Left", "shift+Left", "F8")
        self.assertEqual(self.clipboard_after("Return"), "3 + (4\u00d72) = 11,00000000000000")
        # The decimals change recalculates at once, starting from the shown result.
        self.assertEqual(self.clipboard_after("Next"), "11,00000000000000 = 11,0000000000000")
        self.assertEqual(self.clipboard_after("Prior"), "11,0000000000000 = 11,00000000000000")

    def test_power_button_asks_for_the_exponent(self):
        for _ in range(12):
            self.key("Next")
        self.key("c")
        self.type("2+7")
        self.desk.click(self.window, *POWER_BUTTON)
        question = self.desk.wait_for_named_window(self.calc, "Frage..?")
        self.desk.key(question, "ctrl+a", "2")
        self.desk.set_clipboard("")
        self.desk.key(question, "Return")
        self.assertEqual(wait_until(self.desk.clipboard, what="the power"), "(2 + 7)^2 = 81,00")

    def test_dragging_a_free_spot_moves_the_window(self):
        x, y, _, _ = self.desk.geometry(self.window)
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        self.desk.run(["xdotool", "mousemove", "--sync", "--window", str(self.window),
                       *map(str, FREE_SPOT), "mousedown", "1"])
        for step in range(1, 11):
            self.desk.run(["xdotool", "mousemove", "--sync", str(x + FREE_SPOT[0] - 30 * step),
                           str(y + FREE_SPOT[1] + 20 * step)])
        self.desk.run(["xdotool", "mouseup", "1"])
        moved = wait_until(lambda: self.desk.geometry(self.window)[:2] != (x, y),
                           what="the window to move")
        self.assertTrue(moved)
        new_x, new_y, _, _ = self.desk.geometry(self.window)
        # The window follows the pointer from the step that passed the drag threshold.
        self.assertAlmostEqual(new_x, x - 285, delta=20)
        self.assertAlmostEqual(new_y, y + 190, delta=20)

    def test_the_strip_follows_the_pointer_only_while_a_button_holds_it(self):
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        x, y, width, height = self.desk.geometry(self.window)
        grip = (x + FREE_SPOT[0], y + FREE_SPOT[1])

        def pointer_path(button, start, steps, then=None):
            """Presses the button at start, moves 10 steps of `steps`, releases, and moves on
            to `then` without a button."""
            self.desk.run(["xdotool", "mousemove", "--sync", *map(str, start),
                           "mousedown", str(button)])
            for step in range(1, 11):
                self.desk.run(["xdotool", "mousemove", "--sync", str(start[0] + steps[0] * step),
                               str(start[1] + steps[1] * step)])
            self.desk.run(["xdotool", "mouseup", str(button)])
            if then:
                time.sleep(0.2)
                self.desk.run(["xdotool", "mousemove", "--sync", *map(str, then)])
            time.sleep(0.3)

        # A click on the frame's top band, then a move: nothing follows.
        self.desk.click(self.window, *FRAME_TOP_BAND)
        self.desk.run(["xdotool", "mousemove", "--sync", str(x + 600), str(y + 400)])
        time.sleep(0.3)
        self.assertEqual(self.desk.geometry(self.window), (x, y, width, height))

        # Any button moves the window while it is held, the grabbed spot under the pointer.
        for button in (1, 3, 2):
            with self.subTest(button=button):
                x, y, _, _ = self.desk.geometry(self.window)
                grip = (x + FREE_SPOT[0], y + FREE_SPOT[1])
                pointer_path(button, grip, (-20, 10), then=(grip[0] - 400, grip[1] + 300))
                wait_until(lambda: self.desk.geometry(self.window)
                           == (x - 200, y + 100, width, height),
                           what="the window where the pointer let go")

        # Another button on a sizing zone sizes nothing.
        x, y, _, _ = self.desk.geometry(self.window)
        for button in (3, 2):
            with self.subTest(sizing_button=button):
                pointer_path(button, (x + 1, y + height // 2), (-10, 0), then=(x - 300, y))
                self.assertEqual(self.desk.geometry(self.window), (x, y, width, height))

    def drag(self, start_x, y, dx):
        """Presses at (start_x, y) on the screen and moves the pointer by dx in five steps."""
        self.desk.run(["xdotool", "mousemove", "--sync", str(start_x), str(y), "mousedown", "1"])
        time.sleep(0.2)
        for step in range(1, 6):
            self.desk.run(["xdotool", "mousemove", "--sync", str(start_x + dx * step // 5),
                           str(y)])
            time.sleep(0.05)
        self.desk.run(["xdotool", "mouseup", "1"])

    def test_edges_widen_the_window_down_to_its_minimum_width(self):
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        x, y, width, height = self.desk.geometry(self.window)
        # The frame at the left edge widens the window to the left; its right edge stays.
        self.drag(x + 1, y + height // 2, -100)
        wait_until(lambda: self.desk.geometry(self.window)[2] > width, what="a wider window")
        new_x, _, new_width, new_height = self.desk.geometry(self.window)
        self.assertEqual(new_x + new_width, x + width)
        self.assertEqual(new_height, height)
        # The right edge pulled far to the left stops at 484.
        self.drag(new_x + new_width - 2, y + height // 2, -300)
        wait_until(lambda: self.desk.geometry(self.window)[2] == 484, what="the minimum width")

    def opacity(self):
        output = self.desk.run(["xprop", "-id", str(self.window),
                                "_NET_WM_WINDOW_OPACITY"]).stdout
        return int(output.split("=")[1]) if "=" in output else None

    @unittest.skipUnless(BARE_WINDOW.exists(), "built without the benchmarks")
    def test_translucent_while_another_program_is_active(self):
        self.key("2")  # active
        other = self.desk.start_program(binary=BARE_WINDOW)
        other_window = self.desk.wait_for_window(other)
        self.desk.run(["xdotool", "windowactivate", "--sync", str(other_window)])
        wait_until(lambda: self.opacity() == round(0xFFFFFFFF * 150 / 255),
                   what="the strip translucent")
        self.desk.run(["xdotool", "windowactivate", "--sync", str(self.window)])
        wait_until(lambda: self.opacity() in (None, 0xFFFFFFFF), what="the strip opaque")

    @unittest.skipUnless(BARE_WINDOW.exists(), "built without the benchmarks")
    def test_hints_show_while_another_program_is_active(self):
        other = self.desk.start_program(binary=BARE_WINDOW)
        other_window = self.desk.wait_for_window(other)
        self.desk.run(["xdotool", "windowactivate", "--sync", str(other_window)])
        # The strip turns translucent once it knows that another program is active.
        wait_until(lambda: self.opacity() == round(0xFFFFFFFF * 150 / 255),
                   what="the strip inactive")
        self.desk.run(["xdotool", "mousemove", "--window", str(self.window),
                       *map(str, POWER_BUTTON)])
        self.desk.run(["xdotool", "mousemove_relative", "--", "1", "1"])
        hint = wait_until(lambda: [w for w in self.desk.windows(self.calc) if w != self.window],
                          what="the button's hint")
        self.assertTrue(hint)
        self.assertEqual(self.desk.active_window(), other_window)

    def test_floating_point_fault_is_reported_and_the_program_goes_on(self):
        self.type("10")
        self.key(CARET_KEY)
        self.type("5000")
        self.key("Return")
        wait_until(lambda: len(self.desk.windows(self.calc)) == 2, what="the message box")
        box = next(w for w in self.desk.windows(self.calc) if w != self.window)
        self.assertEqual(self.desk.window_name(box), "Taschenrechner by ZUL")
        self.desk.key(box, "Return")
        wait_until(lambda: self.desk.windows(self.calc) == [self.window], what="the box closed")
        self.assertTrue(self.calc.running())
        self.key("c")
        self.type("1+1")
        self.assertEqual(self.clipboard_after("Return"), "1 + 1 = 2,00000000000000")


if __name__ == "__main__":
    unittest.main()
