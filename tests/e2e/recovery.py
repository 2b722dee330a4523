#!/usr/bin/env python3
"""Killed runs of the real program, and what the next start gives back.

Usage: recovery.py PROGRAM

A column of 10,000 values pasted, then SIGKILL: every line comes back. An operation waiting for
its second operand, then SIGKILL: the next start completes it. A journal switched on during the
run, then SIGKILL: the lines reach that journal, once. Two copies killed: both tapes are offered.
Each case reads the journal's bytes.
"""

import glob
import os
import signal
import subprocess
import sys
import unittest

from desktop import (APP_TITLE, CLEAR_TITLE, MAIN_TITLE, Calculator, TemporaryHome,
                     XDisplay, journal_tape_lines, read_settings, use, wait_until)

PROGRAM = None


def tape(*lines):
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


class Recovery(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "Dezozodevo-Vexaro", "log.txt")
        self.runs = []
        self.clipboard = None

    def tearDown(self):
        for run in self.runs:
            run.kill()
        if self.clipboard and self.clipboard.poll() is None:
            self.clipboard.kill()
            self.clipboard.wait()

    def start(self, answers=()):
        """Starts a run, answering each recovery question with the next key of answers; the
        windows of the runs still going are not its own."""
        others = [other.window for other in self.runs if other.process and other.process.poll() is None]
        run = Calculator(self.display, PROGRAM, self.home)
        self.runs.append(run)
        pending = list(answers)
        original = run.display.visible_windows

        def main_window_once_answered(title):
            if title == MAIN_TITLE and pending:
                box = (original(APP_TITLE) or [None])[0]
                if box:
                    run.display.focus(box)
                    run.display.key(pending.pop(0))
                    run.display.wait_gone(box)
                return []
            return [window for window in original(title) if window not in others]
        run.display.visible_windows = main_window_once_answered
        try:
            run.start()
        finally:
            run.display.visible_windows = original
        self.assertEqual(pending, [], "fewer recovery questions than expected")
        return run

    def wait_recorded(self, text):
        """Waits until a session file holds a line's text, as the program stores it (UTF-16)."""
        def recorded():
            for session in glob.glob(os.path.join(self.home, ".local", "share", "dezozodevo", "tape*.session")):
                with open(session, "rb") as f:
                    if text.encode("utf-16-be") in f.read():
                        return True
            return False
        wait_until(f'"{text}" in a session file', recorded, timeout=60)

    def kill(self, run):
        run.process.send_signal(signal.SIGKILL)
        run.process.wait()

    def test_a_pasted_column_of_10000_values_comes_back(self):
        run = self.start()
        run.tick_journal(self.journal)
        column = "0:01\n" * 10000
        self.clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1"],
                                          stdin=subprocess.PIPE, env=self.display.env())
        self.clipboard.stdin.write(column.encode())
        self.clipboard.stdin.close()
        run.key("ctrl+v")
        self.wait_recorded("166h39 + 0h01 = 166h40")
        self.kill(run)
        run = self.start(answers=["Return"])
        self.assertEqual(run.close(), 0, run.output())
        lines = journal_tape_lines(self.journal)
        self.assertEqual(len(lines), 9999)
        self.assertEqual(lines[0], b"0h01 + 0h01 = 0h02\r")
        self.assertEqual(lines[-1], b"166h39 + 0h01 = 166h40\r")

    def test_an_operation_waiting_is_completed_after_the_kill(self):
        run = self.start()
        run.tick_journal(self.journal)
        run.type("1h00+2h00=7h30+")
        self.wait_recorded("7h30 + ")
        self.kill(run)
        run = self.start(answers=["Return"])
        run.type("1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(journal_tape_lines(self.journal), [b"1h00 + 2h00 = 3h00\r", b"7h30 + 1h00 = 8h30\r"])

    def stored_journal(self):
        try:
            return read_settings(self.home).get("Log")
        except FileNotFoundError:
            return None

    def test_a_journal_ticked_during_the_run_gets_the_lines_once(self):
        run = self.start()
        run.tick_journal(self.journal)
        # The box is written to the settings as it changes: after the path window has closed.
        wait_until("the journal path in the settings", lambda: self.stored_journal() == self.journal)
        run.type("7h30+1h45=2h00x3=")
        self.wait_recorded("2h00 x 3 = 6h00")
        self.kill(run)
        run = self.start(answers=["Return"])
        run.type("c")
        run.answer(CLEAR_TITLE, "Return")
        wait_until("the journal lines", lambda: len(journal_tape_lines(self.journal)) == 2)
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(journal_tape_lines(self.journal), [b"7h30 + 1h45 = 9h15\r", b"2h00 x 3 = 6h00\r"])

    def test_two_killed_copies_are_both_offered(self):
        first = self.start()
        first.tick_journal(self.journal)
        first.type("1h00+1h00=")
        self.wait_recorded("1h00 + 1h00 = 2h00")
        second = self.start()
        second.type("2h00+2h00=")
        self.wait_recorded("2h00 + 2h00 = 4h00")
        self.kill(first)
        self.kill(second)
        run = self.start(answers=["Return", "Return"])
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(journal_tape_lines(self.journal), [b"1h00 + 1h00 = 2h00\r", b"2h00 + 2h00 = 4h00\r"])
        run = self.start()
        self.assertEqual(run.close(), 0, run.output())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
