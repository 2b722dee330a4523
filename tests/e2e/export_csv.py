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

    def open_export(self, run):
        before = self.visible_windows()
        self.open_tape_menu(run)
        # The menu is a window of its own that xdotool's name search does not match: it is the
        # window that was not there before the click.
        menu = wait_until("the tape's menu", lambda: (self.visible_windows() - before or {None}).pop())
        # "Exporter en CSV…", above the last entry "Feuille de la semaine…" and its separator.
        self.display.key("Up", "Up", "Return")
        self.display.wait_gone(menu)
        return run.dialog(EXPORT_TITLE)

    def type_name(self, dialog, path):
        self.display.key("ctrl+a")
        self.display.type(path)
        self.display.key("Return")
        self.display.wait_gone(dialog)

    def export(self, run, path):
        self.type_name(self.open_export(run), path)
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

    def test_name_without_its_extension_asks_before_replacing(self):
        """"mine" typed with mine.csv there: the question comes first; "Non" (the default) brings
        the file dialog back and leaves the user's file as it was, "Oui" replaces it."""
        mine = os.path.join(self.home, "mine.csv")
        own = b"the user's own 25 bytes.."
        with open(mine, "wb") as f:
            f.write(own)
        run = self.run_.start()
        run.type("1h00+1h00=")
        typed = os.path.join(self.home, "mine")

        self.type_name(self.open_export(run), typed)
        question = run.dialog(EXPORT_TITLE)
        self.display.key("Return")
        self.display.wait_gone(question)
        again = run.dialog(EXPORT_TITLE)
        self.display.key("Escape")
        self.display.wait_gone(again)
        run.focus()
        with open(mine, "rb") as f:
            self.assertEqual(f.read(), own)

        self.type_name(self.open_export(run), typed)
        question = run.dialog(EXPORT_TITLE)
        self.display.key("Left", "Return")
        self.display.wait_gone(question)
        run.focus()
        self.assertEqual(run.close(), 0, run.output())
        with open(mine, "rb") as f:
            self.assertTrue(f.read().startswith(b"\xef\xbb\xbfLigne;"))
        self.assertFalse(os.path.exists(typed))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
