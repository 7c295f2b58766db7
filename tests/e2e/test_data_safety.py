"""The user's files under faults: damaged files at start, a kill while saving, a folder that
cannot be written, a full disk, damaged saved logs and many starts at once. The real program
on a real X server."""

import os
import random
import subprocess
import time
import unittest
from pathlib import Path

from test_main_window_files import CLOSE_BUTTON, first_start_settings
from test_panels_and_log import LOG_BUTTON, LOG_TEXT, LOG_TITLE, OPEN_BUTTON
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


# Saved logs opened in the log window: (name, content, what the window shows afterwards).
# None: the file is refused and the log keeps its text; otherwise the first lines shown.
DAMAGED_LOGS = [
    ("random bytes.txt", GARBAGE[:300], None),
    ("garbage.txt", GARBAGE, None),
    # Laying out a line this long would freeze the window for hours.
    ("one line.txt", b"1" * (10 * 1024 * 1024), None),
    # Windows-1252 has no characters for 0x81, 0x8D, 0x8F, 0x90 and 0x9D; with the broken
    # UTF-8 sequences around them the file is still shown, byte for character.
    ("odd bytes.txt", b"\x81\x8d\x8f\x90\x9d|\xc3\x28|\xe2\x82|\xff\xfe\r\nGr\xfc\xdfe\r\n",
     ["\x81\x8d\x8f\x90\x9d|\xc3(|\xe2\u201a|\xff\xfe", "Grüße"]),
    ("truncated.txt", b"3+4 = 7,00 [Genauigkeit:  2 Stellen]\r\n1+1 = 2,0",
     ["3+4 = 7,00 [Genauigkeit:  2 Stellen]", "1+1 = 2,0"]),
]


def mount_small_data_home(test, desk, size):
    """Mounts a tmpfs of `size` as the desktop's data home, unmounted again however the test
    ends; skips the test where mounting is not permitted."""
    data_home = desk.env["XDG_DATA_HOME"]
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size},mode=0700",
                              "zc-full-disk", data_home], capture_output=True, text=True)
    if mounted.returncode != 0:
        test.skipTest("mounting a small file system is not permitted here: " + mounted.stderr)
    # Lazy: a program that still holds a file there cannot keep the mount alive.
    test.addCleanup(subprocess.run, ["umount", "--lazy", data_home], check=True)
    return Path(data_home)


def fill_up(folder):
    """Writes into folder until the file system is full; returns the bytes still free."""
    with open(folder / "filler", "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(b"\xff" * 65536)
        except OSError:
            pass
    status = os.statvfs(folder)
    return status.f_bavail * status.f_frsize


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
        that the program then ends with 0. Returns the texts of the boxes it confirmed."""
        self.desk.click(self.window, *CLOSE_BUTTON)
        reports = []
        while True:
            boxes = wait_until(
                lambda: not self.calc.running()
                or [w for w in self.desk.windows(self.calc) if w != self.window],
                timeout=15, what="the end or a message box")
            if boxes is True:
                break
            self.assertEqual(self.desk.window_name(boxes[0]), "Taschenrechner by ZUL")
            reports.append(self.box_text(boxes[0]))
            self.desk.key(boxes[0], "Return")
            wait_until(lambda: boxes[0] not in self.desk.windows(self.calc), what="box gone")
        self.assertEqual(self.calc.wait(timeout=15), 0)
        return reports

    def box_text(self, box):
        """The text of a message box as the user copies it: the close's reports let their
        text be selected; a click into it, then the keyboard selects and copies it all."""
        self.desk.set_clipboard("")
        self.desk.click(box, self.desk.geometry(box)[2] // 2, 20)
        self.desk.key(box, "ctrl+a", "ctrl+c")
        return wait_until(self.desk.clipboard, what="the text of the message box")

    def assert_reports_name(self, reports, files, reason):
        """Each file is named by one report, with the reason and the promise that the old
        file stays as it was."""
        for path in files:
            named = [text for text in reports if f"\n{path}\n" in text]
            self.assertEqual(len(named), 1, (path, reports))
            self.assertIn(reason, named[0])
            self.assertIn("Die bisherige Datei bleibt unverändert.", named[0])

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
        reports = self.close_answering_reports()
        self.assertEqual(len(reports), 1, reports)
        self.assert_reports_name(reports, [self.desk.settings_folder / SETTINGS],
                                 "Read-only file system")
        self.assertEqual(self.saved_files(), old)
        # The session log has its own folder, which could be written.
        self.assertEqual(len(list(self.desk.lists_folder.glob("*.txt"))), 1)

    def test_a_full_disk_is_reported_at_close_and_keeps_the_old_files(self):
        data_home = mount_small_data_home(self, self.desk, "1m")
        # The folders and files of an earlier run, then a disk filled up by other programs.
        self.desk.lists_folder.mkdir(parents=True)
        old = self.old_files()
        self.assertLessEqual(fill_up(data_home), 4096)
        self.start()
        self.calculate("1+2", "3")
        reports = self.close_answering_reports()
        self.assertEqual(len(reports), 2, reports)
        log_folder = str(self.desk.lists_folder)
        log_report = [text for text in reports if log_folder in text]
        self.assertEqual(len(log_report), 1, reports)
        self.assertIn("No space left on device", log_report[0])
        # A session log is a new file: there is no earlier one that could stay as it was.
        self.assertNotIn("bisherige Datei", log_report[0])
        self.assert_reports_name(reports, [self.desk.settings_folder / SETTINGS],
                                 "No space left on device")
        self.assertEqual(self.saved_files(), old)
        # Nothing half-written stays behind: no temporary file, no cut session log.
        self.assertEqual(sorted(p.name for p in self.desk.settings_folder.iterdir()),
                         sorted([SETTINGS, HISTORY]))
        self.assertEqual(list(self.desk.lists_folder.iterdir()), [])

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

    def test_damaged_saved_logs_are_shown_or_refused_without_touching_the_log(self):
        self.desk.lists_folder.mkdir(parents=True)
        for name, content, _ in DAMAGED_LOGS:
            (self.desk.lists_folder / name).write_bytes(content)
        (self.desk.lists_folder / "a folder.txt").mkdir()
        self.start()
        self.calculate("1+2", "3")
        self.desk.click(self.window, *LOG_BUTTON)
        log = self.desk.wait_for_named_window(self.calc, LOG_TITLE)
        shown = (LOG_TITLE, ["1+2 = 3,00000000000000 [Genauigkeit: 14 Stellen]", ""])
        self.assert_log_shows(log, *shown)

        # A folder typed into the file dialog is opened as a folder, never as a log.
        dialog = self.choose_in_dialog(log, "a folder.txt")
        time.sleep(0.5)
        self.assertIn(dialog, self.desk.windows(self.calc))
        # The first Escape may only close the list that completes the typed name.
        for _ in range(2):
            self.desk.key(dialog, "Escape")
            try:
                wait_until(lambda: dialog not in self.desk.windows(self.calc), timeout=1,
                           what="the dialog closed")
                break
            except TimeoutError:
                pass
        self.assertNotIn(dialog, self.desk.windows(self.calc))
        self.assert_log_shows(log, *shown)

        for name, _, lines in DAMAGED_LOGS:
            with self.subTest(file=name):
                dialog = self.choose_in_dialog(log, name)
                wait_until(lambda: dialog not in self.desk.windows(self.calc),
                           what="the dialog closed")
                if lines is None:
                    refusal = wait_until(
                        lambda: [w for w in self.desk.windows(self.calc)
                                 if w not in (self.window, log)], what="the refusal")[0]
                    self.assertEqual(self.desk.window_name(refusal).split(" — ")[0],
                                     "Textdatei öffnen")
                    self.desk.key(refusal, "Return")
                    wait_until(lambda: refusal not in self.desk.windows(self.calc),
                               what="the refusal confirmed")
                else:
                    shown = (str(self.desk.lists_folder / name), lines)
                self.assert_log_shows(log, *shown)

        # The window goes on: a new calculation lands above the loaded lines.
        self.calculate("2+2", "4")
        self.assertEqual(self.log_lines(log)[:3], ["2+2 = 4,00000000000000 [Genauigkeit: 14 "
                                                   "Stellen]"] + DAMAGED_LOGS[-1][2])
        self.assertEqual(self.close_answering_reports(), [])

    def choose_in_dialog(self, log, name):
        """Opens the log window's file dialog, types the name and presses Enter."""
        self.desk.click(log, *OPEN_BUTTON)
        dialog = self.desk.wait_for_named_window(self.calc, "Textdatei öffnen")
        self.desk.type(dialog, name)
        self.desk.key(dialog, "Return")
        return dialog

    def assert_log_shows(self, log, title, lines):
        self.assertEqual(self.desk.window_name(log).split(" — ")[0], title)
        self.assertEqual(self.log_lines(log)[:len(lines)], lines)

    def log_lines(self, log):
        self.desk.set_clipboard("")
        self.desk.click(log, *LOG_TEXT)
        self.desk.key(log, "ctrl+a", "ctrl+c")
        return wait_until(self.desk.clipboard, what="the log text").split("\n")


if __name__ == "__main__":
    unittest.main()
