#!/usr/bin/env python3
"""Paste and undo in the real program, seen from the journal it writes.

Usage: paste_undo.py PROGRAM

One run types five times joined by "+" and ended by "=", then clears the tape into the journal.
Another run holds the same five times as a column on the clipboard (xclip), pastes them with
Ctrl+V and clears: its journal lines are the same bytes. Ctrl+Z then brings the lines back, and
the next Clear writes nothing more: each line is in the journal once.
"""

import os
import subprocess
import sys
import unittest

from desktop import (APP_TITLE, CLEAR_TITLE, JOURNAL_PATH_TITLE, Calculator, E2EError,
                     TemporaryHome, XDisplay, use, wait_until)

PROGRAM = None
TIMES = ["7:30", "1:45", "0:15", "2:00", "1:05"]


class PasteUndo(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.runs = []
        self.clipboard = None

    def tearDown(self):
        for run in self.runs:
            run.kill()
        if self.clipboard and self.clipboard.poll() is None:
            self.clipboard.kill()
            self.clipboard.wait()

    def start(self):
        home = use(self, TemporaryHome())
        run = Calculator(self.display, PROGRAM, home)
        self.runs.append(run)
        run.start()
        run.click_control("Check1")
        window = run.dialog(JOURNAL_PATH_TITLE)
        run.display.key("Tab", "Tab", "space")
        run.answer(APP_TITLE, "Return")    # the folder is created
        run.display.wait_gone(window)
        run.focus()
        journal = os.path.join(home, "Dezozodevo-Vexaro", "log.txt")
        wait_until("the journal header", lambda: os.path.exists(journal))
        return run, journal

    @staticmethod
    def read(journal):
        with open(journal, "rb") as f:
            return f.read()

    def lines_after_header(self, journal, count):
        """The journal's lines after its header once count of them are there."""
        def lines():
            return self.read(journal).split(b"\r\n", 1)[1]
        try:
            wait_until("the journal lines", lambda: lines().count(b"\r\r\n") >= count, timeout=5)
        except E2EError:
            pass
        return lines()

    def clear(self, run):
        run.type("c")
        run.answer(CLEAR_TITLE, "Return")

    def test_pasted_column_journals_as_typed_and_undo_writes_once(self):
        typed, typed_journal = self.start()
        typed.type("+".join(t.replace(":", "h") for t in TIMES) + "=")
        self.clear(typed)
        expected = self.lines_after_header(typed_journal, 4)
        self.assertEqual(expected.count(b"\r\r\n"), 4, expected)
        self.assertTrue(expected.endswith(b"= 12h35\r\r\n"), expected)
        self.assertEqual(typed.close(), 0, typed.output())

        pasted, pasted_journal = self.start()
        self.clipboard = subprocess.Popen(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                          env=self.display.env())
        self.clipboard.communicate(("\n".join(TIMES) + "\n").encode(), timeout=10)
        pasted.key("ctrl+v")
        self.clear(pasted)
        self.assertEqual(self.lines_after_header(pasted_journal, 4), expected)

        pasted.key("ctrl+z")               # the lines come back
        self.clear(pasted)                 # four lines: the question again
        pasted.type("1h00+1h00=c")         # one line: no question
        self.assertEqual(self.lines_after_header(pasted_journal, 5),
                         expected + b"1h00 + 1h00 = 2h00\r\r\n")
        pasted.display.screenshot(os.path.join(pasted.home, "paste_undo.png"))
        self.assertEqual(pasted.close(), 0, pasted.output())
        self.assertEqual(self.lines_after_header(pasted_journal, 5), expected + b"1h00 + 1h00 = 2h00\r\r\n")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
