#!/usr/bin/env python3
"""A short tape printed by the real program, read back from the PDF file it writes.

Usage: print_tape.py PROGRAM

VEXARO_PDF_OUTPUT names the PDF file, so that "Imprimer" writes it without asking where. A
journal that cannot be written must leave the tape whole, so that it can still be printed.
"""

import datetime
import os
import subprocess
import sys
import unittest

from desktop import (APP_TITLE, PRINT_TITLE, Calculator, TemporaryHome, XDisplay, settings_file,
                     use)

PROGRAM = None
TITLE_TITLE = "Titre / Commentaire"


class PrintTape(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.pdf = os.path.join(self.home, "bande.pdf")
        self.run_ = Calculator(self.display, PROGRAM, self.home, {"VEXARO_PDF_OUTPUT": self.pdf})
        self.addCleanup(self.run_.kill)

    def pdf_lines(self):
        text = subprocess.run(["pdftotext", "-layout", self.pdf, "-"], capture_output=True, text=True,
                              check=True).stdout
        # The report sets each part of a line in its own cell: compare with the blanks collapsed.
        return [" ".join(line.split()) for line in text.splitlines() if line.strip()]

    def print_tape(self, run):
        run.click_control("Command7")                 # "imprimer la liste"
        window = run.dialog(PRINT_TITLE)
        run.display.key("Tab", "Tab", "space")        # from "Police..." past "Imprimante..." to "Imprimer"
        run.display.wait_gone(window)
        run.focus()
        self.assertTrue(os.path.exists(self.pdf), "no PDF file")

    def test_tape_printed_to_pdf(self):
        first_day = datetime.date.today()
        run = self.run_.start()
        run.type("7h30+1h45=")
        run.click_control("Command6")                 # "insèrer un titre"
        # Enter moves from the field to "Ok"; Space presses it.
        run.answer(TITLE_TITLE, "Return", "space", typed="Semaine 12")
        run.type("2h00x3=")
        run.type("1h00-2h30=")
        self.print_tape(run)
        self.assertEqual(run.close(), 0, run.output())

        lines = self.pdf_lines()
        days = {f"impression du {day:%d/%m/%Y} PAGE : 1" for day in (first_day, datetime.date.today())}
        self.assertIn(lines[0], days)
        self.assertEqual(lines[1:], ["7h30 + 1h45 = 9h15", "Semaine 12", "2h00 x 3 = 6h00",
                                     "1h00 - 2h30 = -1h30"])

    def test_journal_that_cannot_be_written_keeps_the_tape(self):
        journal = os.path.join(self.home, "log.txt")
        open(journal, "wb").close()
        os.makedirs(os.path.dirname(settings_file(self.home)))
        with open(settings_file(self.home), "w") as f:
            f.write(f"[StartUp]\nLog={journal}\n")
        run = self.run_.start()                       # the journal reopens on the stored path
        run.type("7h30+1h45=")
        limit = ["prlimit", f"--pid={run.process.pid}"]
        subprocess.run(limit + ["--fsize=1:unlimited"], check=True)  # writes fail: the disk is full
        run.type("c")                                 # Clear: one line asks no question
        run.answer(APP_TITLE, "Return")               # "La bande ne peut plus être conservée ..."
        run.answer(APP_TITLE, "Return")               # "La calculette ne peut écrire dans le fichier ..."
        subprocess.run(limit + ["--fsize=unlimited:unlimited"], check=True)
        run.type("2h00x3=")
        self.print_tape(run)
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(self.pdf_lines()[1:], ["7h30 + 1h45 = 9h15", "2h00 x 3 = 6h00"])
        with open(journal, "rb") as f:
            self.assertEqual(f.read(), b"7h30 + 1h45 = 9h15\r\r\n2h00 x 3 = 6h00\r\r\n")

if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
