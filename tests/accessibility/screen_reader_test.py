#!/usr/bin/python3
"""Reads the running program from outside through the AT-SPI bus, as a screen reader does.

Run under scripts/with-atspi:  screen_reader_test.py PATH/TO/lumero

Starts the program, finds its window on the bus, reads the expected power and the
deviation, changes Q through its spinner's increase action and G through its box's
editable text, and checks after each change what the results read and that their
text changes were announced. Then steps Ts across the boiling temperature at 4 bar
(143,6 °C) and back, and checks that the supply results are heard with the steam
warning while it holds, that a text named with it shows, and that its coming and
going were announced. Last gives the meter's data in "Arvesti andmed" (Ctrl+Shift+A,
then the dialog filled through the bus) and checks that the deviation is heard with the
verdict and its change announced, then chooses MW for the meter's power and a cooling
meter, and checks that the power box, Qe and the verdict are heard so; last switches to
the check over a period (Ctrl+Shift+P) and back, and checks the boxes and Ee heard so;
last of all switches the water to IAPWS-IF97 (Ctrl+Shift+F) and back, and checks that h
and k are heard naming it, with a mark named with it, and its coming and going announced.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_S = 20.0


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        # Deliver the events that arrived meanwhile to the listeners.
        while GLib.MainContext.default().iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def window_of(program):
    """The program's frame, once it lists its controls."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != program.pid:
            continue
        for frame in app:
            if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and frame.childCount > 0:
                return frame
    return None


def child(window, role, name_start):
    for c in window:
        if c.getRole() == role and c.name.startswith(name_start):
            return c
    fail("no %s named %r... in the window" % (role, name_start))


def find(container, role, name):
    """The first accessible of the role and name in the container's tree."""
    for c in container:
        if c is None:
            continue
        if c.getRole() == role and c.name == name:
            return c
        found = find(c, role, name) if c.childCount > 0 else None
        if found is not None:
            return found
    return None


def dialog_of(program, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != program.pid:
            continue
        for top in app:
            if top is not None and top.getRole() == pyatspi.ROLE_DIALOG and top.name == title and \
                    top.getState().contains(pyatspi.STATE_SHOWING):
                return top
    return None


def open_meter_dialog(program):
    """Ctrl+Shift+A on the window."""
    keys_on_window(program, "ctrl+shift+a")


def keys_on_window(program, keys):
    """Keys on the window. Without a window manager a click on a bare spot of
    the window makes it the active one, and the keys go to it."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                         check=True, capture_output=True, text=True).stdout.split()
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", out[0]],
                              check=True, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in geometry.split())
    subprocess.run(["xdotool", "mousemove", "--sync", str(int(values["X"]) + 100), str(int(values["Y"]) + 60),
                    "click", "1"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", keys], check=True)


def give_meter_data(program, field_name, text):
    """Opens "Arvesti andmed", types the text into the field of that name
    through the bus and presses OK."""
    open_meter_dialog(program)
    dialog = wait_for(lambda: dialog_of(program, "Arvesti andmed"), "the dialog on the AT-SPI bus")
    field = find(dialog, pyatspi.ROLE_TEXT, field_name)
    ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if field is None or ok is None:
        fail("the dialog has no field named %r or no OK" % field_name)
    field.queryEditableText().setTextContents(text)
    ok.queryAction().doAction(0)


def choose_in_meter_dialog(program, combo_name, steps_down):
    """Opens "Arvesti andmed", moves the combo of that name down by the given
    number of entries and presses OK."""
    open_meter_dialog(program)
    dialog = wait_for(lambda: dialog_of(program, "Arvesti andmed"), "the dialog on the AT-SPI bus")
    combo = find(dialog, pyatspi.ROLE_COMBO_BOX, combo_name)
    ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if combo is None or ok is None:
        fail("the dialog has no combo named %r or no OK" % combo_name)
    # A click opens the combo's list; Down moves along it and Return takes the entry.
    box = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key"] + ["Down"] * steps_down + ["Return"], check=True)
    time.sleep(0.3)
    ok.queryAction().doAction(0)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        window = wait_for(lambda: window_of(program), "the window on the AT-SPI bus")
        if window.name != "Lumero":
            fail("the window is named %r" % window.name)

        # The controls in reading order, row by row from the top left.
        names = [c.name for c in window]
        # The steam mark before Hs is hidden, and nameless, while the water is liquid;
        # so is the formulation's mark beside the handle while IFC-67 is on.
        rows = [["Lohista akent", "", "Ts =", "Ts, °C", "Ts üles/alla", "°C", "", "Hs = 81,4649 kWh/t"],
                ["S/R: Ret", "G =", "G, m³/h", "G üles/alla", "m³/h", "Qe = 23,017 kW", "VÄLJU"]]
        for row in rows:
            at = names.index(row[0]) if row[0] in names else -1
            if names[at:at + len(row)] != row:
                fail("the window reads %r, not the row %r" % (names, row))
        if names[0] != "Lohista akent":
            fail("the window starts with %r" % names[0])

        expected_power = child(window, pyatspi.ROLE_LABEL, "Qe =")
        deviation = child(window, pyatspi.ROLE_LABEL, "Hälve =")
        flow_box = child(window, pyatspi.ROLE_TEXT, "G,")
        power_spinner = child(window, pyatspi.ROLE_SPIN_BUTTON, "Q üles/alla")

        inserted = []  # (source, text) of every announced insertion

        def heard(event):
            inserted.append((event.source, event.any_data))

        pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert")

        def check(step, power, deviation_text):
            wait_for(lambda: text_of(deviation) == deviation_text,
                     "the deviation to read %r %s (it reads %r)" % (deviation_text, step, text_of(deviation)))
            if text_of(expected_power) != power:
                fail("Qe reads %r %s, not %r" % (text_of(expected_power), step, power))
            if deviation.name != "Hälve = " + deviation_text:
                fail("the deviation is named %r %s" % (deviation.name, step))

        def check_announced(accessible, text):
            wait_for(lambda: any(source == accessible and data == text for source, data in inserted),
                     "the announcement of %r" % text)

        check("at start", "Qe = 23,017 kW", "-4,42 %")

        # A short click on Q's upper arrow: Q 22 -> 22,01; Qe stays, the deviation follows.
        actions = power_spinner.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if "Increase" not in names:
            fail("the Q spinner offers %r" % names)
        actions.doAction(names.index("Increase"))
        check("after Q went up", "Qe = 23,017 kW", "-4,37 %")
        check_announced(deviation, "-4,37 %")

        # G 1 -> 2 doubles Qe.
        flow_box.queryEditableText().setTextContents("2")
        check("after G changed", "Qe = 46,033 kW", "-52,19 %")
        check_announced(expected_power, "Qe = 46,033 kW")
        check_announced(deviation, "-52,19 %")
        if expected_power.name != "Qe = 46,033 kW":
            fail("Qe is named %r after G changed" % expected_power.name)

        pyatspi.Registry.deregisterEventListener(heard, "object:text-changed:insert")

        # Ts across the boiling line at 4 bar: 143,7 °C is steam, 143,6 °C liquid.
        warning = "Aur: Ts on üle keemistemperatuuri 143,61 °C rõhul 4 bar"
        supply_box = child(window, pyatspi.ROLE_TEXT, "Ts,")
        supply_enthalpy = child(window, pyatspi.ROLE_LABEL, "Hs =")
        described = []  # sources of every announced change of a description

        def description_heard(event):
            described.append(event.source)

        pyatspi.Registry.registerEventListener(description_heard, "object:property-change:accessible-description")

        def warning_mark():
            for c in window:
                if c.getRole() == pyatspi.ROLE_LABEL and c.name == warning and \
                        c.getState().contains(pyatspi.STATE_SHOWING):
                    return c
            return None

        for text, steam in (("143,7", True), ("143,6", False)):
            described.clear()
            supply_box.queryEditableText().setTextContents(text)
            expected = warning if steam else ""
            wait_for(lambda: supply_enthalpy.description == expected,
                     "Hs to be described as %r at Ts %s (it is %r)" % (expected, text, supply_enthalpy.description))
            for result in (supply_enthalpy, expected_power, deviation):
                wait_for(lambda: result in described,
                         "the change of %r's description at Ts %s to be announced" % (result.name, text))
            if deviation.description != expected:
                fail("the deviation is described as %r at Ts %s" % (deviation.description, text))
            if (warning_mark() is not None) != steam:
                fail("the steam mark is %s at Ts %s" % ("missing" if steam else "showing", text))
            if not expected_power.name.startswith("Qe = "):
                fail("Qe is named %r at Ts %s" % (expected_power.name, text))

        # Meter data given in "Arvesti andmed", opened with Ctrl+Shift+A and
        # filled through the bus: the start-up check is heard with the verdict.
        supply_box.queryEditableText().setTextContents("70")
        flow_box.queryEditableText().setTextContents("1")
        child(window, pyatspi.ROLE_TEXT, "Q,").queryEditableText().setTextContents("22")
        check("back at the start", "Qe = 23,017 kW", "-4,42 %")
        # Without meter data the verdict mark is the door to them: a button
        # whose name says how to give them.
        if not any(c.getRole() == pyatspi.ROLE_PUSH_BUTTON and "Ctrl+Shift+A" in c.name and
                   c.getState().contains(pyatspi.STATE_SHOWING) for c in window):
            fail("no door to the meter data is heard")
        described.clear()
        give_meter_data(program, "qp, m³/h", "1,5")
        verdict = "Suurim lubatud viga ±3,63 % (klass 2, qp 1,5 m³/h, Δθmin 3 K): hälve on üle piiri"
        wait_for(lambda: deviation.description == verdict,
                 "the deviation to be described with the verdict (it is %r)" % deviation.description)
        wait_for(lambda: deviation in described, "the change of the deviation's description to be announced")
        if not any(c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == verdict and
                   c.getState().contains(pyatspi.STATE_SHOWING) for c in window):
            fail("no verdict mark named with the verdict shows")

        # Qe is heard with the heat coefficient k of the water.
        coefficient = "k = 1,15083 kWh/(m³·K) (Ret)"
        if expected_power.description != coefficient:
            fail("Qe is described as %r, not with %r" % (expected_power.description, coefficient))

        # The check's own uncertainty: a flow reference of U(G) 5 % against E
        # 3,63 % proves nothing either way, and the verdict says so.
        described.clear()
        give_meter_data(program, "U(G), %", "5")
        wait_for(lambda: "otsust ei saa teha" in deviation.description,
                 "the deviation to be described as inconclusive (it is %r)" % deviation.description)
        for part in ("L ±3,63 %", "U ±5,00 %", "etalon on liiga ebatäpne"):
            if part not in deviation.description:
                fail("the inconclusive verdict %r does not name %r" % (deviation.description, part))
        wait_for(lambda: deviation in described, "the change of the deviation's description to be announced")

        # The meter's power in MW: the box, its name and Qe carry the unit, the
        # deviation stays.
        choose_in_meter_dialog(program, "Q ühik", 1)
        power_box = wait_for(lambda: find(window, pyatspi.ROLE_TEXT, "Q, MW"), "the power box to be named 'Q, MW'")
        if text_of(power_box) != "0,02200":
            fail("Q reads %r in MW" % text_of(power_box))
        check("in MW", "Qe = 0,023017 MW", "-4,42 %")
        if expected_power.name != "Qe = 0,023017 MW":
            fail("Qe is named %r in MW" % expected_power.name)

        # A cooling meter: Qe is heard as a cooling meter's, and so is the verdict.
        choose_in_meter_dialog(program, "Mõõdab", 1)
        wait_for(lambda: expected_power.description.startswith("jahutus: k = "),
                 "Qe to be described as a cooling meter's (it is %r)" % expected_power.description)
        wait_for(lambda: "jahutusarvesti" in deviation.description,
                 "the deviation to be described with a cooling meter's verdict (it is %r)" % deviation.description)

        # The check over a period: the boxes are the volume and the energy, and
        # Ee is heard as shown; back in the power check, Q in MW again.
        keys_on_window(program, "ctrl+shift+p")
        volume_box = wait_for(lambda: find(window, pyatspi.ROLE_TEXT, "V, m³"), "the flow box to be named 'V, m³'")
        if find(window, pyatspi.ROLE_TEXT, "E, kWh") is None:
            fail("no energy box named 'E, kWh' in the period check")
        if text_of(volume_box) != "1":
            fail("the period check starts at V %r, not 1" % text_of(volume_box))
        wait_for(lambda: expected_power.name.startswith("Ee = ") and expected_power.name.endswith(" kWh"),
                 "the energy carried to be heard as 'Ee = … kWh' (it is %r)" % expected_power.name)
        keys_on_window(program, "ctrl+shift+p")
        wait_for(lambda: find(window, pyatspi.ROLE_TEXT, "Q, MW"), "the power box back as 'Q, MW'")

        # The water by IAPWS-IF97 and back: Hs is described with it, k names it,
        # and a mark named with it shows while it is on.
        words = "Vee omadused IAPWS-IF97 järgi"
        for on in (True, False):
            described.clear()
            keys_on_window(program, "ctrl+shift+f")
            wait_for(lambda: supply_enthalpy.description == (words if on else ""),
                     "Hs to be described as %r (it is %r)" % (words if on else "", supply_enthalpy.description))
            wait_for(lambda: supply_enthalpy in described, "the change of Hs's description to be announced")
            if ("IAPWS-IF97)" in expected_power.description) != on:
                fail("k beside Qe is heard as %r" % expected_power.description)
            showing = any(c.getRole() == pyatspi.ROLE_LABEL and c.name == "IAPWS-IF97" and
                          c.getState().contains(pyatspi.STATE_SHOWING) for c in window)
            if showing != on:
                fail("the IAPWS-IF97 mark is %s" % ("missing" if on else "still heard"))

        pyatspi.Registry.deregisterEventListener(description_heard, "object:property-change:accessible-description")
        print("screen reader test: the results read and were announced as shown, with the steam warning, "
              "k and the verdict, inconclusive too, in MW and for a cooling meter, over a period, and by IAPWS-IF97")
    finally:
        program.terminate()
        program.wait(timeout=10)


if __name__ == "__main__":
    main()
