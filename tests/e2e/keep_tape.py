#!/usr/bin/env python3
"""The tape kept from one run to the next, and "Arrondir", through the context menus of the real
program.

Usage: keep_tape.py PROGRAM

A run with the journal on rounds 7h38 to the quarter hour ("Arrondir", "au quart d'heure": 7h45)
and adds it up, ticks "Conserver la bande à la fermeture" and closes through the window's close.
The next start asks nothing and shows the same lines (read through "Copier toute la bande"); its
Clear ("c") writes none of them to the journal again. Each case reads the journal's bytes, the
settings file and the clipboard.
"""

import os
import subprocess
import sys
import unittest

from desktop import (CLEAR_TITLE, Calculator, TemporaryHome, XDisplay, journal_tape_lines, settings_file, use,
                     wait_until)

PROGRAM = None

# In twips of the main window's client area at its design size: left, top, width, height.
DISPLAY = (480, 240, 2535, 435)
TAPE = (3180 + 60, 780 + 180, 3585, 2370)


def tape(*lines):
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


class KeepTape(unittest.TestCase):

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
        # A question at the start would stand before the main window and keep it from showing.
        return run.start()

    def visible_windows(self):
        return set(self.display.xdotool("search", "--onlyvisible", "--name", "", check=False).split())

    def menu(self, run, control, *keys, at=None):
        """Right-clicks the middle of a control (or the point at) and picks an entry of its context
        menu with keys."""
        x, y = at or run.place(control)
        before = self.visible_windows()
        self.display.xdotool("mousemove", "--window", run.window, x, y, "click", 3)
        # The menu is a window of its own that xdotool's name search does not match: it is the
        # window that was not there before the click.
        menu = wait_until("the context menu", lambda: (self.visible_windows() - before or {None}).pop())
        self.display.key(*keys)
        self.display.wait_gone(menu)
        run.focus()

    def tape_settings(self):
        with open(settings_file(self.home), encoding="utf-8") as f:
            text = f.read()
        group = text.split("[Tape]", 1)[1].split("\n[", 1)[0] if "[Tape]" in text else ""
        return dict(line.split("=", 1) for line in group.split() if "=" in line)

    def whole_tape(self, run):
        """The tape's lines as "Copier toute la bande" puts them on the clipboard. The right click
        goes to the first line, so that "Copier" above it, which copies the line clicked, is not
        greyed and the second entry is "Copier toute la bande"."""
        x, _ = run.place(TAPE)
        _, top = run.place((TAPE[0], TAPE[1], TAPE[2], 0))
        self.menu(run, TAPE, "Down", "Down", "Return", at=(x, top + 8))
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.display.env(),
                              capture_output=True, text=True, timeout=15).stdout.splitlines()

    def test_the_tape_kept_across_a_clean_close(self):
        run = self.start()
        run.tick_journal(self.journal)
        run.type("7h38")
        # "Arrondir" is above "Feuille de la semaine…"; "au quart d'heure" is its fourth step.
        self.menu(run, DISPLAY, "Up", "Up", "Right", "Down", "Down", "Down", "Return")
        run.type("+1h00=1h00+2h00=")
        # "Conserver la bande à la fermeture" stands above the report's entries.
        self.menu(run, TAPE, "Up", "Up", "Up", "Up", "Up", "Return")
        wait_until("the kept tape in the settings", lambda: self.tape_settings().get("KeepAtClose") == "true")
        lines = ["7h45 + 1h00 = 8h45", "1h00 + 2h00 = 3h00"]
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(journal_tape_lines(self.journal), [line.encode() + b"\r" for line in lines])

        run = self.start()
        self.assertEqual(self.whole_tape(run), lines)
        # The keys go to the display again.
        self.display.click(run.window, *run.place(DISPLAY))
        run.type("c")
        run.answer(CLEAR_TITLE, "Return")
        # The empty tape greys "Copier toute la bande": the next start shows that nothing but the
        # line typed now was kept.
        self.display.click(run.window, *run.place(DISPLAY))
        run.type("2h00+2h00=")
        self.assertEqual(run.close(), 0, run.output())
        lines.append("2h00 + 2h00 = 4h00")
        self.assertEqual(journal_tape_lines(self.journal), [line.encode() + b"\r" for line in lines])

        # The kept setting holds: this close kept the last tape, and the next start shows it.
        run = self.start()
        self.assertEqual(self.whole_tape(run), ["2h00 + 2h00 = 4h00"])
        self.assertEqual(run.close(), 0, run.output())
        self.assertEqual(journal_tape_lines(self.journal), [line.encode() + b"\r" for line in lines])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
