"""One running copy per user when "start.ini" asks for it: the real program on a real X server."""

import os
import signal
import subprocess
import time
import unittest
from pathlib import Path

from positions import MESSAGE_TEXT_Y
from zcdesk import DesktopTest, wait_until

# How long a start waits for the running copy's answer before it opens its own window.
HAND_OVER_WAIT = 10.0

# What each content of "start.ini" must do to a second start (None: no file at all).
SWITCH_CASES = [
    ("y", True),
    ("n", False),
    ("Y", False),
    ("", False),
    (None, True),
]


class SingleInstance(DesktopTest):
    def write_switch(self, content):
        if content is not None:
            (self.desk.settings_folder / "start.ini").write_bytes(content.encode())

    def start_first_copy(self):
        first = self.desk.start_program()
        window = self.desk.wait_for_window(first)
        wait_until(lambda: self.desk.client_windows() == [window], what="the first window managed")
        return first, window

    def assert_handed_over(self, second, first_window):
        self.assertEqual(second.wait(), 0)
        # The copy that ended never showed a window: the first one is still the only one.
        time.sleep(0.3)
        self.assertEqual(self.desk.client_windows(), [first_window])

    def test_start_ini_decides_whether_a_second_start_opens_a_window(self):
        for content, single in SWITCH_CASES:
            with self.subTest(start_ini=content):
                self.desk.close()
                self.desk = self.open_desktop()
                self.write_switch(content)
                first, first_window = self.start_first_copy()
                second = self.desk.start_program()
                if single:
                    self.assert_handed_over(second, first_window)
                else:
                    second_window = self.desk.wait_for_window(second)
                    self.assertNotEqual(second_window, first_window)
                    wait_until(lambda: len(self.desk.client_windows()) == 2, what="two windows")
                    self.assertTrue(first.running() and second.running())

    def test_first_window_is_the_titled_always_on_top_strip(self):
        first, window = self.start_first_copy()
        self.assertEqual(self.desk.title_properties(window), ("ZephCalc by ZUL",) * 2)
        self.assertIn("_NET_WM_STATE_ABOVE", self.desk.window_state(window))

    def test_a_minimised_first_copy_comes_back_to_the_front(self):
        first, window = self.start_first_copy()
        self.desk.minimize(window)
        wait_until(lambda: not self.desk.windows(first), what="the window to be minimised")

        self.assert_handed_over(self.desk.start_program(), window)
        wait_until(lambda: self.desk.windows(first) == [window], what="the window to come back")
        self.assertNotIn("_NET_WM_STATE_HIDDEN", self.desk.window_state(window))
        wait_until(lambda: self.desk.active_window() == window, what="the window to be active")

    def test_a_name_left_by_a_killed_copy_is_taken_over(self):
        first, _ = self.start_first_copy()
        leftovers = sorted(self.desk.runtime_folder.iterdir())
        self.assertTrue(leftovers, "the first copy listens in the runtime folder")
        first.kill(signal.SIGKILL)
        self.assertEqual(sorted(self.desk.runtime_folder.iterdir()), leftovers)

        successor = self.desk.start_program()
        successor_window = self.desk.wait_for_window(successor)
        wait_until(lambda: self.desk.client_windows() == [successor_window], what="the new window")
        self.assertTrue(successor.running())
        # The new copy really owns the name now: the next start hands over to it.
        self.assert_handed_over(self.desk.start_program(), successor_window)

    def journals(self):
        folder = Path(self.desk.env["XDG_DATA_HOME"]) / "ZephCalc" / "tmp"
        return sorted(path.name for path in folder.glob("*.recovery"))

    def test_a_stopped_first_copy_is_waited_for_then_run_beside(self):
        first, window = self.start_first_copy()
        first_journal, = wait_until(self.journals, what="the first copy's journal")
        self.assertTrue(first_journal.endswith(f"_{first.pid}.recovery"), first_journal)
        os.kill(first.pid, signal.SIGSTOP)
        self.addCleanup(lambda: first.running() and os.kill(first.pid, signal.SIGCONT))
        started = time.monotonic()
        second = self.desk.start_program()
        # No second window while the first copy may still answer.
        self.desk.wait_for_window(second)
        self.assertGreaterEqual(time.monotonic() - started, HAND_OVER_WAIT)
        self.assertTrue(first.running())

        # Then a window of its own, and a box that says why.
        def box_and_strip():
            windows = self.desk.windows(second)
            boxes = [w for w in windows if self.desk.is_dialog(w)]
            strips = [w for w in windows if w not in boxes]
            return (boxes[0], strips[0]) if len(boxes) == 1 and len(strips) == 1 else None
        box, strip = wait_until(box_and_strip, what="the message box beside the new window")
        self.assertNotEqual(strip, window)
        self.assertEqual(self.desk.window_name(box), "Taschenrechner by ZUL")
        # The box's text can be selected and copied, as the close's reports can.
        self.assertIn("Ein bereits laufender Rechner antwortet nicht.",
                      self.desk.selectable_text(box, MESSAGE_TEXT_Y))
        self.desk.key(box, "Return")
        wait_until(lambda: self.desk.windows(second) == [strip], what="the box gone")

        # The stopped copy still holds its journal: the new copy neither took it as the
        # journal of a run that ended nor shares it.
        journals = wait_until(lambda: len(self.journals()) == 2 and self.journals(),
                              what="the journals of both copies")
        self.assertIn(first_journal, journals)
        self.assertTrue(any(name.endswith(f"_{second.pid}.recovery") for name in journals),
                        journals)
        self.assertFalse(list(self.desk.lists_folder.glob("*.txt")))
        os.kill(first.pid, signal.SIGCONT)
        self.assertTrue(first.running() and second.running())

    def test_a_start_on_another_display_opens_its_own_window(self):
        first, window = self.start_first_copy()
        # A second X server of the same user, with the same runtime folder.
        other = self.open_desktop()
        other.env["XDG_RUNTIME_DIR"] = self.desk.env["XDG_RUNTIME_DIR"]
        second = other.start_program()
        other.wait_for_window(second)
        self.assertTrue(first.running() and second.running())
        self.assertEqual(self.desk.client_windows(), [window])

    def test_simultaneous_starts_leave_exactly_one_copy(self):
        copies = [self.desk.start_program() for _ in range(3)]
        windows = wait_until(lambda: self.desk.client_windows(), what="a window")

        def ended():
            done = [copy for copy in copies if not copy.running()]
            return done if len(done) >= 2 else None
        # Two hand over and end; the third keeps running.
        handed_over = wait_until(ended, what="two copies handing over")
        self.assertEqual([copy.wait() for copy in handed_over], [0, 0])
        time.sleep(0.3)
        self.assertEqual(self.desk.client_windows(), windows[:1])

    def test_another_user_cannot_connect(self):
        if os.geteuid() != 0:
            self.skipTest("needs root to try the socket as another user")
        # With no umask help, the socket's own permissions must keep others out.
        first = self.desk.start_program(umask=0)
        self.desk.wait_for_window(first)
        socket_path = next(p for p in self.desk.runtime_folder.iterdir() if p.suffix != ".lock")
        # Even with a runtime folder that others may pass through, the socket is the user's.
        os.chmod(self.desk.runtime_folder, 0o711)
        probe = subprocess.run(
            ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "python3", "-c",
             "import socket, sys\n"
             "s = socket.socket(socket.AF_UNIX)\n"
             "try:\n"
             "    s.connect(sys.argv[1]); print('connected')\n"
             "except OSError as e:\n"
             "    print('refused', e.errno)\n",
             str(socket_path)],
            capture_output=True, text=True, timeout=10)
        self.assertEqual(probe.stdout.strip(), "refused 13", probe.stderr)
        self.assertTrue(first.running())


if __name__ == "__main__":
    unittest.main()
