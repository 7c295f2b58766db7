"""The Debian package as a user gets it: built by dpkg-buildpackage in a fresh clone of the
repository's committed state, checked by lintian and the tools the software centres use,
installed with apt, started on a real X server, and purged again."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from positions import INFO_BUTTON, PRINT_BUTTON
from zcdesk import INFO_TITLE, REPO, Desktop, wait_until

APP_ID = "example.zephcalc.ZephCalc"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
FILES = {
    "usr/bin/zephcalc",
    "usr/lib/zephcalc/zephcalc-print.so",
    "usr/share/man/man1/zephcalc.1.gz",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/doc/zephcalc/copyright",
    "usr/share/doc/zephcalc/changelog.gz",
    "usr/share/icons/hicolor/scalable/apps/zephcalc.svg",
    *(f"usr/share/icons/hicolor/{size}x{size}/apps/zephcalc.png" for size in ICON_SIZES),
}
APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=600"]


def png_size(path):
    """(width, height) from a PNG's header."""
    header = path.read_bytes()[:24]
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def build_package(scratch):
    """Clones the repository into `scratch` and builds the package there, as the README says.
    The build uses both cores (the README's command alone builds on one)."""
    subprocess.run(["git", "clone", "--quiet", str(REPO), str(scratch / "zephcalc")], check=True,
                   timeout=300)
    environment = {**os.environ, "DEB_BUILD_OPTIONS": f"parallel={os.cpu_count()}"}
    result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=scratch / "zephcalc",
                            env=environment, capture_output=True, text=True, timeout=3600)
    if result.returncode != 0:
        raise AssertionError("dpkg-buildpackage failed:\n" + result.stdout[-5000:]
                             + result.stderr[-5000:])


def project_version(source):
    return re.search(r"project\(ZephCalc VERSION ([\d.]+)",
                     (source / "CMakeLists.txt").read_text()).group(1)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="zc-package-"))
        try:
            build_package(cls.scratch)
        except BaseException:
            shutil.rmtree(cls.scratch, ignore_errors=True)
            raise
        cls.version = project_version(cls.scratch / "zephcalc")
        cls.package = cls.scratch / f"zephcalc_{cls.version}_amd64.deb"
        cls.changes = cls.scratch / f"zephcalc_{cls.version}_amd64.changes"
        cls.root = cls.scratch / "root"
        subprocess.run(["dpkg", "-x", str(cls.package), str(cls.root)], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", str(self.package), name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_package_and_debug_symbols_named_by_the_project_version(self):
        self.assertEqual(sorted(p.name for p in self.scratch.glob("*.deb")),
                         [f"zephcalc-dbgsym_{self.version}_amd64.deb",
                          f"zephcalc_{self.version}_amd64.deb"])
        self.assertEqual(self.field("Version"), self.version)
        # The libraries' packages come from dpkg-shlibdeps.
        self.assertRegex(self.field("Depends"), r"libqt6widgets6 \(>= [\d.]+\)")

    def test_file_list(self):
        installed = {str(p.relative_to(self.root)) for p in self.root.rglob("*") if not p.is_dir()}
        self.assertEqual(installed, FILES)
        for size in ICON_SIZES:
            with self.subTest(icon=size):
                icon = self.root / f"usr/share/icons/hicolor/{size}x{size}/apps/zephcalc.png"
                self.assertEqual(png_size(icon), (size, size))

    def test_no_maintainer_script_and_no_library_trigger(self):
        # The print module is the program's own: nothing for ldconfig to do.
        control = subprocess.run(["dpkg-deb", "-I", str(self.package)], check=True,
                                 capture_output=True, text=True).stdout
        for name in ("postinst", "postrm", "preinst", "prerm", "triggers", "shlibs"):
            with self.subTest(file=name):
                self.assertNotRegex(control, rf"\s{name}\s")

    def test_program_is_hardened(self):
        program = str(self.root / "usr/bin/zephcalc")
        dynamic = subprocess.run(["readelf", "--wide", "--dynamic", program], check=True,
                                 capture_output=True, text=True).stdout
        symbols = subprocess.run(["readelf", "--wide", "--dyn-syms", program], check=True,
                                 capture_output=True, text=True).stdout
        header = subprocess.run(["readelf", "--file-header", program], check=True,
                                capture_output=True, text=True).stdout
        self.assertRegex(dynamic, r"FLAGS.*BIND_NOW|FLAGS_1.*NOW", "bind now")
        self.assertIn("__stack_chk_fail", symbols, "stack protector")
        self.assertRegex(symbols, r"__\w+_chk\b(?<!__stack_chk)", "fortified functions")
        self.assertIn("DYN (Position-Independent Executable file)", header)

    def test_entries_name_the_installed_program_the_window_and_the_version(self):
        entry = (self.root / f"usr/share/applications/{APP_ID}.desktop").read_text()
        self.assertIn("\nExec=/usr/bin/zephcalc\n", entry)
        self.assertIn(f"\nStartupWMClass={APP_ID}\n", entry)
        keywords = re.search(r"\nKeywords=(.*)\n", entry).group(1).split(";")
        for word in ("Rechner", "Taschenrechner", "Calculator", "Mehrwertsteuer", "VAT"):
            self.assertIn(word, keywords)
        comment = re.search(r"\nComment=(.*)\n", entry).group(1)
        self.assertNotIn("://", comment)
        metainfo = ElementTree.parse(self.root / f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        self.assertEqual(metainfo.find("id").text, APP_ID)
        self.assertEqual(metainfo.find("launchable").text, f"{APP_ID}.desktop")
        self.assertEqual(metainfo.find("releases/release").get("version"), self.version)

    def test_debian_and_software_centre_checks_pass(self):
        desktop = self.root / f"usr/share/applications/{APP_ID}.desktop"
        metainfo = self.root / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
        page = self.root / "usr/share/man/man1/zephcalc.1.gz"
        # lintian prints every tag that is not overridden, down to the pedantic ones.
        for command in (["desktop-file-validate", str(desktop)],
                        ["appstreamcli", "validate", "--no-net", str(metainfo)],
                        ["man", "--warnings", "-l", str(page)],
                        ["lintian", "--pedantic", "--info", "--fail-on",
                         "error,warning,info,pedantic", str(self.changes)]):
            with self.subTest(tool=command[0]):
                result = subprocess.run(command, capture_output=True, text=True, timeout=600,
                                        env={**os.environ, "MANWIDTH": "80"})
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                if command[0] == "man":
                    self.assertEqual(result.stderr, "")
                if command[0] == "lintian":
                    self.assertEqual(result.stdout, "")

    @unittest.skipIf(os.geteuid() != 0, "installing with apt needs root")
    def test_installed_with_apt_runs_and_purges_without_a_trace(self):
        installed = subprocess.run(["dpkg-query", "-W", "-f", "${Status}", "zephcalc"],
                                   capture_output=True, text=True).stdout
        if "installed" in installed:
            self.skipTest("zephcalc is installed on this machine; the test would remove it")
        subprocess.run([*APT, "install", str(self.package)], check=True, capture_output=True,
                       timeout=900)
        try:
            files = subprocess.run(["dpkg", "-L", "zephcalc"], check=True, capture_output=True,
                                   text=True).stdout.split()
            version = subprocess.run(["/usr/bin/zephcalc", "--version"], check=True,
                                     capture_output=True, text=True, timeout=30).stdout
            self.assertEqual(version, f"zephcalc {self.version}\n")
            self.check_installed_program()
        finally:
            subprocess.run([*APT, "purge", "zephcalc"], check=True, capture_output=True,
                           timeout=900)
        left = [f for f in files if os.path.exists(f) and not os.path.isdir(f)]
        self.assertEqual(left, [])
        self.assertNotIn("installed", subprocess.run(
            ["dpkg-query", "-W", "-f", "${Status}", "zephcalc"], capture_output=True,
            text=True).stdout)

    def check_installed_program(self):
        with Desktop() as desk:
            calc = desk.start_program(binary="/usr/bin/zephcalc")
            window = desk.wait_for_window(calc)
            self.assertEqual(desk.window_name(window), "ZephCalc by ZUL")
            # The desktop finds the window's menu entry by its class.
            wm_class = desk.run(["xprop", "-id", str(window), "WM_CLASS"]).stdout
            self.assertEqual(wm_class.split(" = ", 1)[1].strip(), f'"zephcalc", "{APP_ID}"')
            entry = Path(f"/usr/share/applications/{APP_ID}.desktop").read_text()
            self.assertIn(f"\nStartupWMClass={APP_ID}\n", entry)
            desk.key(window, "2", "plus", "3", "asterisk", "4", "Return")
            wait_until(lambda: desk.clipboard() == "2 + 3\u00d74 = 14,00000000000000",
                       what="the result on the clipboard")
            # The print module is found beside the installed program.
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
            # The settings file names the version the program was built with.
            settings = (desk.settings_folder / "prg.def").read_bytes()
        self.assertEqual(re.search(rb"ZephCalc-V([\d.]+)_by_ZUL_", settings).group(1).decode(),
                         self.version)


if __name__ == "__main__":
    unittest.main()
