#!/usr/bin/python3
"""Lumero for Windows on the Windows platform plugin, under wine in a private Xvfb.

Wine's windows are X windows, so the program is seen and driven from outside as a
user would: screenshots of the root window (ImageMagick's import), the pointer and
keys through XTest (xdotool), the clipboard through xclip. Each test starts
lumero.exe anew in one fresh wine prefix. The shell requests of the two link texts
go to wine's browser launcher, whose browser and mailer are named to it in the
prefix's registry: stand-ins that record what they are given, whatever openers the
machine has (wine's own first choice for a mail link is the system's `open`).

    window_on_windows_test.py LUMERO_ZIP HOME_PAGE MAIL_ADDRESS WINDOW_FACTS

LUMERO_ZIP is the portable package: it is unpacked into a folder of its own, and
lumero.exe runs from there. WINDOW_FACTS is a small Windows program that reports the
styles and owner Windows keeps for the windows of a title.

Run it inside scripts/with-xvfb.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
ZIP = HOME_PAGE = MAIL_ADDRESS = WINDOW_FACTS = ""

WIDTH, HEIGHT = 550, 210
# A column of the window no control covers, and the rows of it inside the ellipse.
FREE_COLUMN = 395
FREE_ROWS = range(16, 196)
# Places in the window (window coordinates).
HANDLE = (274, 13)
T1_BOX = (170, 29)
T1_UP_ARROW = (213, 29)
G_BOX = (90, 90)
EXIT = (512, 105)
SR_BUTTON = (26, 105)
LOGO = (458, 72)
MAIL = (459, 121)
# The deviation's caption: the middle of its start-up text, and its rows.
DEVIATION_MIDDLE = 300
DEVIATION_ROWS = range(108, 138)
# The verdict mark's fill for a deviation outside the limit, and for one the
# check cannot tell.
OUTSIDE_FILL = (190, 20, 20)
INCONCLUSIVE_FILL = (160, 95, 0)


def run(*args, check=True, env=None):
    return subprocess.run(args, check=check, capture_output=True, text=True, env=env).stdout


def xdotool(*args):
    return run("xdotool", *map(str, args))


def screen_size():
    w, h = xdotool("getdisplaygeometry").split()
    return int(w), int(h)


class Shot:
    """The whole screen, read once: pixel colours as (r, g, b)."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        # P6 header: magic, width, height, maximum, each ended by white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def luminance(rgb):
    """The relative luminance of a colour (WCAG 2), 0 for black to 1 for white."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of two colours (WCAG 2), 1 to 21."""
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def wait_for(what, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = what()
        if result:
            return result
        time.sleep(step)
    return None


def near(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) < 40


def visible_windows():
    out = run("xdotool", "search", "--onlyvisible", "--class", "lumero.exe", check=False)
    return [int(w) for w in out.split()]


def geometry(window):
    """The window's place and size, or None once it is gone."""
    out = run("xdotool", "getwindowgeometry", "--shell", str(window), check=False)
    values = dict(line.split("=", 1) for line in out.split())
    if "WIDTH" not in values:
        return None
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def window_name(window):
    return run("xdotool", "getwindowname", str(window), check=False).strip()


def meter_dialog():
    """The window of "Arvesti andmed" (Qt on Windows adds the program's name to a
    dialog's title), or None."""
    return next((w for w in visible_windows() if window_name(w).startswith("Arvesti andmed")), None)


def open_meter_dialog():
    """Ctrl+Shift+A, pressed again should a loaded wine miss it: the dialog's
    window, or None. Without a window manager the keys go where the pointer is."""
    for _ in range(3):
        xdotool("key", "ctrl+shift+a")
        if wait_for(meter_dialog, timeout=10):
            break
    return meter_dialog()


def copied_check(x, y):
    """The check as Ctrl+Shift+C copies it from the window at x, y, line by line;
    no lines when nothing was copied."""
    # Without a window manager the keys go where the pointer is.
    xdotool("mousemove", "--sync", x + FREE_COLUMN, y + HEIGHT // 2)
    # xclip stays behind to serve what it took: no pipe may wait for it.
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # On a loaded machine wine can miss a key that comes while it is still taking in
    # the pointer's move: the shortcut is pressed again, up to three times in all.
    for _ in range(3):
        xdotool("key", "ctrl+shift+c")
        text = wait_for(lambda: run("xclip", "-selection", "clipboard", "-o", check=False).strip(), timeout=10)
        if text:
            return text.splitlines()
    return []


def give_meter_data(test, bare, *keys):
    """Opens "Arvesti andmed" by Ctrl+Shift+A with the pointer on the window's bare
    surface at `bare` (screen coordinates: without a window manager the keys go where
    the pointer is), types the keys from qp on (Qt on Windows adds the program's name
    to the dialog's title) and takes the data by Enter."""
    def dialog():
        return next((w for w in visible_windows() if window_name(w).startswith("Arvesti andmed")), None)

    xdotool("mousemove", "--sync", *bare)
    for _ in range(3):
        xdotool("key", "ctrl+shift+a")
        if wait_for(dialog, timeout=10):
            break
    box = dialog()
    test.assertIsNotNone(box, "no dialog")
    dx, dy, dw, _ = geometry(box)
    xdotool("mousemove", "--sync", dx + dw // 2, dy + 5)
    time.sleep(0.5)
    xdotool("key", *keys, "Return")
    test.assertTrue(wait_for(lambda: dialog() is None, timeout=10), "Enter did not take the data")


# The inputs and results the window starts with, as copied.
STARTUP_INPUTS = ["Ts = 70 °C", "Ps = 4 bar", "Tr = 50 °C", "Pr = 2 bar", "G = 1 m³/h", "Q = 22 kW", "S/R = Ret"]
STARTUP_RESULTS = ["Hs = 81,4649 kWh/t", "Vs = 1,02268 m³/t", "Hr = 58,1714 kWh/t", "Vr = 1,01203 m³/t",
                   "Qe = 23,017 kW", "-4,42 %"]
# The heat coefficient k of the start-up state, at the return pipe.
STARTUP_COEFFICIENT = "k = 1,15083 kWh/(m³·K) (Ret)"


class LumeroOnWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="lumero-wine-test.")
        cls.env = dict(os.environ)
        cls.env.update(WINEPREFIX=os.path.join(cls.home, "prefix"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
        # The browser and the mailer that wine's browser launcher runs: stand-ins
        # that record what they are given.
        stand_ins = os.path.join(cls.home, "bin")
        os.mkdir(stand_ins)
        cls.opened = os.path.join(cls.home, "opened")
        openers = {}
        for role, opener in (("Browsers", "browser"), ("Mailers", "mailer")):
            path = os.path.join(stand_ins, opener)
            with open(path, "w") as f:
                f.write('#!/bin/sh\necho "$*" >> "%s"\n' % cls.opened)
            os.chmod(path, 0o755)
            openers[role] = path
        unpacked = os.path.join(cls.home, "unpacked")
        with zipfile.ZipFile(ZIP) as z:
            z.extractall(unpacked)
        found = [os.path.join(d, "lumero.exe") for d, _, files in os.walk(unpacked) if "lumero.exe" in files]
        assert len(found) == 1, "the package holds no single lumero.exe"
        cls.exe = found[0]
        subprocess.run([WINE, "wineboot", "-i"], env=cls.env, check=True, capture_output=True, timeout=300)
        # Named to the launcher itself (its settings, HKCU\Software\Wine\WineBrowser,
        # each a comma-separated list of commands), so that no opener of the
        # machine's is tried; a temporary folder's path has no comma or space.
        for role, path in openers.items():
            subprocess.run([WINE, "reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", role, "/t", "REG_SZ",
                            "/d", path, "/f"], env=cls.env, check=True, capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        subprocess.run([WINESERVER, "-k"], env=cls.env, check=False)
        subprocess.run([WINESERVER, "-w"], env=cls.env, check=False)
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        before = set(visible_windows())
        self.proc = subprocess.Popen([WINE, self.exe], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)

        def main_window():
            for w in set(visible_windows()) - before:
                if (geometry(w) or ())[2:] == (WIDTH, HEIGHT):
                    return w
            return None

        self.window = wait_for(main_window, timeout=60)
        self.assertIsNotNone(self.window, "the window did not open")
        self.x, self.y, _, _ = geometry(self.window)
        # The first paint, then the keyboard: a press on the bare surface starts
        # nothing in the program, and makes the window the active one.
        row = FREE_ROWS[len(FREE_ROWS) // 2]
        painted = lambda: Shot().at(self.x + FREE_COLUMN, self.y + row) == (255 - row, 0, row)
        self.assertTrue(wait_for(painted, timeout=30), "the window was not painted")
        self.click((FREE_COLUMN, row))

    def tearDown(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=60)

    # --- Helpers -------------------------------------------------------------------
    def point(self, at):
        return self.x + at[0], self.y + at[1]

    def move_to(self, at):
        xdotool("mousemove", "--sync", *self.point(at))

    def click(self, at):
        self.move_to(at)
        xdotool("click", 1)

    def hover(self, at):
        # Two moves, so that one of them is a move inside the box whatever came before.
        x, y = self.point(at)
        xdotool("mousemove", "--sync", x + 3, y + 1)
        xdotool("mousemove", "--sync", x, y)
        time.sleep(0.3)

    def copied_check(self):
        """The check as Ctrl+Shift+C copies it, line by line."""
        lines = copied_check(self.x, self.y)
        self.assertTrue(lines, "nothing was copied")
        return lines

    def line(self, lines, start):
        found = [l for l in lines if l.startswith(start)]
        self.assertEqual(len(found), 1, lines)
        return found[0]

    # --- Tests ---------------------------------------------------------------------
    def test_opens_centred_elliptic_with_its_bands(self):
        w, h = screen_size()
        self.assertEqual((self.x, self.y), ((w - WIDTH) // 2, (h - HEIGHT) // 2))
        # The task bar's name and icon.
        self.assertEqual(window_name(self.window), "Lumero")
        self.assertIn("Icon (32 x 32)", run("xprop", "-id", str(self.window), "_NET_WM_ICON"))
        shot = Shot()
        below = shot.at(5, 5)  # the bare root window, far from the program
        for row in FREE_ROWS:
            self.assertEqual(shot.at(self.x + FREE_COLUMN, self.y + row), (255 - row, 0, row), "row %d" % row)
        # The corners of the rectangle lie outside the ellipse: what is below shows.
        for cx, cy in ((3, 3), (WIDTH - 4, 3), (3, HEIGHT - 4), (WIDTH - 4, HEIGHT - 4)):
            self.assertEqual(shot.at(self.x + cx, self.y + cy), below, "corner %d, %d" % (cx, cy))

    def test_a_plain_window_without_owner_for_windows(self):
        # The styles Windows keeps decide the task bar button, Alt+Tab and the desktop's
        # treatment: a frameless pop-up (WS_POPUP, WS_VISIBLE, WS_CLIPSIBLINGS,
        # WS_CLIPCHILDREN) without extended styles (no WS_EX_TOOLWINDOW) and without an
        # owner, so that it has a task bar button of its own; of the window class Qt
        # gives a plain window, the one that carries the program's icon.
        out = run(WINE, WINDOW_FACTS, "Lumero", env=self.env)
        facts = [l for l in out.splitlines() if l.startswith("%d x %d " % (WIDTH, HEIGHT))]
        self.assertEqual(len(facts), 1, out)
        self.assertRegex(facts[0], r"^%d x %d style 0x96000000 exstyle 0x00000000 owner 0 class Qt\d+QWindowIcon$"
                         % (WIDTH, HEIGHT))

    def test_qts_window_options_reach_the_window(self):
        # Qt gives its command line's window options to the first plain window it shows.
        self.proc.kill()
        self.proc.wait()
        self.proc = subprocess.Popen([WINE, self.exe, "-qwindowtitle", "Proov", "-qwindowgeometry", "+10+20"],
                                     env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for(lambda: next((w for w in visible_windows() if window_name(w) == "Proov - Lumero"), None),
                          timeout=60)
        self.assertIsNotNone(window, "no window of the given title")
        self.assertEqual(geometry(window), (10, 20, WIDTH, HEIGHT))

    def test_the_controls_have_the_windows_colours(self):
        # The native Windows style draws buttons and boxes from the system's theme;
        # here they keep the window's colours: VÄLJU on its dark face with its
        # yellowish caption, the boxes on their rows' colours with no light frame.
        shot = Shot()
        at = lambda x, y: shot.at(self.x + x, self.y + y)
        exit_face = [at(x, y) for x in range(494, 530) for y in range(99, 111)]
        dark = [p for p in exit_face if max(p) < 110 and p[1] < 40]
        self.assertGreater(len(dark), len(exit_face) // 2, "VÄLJU's face is not dark")
        self.assertIn((255, 255, 144), exit_face, "no caption on VÄLJU")
        for left, top, ground in ((165, 144, (104, 0, 152)), (165, 168, (80, 0, 176)), (165, 48, (200, 0, 56))):
            self.assertEqual(at(left + 50, top + 10), ground)
            frame = [at(x, y) for x in range(left, left + 58) for y in (top, top + 1, top + 19, top + 20)]
            frame += [at(x, y) for y in range(top, top + 21) for x in (left, left + 1, left + 56, left + 57)]
            self.assertTrue(all(max(p) < 220 for p in frame), "a light frame round the box at %d, %d" % (left, top))

    def test_pointer_outside_the_ellipse_is_not_the_windows(self):
        def window_under(at):
            self.move_to(at)
            out = xdotool("getmouselocation", "--shell")
            return int(dict(line.split("=", 1) for line in out.split())["WINDOW"])

        self.assertEqual(window_under((WIDTH // 2, HEIGHT // 2)), self.window)
        for corner in ((2, 2), (WIDTH - 3, HEIGHT - 3)):
            self.assertNotEqual(window_under(corner), self.window, corner)
        # A click there leaves the window as it was.
        before = self.copied_check()
        self.click((2, 2))
        self.assertEqual(self.copied_check(), before)

    def test_startup_results_read_as_on_linux(self):
        lines = self.copied_check()
        self.assertEqual(lines[:7], STARTUP_INPUTS)
        self.assertEqual(lines[7:13], STARTUP_RESULTS)
        self.assertEqual(lines[13], STARTUP_COEFFICIENT)

    def test_a_short_click_on_a_spinner_arrow_steps_its_box(self):
        start = self.copied_check()
        self.hover(T1_BOX)
        self.click(T1_UP_ARROW)
        time.sleep(0.3)
        lines = self.copied_check()
        self.assertEqual(self.line(lines, "Ts ="), "Ts = 70,1 °C")
        # The supply's enthalpy rises with its temperature, and Qe with it.
        hs = lambda ls: float(self.line(ls, "Hs =").split()[2].replace(",", "."))
        qe = lambda ls: float(self.line(ls, "Qe =").split()[2].replace(",", "."))
        self.assertGreater(hs(lines), hs(start))
        self.assertGreater(qe(lines), qe(start))
        self.assertEqual(self.line(lines, "Hr ="), self.line(start, "Hr ="))

    def test_an_unreadable_text_brings_up_the_error_box(self):
        # Two commas in place of the flow: a text that does not read as a number.
        self.click(G_BOX)
        xdotool("key", "End")
        xdotool("key", "shift+Home")
        xdotool("key", "comma")
        xdotool("key", "comma")

        def error_box():
            for w in visible_windows():
                if w != self.window and window_name(w) == "Lumero" and (geometry(w) or (0, 0, 0))[2] > 100:
                    return w
            return None

        box = wait_for(error_box, timeout=20)
        self.assertIsNotNone(box, "no error box")
        time.sleep(0.5)
        bx, by, bw, bh = geometry(box)
        shot = Shot()
        # The error icon: a red disc.
        red = sum(1 for x in range(bx, bx + bw) for y in range(by, by + bh)
                  if (lambda p: p[0] > 180 and p[1] < 90 and p[2] < 90)(shot.at(x, y)))
        self.assertGreater(red, 60, "no error icon")
        xdotool("key", "Return")
        self.assertTrue(wait_for(lambda: error_box() is None, timeout=10), "Enter did not close the box")

    def test_meter_data_bring_the_verdict_beside_the_deviation(self):
        # From the middle of the deviation to the maker's "e": no red there.
        room = [(x, y) for x in range(DEVIATION_MIDDLE, 430) for y in DEVIATION_ROWS]
        reds = lambda shot: sum(1 for x, y in room if near(shot.at(self.x + x, self.y + y), OUTSIDE_FILL))
        self.assertEqual(reds(Shot()), 0, "a mark without meter data")

        # Ctrl+Shift+A opens "Arvesti andmed" with the focus in qp.
        def give(*keys):
            """Opens the dialog, types the keys from qp on and takes the data."""
            self.move_to((FREE_COLUMN, FREE_ROWS[len(FREE_ROWS) // 2]))
            box = open_meter_dialog()
            self.assertIsNotNone(box, "no dialog")
            dx, dy, dw, dh = geometry(box)
            xdotool("mousemove", "--sync", dx + dw // 2, dy + 5)
            time.sleep(0.5)
            xdotool("key", *keys, "Return")
            self.assertTrue(wait_for(lambda: meter_dialog() is None, timeout=10), "Enter did not take the data")

        give("1", "comma", "5")
        self.assertTrue(wait_for(lambda: reds(Shot()) > 60, timeout=10), "no red mark right of the deviation")
        lines = self.copied_check()
        self.assertEqual(lines[7:13], STARTUP_RESULTS)
        self.assertEqual(lines[13], STARTUP_COEFFICIENT)
        self.assertEqual(lines[14], "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri")

        # A flow reference of U(G) 5 % (its label's Alt+G): the check cannot
        # tell, and the amber mark says so.
        give("alt+g", "5")
        ambers = lambda shot: sum(1 for x, y in room if near(shot.at(self.x + x, self.y + y), INCONCLUSIVE_FILL))
        time.sleep(1)
        lines = self.copied_check()
        self.assertEqual(lines[13], STARTUP_COEFFICIENT)
        self.assertIn("U ±5,00 %", lines[14])
        self.assertIn("otsust ei saa teha", lines[14])
        shot = Shot()
        self.assertGreater(ambers(shot), 60, "no amber mark right of the deviation: %r" %
                           sorted({shot.at(self.x + x, self.y + y) for x, y in room[::7]})[:40])
        self.assertEqual(reds(shot), 0, "the red mark stayed")

    def test_a_drag_of_the_handle_moves_the_window_by_the_pointers_travel(self):
        dx, dy = 100, 50
        self.move_to(HANDLE)
        xdotool("mousedown", 1)
        hx, hy = self.point(HANDLE)
        for i in range(1, 11):
            xdotool("mousemove", "--sync", hx + dx * i // 10, hy + dy * i // 10)
        time.sleep(0.3)
        # While the button is held the window stays and a frame of its size follows.
        self.assertEqual(geometry(self.window)[:2], (self.x, self.y))
        frames = [w for w in visible_windows() if w != self.window and geometry(w) == (self.x + dx, self.y + dy, WIDTH, HEIGHT)]
        self.assertTrue(frames, "no frame at the new place")
        xdotool("mouseup", 1)
        self.assertTrue(wait_for(lambda: geometry(self.window)[:2] == (self.x + dx, self.y + dy), timeout=10),
                        "the window is at %s" % (geometry(self.window)[:2],))

    def test_a_hint_reads_dark_on_light(self):
        # The handle's hint, as Windows' own tooltips: the system's tooltip colours,
        # at least 4.5 : 1 between the text's darkest pixel and the ground.
        self.hover(HANDLE)
        hint = wait_for(lambda: next((w for w in visible_windows() if w != self.window
                                      and 0 < (geometry(w) or (0, 0, 0, 0))[3] < 60), None), timeout=15)
        self.assertIsNotNone(hint, "no hint over the handle")
        time.sleep(0.5)
        hx, hy, hw, hh = geometry(hint)
        shot = Shot()
        pixels = [shot.at(x, y) for x in range(hx + 2, hx + hw - 2) for y in range(hy + 2, hy + hh - 2)]
        ground = max(set(pixels), key=pixels.count)
        darkest = min(pixels, key=luminance)
        self.assertGreaterEqual(contrast(ground, darkest), 4.5, "text %s on %s" % (darkest, ground))

    def test_valju_ends_the_program_with_exit_code_0(self):
        self.click(EXIT)
        self.assertEqual(self.proc.wait(timeout=30), 0)

    def test_the_links_reach_the_shell(self):
        for at, address in ((LOGO, HOME_PAGE), (MAIL, MAIL_ADDRESS)):
            self.click(at)
            def recorded_here():
                if not os.path.exists(self.opened):
                    return False
                with open(self.opened) as f:
                    return address in f.read()

            recorded = wait_for(recorded_here, timeout=30)
            self.assertTrue(recorded, "%s was not handed on" % address)


class HintsInTheSchemesColours(unittest.TestCase):
    """Hints in the system's tooltip colours, ground and text, in two colour schemes set
    in the prefix's registry (Control Panel\\Colors InfoWindow and InfoText): light text
    on a dark ground, as high-contrast schemes have, and navy on pale yellow. Each hint
    of the window shows the scheme's ground, and its text reads at least 4.5 : 1 on it
    (both schemes have that contrast themselves)."""

    HINTED = (("handle", HANDLE), ("S/R", SR_BUTTON), ("VÄLJU", EXIT), ("logo", LOGO), ("mail", MAIL))

    setUpClass = classmethod(LumeroOnWindows.setUpClass.__func__)
    tearDownClass = classmethod(LumeroOnWindows.tearDownClass.__func__)
    point = LumeroOnWindows.point
    move_to = LumeroOnWindows.move_to
    click = LumeroOnWindows.click
    hover = LumeroOnWindows.hover

    def setUp(self):
        self.proc = None

    def tearDown(self):
        if self.proc is not None:
            LumeroOnWindows.tearDown(self)

    def start_in_scheme(self, ground, text):
        for name, colour in (("InfoWindow", ground), ("InfoText", text)):
            subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Colors", "/v", name, "/t", "REG_SZ",
                            "/d", "%d %d %d" % colour, "/f"], env=self.env, check=True, capture_output=True,
                           timeout=120)
        # A program reads the colours when it starts: a fresh server, then the program.
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False)
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=120)
        LumeroOnWindows.setUp(self)

    def hint_pixels(self, at):
        """The pixels inside the hint shown over the place (its frame left out)."""
        # Away from every control first, until no hint is left from the one before.
        self.move_to((FREE_COLUMN, FREE_ROWS[len(FREE_ROWS) // 2]))
        hints = lambda: [w for w in visible_windows()
                         if w != self.window and 0 < (geometry(w) or (0, 0, 0, 0))[3] < 60]
        self.assertTrue(wait_for(lambda: not hints(), timeout=15), "a hint stays")
        self.hover(at)
        hint = wait_for(lambda: next(iter(hints()), None), timeout=15)
        self.assertIsNotNone(hint, "no hint")
        time.sleep(0.5)
        hx, hy, hw, hh = geometry(hint)
        shot = Shot()
        return [shot.at(x, y) for x in range(hx + 2, hx + hw - 2) for y in range(hy + 2, hy + hh - 2)]

    def check_scheme(self, ground, text):
        self.start_in_scheme(ground, text)
        for name, at in self.HINTED:
            with self.subTest(hint=name):
                pixels = self.hint_pixels(at)
                shown_ground = max(set(pixels), key=pixels.count)
                # The ground is filled with the colour itself: to within rounding.
                self.assertLessEqual(max(abs(p - q) for p, q in zip(shown_ground, ground)), 3,
                                     "the ground is %s, not %s" % (shown_ground, ground))
                ink = max(pixels, key=lambda p: contrast(p, shown_ground))
                self.assertTrue(near(ink, text), "the text is %s, not %s" % (ink, text))
                self.assertGreaterEqual(contrast(ink, shown_ground), 4.5, "text %s on %s" % (ink, shown_ground))

    def test_light_text_on_a_dark_ground(self):
        self.check_scheme((0, 0, 0), (255, 255, 255))

    def test_navy_on_pale_yellow(self):
        self.check_scheme((255, 255, 225), (0, 0, 128))


class LumeroAt144Dpi(unittest.TestCase):
    """The program at 150 % scaling (144 DPI, the prefix's LogPixels): its window is a
    half larger, and a drag of the handle by (dx, dy) screen pixels moves it by
    exactly that, so drags there and back return it to where it was; the meter
    dialog lies within the screen."""

    SCALE = 1.5

    @classmethod
    def setUpClass(cls):
        LumeroOnWindows.setUpClass.__func__(cls)
        subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", str(round(96 * cls.SCALE)), "/f"], env=cls.env, check=True, capture_output=True,
                       timeout=120)
        subprocess.run([WINESERVER, "-w"], env=cls.env, check=False, timeout=120)

    @classmethod
    def tearDownClass(cls):
        LumeroOnWindows.tearDownClass.__func__(cls)

    def setUp(self):
        self.size = (int(WIDTH * self.SCALE), int(HEIGHT * self.SCALE))
        self.proc = subprocess.Popen([WINE, self.exe], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: next((w for w in visible_windows() if (geometry(w) or ())[2:] == self.size),
                                            None), timeout=60)
        self.assertIsNotNone(self.window, "no window of %d x %d opened" % self.size)
        x, y, _, _ = geometry(self.window)
        bare = (x + int(FREE_COLUMN * self.SCALE), y + self.size[1] // 2)
        self.assertTrue(wait_for(lambda: Shot().at(*bare)[1] == 0 and sum(Shot().at(*bare)) > 0, timeout=30),
                        "the window was not painted")

    def tearDown(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        subprocess.run([WINESERVER, "-w"], env=self.env, check=False, timeout=60)

    def test_drags_move_by_the_travel_and_back_to_the_start(self):
        start = geometry(self.window)[:2]
        handle = (int(HANDLE[0] * self.SCALE), int(HANDLE[1] * self.SCALE))
        # Three drags there and three back (each lost a pixel through Qt's rounded
        # positions), then travels that no whole position of Qt's reaches.
        travels = [(100, 50)] * 3 + [(-100, -50)] * 3 + [(1, 1), (7, -3), (-1, 0), (-7, 2)]
        x, y = start
        for dx, dy in travels:
            hx, hy = x + handle[0], y + handle[1]
            xdotool("mousemove", "--sync", 5, 5)  # away first: a --sync move must go somewhere
            xdotool("mousemove", "--sync", hx, hy)
            xdotool("mousedown", 1)
            xdotool("mousemove", "--sync", hx + 30, hy + 17)
            xdotool("mousemove", "--sync", hx + dx, hy + dy)
            xdotool("mouseup", 1)
            expected = (x + dx, y + dy)
            self.assertTrue(wait_for(lambda: geometry(self.window)[:2] == expected, timeout=10),
                            "from %s by %s the window is at %s" % ((x, y), (dx, dy), geometry(self.window)[:2]))
            x, y = expected
        self.assertEqual((x, y), start)

    def test_the_meter_dialog_lies_within_the_screen_also_with_a_refusal(self):
        # At 144 DPI the 1280 x 1024 screen is 853 x 682 to Qt, at 192 DPI 640 x
        # 512, too little for all of the dialog's fields at 192: they scroll above
        # the buttons, the window within the screen; a refusal at the last field
        # leaves it there.
        x, y, _, _ = geometry(self.window)
        bare = (x + int(FREE_COLUMN * self.SCALE), y + self.size[1] // 2)
        width, height = screen_size()

        def within_the_screen(window):
            g = geometry(window)
            return g is not None and g[0] >= 0 and g[1] >= 0 and g[0] + g[2] <= width and g[1] + g[3] <= height

        xdotool("mousemove", "--sync", *bare)
        xdotool("click", 1)
        box = open_meter_dialog()
        self.assertIsNotNone(box, "no dialog")
        time.sleep(1)
        self.assertTrue(within_the_screen(box), "the dialog at %s on a %d x %d screen" % (geometry(box), width, height))
        dx, dy, dw, dh = geometry(box)
        self.assertGreater(dh, height // 2, "the dialog is %d high" % dh)

        xdotool("mousemove", "--sync", dx + dw // 2, dy + 5)
        time.sleep(0.5)
        xdotool("key", "alt+r", "minus", "1", "Return")  # a negative step of the volume reading
        time.sleep(1)
        self.assertEqual(meter_dialog(), box, "the refusal closed the dialog")
        self.assertTrue(within_the_screen(box), "with the refusal the dialog is at %s" % (geometry(box),))
        xdotool("key", "Escape")
        self.assertTrue(wait_for(lambda: meter_dialog() is None, timeout=10), "Esc did not close the dialog")


class LumeroAt192Dpi(LumeroAt144Dpi):
    """The same at 200 % (192 DPI): the screen is 640 x 512 to Qt, where the meter
    dialog's fields take twice the screen's height."""

    SCALE = 2


if __name__ == "__main__":
    ZIP, HOME_PAGE, MAIL_ADDRESS, WINDOW_FACTS = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
