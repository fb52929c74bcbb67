#!/usr/bin/python3
"""The check's report printed to a PDF by Lumero for Windows, under wine in a private Xvfb.

The program report_to_pdf.exe makes the window with three points of a meter, fills
the report's fields and prints the report through the print module's own steps to a
PDF file this test names; it runs from the unpacked portable zip, so it prints with
the package's own DLLs (the print module and Qt's print support among them). The PDF
is read back with poppler's pdftotext and pdfinfo: every field, every point's
figures, what they conclude, the rules and each page's number n/N.

    report_on_windows_test.py LUMERO_ZIP REPORT_TO_PDF

Run it inside scripts/with-xvfb.
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

import window_on_windows_test

WINE = window_on_windows_test.WINE
ZIP = REPORT_TO_PDF = ""


def solid(text):
    """The text without blanks: a cell's words stay together however a page wraps them."""
    return re.sub(r"\s", "", text)


class ReportOnWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A fresh prefix with the zip unpacked, as the window's test makes it.
        window_on_windows_test.ZIP = ZIP
        window_on_windows_test.LumeroOnWindows.setUpClass.__func__(cls)
        folder = os.path.dirname(cls.exe)
        shutil.copy(REPORT_TO_PDF, folder)
        cls.pdf = os.path.join(cls.home, "protokoll.pdf")
        run = subprocess.run([WINE, os.path.join(folder, os.path.basename(REPORT_TO_PDF)), "Z:" + cls.pdf],
                             env=cls.env, capture_output=True, timeout=300)
        cls.status = run.returncode
        cls.errors = run.stderr.decode("utf-8", "replace")
        # Wine's console hands the program's UTF-8 on as it is, lines ended by CR LF.
        cls.report = run.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    tearDownClass = classmethod(window_on_windows_test.LumeroOnWindows.tearDownClass.__func__)

    def setUp(self):
        self.assertEqual(self.status, 0, self.errors)
        self.assertTrue(os.path.exists(self.pdf), "no PDF was written: " + self.errors)
        self.printed = solid(subprocess.run(["pdftotext", "-raw", "-enc", "UTF-8", self.pdf, "-"], check=True,
                                            capture_output=True).stdout.decode("utf-8"))
        self.info = subprocess.run(["pdfinfo", self.pdf], check=True, capture_output=True, text=True).stdout

    def test_the_package_prints_every_field(self):
        names = ["ProtNr", "Kuupaev", "Koht", "Tellija", "Kontrollija", "ArvestiTyyp", "ArvestiNr", "Plommid",
                 "EtalonVool", "EtalonTemp", "Markused"]
        for name in names:
            self.assertIn(solid(name + " väärtus"), self.printed, name)

    def test_every_point_and_what_they_conclude(self):
        lines = self.report.splitlines()
        header = next(i for i, line in enumerate(lines) if line.startswith("Nr\t"))
        rows = [line.split("\t") for line in lines[header + 1:header + 4]]
        self.assertEqual([row[0] for row in rows], ["1", "2", "3"])
        self.assertEqual([row[-1] for row in rows], ["P1", "P2", "P3"])
        for row in rows:
            for cell in row:
                self.assertIn(solid(cell), self.printed, cell)
        # The figures as the window writes them on Linux: the same arithmetic.
        for figure in ("Qe = 9,202 kW", "1,07 %", "E ±6,66 %", "E ±3,99 %", "E ±5,01 %", "-8,15 %"):
            self.assertIn(solid(figure), self.printed, figure)
        self.assertIn(solid("Kokkuvõte: arvesti on üle piiri (punkt 3)"), self.printed)

    def test_the_rules_and_the_formulation(self):
        rules = [line for line in self.report.splitlines()
                 if line.startswith(("Otsustusreegel:", "Vee omadused:", "Piiri reegel:", "Katsepunktid", "See on"))]
        self.assertEqual(len(rules), 5, self.report)
        for rule in rules:
            self.assertIn(solid(rule), self.printed, rule)

    def test_a4_pages_numbered_n_of_n(self):
        self.assertRegex(self.info, r"Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\)")
        pages = int(re.search(r"Pages:\s+(\d+)", self.info).group(1))
        self.assertGreaterEqual(pages, 2)
        for page in range(1, pages + 1):
            self.assertIn("%d/%d" % (page, pages), self.printed)


if __name__ == "__main__":
    ZIP, REPORT_TO_PDF = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
