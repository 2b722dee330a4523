#!/usr/bin/env python3
"""The tape exported as a CSV file through its context menu in the real program, read back with
Python's csv module as a spreadsheet would.

Usage: export_csv.py PROGRAM
"""

import csv
import os
import sys
import unittest

from desktop import (CLIENT_HEIGHT, CLIENT_WIDTH, TWIPS_PER_PIXEL, Calculator, TemporaryHome, XDisplay, use,
                     wait_until)

PROGRAM = None
TITLE_TITLE = "Titre / Commentaire"
EXPORT_TITLE = "Exporter en CSV"

# The tape (List1 in its frame), in twips of the main window's client area at its design size.
TAPE = (3180 + 60, 780 + 180, 3585, 2370)


class ExportCsv(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.run_ = Calculator(self.display, PROGRAM, self.home)
        self.addCleanup(self.run_.kill)

    def visible_windows(self):
        return set(self.display.xdotool("search", "--onlyvisible", "--name", "", check=False).split())

    def open_tape_menu(self, run):
        """Right-clicks the middle of the tape, placed as the window lays it out at its present
        size; its context menu opens there."""
        left, top, width, height = TAPE
        _, _, w, h = run.geometry()
        kx = w * TWIPS_PER_PIXEL / CLIENT_WIDTH
        ky = h * TWIPS_PER_PIXEL / CLIENT_HEIGHT
        x = round((left + width / 2) * kx / TWIPS_PER_PIXEL)
        y = round((top + height / 2) * ky / TWIPS_PER_PIXEL)
        self.display.xdotool("mousemove", "--window", run.window, x, y, "click", 3)

    def export(self, run, path):
        before = self.visible_windows()
        self.open_tape_menu(run)
        # The menu is a window of its own that xdotool's name search does not match: it is the
        # window that was not there before the click.
        menu = wait_until("the tape's menu", lambda: (self.visible_windows() - before or {None}).pop())
        # "Exporter en CSV…", above the last entry "Feuille de la semaine…" and its separator.
        self.display.key("Up", "Up", "Return")
        self.display.wait_gone(menu)
        dialog = run.dialog(EXPORT_TITLE)
        self.display.key("ctrl+a")
        self.display.type(path)
        self.display.key("Return")
        self.display.wait_gone(dialog)
        run.focus()

    def test_tape_exported_through_the_context_menu(self):
        run = self.run_.start()
        run.type("7h30+1h45=")
        run.click_control("Command6")           # "insèrer un titre"
        run.answer(TITLE_TITLE, "Return", "space", typed='Semaine 12; "gare"')
        run.type("2h00x3=")
        run.type("1h00-2h30=")
        path = os.path.join(self.home, "bande.csv")
        self.export(run, path)
        self.assertEqual(run.close(), 0, run.output())

        with open(path, "rb") as f:
            raw = f.read()
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"), raw[:10])
        self.assertEqual(raw.count(b"\r\n"), raw.count(b"\n"), "every row ends in CRLF")
        with open(path, newline="", encoding="utf-8-sig") as f:
            rows = list(csv.reader(f, delimiter=";"))
        self.assertEqual(rows, [
            ["Ligne", "Texte", "Opérande 1", "Opération", "Opérande 2", "Résultat", "Heures décimales",
             "Minutes"],
            ["1", "7h30 + 1h45 = 9h15", "7h30", "+", "1h45", "9h15", "9,25", "555"],
            ["2", 'Semaine 12; "gare"', "", "", "", "", "", ""],
            ["3", "2h00 x 3 = 6h00", "2h00", "x", "3", "6h00", "6,00", "360"],
            ["4", "1h00 - 2h30 = -1h30", "1h00", "-", "2h30", "-1h30", "-1,50", "-90"],
        ])
        # The title's ";" and quotes are quoted as RFC 4180 says, not split into fields.
        self.assertIn(b'2;"Semaine 12; ""gare""";;;;;;\r\n', raw)
        self.assertEqual([name for name in os.listdir(self.home) if "bande" in name], ["bande.csv"])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
