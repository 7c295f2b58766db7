"""What a screen reader sees of the real program over the accessibility bus, and what its
actions do: roles and German names of every control of each window, states and values that
follow the controls, buttons pressed over the bus doing what their click does, the result and
an error told to the reader as they appear, and the info and log windows used with the
keyboard alone, and a reader started after the program finding it."""

import unittest
from collections import Counter

from positions import DECIMALS_DOWN_ARROW
from zcdesk import INFO_TITLE, LOG_TITLE, DesktopTest, accessible_nodes, wait_until

SQUARE = "Quadrat"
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
        return find(find(self.main_window(), "combo box", "Eingabe"), "text")["text"]

    def window_named(self, title):
        def window():
            found = [w for w in self.tree()["children"] if w["name"] == title]
            return found[0] if found else None
        return wait_until(window, what=f"the window {title!r} in the accessible tree")

    def focused(self, title):
        nodes = [n for n in accessible_nodes(self.window_named(title))
                 if "focused" in n["states"]]
        return nodes[0]["name"] if nodes else None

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
        for name in (SIZE, PERCENT, INFO, "Festwertoperation", "Programm beenden"):
            self.assertTrue(showing(find(window, "push button", name)), name)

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
        spin = lambda: find(self.main_window(), "spin button", "Nachkommastellen")
        self.assertEqual(spin()["value"]["current"], 14)
        self.assertEqual((spin()["value"]["minimum"], spin()["value"]["maximum"]), (0, 14))
        self.desk.key(self.window, "Page_Down", "Page_Down", "Page_Up")
        wait_until(lambda: spin()["value"]["current"] == 13, what="13 decimals")
        self.assertEqual(spin()["text"], "13")

    def test_the_focused_decimals_spin_is_a_spin_button_that_tells_its_changes(self):
        heard = self.desk.listen_accessible_events(self.calc)
        # A reader reads an event's value as it handles the event, so each change is waited
        # for before the next key.
        def told(kind, value=None):
            return lambda e: (e["type"], e["role"], e["name"]) == (
                kind, "spin button", "Nachkommastellen") and value in (None, e["value"])
        # The down arrow takes the focus and steps to 13; Page Up steps back to 14.
        self.desk.click(self.window, *DECIMALS_DOWN_ARROW)
        spin = lambda: find(self.main_window(), "spin button", "Nachkommastellen")
        wait_until(lambda: spin()["value"]["current"] == 13, what="13 decimals")
        heard.wait_for(told("object:property-change:accessible-value", 13), what="13 told")
        focused = heard.wait_for(told("object:state-changed:focused"), what="the focus told")
        self.assertEqual(focused["detail"], 1)
        self.assertIn(focused["value"], (13, 14))
        self.desk.key(self.window, "Page_Up")
        wait_until(lambda: spin()["value"]["current"] == 14, what="14 decimals")
        heard.wait_for(told("object:property-change:accessible-value", 14), what="14 told")
        # The number is the spin button's own: no read-only text inside it.
        self.assertEqual(spin()["children"], [])
        self.assertIn("focused", spin()["states"])
        self.assertEqual(spin()["text"], "14")
        events = heard()
        self.assertFalse([e for e in events if e["type"] == "object:state-changed:focused"
                          and e["role"] == "text" and e["detail"] == 1])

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

# The roles a user works with; each needs a name a reader can say.
WORKING_ROLES = {"push button", "spin button", "combo box", "check box", "slider", "text",
                 "link", "notification", "list", "tool bar"}


class Names(AccessibleDesktopTest):
    def assert_every_control_named(self, window):
        unnamed = [(n["role"], n["path"]) for n in accessible_nodes(window)
                   if n["role"] in WORKING_ROLES and not n["name"]
                   and n["role"] != "notification"]
        self.assertEqual(unnamed, [])
        self.assertIn(window["role"], ("frame", "dialog"))

    def test_every_control_of_each_window_has_a_name(self):
        window = self.main_window()
        self.assert_every_control_named(window)
        self.assertEqual(window["name"], "ZephCalc by ZUL")
        for role, name in (("text", "Eingabe"), ("spin button", "Nachkommastellen"),
                           ("spin button", "Prozentsatz"), ("label", "Anteil 0,00"),
                           ("label", "brutto 0,00"), ("label", "Ergebnis mit festem Wert"),
                           ("list", "Verlauf der Rechnungen"), ("list", "Rechenarten"),
                           ("combo box", "Rechenart"), ("panel", "Prozentrechnung"),
                           ("push button", "Wurzel"), ("push button", "Kehrwert")):
            find(window, role, name)
        self.press("push button", INFO)
        self.assert_every_control_named(self.window_named(INFO_TITLE))
        self.desk.accessible_action(
            self.calc, find(self.window_named(INFO_TITLE), "push button", "F E R T I G"), "Press")
        wait_until(lambda: not self.desk.windows(self.calc, visible=True) or INFO_TITLE not in
                   [self.desk.window_name(w) for w in self.desk.windows(self.calc)],
                   what="the info window closed")
        self.press("push button", "Rechenprotokoll")
        self.assert_every_control_named(self.window_named(LOG_TITLE))
        find(self.window_named(LOG_TITLE), "tool bar", "Werkzeugleiste")

    def test_the_net_or_gross_label_is_named_as_the_text_before_it(self):
        self.press("push button", PERCENT)
        self.press("check box", "Prozente sind im Betrag enthalten", "Toggle")
        wait_until(lambda: find(self.main_window(), "label", "netto =") is not None,
                   what="the net amount")
        # The amount (an empty input line counts as 0) split at the first start's 14 decimals.
        find(self.main_window(), "label", "netto 0,00000000000000")


class Announcements(AccessibleDesktopTest):
    def test_the_result_and_an_error_reach_the_reader_as_they_appear(self):
        heard = self.desk.listen_accessible_events(self.calc)
        self.desk.type(self.window, "( 3,14 * 3,17 ) / 18,125 + 19,25")
        self.desk.key(self.window, "Return")
        wait_until(lambda: self.input_text() == "19,79917517241380", what="the result")
        heard.wait_for(lambda e: (e["type"], e["role"], e["name"], e["data"]) == (
            "object:text-changed:insert", "text", "Eingabe", "19,79917517241380"),
            what="the result told")
        self.desk.type(self.window, "/0")
        self.desk.key(self.window, "Return")
        # The panel shows for a second only: a reader hears of it as it appears.
        notice = heard.wait_for(lambda e: (e["type"], e["detail"], e["role"]) == (
            "object:state-changed:showing", 1, "notification"), what="the error panel told")
        self.assertTrue(notice["name"])


    def test_the_panels_results_are_read_and_told_as_they_change(self):
        self.press("push button", PERCENT)
        wait_until(lambda: showing(find(self.main_window(), "label", "Anteil 0,00")),
                   what="the percent panel")
        heard = self.desk.listen_accessible_events(self.calc)
        self.desk.type(self.window, "100")
        self.desk.key(self.window, "Return")
        part = "Anteil 19,00000000000000"
        gross = "brutto 119,00000000000000"
        wait_until(lambda: find(self.main_window(), "label", gross), what="the gross amount")
        find(self.main_window(), "label", part)
        for name in (part, gross):
            heard.wait_for(lambda e: (e["type"], e["role"], e["name"]) == (
                "object:property-change:accessible-name", "label", name), what=f"{name} told")


class Keyboard(AccessibleDesktopTest):
    def test_the_info_window_is_used_with_tab_and_space(self):
        self.press("push button", INFO)
        info = self.desk.wait_for_named_window(self.calc, INFO_TITLE)
        self.assertEqual(self.focused(INFO_TITLE), "Hilfetext")
        visited = []
        for _ in range(20):
            self.desk.key(info, "Tab")
            wait_until(lambda: self.focused(INFO_TITLE) not in (visited[-1:] or [None]),
                       what="the next control")
            visited.append(self.focused(INFO_TITLE))
            if visited[-1] == "F E R T I G":
                break
        for name in ("Desktopverknüpfung  anlegen", "Fensterrahmenfarbe einstellen",
                     "Transparenz des inaktiven Fensters", "Transparenz benutzen"):
            self.assertIn(name, visited)
        # Back to the check box, which Space ticks off; Space on the button closes.
        box = "Transparenz benutzen"
        while self.focused(INFO_TITLE) != box:
            self.desk.key(info, "shift+Tab")
        self.assertIn("checked", find(self.window_named(INFO_TITLE), "check box", box)["states"])
        self.desk.key(info, "space")
        wait_until(lambda: "checked" not in find(self.window_named(INFO_TITLE), "check box",
                                                 box)["states"], what="the box ticked off")
        while self.focused(INFO_TITLE) != "F E R T I G":
            self.desk.key(info, "Tab")
        self.desk.key(info, "space")
        wait_until(lambda: INFO_TITLE not in [w["name"] for w in self.tree()["children"]
                                              if showing(w)], what="the info window closed")

    def test_the_log_window_tool_bar_is_reached_with_tab(self):
        self.press("push button", "Rechenprotokoll")
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        box = "Protokoll schreibgeschützt"
        for _ in range(6):
            if self.focused(LOG_TITLE) == box:
                break
            self.desk.key(log, "Tab")
        self.assertEqual(self.focused(LOG_TITLE), box)
        self.desk.key(log, "space")
        wait_until(lambda: "checked" not in find(self.window_named(LOG_TITLE), "check box",
                                                 box)["states"], what="the log made writable")


class LateReader(DesktopTest):
    """A reader switched on after the program, as when the calculator starts with the session
    and the reader later: at the program's start the accessibility bus says no reader is
    about."""

    def test_a_reader_switched_on_later_finds_the_program(self):
        # The bus launcher puts the bus's address on the X screen; a session may lack it.
        for bus_on_screen in (True, False):
            with self.subTest(bus_on_screen=bus_on_screen):
                self.desk.close()
                self.desk = self.open_desktop()
                calc = self.desk.start_program_before_reader(bus_on_screen=bus_on_screen)
                self.desk.wait_for_window(calc)
                self.assertIsNone(self.desk.accessible_tree_now(calc))

                self.desk.switch_reader_on()
                tree = self.desk.accessible_tree(calc)
                self.assertEqual(tree["children"][0]["name"], "ZephCalc by ZUL")
                find(tree, "combo box", "Eingabe")


if __name__ == "__main__":
    unittest.main()
