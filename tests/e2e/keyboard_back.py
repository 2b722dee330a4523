#!/usr/bin/env python3
"""The keyboard after a box or a dialog closes, on a display without a window manager.

Usage: keyboard_back.py PROGRAM

No window manager gives the keyboard back to the main window when a box it opened goes: the
program takes it back itself. So the keys typed right after answering the Clear question, after
a refused paste's message and after cancelling "Durée" reach the calculator, with no click and no
focus given by the test in between: Ctrl+Z brings the cleared lines back (the next "c" asks
again), Ctrl+V pastes and Ctrl+C copies what the display shows. At the start the calculator has
the keyboard with no click (Ctrl+E opens the week sheet), and takes it back when the week sheet
closes (the next "3h45" reaches the display).
"""

import os
import subprocess
import sys
import unittest

from desktop import APP_TITLE, CLEAR_TITLE, Calculator, TemporaryHome, XDisplay, use, wait_until

PROGRAM = None
DURATION_TITLE = "Durée"
WEEK_TITLE = "Feuille de la semaine"


class KeyboardBack(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.run_ = Calculator(self.display, PROGRAM, use(self, TemporaryHome())).start(focus=False)
        self.addCleanup(self.run_.kill)

    def clipboard(self, text=None):
        """Puts text on the clipboard, or reads it back."""
        if text is None:
            return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.display.env(),
                                  capture_output=True, text=True, timeout=15).stdout
        holder = subprocess.Popen(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                  env=self.display.env())
        holder.communicate(text.encode(), timeout=15)
        self.addCleanup(lambda: holder.poll() is None and (holder.kill(), holder.wait()))
        return None

    def focused(self):
        return self.display.xdotool("getwindowfocus", check=False).strip()

    def answer_without_giving_focus(self, title, key):
        window = self.run_.dialog(title)
        self.display.key(key)
        self.display.wait_gone(window)
        wait_until("the main window to take the keyboard back", lambda: self.focused() == self.run_.window)

    def test_the_calculator_has_the_keyboard_at_start_and_after_the_week_sheet(self):
        run = self.run_
        wait_until("the main window to take the keyboard", lambda: self.focused() == run.window)
        run.key("ctrl+e")
        sheet = self.display.wait_window(WEEK_TITLE)
        wait_until("the week sheet to take the keyboard", lambda: self.focused() == sheet)
        self.display.key("Escape")
        self.display.wait_gone(sheet)
        wait_until("the main window to take the keyboard back", lambda: self.focused() == run.window)
        run.type("3h45")
        run.key("ctrl+c")
        wait_until("the typed value copied", lambda: self.clipboard().strip() == "3h45", timeout=5)

    def test_keys_reach_the_calculator_right_after_each_box(self):
        run = self.run_
        wait_until("the main window to take the keyboard", lambda: self.focused() == run.window)
        run.type("7h45+8h10=1h00+2h00=c")
        self.answer_without_giving_focus(CLEAR_TITLE, "Return")     # "Oui": the tape is cleared
        run.key("ctrl+z")                                           # both lines come back
        run.type("c")                                               # so the question comes again
        self.answer_without_giving_focus(CLEAR_TITLE, "Escape")     # "Non"

        self.clipboard("12 pommes\n")
        run.key("ctrl+v")
        self.answer_without_giving_focus(APP_TITLE, "Return")       # the refusal's message
        self.clipboard("1:30\n")
        run.key("ctrl+v", "ctrl+c")
        wait_until("the pasted value copied back", lambda: self.clipboard().strip() == "1h30", timeout=5)

        run.type("d")
        self.answer_without_giving_focus(DURATION_TITLE, "Escape")  # nothing typed: cancels
        run.type("+1h00=")
        run.key("ctrl+c")
        wait_until("the sum copied", lambda: self.clipboard().strip() == "2h30", timeout=5)
        run.display.screenshot(os.path.join(run.home, "keyboard_back.png"))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
