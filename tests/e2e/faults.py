#!/usr/bin/env python3
"""Faults injected into runs of the real program: nothing the user typed may be lost.

Usage: faults.py PROGRAM journal|signals

journal: a batch cut short by a file size limit (prlimit on the running program, as a nearly
full disk does), the journal deleted, renamed or replaced by a folder while the program runs, and
a stored journal path that is a FIFO or standard output, a FIFO as the settings file. signals:
SIGTERM, SIGTERM while the journal's failure is shown, SIGHUP while the Clear question is open,
SIGKILL then a restart answered "Oui" and "Non". Each case compares the journal's bytes exactly.
"""

import glob
import os
import signal
import stat
import subprocess
import sys
import unittest

from desktop import (APP_TITLE, CLEAR_TITLE, MAIN_TITLE, Calculator, TemporaryHome, XDisplay,
                     read_settings, use, wait_until)

PROGRAM = None
RECOVERY_TEXT = "La dernière session ne s'est pas terminée normalement"


def tape(*lines):
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


class FaultCase(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "journal", "log.txt")
        os.makedirs(os.path.dirname(self.journal))
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.kill()

    def store_journal_path(self, path, create=True):
        """The journal is on from the start: its path stored as the last run would leave it."""
        if create:
            open(path, "ab").close()
        os.makedirs(os.path.join(self.home, ".config"), exist_ok=True)
        with open(os.path.join(self.home, ".config", "Vexcalc.conf"), "w") as f:
            f.write(f"[StartUp]\nLog={path}\n")

    def start(self, recovery_answer=None):
        """Starts a run; with recovery_answer, answers the recovery question with that key first."""
        run = Calculator(self.display, PROGRAM, self.home)
        self.runs.append(run)
        if recovery_answer is None:
            return run.start()
        run.window = None
        original_wait = run.display.visible_windows

        def main_window_after_answer(title):
            if title == MAIN_TITLE and not answered:
                box = (original_wait(APP_TITLE) or [None])[0]
                if box:
                    run.display.focus(box)
                    run.display.key(recovery_answer)
                    answered.append(box)
                return []
            return original_wait(title)
        answered = []
        run.display.visible_windows = main_window_after_answer
        try:
            run.start()
        finally:
            run.display.visible_windows = original_wait
        self.assertTrue(answered, "no recovery question")
        return run

    def journal_bytes(self, path=None):
        with open(path or self.journal, "rb") as f:
            return f.read()

    def journal_becomes(self, expected, path=None):
        try:
            wait_until("the journal", lambda: os.path.exists(path or self.journal)
                       and not os.path.isdir(path or self.journal)
                       and self.journal_bytes(path) == expected, timeout=5)
        except AssertionError:
            pass
        self.assertEqual(self.journal_bytes(path), expected)

    def session_files(self):
        """The session files of the program's copies, oldest first."""
        folder = os.path.join(self.home, ".local", "share", "dezozodevo")
        return sorted(glob.glob(os.path.join(folder, "tape*.session")))

    def wait_recorded(self, text):
        """Waits until a session file holds a line's text (as the program stores it, UTF-16),
        that is until the program has handled the keys typed before a kill."""
        def recorded():
            for session in self.session_files():
                with open(session, "rb") as f:
                    if text.encode("utf-16-be") in f.read():
                        return True
            return False
        wait_until(f'"{text}" in a session file', recorded)

    def clear(self, run, answer="Return"):
        run.type("c")
        run.answer(CLEAR_TITLE, answer)

    def acknowledge_message(self, run):
        run.answer(APP_TITLE, "Return")

    def end_status(self, run):
        return run.process.wait(timeout=15)


class JournalFaults(FaultCase):

    def test_batch_cut_short_leaves_no_fragment(self):
        self.store_journal_path(self.journal)
        run = self.start()
        for _ in range(10):
            run.type("7h30+1h45=")
        self.wait_recorded("7h30 + 1h45 = 9h15")
        subprocess.run(["prlimit", f"--pid={run.process.pid}", "--fsize=60:unlimited"], check=True)
        self.clear(run)
        self.acknowledge_message(run)      # "La bande ne peut plus être conservée pour une reprise ..."
        self.acknowledge_message(run)      # "La calculette ne peut écrire dans le fichier ..."
        self.assertEqual(self.journal_bytes(), b"")
        subprocess.run(["prlimit", f"--pid={run.process.pid}", "--fsize=unlimited:unlimited"], check=True)
        self.clear(run)
        ten = tape(*["7h30 + 1h45 = 9h15"] * 10)
        self.journal_becomes(ten)
        run.type("1h00+1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(self.journal_bytes(), ten + tape("1h00 + 1h00 = 2h00"))

    def test_journal_deleted_renamed_or_replaced_while_running(self):
        self.store_journal_path(self.journal)
        run = self.start()
        run.type("1h00+1h00=2h00+2h00=")
        os.remove(self.journal)
        self.clear(run)
        first = tape("1h00 + 1h00 = 2h00", "2h00 + 2h00 = 4h00")
        self.journal_becomes(first)

        run.type("3h00+3h00=4h00+4h00=")
        os.rename(self.journal, self.journal + ".old")
        self.clear(run)
        second = tape("3h00 + 3h00 = 6h00", "4h00 + 4h00 = 8h00")
        self.journal_becomes(second)
        self.assertEqual(self.journal_bytes(self.journal + ".old"), first)

        run.type("5h00+5h00=6h00+6h00=")
        os.remove(self.journal)
        os.mkdir(self.journal)
        self.clear(run)
        self.acknowledge_message(run)      # refused: the tape stays
        os.rmdir(self.journal)
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(self.journal_bytes(), tape("5h00 + 5h00 = 10h00", "6h00 + 6h00 = 12h00"))

    def test_fifo_path_does_not_hang_the_start(self):
        """A FIFO is no journal: told at the start, the path the user stored kept."""
        fifo = os.path.join(self.home, "journal", "fifo")
        os.mkfifo(fifo)
        self.store_journal_path(fifo, create=False)
        run = self.start(recovery_answer="Return")
        run.type("1h00+1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(read_settings(self.home).get("Log"), fifo)

    def test_standard_output_is_never_a_journal(self):
        """Standard output is a regular file here (the program's output file): "Log=/dev/stdout"
        is told at the start, nothing goes there, and the close keeps the path the user stored."""
        self.store_journal_path("/dev/stdout", create=False)
        run = self.start(recovery_answer="Return")
        run.type("1h00+1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertNotIn("1h00 + 1h00", run.output())
        self.assertEqual(read_settings(self.home).get("Log"), "/dev/stdout")

    def test_fifo_as_settings_file_does_not_hang_the_start(self):
        """The defaults and one message; the FIFO stays as it was."""
        settings = os.path.join(self.home, ".config", "Vexcalc.conf")
        os.makedirs(os.path.dirname(settings))
        os.mkfifo(settings)
        run = self.start(recovery_answer="Return")
        run.type("1h00+1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertTrue(stat.S_ISFIFO(os.lstat(settings).st_mode))


class SignalFaults(FaultCase):

    def test_sigterm_runs_the_close_steps(self):
        self.store_journal_path(self.journal)
        run = self.start()
        run.type("7h30+1h45=")
        self.wait_recorded("7h30 + 1h45 = 9h15")
        run.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.end_status(run), 0, run.output())
        self.assertEqual(self.journal_bytes(), tape("7h30 + 1h45 = 9h15"))
        self.assertEqual(read_settings(self.home).get("Log"), self.journal)

    def test_sigterm_while_the_journal_failure_is_shown(self):
        """A Clear that could not write its lines shows the journal's message; SIGTERM then adds
        no second one and ends the program, the lines kept in its session file."""
        self.store_journal_path(self.journal)
        run = self.start()
        run.type("7h30+1h45=")
        self.wait_recorded("7h30 + 1h45 = 9h15")
        os.remove(self.journal)
        os.mkdir(self.journal)
        run.type("c")
        self.display.wait_window(APP_TITLE)
        run.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.end_status(run), 0, run.output())
        self.wait_recorded("7h30 + 1h45 = 9h15")

    def test_sighup_while_the_clear_question_is_open(self):
        self.store_journal_path(self.journal)
        run = self.start()
        run.type("1h00+1h00=2h00+2h00=3h00+3h00=")
        run.type("c")
        run.dialog(CLEAR_TITLE)
        run.process.send_signal(signal.SIGHUP)
        self.assertEqual(self.end_status(run), 0, run.output())
        self.assertEqual(self.journal_bytes(),
                         tape("1h00 + 1h00 = 2h00", "2h00 + 2h00 = 4h00", "3h00 + 3h00 = 6h00"))

    def test_killed_run_comes_back(self):
        self.store_journal_path(self.journal)
        lines = ("7h30 + 1h45 = 9h15", "2h00 x 3 = 6h00")

        # Killed; the next start answered "Oui": the lines are back on the tape.
        run = self.start()
        run.type("7h30+1h45=2h00x3=")
        self.wait_recorded("2h00 x 3 = 6h00")
        run.process.send_signal(signal.SIGKILL)
        run.process.wait()
        run = self.start(recovery_answer="Return")
        self.assertEqual(self.journal_bytes(), b"")
        run.type("1h00+1h00=")
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(self.journal_bytes(), tape(*lines, "1h00 + 1h00 = 2h00"))

        # Killed in the decimal mode; "Non": the lines go to the journal at once.
        run = self.start()
        run.click_control("Option1_1")
        run.type("10/4=")
        self.wait_recorded("10 / 4 = 2.5")
        run.process.send_signal(signal.SIGKILL)
        run.process.wait()
        before = self.journal_bytes()
        run = self.start(recovery_answer="Escape")
        self.journal_becomes(before + tape("10 / 4 = 2.5"))
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(self.journal_bytes(), before + tape("10 / 4 = 2.5"))

        # A clean close leaves nothing to recover: no question.
        run = self.start()
        self.assertEqual(run.close(), 0, run.output())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    suite = {"journal": JournalFaults, "signals": SignalFaults}[sys.argv[2]]
    result = unittest.TextTestRunner(verbosity=2).run(unittest.TestLoader().loadTestsFromTestCase(suite))
    sys.exit(0 if result.wasSuccessful() else 1)
