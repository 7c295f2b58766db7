"""The user's files under faults: damaged files at start, a kill while saving, a folder that
cannot be written, a full disk, damaged saved logs and many starts at once. The real program
on a real X server."""

import os
import random
import signal
import subprocess
import time
import unittest
from pathlib import Path

from positions import (CLOSE_BUTTON, DECIMALS_DOWN_ARROW, LOG_BUTTON, LOG_TEXT, MESSAGE_TEXT_Y,
                       OPEN_BUTTON, POWER_BUTTON, XSM_SHUTDOWN_BUTTON, XSM_SHUTDOWN_MENU,
                       XSM_WITH_CHECKPOINT)
from test_main_window_files import first_start_settings
from zcdesk import BINARY, LOG_TITLE, DesktopTest, wait_until

SETTINGS = "prg.def"
HISTORY = "letzte Werte.txt"
SWITCH = "start.ini"

# Wide enough for a slow, busy machine; a hang is what this catches, not the start time.
START_TIMEOUT = 30.0
KILL_ROUNDS = 50

# What ends the program without its close button: what logout and shutdown send, what a
# terminal sends for Ctrl+C and Ctrl+\\, what a closed terminal sends.
TERMINATION_SIGNALS = [signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT]
CALCULATIONS = [("1+2", "3,00000000000000"), ("5-1", "4,00000000000000")]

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
            if not self.desk.is_dialog(self.window):
                return reports
            reports += 1
            self.desk.key(self.window, "Return")
            wait_until(lambda: self.window not in self.desk.windows(self.calc), what="box gone")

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
                what="the end or a message box")
            if boxes is True:
                break
            self.assertEqual(self.desk.window_name(boxes[0]), "Taschenrechner by ZUL")
            reports.append(self.box_text(boxes[0]))
            self.desk.key(boxes[0], "Return")
            wait_until(lambda: boxes[0] not in self.desk.windows(self.calc), what="box gone")
        self.assertEqual(self.calc.wait(), 0)
        return reports

    def box_text(self, box):
        """The text of a message box as the user copies it: the close's reports let their
        text be selected."""
        return self.desk.selectable_text(box, MESSAGE_TEXT_Y)

    def assert_reports_name(self, reports, files, reason):
        """Each file is named by one report, with the reason and the promise that the old
        file stays as it was."""
        for path in files:
            named = [text for text in reports if f"\n{path}\n" in text]
            self.assertEqual(len(named), 1, (path, reports))
            self.assertIn(reason, named[0])
            self.assertIn("Die bisherige Datei bleibt unverändert.", named[0])

    def calculate_the_day(self):
        for expression, result in CALCULATIONS:
            self.calculate(expression, result)

    def session_logs(self):
        """The session logs of the lists folder by name."""
        return {p.name: p.read_bytes() for p in self.desk.lists_folder.glob("*.txt")}

    def day_files(self):
        """The session logs and the settings folder's files."""
        return self.session_logs(), self.saved_files()

    def assert_day_kept(self, logs, settings):
        """One session log with the day's calculations newest first, the settings of a first
        start and the day's calculations on top of the history."""
        self.assertEqual(list(logs.values()), [b"".join(
            f"{expression} = {result} [Genauigkeit: 14 Stellen]\r\n".encode()
            for expression, result in reversed(CALCULATIONS)) + b"\r\n"])
        self.assertEqual(settings[SETTINGS], first_start_settings())
        self.assertEqual(settings[HISTORY], b"".join(
            f"{expression}\r\n= {result} [Genauigkeit: 14 Stellen]\r\n".encode()
            for expression, result in reversed(CALCULATIONS)))

    def journals(self):
        folder = self.desk.home / ".local" / "share" / "ZephCalc" / "tmp"
        return sorted(folder.glob("*.recovery")) if folder.exists() else []

    def wait_for_journalled(self, count):
        """Waits until the journals hold `count` complete calculations between them."""
        wait_until(lambda: sum(path.read_bytes().count(b"\r\n") for path in self.journals())
                   == count, what=f"{count} calculations in the journals")

    def test_every_termination_signal_runs_the_close(self):
        for sig in TERMINATION_SIGNALS:
            with self.subTest(signal=sig.name):
                self.desk.close()
                self.desk = self.open_desktop()
                self.start()
                self.calculate_the_day()
                os.kill(self.calc.pid, sig)
                self.assertEqual(self.calc.wait(), 0)
                self.assert_day_kept(*self.day_files())
                self.assertEqual(self.journals(), [])

    def test_a_logout_through_the_session_manager_saves_the_day(self):
        # xsm starts the program as a member of its session, as a desktop's session manager
        # does, and its shutdown asks every member to save, then to end.
        (self.desk.home / ".xsmstartup").write_text(f"{BINARY}\n")
        manager = self.desk.start_program(binary="xsm")
        self.window = wait_until(
            lambda: [w for w in self.desk.windows()
                     if self.desk.window_name(w) == "ZephCalc by ZUL"],
            timeout=START_TIMEOUT, what="the program started by xsm")[0]
        pid = int(self.desk.run(["xdotool", "getwindowpid", str(self.window)]).stdout)
        self.calculate_the_day()

        panel = wait_until(lambda: self.desk.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^xsm: "], check=False).stdout.split(),
            what="the session manager's window")[0]
        x, y, _, _ = self.desk.geometry(int(panel))
        # Its Shutdown menu, "With Checkpoint", then the shutdown dialog's own button.
        self.desk.run(["xdotool", "mousemove", str(x + XSM_SHUTDOWN_MENU[0]),
                       str(y + XSM_SHUTDOWN_MENU[1]), "mousedown", "1"])
        time.sleep(0.5)
        self.desk.run(["xdotool", "mousemove", str(x + XSM_WITH_CHECKPOINT[0]),
                       str(y + XSM_WITH_CHECKPOINT[1]), "mouseup", "1"])
        dialog = int(wait_until(lambda: self.desk.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Shutdown$"], check=False
        ).stdout.split(), what="the shutdown dialog")[0])
        self.desk.type(dialog, "zc")
        dx, dy, _, dh = self.desk.geometry(dialog)
        self.desk.run(["xdotool", "mousemove", str(dx + XSM_SHUTDOWN_BUTTON[0]),
                       str(dy + dh - XSM_SHUTDOWN_BUTTON[1]), "click", "1"])

        wait_until(lambda: not Path(f"/proc/{pid}").exists(), what="the logout")
        self.assert_day_kept(*self.day_files())
        self.assertEqual(self.journals(), [])
        manager.kill()

    def test_a_signal_while_a_dialog_is_open_still_saves_and_ends(self):
        self.start()
        self.calculate_the_day()
        # The exponent question of x^y waits for the user.
        self.desk.type(self.window, "2")
        self.desk.click(self.window, *POWER_BUTTON)
        wait_until(lambda: len(self.desk.windows(self.calc)) > 1, what="the exponent question")
        os.kill(self.calc.pid, signal.SIGTERM)
        self.assertEqual(self.calc.wait(), 0)
        self.assert_day_kept(*self.day_files())

    def test_a_failed_save_at_a_signal_is_reported_on_standard_error(self):
        folder = self.desk.settings_folder
        mounted = subprocess.run(["mount", "--bind", str(folder), str(folder)],
                                 capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("no read-only mount possible here: " + mounted.stderr.decode())
        self.addCleanup(subprocess.run, ["umount", str(folder)], check=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", str(folder)], check=True)
        self.calc = self.desk.start_program(stderr=subprocess.PIPE)
        self.window = self.desk.wait_for_window(self.calc, timeout=START_TIMEOUT)
        self.calculate_the_day()
        os.kill(self.calc.pid, signal.SIGTERM)
        self.assertEqual(self.calc.wait(), 0)
        error = self.calc.process.stderr.read().decode()
        self.assertIn(f"Die Datei {folder / SETTINGS} konnte nicht gespeichert werden: "
                      "Das Dateisystem ist nur lesbar", error)
        # The session log has its own folder and is still written.
        self.assertEqual(len(self.session_logs()), 1)

    def test_the_end_of_the_display_still_writes_the_files(self):
        self.start()
        self.calculate_the_day()
        xvfb = self.desk._servers[0]
        xvfb.kill()
        xvfb.wait(timeout=10)
        self.assertEqual(self.calc.wait(), 1)
        self.assert_day_kept(*self.day_files())
        self.assertEqual(self.journals(), [])

    def test_a_killed_run_is_recovered_at_the_next_start(self):
        self.start()
        self.calculate_the_day()
        journal = self.journals()
        self.assertEqual(len(journal), 1)
        self.assertEqual(journal[0].stat().st_mode & 0o777, 0o600)
        started = journal[0].name[:20]
        # Every calculation reaches the disk on its own, without a close.
        self.wait_for_journalled(len(CALCULATIONS))
        self.calc.kill()
        # A killed save left its temporary file behind long ago; one of a save that may be
        # running now is left alone.
        stale = self.desk.settings_folder / ".prg.def.0123456789abcdef.tmp"
        fresh = self.desk.settings_folder / ".letzte Werte.txt.fedcba9876543210.tmp"
        for leftover in (stale, fresh):
            leftover.write_bytes(b"half")
        os.utime(stale, (time.time() - 120, time.time() - 120))

        self.start()
        logs = self.session_logs()
        self.assertEqual(list(logs), [started + ".txt"])
        self.assertEqual(logs[started + ".txt"], b"".join(
            f"{expression} = {result} [Genauigkeit: 14 Stellen]\r\n".encode()
            for expression, result in reversed(CALCULATIONS)) + b"\r\n")
        self.assertFalse(journal[0].exists())
        self.assertEqual(len(self.journals()), 1)
        self.assertFalse(stale.exists())
        self.assertTrue(fresh.exists())
        self.assertEqual(self.close_answering_reports(), [])
        self.assertEqual(len(self.session_logs()), 2)
        self.assertEqual(self.journals(), [])

    def test_a_truncated_journal_gives_every_complete_line(self):
        folder = self.desk.home / ".local" / "share" / "ZephCalc" / "tmp"
        folder.mkdir(parents=True)
        (folder / "2026-12-16__08-00-05_999999.recovery").write_bytes(
            b"1+1 = 2 [ohne Nachkommastelle]\r\n2+2 = 4 [ohne Nachkommastelle]\r\n3+3 = 6 [ohne")
        self.start()
        self.assertEqual(self.session_logs(), {"2026-12-16__08-00-05.txt": (
            b"2+2 = 4 [ohne Nachkommastelle]\r\n1+1 = 2 [ohne Nachkommastelle]\r\n\r\n")})
        self.calculate("1+2", "3")

    def journal_folder(self):
        folder = self.desk.home / ".local" / "share" / "ZephCalc" / "tmp"
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    def test_pipes_and_other_users_journals_neither_block_nor_become_logs(self):
        folder = self.journal_folder()
        pipe = folder / "2026-12-16__08-00-00_1.recovery"
        os.mkfifo(pipe)
        foreign = folder / "2026-12-16__08-00-05_2.recovery"
        foreign.write_bytes(b"1+1 = 2 [ohne Nachkommastelle]\r\n")
        foreign.chmod(0o644)
        # The tests run as root, who can give the file to another user.
        os.chown(foreign, 65534, 65534)
        self.calc = self.desk.start_program(stderr=subprocess.PIPE)
        self.window = self.desk.wait_for_window(self.calc, timeout=START_TIMEOUT)
        self.calculate("1+2", "3")
        os.kill(self.calc.pid, signal.SIGTERM)
        self.assertEqual(self.calc.wait(), 0)
        with self.calc.process.stderr:
            error = self.calc.process.stderr.read().decode()
        # One line names both.
        left = [line for line in error.splitlines() if str(foreign) in line]
        self.assertEqual(len(left), 1, error)
        self.assertIn(str(pipe), left[0])
        self.assertIn("gehört einem anderen Benutzer", left[0])
        self.assertEqual(list(self.session_logs().values()),
                         [b"1+2 = 3,00000000000000 [Genauigkeit: 14 Stellen]\r\n\r\n"])
        self.assertTrue(pipe.is_fifo())
        self.assertEqual(foreign.read_bytes(), b"1+1 = 2 [ohne Nachkommastelle]\r\n")

    def test_a_journal_that_cannot_be_created_is_reported_and_tried_again(self):
        folder = str(self.journal_folder())
        mounted = subprocess.run(["mount", "--bind", folder, folder], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("no read-only mount possible here: " + mounted.stderr.decode())
        self.addCleanup(subprocess.run, ["umount", folder], capture_output=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", folder], check=True)
        # The start tells that this run's calculations are not secured.
        self.assertEqual(self.start(), 1)
        first, second = CALCULATIONS
        self.calculate(*first)
        self.assertEqual(self.journals(), [])
        # The folder can be written again: the next calculation brings the journal, with the
        # calculation made before.
        subprocess.run(["umount", folder], check=True)
        self.calculate(*second)
        lines = [f"{expression} = {result} [Genauigkeit: 14 Stellen]\r\n".encode()
                 for expression, result in CALCULATIONS]
        wait_until(lambda: len(self.journals()) == 1
                   and self.journals()[0].read_bytes() == b"".join(lines),
                   what="the journal with both calculations")
        self.calc.kill()
        self.start()
        self.assertEqual(list(self.session_logs().values()),
                         [b"".join(reversed(lines)) + b"\r\n"])

    def test_copies_running_at_once_keep_their_own_journals_and_logs(self):
        (self.desk.settings_folder / SWITCH).write_bytes(b"n")

        def run_copies():
            """One copy per calculation, all running at once."""
            copies = []
            for expression, result in CALCULATIONS:
                self.start()
                self.calculate(expression, result)
                copies.append(self.calc)
            return copies

        one_log_per_copy = sorted(
            f"{expression} = {result} [Genauigkeit: 14 Stellen]\r\n\r\n".encode()
            for expression, result in CALCULATIONS)

        copies = run_copies()
        self.assertEqual(len(self.journals()), 2)
        self.wait_for_journalled(len(CALCULATIONS))
        for copy in copies:
            copy.kill()
        self.start()
        self.assertEqual(sorted(self.session_logs().values()), one_log_per_copy)
        os.kill(self.calc.pid, signal.SIGTERM)
        self.assertEqual(self.calc.wait(), 0)
        for log in self.desk.lists_folder.iterdir():
            log.unlink()

        # Copies closed at the same moment, mostly within one second, keep every log.
        copies = run_copies()
        for copy in copies:
            os.kill(copy.pid, signal.SIGTERM)
        for copy in copies:
            self.assertEqual(copy.wait(), 0)
        self.assertEqual(sorted(self.session_logs().values()), one_log_per_copy)

    def test_an_unreadable_history_keeps_the_stored_settings(self):
        stored = first_start_settings(left=1000, top=200, decimals=3, fixed_value=b"2,5")
        (self.desk.settings_folder / SETTINGS).write_bytes(stored)
        (self.desk.settings_folder / HISTORY).mkdir()
        (self.desk.settings_folder / HISTORY / "inside").write_bytes(b"kept")
        self.assertEqual(self.start(), 1)
        self.assertEqual(self.desk.geometry(self.window)[:2], (1000, 200))
        self.calculate("1+2", "3,000")
        self.assertEqual(self.close_answering_reports(), [])
        self.assertEqual((self.desk.settings_folder / SETTINGS).read_bytes(), stored)
        self.assertEqual((self.desk.settings_folder / HISTORY).read_bytes(),
                         b"1+2\r\n= 3,000 [Genauigkeit:  3 Stellen]\r\n")
        self.assertEqual(
            (self.desk.settings_folder / (HISTORY + ".unlesbar") / "inside").read_bytes(), b"kept")

    def test_an_unreadable_settings_file_keeps_the_history(self):
        # A folder in the settings file's place: nothing can read it, not even root.
        (self.desk.settings_folder / SETTINGS).mkdir()
        (self.desk.settings_folder / SETTINGS / "inside").write_bytes(b"kept")
        (self.desk.settings_folder / HISTORY).write_bytes(GOOD_HISTORY)
        self.assertEqual(self.start(), 1)
        # The first start's 14 decimals, filled with zeros.
        self.calculate("1+2", "3,00000000000000")
        self.assertEqual(self.close_answering_reports(), [])
        self.assertEqual((self.desk.settings_folder / HISTORY).read_bytes(),
                         b"1+2\r\n= 3,00000000000000 [Genauigkeit: 14 Stellen]\r\n"
                         + GOOD_HISTORY)
        self.assertEqual(
            (self.desk.settings_folder / (SETTINGS + ".unlesbar") / "inside").read_bytes(), b"kept")

    def test_closing_while_an_arrow_is_held_ends_the_program(self):
        self.start()
        self.desk.run(["xdotool", "mousemove", "--window", str(self.window),
                       *map(str, DECIMALS_DOWN_ARROW), "mousedown", "1"])
        time.sleep(0.6)
        # The window manager closes the active window: the press has made it the strip.
        wait_until(lambda: self.desk.active_window() == self.window, what="the strip active")
        # Without --clearmodifiers, which would let go of the mouse button first.
        self.desk.run(["xdotool", "key", "alt+F4"])
        time.sleep(0.3)
        self.desk.run(["xdotool", "mouseup", "1"])
        self.assertEqual(self.calc.wait(), 0)
        # The next start shows its window instead of handing over to an invisible copy.
        self.start()
        self.assertTrue(self.calc.running())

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
                # A folder in place of a settings or history file is kept aside at the close.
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
            self.assertEqual(self.calc.wait(), 0)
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
                                 "Das Dateisystem ist nur lesbar")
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
        self.assertIn("Auf dem Gerät ist kein Speicherplatz mehr verfügbar", log_report[0])
        # A session log is a new file: there is no earlier one that could stay as it was.
        self.assertNotIn("bisherige Datei", log_report[0])
        self.assert_reports_name(reports, [self.desk.settings_folder / SETTINGS],
                                 "Auf dem Gerät ist kein Speicherplatz mehr verfügbar")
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
        # Each Escape closes one window: the first may only close the list that completes the
        # typed name.
        while dialog in self.desk.windows(self.calc):
            before = self.desk.windows(self.calc)
            self.desk.key(dialog, "Escape")
            wait_until(lambda: self.desk.windows(self.calc) != before,
                       what="Escape closing the completion list or the dialog")
        self.assert_log_shows(log, *shown)

        for name, _, lines in DAMAGED_LOGS:
            with self.subTest(file=name):
                dialog = self.choose_in_dialog(log, name)
                wait_until(lambda: dialog not in self.desk.windows(self.calc),
                           what="the dialog closed")
                if lines is None:
                    # A closing dialog's pieces can still show for a moment: the refusal is
                    # the window that carries the dialog's title once the dialog is gone.
                    refusal = wait_until(
                        lambda: [w for w in self.desk.windows(self.calc)
                                 if w not in (self.window, log)
                                 and self.desk.window_name(w) == "Textdatei öffnen"],
                        what="the refusal")[0]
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
        # The dialog closes before the chosen file is read and named in the title.
        wait_until(lambda: self.desk.window_name(log) == title, what=f"the title {title!r}")
        self.assertEqual(self.log_lines(log)[:len(lines)], lines)

    def log_lines(self, log):
        self.desk.set_clipboard("")
        self.desk.click(log, *LOG_TEXT)
        self.desk.key(log, "ctrl+a", "ctrl+c")
        return wait_until(self.desk.clipboard, what="the log text").split("\n")


if __name__ == "__main__":
    unittest.main()
