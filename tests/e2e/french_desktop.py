#!/usr/bin/env python3
"""The real program on a French desktop (LANG=fr_FR.UTF-8, where the C library's decimal point is a
comma), seen from the journal it writes and the boxes it shows.

Usage: french_desktop.py PROGRAM

Decimal values typed with "." are read whole in "Décimal" and as the factors of "x" and "/": the
journal holds the right results. A help page that no program can open (the desktop's opener
ends with status 3: no browser, no handler) is told.
"""

import os
import stat
import sys
import unittest

from desktop import (APP_TITLE, CLEAR_TITLE, FRENCH_DESKTOP_LOCALE, Calculator, TemporaryHome, XDisplay,
                     journal_tape_lines, use, wait_until)

PROGRAM = None

HOURS_CASES = [
    ("2h00x1.5=", "2h00 x 1.5 = 3h00"),
    ("1h01x2.5=", "1h01 x 2.5 = 2h33"),
    ("7h30/2.5=", "7h30 / 2.5 = 3h00"),
]
DECIMAL_CASES = [
    ("0.1+0.2=", "0.1 + 0.2 = 0.3"),
    ("751x31.9=", "751 x 31.9 = 23956.9"),
    ("99999999999.5+0.4=", "99999999999.5 + 0.4 = 99999999999.9"),
    ("1/8=", "1 / 8 = 0.125"),
    ("7.25-10.5=", "7.25 - 10.5 = -3.25"),
]


class FrenchDesktop(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())

    def start(self, **env):
        run = Calculator(self.display, PROGRAM, self.home, extra_env=env)
        self.addCleanup(run.kill)
        return run.start()

    def test_the_locale_is_french(self):
        """The tests below mean something only where the locale really is installed."""
        self.assertIn(FRENCH_DESKTOP_LOCALE.lower().replace("-", ""),
                      os.popen("locale -a").read().lower().replace("-", ""))

    def test_decimal_values_typed_with_a_point_are_read_whole(self):
        journal = os.path.join(self.home, "Dezozodevo-Vexaro", "log.txt")
        run = self.start()
        run.tick_journal(journal)
        for keys, _ in HOURS_CASES:
            run.type(keys)
        run.click_control("Option1_1")   # "Décimal": the tape asks first
        run.answer(CLEAR_TITLE, "Escape")  # "Non": the tape stays
        for keys, _ in DECIMAL_CASES:
            run.type(keys)
        self.assertEqual(run.close(), 0, run.output())
        expected = [line.encode() + b"\r" for _, line in HOURS_CASES + DECIMAL_CASES]
        self.assertEqual(journal_tape_lines(journal), expected)

    def test_a_help_page_that_nothing_opens_is_told(self):
        tools = os.path.join(self.home, "bin")
        os.makedirs(tools)
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\nexit 3\n")   # what xdg-open says when no browser is there
        os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
        run = self.start(PATH=tools + os.pathsep + os.environ["PATH"])
        run.key("F1")
        box = self.display.wait_window(APP_TITLE)
        run.display.screenshot(os.path.join(self.home, "help_not_opened.png"))
        self.display.focus(box)
        self.display.key("Return")
        self.display.wait_gone(box)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
