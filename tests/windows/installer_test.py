#!/usr/bin/python3
"""The Lumero installer under wine, in a private Xvfb, each test in a fresh wine prefix.

Installs silently as a deployment tool would (/S), reads what the installation left
where Windows looks for it (the files under Program Files, the Start menu's
shortcut, the uninstall key in the registry), starts the program through the
shortcut and reads its window from the X side, removes it with the uninstall
key's quiet command, and looks for anything of Lumero left in the prefix.

    installer_test.py SETUP_EXE LUMERO_ZIP CPACK_CONFIG VERSION

SETUP_EXE and LUMERO_ZIP are the installer and the portable package of the same
build; CPACK_CONFIG is that build's CPackConfig.cmake, from which the test writes
an older version's installer (0.9.0) with one file more than the current one.

Run it inside scripts/with-xvfb.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

from window_on_windows_test import (FREE_COLUMN, FREE_ROWS, HEIGHT, STARTUP_INPUTS, STARTUP_RESULTS, WIDTH,
                                    WINE, WINESERVER, EXIT, Shot, copied_check, geometry, visible_windows,
                                    wait_for, xdotool)

SETUP = ZIP = CPACK_CONFIG = VERSION = ""
OLD_VERSION = "0.9.0"
STALE_FILE = "stale.txt"

INSTALL_DIR = r"C:\Program Files\Lumero"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumero"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Lumero.lnk"


def read_shortcut(path):
    """The target, working folder and icon (path, index) of a shell link (.lnk)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"\x4c\0\0\0", "not a shell link"
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    pos = 0x4C
    if flags & 0x01:  # a list of item ids
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x02:  # link info: the local path
        size, = struct.unpack_from("<I", data, pos)
        base, = struct.unpack_from("<I", data, pos + 0x10)
        end = data.index(b"\0", pos + base)
        target = data[pos + base:end].decode("latin-1")
        pos += size
    strings = {}
    unicode = flags & 0x80
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "working"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count, = struct.unpack_from("<H", data, pos)
            width = 2 if unicode else 1
            raw = data[pos + 2:pos + 2 + count * width]
            # Wine counts the closing nul in.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            pos += 2 + count * width
    return target, strings.get("working"), (strings.get("icon"), icon_index)


def zip_files():
    """The portable package's files, relative to its top folder, and its lumero.exe."""
    with zipfile.ZipFile(ZIP) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        exe = z.read(next(n for n in names if n.endswith("/lumero.exe")))
    return {n.split("/", 1)[1] for n in names}, exe


class Installer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="lumero-installer-test.")
        # The older version: the same build under a lower version number, with one
        # file that the current version no longer ships.
        extra = os.path.join(cls.home, "extra")
        os.mkdir(extra)
        with open(os.path.join(extra, STALE_FILE), "w") as f:
            f.write("a file of an older version\n")
        out = os.path.join(cls.home, "old")
        subprocess.run(["cpack", "-G", "NSIS", "-B", out, "--config", CPACK_CONFIG,
                        "-D", "CPACK_PACKAGE_VERSION=" + OLD_VERSION,
                        "-D", "CPACK_INSTALLED_DIRECTORIES=%s;." % extra],
                       check=True, capture_output=True, timeout=600)
        cls.old_setup = os.path.join(out, "lumero-%s-setup.exe" % OLD_VERSION)
        assert os.path.exists(cls.old_setup), "no installer of the older version"
        cls.zip_files, cls.zip_exe = zip_files()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="prefix.", dir=self.home)
        self.env = dict(os.environ)
        # No desktop entries from wine's menu builder: the Start menu stays in the prefix.
        self.env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=",
                        HOME=os.path.join(self.prefix, "home"))
        os.mkdir(self.env["HOME"])
        self.wine("wineboot", "-i")

    def tearDown(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False)
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False)
        shutil.rmtree(self.prefix, ignore_errors=True)

    # --- Helpers -------------------------------------------------------------------
    def wine(self, *args):
        """Runs a Windows program and waits until every program it started has ended."""
        done = subprocess.run([WINE, *args], env=self.env, capture_output=True, text=True, timeout=300)
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=300)
        return done

    def unix(self, windows_path):
        self.assertEqual(windows_path[:3].upper(), "C:\\", windows_path)
        return os.path.join(self.prefix, "drive_c", *windows_path[3:].split("\\"))

    def uninstall_key(self):
        """The values of Lumero's uninstall key, or None when there is none."""
        done = self.wine("reg", "query", UNINSTALL_KEY)
        if done.returncode != 0:
            return None
        values = {}
        for line in done.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = int(parts[2], 16) if parts[1] == "REG_DWORD" else parts[2]
        return values

    def install(self, setup):
        self.assertEqual(self.wine(setup, "/S").returncode, 0)

    def installed_files(self):
        root = self.unix(INSTALL_DIR)
        return {os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
                for d, _, files in os.walk(root) for f in files}

    def assert_installed(self, version):
        """The installation of the current files under the given version number."""
        key = self.uninstall_key()
        self.assertIsNotNone(key, "no uninstall key")
        exe = INSTALL_DIR + r"\lumero.exe"
        uninstaller = INSTALL_DIR + r"\Uninstall.exe"
        self.assertEqual(key["DisplayName"], "Lumero")
        self.assertEqual(key["DisplayVersion"], version)
        self.assertEqual(key["Publisher"], "Lumero")
        self.assertEqual(key["DisplayIcon"], exe + ",0")
        self.assertEqual(key["InstallLocation"], INSTALL_DIR)
        self.assertEqual(key["UninstallString"], '"%s"' % uninstaller)
        self.assertEqual(key["QuietUninstallString"], '"%s" /S' % uninstaller)
        # The same files as the zip's, and the uninstaller.
        self.assertEqual(self.installed_files(), self.zip_files | {"Uninstall.exe"})
        with open(self.unix(exe), "rb") as f:
            self.assertEqual(f.read(), self.zip_exe, "lumero.exe is not the zip's")
        size = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(self.unix(INSTALL_DIR))
                   for f in files) / 1024
        self.assertAlmostEqual(key["EstimatedSize"], size, delta=0.02 * size)
        # The Start menu's entry starts the installed program, with its icon.
        target, working, icon = read_shortcut(self.unix(SHORTCUT))
        self.assertEqual(target, exe)
        self.assertEqual(working, INSTALL_DIR)
        self.assertEqual(icon, (exe, 0))

    def uninstall(self):
        """Removes Lumero as the list of installed apps does in quiet mode."""
        command = self.uninstall_key()["QuietUninstallString"]
        program, args = command[1:].split('" ', 1)
        self.assertEqual(self.wine(program, *args.split()).returncode, 0)

    def assert_no_trace(self):
        self.assertIsNone(self.uninstall_key())
        self.assertFalse(os.path.exists(self.unix(INSTALL_DIR)), "the folder is left")
        self.assertFalse(os.path.exists(self.unix(SHORTCUT)), "the shortcut is left")
        left = [os.path.join(d, n) for d, dirs, files in os.walk(os.path.join(self.prefix, "drive_c"))
                for n in dirs + files if "lumero" in n.lower()]
        self.assertEqual(left, [])
        for hive in ("system.reg", "user.reg"):
            with open(os.path.join(self.prefix, hive), encoding="utf-8", errors="replace") as f:
                self.assertEqual([l for l in f if "lumero" in l.lower()], [], hive)

    # --- Tests ---------------------------------------------------------------------
    def test_install_start_from_the_start_menu_and_remove_without_a_trace(self):
        self.install(SETUP)
        self.assert_installed(VERSION)

        before = set(visible_windows())
        # start hands the shortcut to the shell, as a click in the Start menu does.
        subprocess.run([WINE, "start", "/unix", self.unix(SHORTCUT)], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        window = wait_for(lambda: next((w for w in set(visible_windows()) - before
                                        if geometry(w)[2:] == (WIDTH, HEIGHT)), None), timeout=60)
        self.assertIsNotNone(window, "the installed program opened no window of 550 x 210")
        x, y, _, _ = geometry(window)
        row = FREE_ROWS[len(FREE_ROWS) // 2]
        painted = lambda: Shot().at(x + FREE_COLUMN, y + row) == (255 - row, 0, row)
        self.assertTrue(wait_for(painted, timeout=30), "the window was not painted")
        shot = Shot()
        below = shot.at(5, 5)
        for cx, cy in ((3, 3), (WIDTH - 4, 3), (3, HEIGHT - 4), (WIDTH - 4, HEIGHT - 4)):
            self.assertEqual(shot.at(x + cx, y + cy), below, "corner %d, %d is not outside the ellipse" % (cx, cy))
        self.assertEqual(copied_check(x, y)[:13], STARTUP_INPUTS + STARTUP_RESULTS)
        xdotool("mousemove", "--sync", x + EXIT[0], y + EXIT[1])
        xdotool("click", 1)
        self.assertTrue(wait_for(lambda: window not in visible_windows(), timeout=30), "the program did not end")
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=60)

        self.uninstall()
        self.assert_no_trace()

    def test_installing_over_an_older_version_or_again_replaces_it(self):
        self.install(self.old_setup)
        self.assertEqual(self.uninstall_key()["DisplayVersion"], OLD_VERSION)
        self.assertIn(STALE_FILE, self.installed_files())

        self.install(SETUP)
        self.assert_installed(VERSION)  # among it: the older version's file is gone
        self.install(SETUP)
        self.assert_installed(VERSION)

        self.uninstall()
        self.assert_no_trace()


if __name__ == "__main__":
    SETUP, ZIP, CPACK_CONFIG, VERSION = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
