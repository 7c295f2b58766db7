"""The user's files under faults: damaged files at start, a kill while saving, a folder that
cannot be written, and many starts at once. The real program on a real X server."""

import random
import subprocess
import time
import unittest

from test_main_window_files import CLOSE_BUTTON, first_start_settings
from zcdesk import DesktopTest, wait_until

SETTINGS = "prg.def"
HISTORY = "letzte Werte.txt"
SWITCH = "start.ini"

# Wide enough for a slow, busy machine; a hang is what this catches, not the start time.
START_TIMEOUT = 30.0
KILL_ROUNDS = 50

GOOD_HISTORY = b"10/4\r\n= 2,50000000000000\r\n2*3\r\n= 6,00000000000000\r\n"
GARBAGE = random.Random(7).randbytes(10 * 1024 * 1024)

# What lies in the settings folder at start, one row per program start.
DAMAGED_FILES = [
    (SETTINGS, "truncated", first_start_settings()[:23]),
    (SETTINGS, "random bytes", GARBAGE[:300]),
    # A long string that claims 2 GB while the file ends after a few bytes.
    (SETTINGS, "huge length field", b"\x0c\xff\xff\xff\x7f" + b"ZephCalc"),
    (SETTINGS, "10 MB of garbage", GARBAGE),
    (SETTINGS, "a folder", None),
    (HISTORY, "truncated", GOOD_HISTORY[:9]),
    (HISTORY, "random bytes", GARBAGE[:300]),
    (HISTORY, "one line of 10 MB", b"1" * (10 * 1024 * 1024)),
    (HISTORY, "10 MB of garbage", GARBAGE),
    (HISTORY, "a folder", None),
    (SWITCH, "random bytes", GARBAGE[:300]),
    (SWITCH, "10 MB of garbage", GARBAGE),
    (SWITCH, "a folder", None),
]


class DataSafety(DesktopTest):
    def start(self):
        """Starts the program and confirms the message boxes about files it could not read,
        until its own window shows. Returns how many boxes it confirmed."""
        self.calc = self.desk.start_program()
        reports = 0
        while True:
            self.window = self.desk.wait_for_window(self.calc, timeout=START_TIMEOUT)
            if not self.is_message_box(self.window):
                return reports
            reports += 1
            self.desk.key(self.window, "Return")
            wait_until(lambda: self.window not in self.desk.windows(self.calc), what="box gone")

    def is_message_box(self, window):
        result = self.desk.run(["xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE"], check=False)
        return "_NET_WM_WINDOW_TYPE_DIALOG" in result.stdout

    def calculate(self, expression, result):
        """Types the expression and copies the input line, which then holds the result. The
        copy key is used rather than the copy after each result, which is off after a settings
        file that could not be opened."""
        self.desk.set_clipboard("")
        self.desk.type(self.window, expression)
        self.desk.key(self.window, "Return", "ctrl+a", "ctrl+c")
        copied = wait_until(self.desk.clipboard, what=f"the result of {expression}")
        self.assertTrue(copied.startswith(result), copied)

    def close_answering_reports(self):
        """Presses the close button, confirms every message box the close shows and checks
        that the program then ends with 0. Returns how many boxes it confirmed."""
        self.desk.click(self.window, *CLOSE_BUTTON)
        reports = 0
        while True:
            boxes = wait_until(
                lambda: not self.calc.running()
                or [w for w in self.desk.windows(self.calc) if w != self.window],
                timeout=15, what="the end or a message box")
            if boxes is True:
                break
            reports += 1
            self.desk.key(boxes[0], "Return")
            wait_until(lambda: boxes[0] not in self.desk.windows(self.calc), what="box gone")
        self.assertEqual(self.calc.wait(timeout=15), 0)
        return reports

    def test_damaged_files_at_start_still_give_a_working_window(self):
        for name, damage, content in DAMAGED_FILES:
            with self.subTest(file=name, damage=damage):
                self.desk.close()
                self.desk = self.open_desktop()
                path = self.desk.settings_folder / name
                if content is None:
                    path.mkdir()
                    (path / "inside").write_bytes(b"x")
                else:
                    path.write_bytes(content)
                self.start()
                self.calculate("2+3", "5")
                # A folder in place of a file cannot be saved over: that is reported.
                self.close_answering_reports()

    def old_files(self):
        """Writes the files of an earlier run; the place beyond the screen is moved back on
        start, so the settings saved at close differ from these."""
        old = {SETTINGS: first_start_settings(left=1500), HISTORY: GOOD_HISTORY}
        for name, content in old.items():
            (self.desk.settings_folder / name).write_bytes(content)
        return old

    def saved_files(self):
        return {name: (self.desk.settings_folder / name).read_bytes()
                for name in (SETTINGS, HISTORY)}

    def run_until_close(self, kill_after=None):
        """Starts on the old files, calculates, presses the close button and, with
        kill_after, kills the program that many seconds after the press."""
        self.start()
        self.calculate("1+2", "3")
        click = subprocess.Popen(
            ["xdotool", "mousemove", "--window", str(self.window), *map(str, CLOSE_BUTTON),
             "click", "1"], env=self.desk.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)  # the window may be gone by the time the click comes
        if kill_after is None:
            click.wait(timeout=10)
            self.assertEqual(self.calc.wait(timeout=15), 0)
        else:
            time.sleep(kill_after)
            self.calc.kill()
            click.wait(timeout=10)

    def test_a_kill_while_saving_at_close_leaves_the_old_or_the_new_file(self):
        old = self.old_files()
        self.run_until_close()
        new = self.saved_files()
        for name in new:
            self.assertNotEqual(new[name], old[name], name)
        outcomes = {"old": 0, "new": 0}
        generator = random.Random(11)
        for round_number in range(KILL_ROUNDS):
            self.old_files()
            self.run_until_close(kill_after=generator.uniform(0.0, 0.08))
            for name, content in self.saved_files().items():
                with self.subTest(round=round_number, file=name):
                    self.assertIn(content, (old[name], new[name]))
                    outcomes["new" if content == new[name] else "old"] += 1
        print(f"\n{KILL_ROUNDS} kills while closing; files found old/new: {outcomes}")

    def test_a_read_only_settings_folder_is_reported_at_close_and_keeps_the_old_files(self):
        old = self.old_files()
        folder = str(self.desk.settings_folder)
        # The tests run as root, whom file permissions do not stop; a read-only mount does.
        mounted = subprocess.run(["mount", "--bind", folder, folder], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("no read-only mount possible here: " + mounted.stderr.decode())
        self.addCleanup(subprocess.run, ["umount", folder], check=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", folder], check=True)
        self.start()
        self.calculate("1+2", "3")
        self.assertGreaterEqual(self.close_answering_reports(), 1)
        self.assertEqual(self.saved_files(), old)

    def test_twenty_quick_second_starts_hand_over_and_the_first_keeps_calculating(self):
        self.start()
        wait_until(lambda: self.desk.client_windows() == [self.window],
                   what="the first window managed")
        seconds = [self.desk.start_program() for _ in range(20)]
        for number, second in enumerate(seconds):
            with self.subTest(start=number):
                self.assertEqual(second.wait(timeout=30), 0)
        self.assertTrue(self.calc.running())
        self.assertEqual(self.desk.client_windows(), [self.window])
        self.calculate("2+3", "5")


if __name__ == "__main__":
    unittest.main()
