#!/usr/bin/python3
""""Vea pilt" of Lumero for Windows on the Windows platform plugin, under wine in a
private Xvfb, at 96 and at 144 DPI: opened from the window by its shortcut, it maps no
GL library (Qt's look at the graphics cards, which the main window is made to spare, is
spared it too), stands beside the window as a window of its own (no owner) and leaves
the deviation and its mark in sight; its copy, read from the X clipboard as another
program reads it, is the picture on the screen pixel for pixel, at the screen's
resolution.

    picture_on_windows_test.py LUMERO_ZIP WINDOW_FACTS

The program, the prefix and the helpers are those of window_on_windows_test.py.
Run it inside scripts/with-xvfb.
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_on_windows_test as base  # noqa: E402
from window_on_windows_test import WINE, WIDTH, HEIGHT, FREE_COLUMN, geometry, run, wait_for, window_name, visible_windows, xdotool  # noqa: E402,E501

WINDOW_FACTS = ""
# The deviation and its mark in the window (window coordinates at 96 DPI).
DEVIATION = (249, 106, 166, 33)
# Libraries that only a GL context brings into the process: the GL dispatch and
# its vendor library, Mesa's drivers and the LLVM they compile with.
GL_LIBRARY = re.compile(r"/(libGL[A-Za-z_]*\.so[^/]*|[^/]*_dri\.so|libgallium[^/]*|libLLVM[^/]*)$")


def intersects(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def image_facts(path):
    """Width, height and dots per inch of an image file (ImageMagick's identify)."""
    out = run("identify", "-units", "PixelsPerInch", "-format", "%w %h %x", path).split()
    return int(out[0]), int(out[1]), round(float(out[2]))


class PictureOnWindows(unittest.TestCase):
    SCALE = 1.0

    @classmethod
    def setUpClass(cls):
        base.LumeroOnWindows.setUpClass.__func__(cls)

    @classmethod
    def tearDownClass(cls):
        base.LumeroOnWindows.tearDownClass.__func__(cls)

    def scaled(self, at):
        return self.x + int(at[0] * self.SCALE), self.y + int(at[1] * self.SCALE)

    def setUp(self):
        size = (int(WIDTH * self.SCALE), int(HEIGHT * self.SCALE))
        before = set(visible_windows())
        self.proc = subprocess.Popen([WINE, self.exe], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: next((w for w in set(visible_windows()) - before
                                             if (geometry(w) or ())[2:] == size), None), timeout=60)
        self.assertIsNotNone(self.window, "the window did not open")
        self.x, self.y, _, _ = geometry(self.window)
        bare = self.scaled((FREE_COLUMN, HEIGHT // 2))
        self.assertTrue(wait_for(lambda: base.Shot().at(*bare)[1] == 0 and sum(base.Shot().at(*bare)) > 0,
                                 timeout=30), "the window was not painted")
        # Class 2, qp 1,5 m³/h.
        base.give_meter_data(self, bare, "1", "comma", "5")
        # Without a window manager the keys go where the pointer is.
        xdotool("mousemove", "--sync", *bare)
        time.sleep(0.3)
        for _ in range(3):
            xdotool("key", "ctrl+shift+g")
            self.picture = wait_for(self.picture_window, timeout=15)
            if self.picture:
                break
        self.assertIsNotNone(self.picture, "no picture")
        # Its first paint.
        time.sleep(1.5)

    def tearDown(self):
        base.LumeroOnWindows.tearDown(self)

    def picture_window(self):
        return next((w for w in visible_windows() if window_name(w).startswith("Vea pilt")), None)

    def test_its_first_opening_maps_no_gl_library(self):
        with open("/proc/%d/maps" % self.proc.pid) as f:
            mapped = {line.split()[-1] for line in f if len(line.split()) >= 6}
        self.assertTrue(any(path.endswith("lumero.exe") for path in mapped), "not the program's process")
        self.assertEqual(sorted(p for p in mapped if GL_LIBRARY.search(p)), [])

    def test_a_window_of_its_own_beside_the_window(self):
        # A plain framed window (caption, system menu, sizing border, minimize and
        # maximize boxes: WS_OVERLAPPEDWINDOW's bits) without an owner, so that a click
        # on the main window brings that forward; of the class with the program's icon.
        out = run(WINE, WINDOW_FACTS, window_name(self.picture), env=self.env)
        facts = out.splitlines()
        self.assertEqual(len(facts), 1, out)
        found = re.match(r"^\d+ x \d+ style 0x([0-9a-f]{8}) exstyle 0x([0-9a-f]{8}) owner 0 class Qt\d+QWindowIcon$",
                         facts[0])
        self.assertIsNotNone(found, facts[0])
        self.assertEqual(int(found.group(1), 16) & 0x00CF0000, 0x00CF0000, facts[0])
        self.assertEqual(int(found.group(2), 16) & 0x00000080, 0, "a tool window")
        # The deviation and its mark in sight; on a screen with room all of the window.
        shown = geometry(self.picture)
        deviation = self.scaled(DEVIATION[:2]) + (int(DEVIATION[2] * self.SCALE), int(DEVIATION[3] * self.SCALE))
        self.assertFalse(intersects(shown, deviation), "%s covers the deviation at %s" % (shown, deviation))
        if self.SCALE == 1:
            self.assertFalse(intersects(shown, geometry(self.window)), "%s over the window" % (shown,))
        w, h = base.screen_size()
        self.assertTrue(0 <= shown[0] and shown[0] + shown[2] <= w and 0 <= shown[1] and shown[1] + shown[3] <= h)

    def test_its_copy_is_the_picture_on_the_screen(self):
        px, py, pw, ph = geometry(self.picture)
        xdotool("mousemove", "--sync", px + pw // 2, py + 8)
        time.sleep(0.3)
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        folder = tempfile.mkdtemp(dir=self.home)
        copied, shown = os.path.join(folder, "copied.png"), os.path.join(folder, "shown.png")

        def copied_png():
            # Once wine owns the clipboard with an image, the image as PNG.
            targets = run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o", check=False).split()
            if "image/png" not in targets:
                return None
            time.sleep(0.5)
            data = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                                  capture_output=True, timeout=60).stdout
            return data if data.startswith(b"\x89PNG") else None

        data = None
        for _ in range(3):
            xdotool("key", "ctrl+c")
            data = wait_for(copied_png, timeout=15, step=0.5)
            if data:
                break
        self.assertIsNotNone(data, "nothing was copied")
        with open(copied, "wb") as f:
            f.write(data)
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (pw, ph, px, py), "+repage", shown],
                       check=True)
        self.assertEqual(image_facts(copied), (pw, ph, round(96 * self.SCALE)))
        differ = subprocess.run(["compare", "-metric", "AE", copied, shown, "null:"], capture_output=True, text=True)
        self.assertEqual(differ.stderr.strip(), "0", "pixels unlike the screen's")


class PictureAt144Dpi(PictureOnWindows):
    """The same at 150 % scaling (the prefix's LogPixels 144): a screen of 853 x 683 of
    Qt's pixels has no room beside the window, so the picture opens where it covers the
    least of the inputs, and leaves the deviation and its mark in sight."""

    SCALE = 1.5

    @classmethod
    def setUpClass(cls):
        base.LumeroAt144Dpi.setUpClass.__func__(cls)


if __name__ == "__main__":
    base.ZIP, WINDOW_FACTS = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
