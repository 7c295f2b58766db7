"""The command line as a user meets it on a terminal: --help, --version and a faulty option
answer there and end, with or without a display, and leave no window and no file behind."""

import subprocess
import unittest

from zcdesk import BINARY, Desktop, wait_until

VERSION = BINARY.parents[1] / "generated" / "base" / "ProgramVersion.h"
USAGE_START = "Aufruf: zephcalc [OPTION]…\n"

# Arguments, then the exit status, the start of standard output and of standard error.
CASES = [
    (["--help"], 0, USAGE_START, ""),
    (["-h"], 0, USAGE_START, ""),
    (["--version"], 0, "zephcalc {version}\n", ""),
    (["-v"], 0, "zephcalc {version}\n", ""),
    (["--hilfe"], 2, "", "zephcalc: unbekannte Option „--hilfe“\n\n" + USAGE_START),
    (["-x", "--help"], 2, "", "zephcalc: unbekannte Option „-x“\n\n" + USAGE_START),
    (["1404|66"], 2, "", "zephcalc: unerwartetes Argument „1404|66“\n\n" + USAGE_START),
    (["-platform"], 2, "",
     "zephcalc: die Option „-platform“ verlangt einen Wert\n\n" + USAGE_START),
]


def files_below(folder):
    return {str(p.relative_to(folder)) for p in folder.rglob("*")}


def program_version():
    for line in VERSION.read_text().splitlines():
        if line.startswith("#define ZC_PROGRAM_VERSION"):
            return line.split('"')[1]
    raise AssertionError(f"no version in {VERSION}")


class CommandLine(unittest.TestCase):
    def test_answers_on_the_terminal_with_and_without_a_display(self):
        version = program_version()
        for display in (False, True):
            with Desktop(x_server=display) as desk:
                for arguments, status, out, err in CASES:
                    with self.subTest(display=display, arguments=arguments):
                        before = files_below(desk.root)
                        result = subprocess.run(
                            [str(BINARY), *arguments], env=desk.env, cwd=desk.root,
                            capture_output=True, text=True, timeout=30)
                        self.assertEqual(result.returncode, status, result.stderr)
                        self.assertTrue(result.stdout.startswith(out.format(version=version)),
                                        result.stdout)
                        self.assertTrue(result.stderr.startswith(err), result.stderr)
                        if not out:
                            self.assertEqual(result.stdout, "")
                        if not err:
                            self.assertEqual(result.stderr, "")
                        # No session log, no journal, no single-instance socket.
                        self.assertEqual(files_below(desk.root), before)
                        if display:
                            self.assertEqual(desk.client_windows(), [])

    def test_qt_options_go_on_to_qt(self):
        with Desktop() as desk:
            calc = desk.start_program("-platform", "xcb", "-reverse")
            window = desk.wait_for_window(calc)
            desk.key(window, "2", "plus", "3", "Return")
            wait_until(lambda: desk.clipboard() == "2 + 3 = 5,00000000000000",
                       what="the result on the clipboard")


if __name__ == "__main__":
    unittest.main()
