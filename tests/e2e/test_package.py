"""The Debian package as a user gets it: made by CPack from the build folder, checked by the
tools Debian's archive and the software centres use, unpacked into a scratch root, and the
program in it started on a real X server."""

import re
import shutil
import signal
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from positions import INFO_BUTTON, PRINT_BUTTON
from zcdesk import BINARY, INFO_TITLE, Desktop, wait_until

BUILD = BINARY.parents[1]  # the build folder: its bin/ holds the program
APP_ID = "example.zephcalc.ZephCalc"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
FILES = {
    "usr/bin/zephcalc",
    "usr/lib/zephcalc/zephcalc-print.so",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/doc/zephcalc/copyright",
    "usr/share/doc/zephcalc/changelog.gz",
    "usr/share/icons/hicolor/scalable/apps/zephcalc.svg",
    *(f"usr/share/icons/hicolor/{size}x{size}/apps/zephcalc.png" for size in ICON_SIZES),
}


def png_size(path):
    """(width, height) from a PNG's header."""
    header = path.read_bytes()[:24]
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="zc-package-"))
        subprocess.run(["cpack", "-G", "DEB", "--config", str(BUILD / "CPackConfig.cmake"),
                        "-B", str(cls.scratch)], check=True, capture_output=True, timeout=300)
        cls.packages = sorted(cls.scratch.glob("*.deb"))
        cls.root = cls.scratch / "root"
        for package in cls.packages:
            subprocess.run(["dpkg", "-x", str(package), str(cls.root)], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", str(self.packages[0]), name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_one_package_named_by_version_and_architecture(self):
        self.assertEqual([p.name for p in self.packages],
                         [f"zephcalc_{self.field('Version')}_amd64.deb"])
        # The libraries' packages come from dpkg-shlibdeps.
        self.assertRegex(self.field("Depends"), r"libqt6widgets6 \(>= [\d.]+\)")

    def test_file_list(self):
        installed = {str(p.relative_to(self.root)) for p in self.root.rglob("*") if not p.is_dir()}
        self.assertEqual(installed, FILES)
        for size in ICON_SIZES:
            with self.subTest(icon=size):
                icon = self.root / f"usr/share/icons/hicolor/{size}x{size}/apps/zephcalc.png"
                self.assertEqual(png_size(icon), (size, size))

    def test_entries_name_the_installed_program_and_the_version(self):
        entry = (self.root / f"usr/share/applications/{APP_ID}.desktop").read_text()
        self.assertIn("\nExec=/usr/bin/zephcalc\n", entry)
        metainfo = ElementTree.parse(self.root / f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        self.assertEqual(metainfo.find("launchable").text, f"{APP_ID}.desktop")
        self.assertEqual(metainfo.find("releases/release").get("version"), self.field("Version"))

    def test_debian_and_software_centre_checks_pass(self):
        desktop = self.root / f"usr/share/applications/{APP_ID}.desktop"
        metainfo = self.root / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
        for command in (["desktop-file-validate", str(desktop)],
                        ["appstreamcli", "validate", "--no-net", str(metainfo)],
                        ["lintian", "--fail-on", "error", str(self.packages[0])]):
            with self.subTest(tool=command[0]):
                result = subprocess.run(command, capture_output=True, text=True, timeout=300)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_installed_program_shows_its_window_and_carries_the_package_version(self):
        with Desktop() as desk:
            calc = desk.start_program(binary=self.root / "usr/bin/zephcalc")
            window = desk.wait_for_window(calc)
            self.assertEqual(desk.window_name(window), "ZephCalc by ZUL")
            calc.kill(signal.SIGTERM)
            self.assertEqual(calc.process.returncode, 0)
            # The settings file names the version the program was built with.
            settings = (desk.settings_folder / "prg.def").read_bytes()
        self.assertEqual(re.search(rb"ZephCalc-V([\d.]+)_by_ZUL_", settings).group(1).decode(),
                         self.field("Version"))

    def test_installed_program_prints_through_its_print_module(self):
        # The print module is found beside the installed program, not in the build folder.
        with Desktop() as desk:
            calc = desk.start_program(binary=self.root / "usr/bin/zephcalc")
            window = desk.wait_for_window(calc)
            desk.run(["xdotool", "windowactivate", "--sync", str(window)])
            desk.click(window, *INFO_BUTTON)
            info = desk.wait_for_named_window(calc, INFO_TITLE)
            desk.click(info, *PRINT_BUTTON)
            names = ("Drucken", "Print")
            dialog = wait_until(
                lambda: next((w for w in desk.windows(calc) if desk.window_name(w) in names),
                             None), what="the print dialog")
            desk.key(dialog, "Escape")
            wait_until(lambda: dialog not in desk.windows(calc), what="the dialog closed")
            calc.kill(signal.SIGTERM)
            self.assertEqual(calc.process.returncode, 0)


if __name__ == "__main__":
    unittest.main()
