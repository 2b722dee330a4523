#!/usr/bin/env python3
"""The journal across runs of the real program, seen from the files it leaves.

Usage: journal_runs.py PROGRAM

Run 1 switches the journal on through its window, accepting the default path and creating its
folder, types calculations in both modes (chains, Esc, an over-long result, Clear answered "Non"
then "Oui") and closes. The runs after it reopen the journal without a header, switch it off,
switch it on again, and lose the file: each run is checked against the journal's bytes and the
"Log" key of the settings file.
"""

import datetime
import os
import sys
import unittest

from desktop import (APP_TITLE, CLEAR_TITLE, JOURNAL_PATH_TITLE, Calculator, E2EError,
                     TemporaryHome, XDisplay, read_settings, use, wait_until)

PROGRAM = None


def tape(*lines):
    """The journal bytes of tape lines: each line ends with CR CR LF."""
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


def headers_between(start, end):
    """Every header line the clock can give between two moments: the date "dd/mm/yyyy", a blank,
    the hour with a blank of its own in front, "h", the minutes without a leading zero, CR LF."""
    found = set()
    moment = start.replace(second=0, microsecond=0)
    while moment <= end:
        found.add(f"{moment:%d/%m/%Y}  {moment.hour}h{moment.minute}\r\n".encode())
        moment += datetime.timedelta(minutes=1)
    return found


HOURS_LINES = tape(
    "7h30 + 1h45 = 9h15",
    "2h00 + 3h00 = 5h00",
    "5h00 x 4 = 20h00",
    "1h00 - 2h30 = -1h30",
    "7h30 / 4 = 1h53",
)

DECIMAL_LINES = tape(
    "10 / 4 = 2.5",
    "2 + 3 = 5",
    "5 x 4 = 20",
    "1 / 3 = 0.33333333333",
    "999999999999 + 1",     # the result has thirteen digits: the line stays open
)

# A digit typed over a negative result starts a negative operand.
LAST_LINES = tape("5 - 8 = -3", "-6 / 2 = -3")


class JournalRuns(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "Dezozodevo-Vexaro", "log.txt")
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.kill()

    def start(self):
        run = Calculator(self.display, PROGRAM, self.home)
        self.runs.append(run)
        return run.start()

    def close(self, run):
        self.assertEqual(run.close(), 0, run.output())

    def journal_bytes(self):
        with open(self.journal, "rb") as f:
            return f.read()

    def journal_when(self, ready):
        """The journal's bytes once ready(bytes) holds, or as they are after a wait: the program
        writes just after its modal window has gone, a moment after the test sees it go."""
        try:
            wait_until("the journal", lambda: os.path.exists(self.journal) and ready(self.journal_bytes()),
                       timeout=5)
        except E2EError:
            pass
        return self.journal_bytes()

    def journal_becomes(self, expected):
        self.assertEqual(self.journal_when(lambda written: written == expected), expected)

    def stored_log(self):
        return read_settings(self.home).get("Log")

    def tick_journal_with_default_path(self, run, folder_question):
        """Ticks the box, confirms the proposed path with Tab Tab Space ("Ok"), answers "Oui"
        when the folder is missing; returns the header lines the clock allows."""
        before = datetime.datetime.now()
        run.click_control("Check1")
        window = run.dialog(JOURNAL_PATH_TITLE)
        run.display.key("Tab", "Tab", "space")
        if folder_question:
            run.answer(APP_TITLE, "Return")
        run.display.wait_gone(window)
        run.focus()
        return headers_between(before, datetime.datetime.now())

    def clear(self, run, answer):
        run.type("c")
        run.answer(CLEAR_TITLE, answer)

    def test_journal_across_runs(self):
        # Run 1: the journal switched on, calculations in both modes, closed with "Oui".
        run = self.start()
        headers = self.tick_journal_with_default_path(run, folder_question=True)
        self.assertTrue(os.path.isdir(os.path.dirname(self.journal)), "the folder was not created")
        header = self.journal_when(lambda written: written.endswith(b"\r\n"))
        self.assertIn(header, headers, "the header is not the date and time of the switch-on")

        run.type("7h30+1h45=")
        run.type("2h00+3h00x4=")
        run.type("1h00-2h30=")
        run.type("1h00+2")
        run.key("Escape")                  # removes the pending line "1h00 +"
        run.type("7h30/4=")
        self.clear(run, "Escape")          # "Non": the tape stays, nothing is written
        self.assertEqual(self.journal_bytes(), header)
        self.clear(run, "Return")          # "Oui": the lines go to the journal
        self.journal_becomes(header + HOURS_LINES)

        run.click_control("Option1_1")     # "Décimal"; the tape is empty: no question
        run.type("10/4=")
        run.type("2+3x4=")
        run.type("999999999999x10=")       # thirteen digits: the calculator locks
        run.type("5")                      # refused while locked
        run.key("Escape")                  # lifts the lock and removes the open line
        run.type("1/3=")
        run.type("999999999999+1=")
        self.clear(run, "Return")          # Clear lifts the lock too
        self.journal_becomes(header + HOURS_LINES + DECIMAL_LINES)
        run.type("5-8=")
        run.type("6/2=")
        run.display.screenshot(os.path.join(self.home, "run1.png"))
        self.close(run)
        first_run = header + HOURS_LINES + DECIMAL_LINES + LAST_LINES
        self.assertEqual(self.journal_bytes(), first_run)
        self.assertEqual(self.stored_log(), self.journal)

        # Run 2: starts with the journal on; no header, the line follows the earlier ones.
        run = self.start()
        run.type("1h00+1h00=")
        self.close(run)
        second_run = first_run + tape("1h00 + 1h00 = 2h00")
        self.assertEqual(self.journal_bytes(), second_run)
        self.assertEqual(self.stored_log(), self.journal)

        # Run 3: the box unticked; the lines on the tape are not written, the path is forgotten.
        run = self.start()
        run.type("1h00+2h00=")
        run.click_control("Check1")
        run.type("3h00+1h00=")
        self.assertEqual(self.journal_bytes(), second_run)
        self.close(run)
        self.assertEqual(self.journal_bytes(), second_run)
        self.assertEqual(self.stored_log(), "")

        # Run 4: ticked again: the path window again (the folder now exists), a new header.
        run = self.start()
        headers = self.tick_journal_with_default_path(run, folder_question=False)
        grown = self.journal_when(
            lambda written: len(written) > len(second_run) and written.endswith(b"\r\n"))
        self.assertTrue(grown.startswith(second_run))
        self.assertIn(grown[len(second_run):], headers)
        self.close(run)
        self.assertEqual(self.journal_bytes(), grown)
        self.assertEqual(self.stored_log(), self.journal)

        # Run 5: the journal file has gone: the run starts without journal (ticking the box asks
        # for a path; "Annuler"), writes nothing, and forgets the path.
        os.remove(self.journal)
        run = self.start()
        run.click_control("Check1")
        run.answer(JOURNAL_PATH_TITLE, "Tab", "Tab", "Tab", "space")
        run.type("1h00+1h00=")
        self.close(run)
        self.assertFalse(os.path.exists(self.journal), "the journal file came back")
        self.assertEqual(self.stored_log(), "")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
