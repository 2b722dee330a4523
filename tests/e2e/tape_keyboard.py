"""The tape of the real program by keyboard and mouse, read as a screen reader reads it.

Usage: dbus-run-session -- python3 tape_keyboard.py PROGRAM

Keys typed after the tape's context menu was closed reach the display, never the list's search.
Lines picked with Ctrl+click are read through AT-SPI as the tape's description (its total and
average), added up with "Additionner la sélection" from the menu that the Menu key opens (the
AT-SPI bus does not list a menu's entries in time: they are reached with the arrows), and the
chain reaches the journal byte for byte. On the tape, Home moves to the first line, which AT-SPI
then reads as focused and selected, and Delete asks to delete it.
The journal is on from the start; the lines are read in it after "c".
"""

import os
import sys
import unittest

import pyatspi

from desktop import APP_TITLE, CLEAR_TITLE, Calculator, TemporaryHome, XDisplay, use, wait_until
from screenreader import find_application, walk

PROGRAM = None
TAPE_NAME = "Bande des calculs"


def journal_lines(*lines):
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


class TapeKeyboard(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "journal", "log.txt")
        os.makedirs(os.path.dirname(self.journal))
        open(self.journal, "ab").close()
        os.makedirs(os.path.join(self.home, ".config"))
        with open(os.path.join(self.home, ".config", "Vexcalc.conf"), "w") as f:
            f.write(f"[StartUp]\nLog={self.journal}\n")
        self.run_ = Calculator(self.display, PROGRAM, self.home,
                               extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        self.addCleanup(self.run_.kill)

    def node(self, application, role, name):
        return wait_until(f"the {role} « {name} »",
                          lambda: next((n for n in walk(application)
                                        if n.getRoleName() == role and n.name == name), None))

    def click_at(self, point, *modifiers):
        x, y = point
        for key in modifiers:
            self.display.xdotool("keydown", key)
        self.display.xdotool("mousemove", x, y, "click", 1)
        for key in modifiers:
            self.display.xdotool("keyup", key)

    def windows(self):
        return set(self.display.xdotool("search", "--onlyvisible", "--name", "", check=False).split())

    def journaled(self):
        with open(self.journal, "rb") as f:
            return f.read()

    def assertJournal(self, *lines):
        wanted = journal_lines(*lines)
        wait_until("the journal", lambda: self.journaled() == wanted, timeout=10)

    def clear(self, run):
        """"c", "Oui" to "Ok pour RAZ affichage ?": the tape goes to the journal."""
        run.focus()
        run.type("c")
        run.answer(CLEAR_TITLE, "Return")

    def test_tape_by_keyboard_and_picked_lines(self):
        run = self.run_.start()
        application = wait_until("the program on the accessibility bus", lambda: find_application("dezozodevo"))
        tape = self.node(application, "table", TAPE_NAME)

        # Keys after the tape's menu, closed with Esc, reach the display.
        run.type("7h45+8h10=1h00+2h00=")
        line = self.node(application, "table cell", "1h00 + 2h00 = 3h00")
        x, y = centre(line)
        before = self.windows()
        self.display.xdotool("mousemove", x, y, "click", 3)
        menu = wait_until("the tape's menu", lambda: (self.windows() - before or {None}).pop())
        run.key("Escape")
        self.display.wait_gone(menu)
        run.type("7h30+1h00=")
        self.node(application, "table cell", "7h30 + 1h00 = 8h30")
        self.clear(run)
        self.assertJournal("7h45 + 8h10 = 15h55", "1h00 + 2h00 = 3h00", "7h30 + 1h00 = 8h30")

        # Three lines picked: the first clicked, the others with Ctrl.
        run.type("7h45+8h10=1h00+6h45=2h00+5h50=")
        days = [self.node(application, "table cell", text)
                for text in ("7h45 + 8h10 = 15h55", "1h00 + 6h45 = 7h45", "2h00 + 5h50 = 7h50")]
        self.click_at(centre(days[0]))
        self.click_at(centre(days[1]), "ctrl")
        self.click_at(centre(days[2]), "ctrl")
        summary = "3 lignes sélectionnées : total 31h30 (31.50), moyenne 10h30"
        wait_until("the tape to tell its picked lines", lambda: tape.description == summary)

        # The Menu key opens the tape's menu; "Additionner la sélection" adds them up.
        before = self.windows()
        run.key("Menu")
        menu = wait_until("the tape's menu", lambda: (self.windows() - before or {None}).pop())
        # "Copier", "Copier toute la bande", "Copier la sélection", "Additionner la sélection".
        run.key("Down", "Down", "Down", "Down", "Return")
        self.display.wait_gone(menu)
        self.node(application, "table cell", "23h40 + 7h50 = 31h30")
        self.clear(run)
        days = ("7h45 + 8h10 = 15h55", "1h00 + 2h00 = 3h00", "7h30 + 1h00 = 8h30",
                "7h45 + 8h10 = 15h55", "1h00 + 6h45 = 7h45", "2h00 + 5h50 = 7h50",
                "15h55 + 7h45 = 23h40", "23h40 + 7h50 = 31h30")
        self.assertJournal(*days)

        # Tab reaches the tape; Home, Delete and "Oui" delete the first line.
        run.type("1h00+1h00=2h00+2h00=")
        self.node(application, "table cell", "2h00 + 2h00 = 4h00")
        for _ in range(40):
            if tape.getState().contains(pyatspi.STATE_FOCUSED):
                break
            run.key("Tab")
        self.assertTrue(tape.getState().contains(pyatspi.STATE_FOCUSED), "Tab never reached the tape")
        run.key("Home")
        # A screen reader follows the line the keyboard moved to.
        first = self.node(application, "table cell", "1h00 + 1h00 = 2h00")
        wait_until("the first line focused and selected",
                   lambda: all(first.getState().contains(state)
                               for state in (pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED)))
        run.key("Delete")
        run.answer(APP_TITLE, "Return")      # "supprimer la ligne ?" "Oui"
        wait_until("the first line to go",
                   lambda: not any(n.name == "1h00 + 1h00 = 2h00" for n in walk(tape)))
        self.assertEqual(run.close(), 0, run.output())
        self.assertJournal(*days, "2h00 + 2h00 = 4h00")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
