"""What the main window keeps from one run to the next, on a real X server."""

import struct
import unittest

from positions import CLOSE_BUTTON
from zcdesk import DesktopTest, wait_until

IDENTIFICATION = b"ZephCalc-V1.96_by_ZUL_https://zephcalc.example"


def first_start_settings(left=1404, top=32, width=484, big=True, decimals=14, percent=False,
                         fixed_value=b"", fixed_operation=0, copy=True):
    """prg.def after a first start closed at once in the big window, value by value; the
    keywords give other stored states."""
    def small(value):
        return b"\x02" + struct.pack("<b", value) if -128 <= value <= 127 else \
            b"\x03" + struct.pack("<h", value)
    return b"".join([
        b"\x06" + bytes([len(IDENTIFICATION)]) + IDENTIFICATION,
        small(left), small(top), small(width), small(60),
        b"\x09" if big else b"\x08",              # big window
        b"\x03\xff\x45",                          # frame colour 0x0045FF
        b"\x09", small(12), small(decimals), b"\x08",  # transparency, font, decimals, taskbar
        b"\x05" + bytes.fromhex("00000000000000980340"),  # rate 19
        b"\x09" if percent else b"\x08",          # percent panel
        b"\x09" if copy else b"\x08",             # copy each result to the clipboard
        b"\x08", b"\x09",                         # no selection, formula
        b"\x06" + bytes([len(fixed_value)]) + fixed_value, small(fixed_operation),
        b"\x09",                                  # zero padding
    ])


class MainWindowFiles(DesktopTest):
    def start(self):
        self.calc = self.desk.start_program()
        self.window = self.desk.wait_for_window(self.calc)

    def close_with_the_button(self):
        self.desk.click(self.window, *CLOSE_BUTTON)
        self.assertEqual(self.calc.wait(), 0)

    def test_close_writes_log_history_and_settings_and_the_next_start_restores_them(self):
        self.start()
        for expression in ("1+1", "2*3", "10/4"):
            self.desk.type(self.window, expression)
            self.desk.key(self.window, "Return")
        self.close_with_the_button()

        logs = list(self.desk.lists_folder.glob("*.txt"))
        self.assertEqual(len(logs), 1)
        lines = logs[0].read_bytes().split(b"\r\n")
        self.assertEqual(lines[:2], [b"10/4 = 2,50000000000000 [Genauigkeit: 14 Stellen]",
                                     b"2\xd73 = 6,00000000000000 [Genauigkeit: 14 Stellen]"])
        self.assertEqual(lines[3:], [b"", b""])  # the empty first line, then the file's end
        history = (self.desk.settings_folder / "letzte Werte.txt").read_bytes()
        self.assertEqual(history.count(b"\r\n"), 6)
        self.assertTrue(history.startswith(b"10/4\r\n= 2,50000000000000"))
        self.assertEqual((self.desk.settings_folder / "prg.def").read_bytes(),
                         first_start_settings())

        self.start()
        self.assertEqual(self.desk.geometry(self.window), (1404, 32, 484, 60))
        # The restored history: a picked result line comes back into the input line.
        # The list opens on its first line; one line down is the newest result.
        self.desk.key(self.window, "alt+Down", "Down", "Return")
        self.desk.set_clipboard("")
        self.desk.key(self.window, "ctrl+a", "ctrl+c")
        self.assertEqual(wait_until(self.desk.clipboard, what="the picked line"),
                         "2,50000000000000")

    def test_a_stored_place_beyond_the_screen_is_moved_back(self):
        (self.desk.settings_folder / "prg.def").write_bytes(first_start_settings(left=1500))
        self.start()
        self.assertEqual(self.desk.geometry(self.window)[:2], (1920 - 484 - 56, 32))


if __name__ == "__main__":
    unittest.main()
