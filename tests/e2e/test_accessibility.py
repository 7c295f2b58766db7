"""What a screen reader sees of the real program over the accessibility bus, and what its
actions do: roles of every control of the big window, states and values that follow the
controls, and buttons pressed over the bus doing what their click does."""

import unittest
from collections import Counter

from zcdesk import INFO_TITLE, DesktopTest, accessible_nodes, wait_until

SQUARE = "Berechnet ggf. die Eingabe und quadriert das Ergebnis"
SIZE = "Umschalten zwischen großem und kleinem Fenster"
PERCENT = "Prozentrechnung"
INFO = "Programminfos und Einstellungen"


def find(tree, role, name=None):
    """The one node of the role (and name) in the tree."""
    found = [n for n in accessible_nodes(tree)
             if n["role"] == role and (name is None or n["name"] == name)]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} nodes {role!r} {name!r}")
    return found[0]


def showing(node):
    return "showing" in node["states"]


class AccessibleDesktopTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.calc = self.desk.start_accessible_program()
        self.window = self.desk.wait_for_window(self.calc)

    def tree(self):
        return self.desk.accessible_tree(self.calc)

    def main_window(self):
        """The main window's node; it is the program's first window."""
        return self.tree()["children"][0]

    def input_text(self):
        # The input line is the first combo box; unnamed, it is named by its text.
        combo = [n for n in accessible_nodes(self.main_window()) if n["role"] == "combo box"][0]
        return find(combo, "text")["text"]

    def press(self, role, name, action="Press"):
        self.desk.accessible_action(self.calc, find(self.main_window(), role, name), action)


class Roles(AccessibleDesktopTest):
    def test_every_control_of_the_big_window_has_its_role(self):
        window = self.main_window()
        roles = Counter(n["role"] for n in accessible_nodes(window))
        # Buttons: 5 beside the input line, 17 in the row, 2 in the percent panel.
        self.assertEqual(roles["push button"], 24)
        self.assertEqual(roles["spin button"], 2)
        self.assertEqual(roles["combo box"], 2)
        self.assertEqual(roles["check box"], 1)
        buttons = [n for n in accessible_nodes(window) if n["role"] == "push button"]
        self.assertTrue(all("Press" in n["actions"] for n in buttons
                            if "enabled" in n["states"]))
        # Separators and the colour box are hidden from the reader.
        decorations = [n for n in accessible_nodes(window) if n["role"] in ("separator", "image")]
        self.assertEqual(len(decorations), 5)
        self.assertFalse(any(showing(n) for n in decorations))

    def test_names_the_controls_give_themselves(self):
        window = self.main_window()
        for name in (SQUARE, SIZE, PERCENT, INFO, "Festwertoperation", "Programm beenden"):
            self.assertTrue(showing(find(window, "push button", name)), name)
        # Panel controls carry their captions (shown only with their panel).
        self.assertEqual(find(window, "check box")["name"], "ist enthalten) =")

    def test_info_window_opened_over_the_bus(self):
        self.press("push button", INFO)
        self.desk.wait_for_named_window(self.calc, INFO_TITLE)
        def info():
            windows = [w for w in self.tree()["children"] if w["name"] == INFO_TITLE]
            return windows[0] if windows else None
        window = wait_until(info, what="the info window in the accessible tree")
        slider = find(window, "slider")
        self.assertEqual((slider["value"]["minimum"], slider["value"]["maximum"]), (0, 255))
        self.assertEqual(slider["value"]["step"], 1)
        boxes = [n for n in accessible_nodes(window) if n["role"] == "check box"]
        self.assertEqual(len(boxes), 7)
        self.assertTrue(all(n["name"] for n in boxes))
        self.assertEqual(len([n for n in accessible_nodes(window) if n["role"] == "link"]), 2)


class ActionsAndStates(AccessibleDesktopTest):
    def test_function_button_pressed_over_the_bus_changes_the_input_line(self):
        self.desk.type(self.window, "9")
        wait_until(lambda: self.input_text() == "9", what="the typed 9")
        self.press("push button", SQUARE)
        # 14 decimals, filled with zeros: the settings of a first start.
        wait_until(lambda: self.input_text() == "81,00000000000000",
                   what="the square in the input line")

    def test_size_button_switches_the_mode(self):
        _, _, _, big_height = self.desk.geometry(self.window)
        self.press("push button", SIZE)
        wait_until(lambda: self.desk.geometry(self.window)[3] < big_height,
                   what="the small window")

    def test_spin_value_follows_the_page_keys(self):
        spin = lambda: [n for n in accessible_nodes(self.main_window())
                        if n["role"] == "spin button"][0]
        self.assertEqual(spin()["value"]["current"], 14)
        self.assertEqual((spin()["value"]["minimum"], spin()["value"]["maximum"]), (0, 14))
        self.desk.key(self.window, "Page_Down", "Page_Down", "Page_Up")
        wait_until(lambda: spin()["value"]["current"] == 13, what="13 decimals")
        self.assertEqual(spin()["text"], "13")

    def test_toggle_button_and_check_box_states(self):
        def states(role, name=None):
            return find(self.main_window(), role, name)["states"]

        self.press("push button", PERCENT)
        wait_until(lambda: "showing" in states("check box"), what="the percent panel")
        self.assertIn("checked", states("push button", PERCENT))
        self.assertIn("pressed", states("push button", PERCENT))
        self.assertNotIn("checked", states("check box"))

        self.press("check box", None, "Toggle")
        wait_until(lambda: "checked" in states("check box"), what="the ticked check box")

        self.press("push button", PERCENT)
        wait_until(lambda: "showing" not in states("check box"), what="the panel hidden")
        self.assertNotIn("checked", states("push button", PERCENT))
        self.assertNotIn("pressed", states("push button", PERCENT))

if __name__ == "__main__":
    unittest.main()
