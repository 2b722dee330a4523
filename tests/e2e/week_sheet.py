"""The week sheet in the real program, used with the keyboard alone and read as a screen reader reads it.

Usage: dbus-run-session -- python3 week_sheet.py PROGRAM

Run 1 (journal on from the start): Ctrl+E opens "Feuille de la semaine"; a week is typed cell after
cell with Tab; its totals are read through AT-SPI; Alt+E ("Envoyer sur la bande") sends it; "c" in
the calculator clears the tape into the journal, which must then hold the week's title and the
chain of its days byte for byte. Run 2, at QT_SCALE_FACTOR=2, finds the week again in its file
(semaines/<its Monday>.json), and a file size limit put on the running program (as a full disk)
keeps what is typed on screen and tells the user; it reads the sheet through its own "Copier"
(Alt+C) and the clipboard, since a second program on the same accessibility bus is not always
listed there in time. Screenshots of both runs are taken (kept with E2E_KEEP=1).

Two programs running at once on the same weeks type a day each in turn (A Lundi, B Mardi, A Mercredi,
B Jeudi): the week's file keeps all four, and each program's "Copier" gives all four.
"""

import datetime
import os
import subprocess
import sys
import unittest

import pyatspi

import json

from desktop import APP_TITLE, CLEAR_TITLE, MAIN_TITLE, Calculator, TemporaryHome, XDisplay, use, wait_until
from screenreader import find_application, walk

PROGRAM = None
SHEET_TITLE = "Feuille de la semaine"

# Monday to Friday, and an unreadable Saturday start; "" leaves a cell empty.
WEEK = [
    ["8h00", "12:00", "13.30", "17h45", "0h15"],   # 8h00
    ["7h30", "12h00", "13h00", "16h30", ""],       # 8h00
    ["8h00", "12h00", "", "", ""],                 # 4h00
    ["22h00", "6h10", "", "", "0h30"],             # 7h40, a night
    ["8h00", "12h00", "13h00", "18h00", "1h00"],   # 8h00
    ["830", "", "", "", ""],                       # counts nothing
]


def journal_lines(*lines):
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


def described(application):
    """{accessible name: description} of every label and text field of the program."""
    return {node.name: node.description for node in walk(application)
            if node.getRoleName() in ("label", "text") and node.name}


class WeekSheet(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "journal", "log.txt")
        os.makedirs(os.path.dirname(self.journal))
        open(self.journal, "ab").close()
        # The journal is on from the start, as a run that ended with it on leaves it.
        os.makedirs(os.path.join(self.home, ".config"))
        with open(os.path.join(self.home, ".config", "Vexcalc.conf"), "w") as f:
            f.write(f"[StartUp]\nLog={self.journal}\n")
        self.week_folder = os.path.join(self.home, ".local", "share", "dezozodevo", "semaines")
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.kill()

    def start(self, accessible=False, **env):
        if accessible:
            env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        run = Calculator(self.display, PROGRAM, self.home, extra_env=env)
        self.runs.append(run)
        run.start()
        if not accessible:
            return run, None
        application = wait_until("the program on the accessibility bus", lambda: find_application("dezozodevo"))
        return run, application

    def copied_row(self, run, name, value):
        """The last two fields (total and hundredths) of the row named name, as the sheet's "Copier"
        (Alt+C) puts the sheet on the clipboard, once they are value: the keys typed before are
        handled by then (or as they are after a wait)."""
        run.key("alt+c")

        def row():
            text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.display.env(),
                                  capture_output=True, text=True, timeout=15).stdout
            rows = {line.split("\t")[0]: tuple(line.split("\t")[-2:]) for line in text.splitlines()}
            return rows.get(name)
        try:
            return wait_until(f'"{name}" copied as {value}', lambda: (lambda r: r if r == value else None)(row()),
                              timeout=10)
        except AssertionError:
            return row()

    def open_sheet(self, run):
        run.focus()
        run.key("ctrl+e")
        sheet = run.dialog(SHEET_TITLE)
        return sheet

    def read_when(self, application, name, value):
        """The description of the control named name, once it is value (or as it is after a wait)."""
        try:
            return wait_until(f'"{name}" to read "{value}"',
                              lambda: (lambda d: d if d.get(name) == value else None)(described(application)),
                              timeout=10)[name]
        except AssertionError:
            return described(application).get(name)

    def screenshot(self, name):
        path = os.path.join(self.home, name)
        self.display.screenshot(path)
        self.assertGreater(os.path.getsize(path), 0)

    def test_week_typed_read_sent_and_journaled(self):
        today = datetime.date.today()
        monday = today - datetime.timedelta(days=today.weekday())
        sunday = monday + datetime.timedelta(days=6)
        title = f"Semaine {monday.isocalendar()[1]} du {monday:%d/%m/%Y} au {sunday:%d/%m/%Y}"
        self.week_file = os.path.join(self.week_folder, f"{monday:%Y-%m-%d}.json")

        # Run 1: typed with Tab only, read, sent, cleared into the journal.
        run, application = self.start(accessible=True)
        sheet = self.open_sheet(run)
        # The sheet opens beside the calculator, whole on the screen.
        main_left, main_top, main_width, _ = run.geometry()
        left, top, width, height = self.display.geometry(sheet)
        self.assertEqual((left, top), (main_left + main_width, main_top))
        self.assertLessEqual(left + width, 1280)
        # A screen reader reads the whole week in the heading, not a word.
        heading = (f"Semaine {monday.isocalendar()[1]} : du lundi {monday:%d/%m/%Y} "
                   f"au dimanche {sunday:%d/%m/%Y}")
        wait_until("the heading read whole", lambda: any(
            node.getRoleName() == "label" and node.name == heading for node in walk(application)))
        self.assertLessEqual(top + height, 1024)
        for day in WEEK:
            for cell in day:
                if cell:
                    run.type(cell)
                run.key("Tab")
        expected = {
            "Lundi, total": "8h00", "Jeudi, total": "7h40", "Jeudi, centièmes": "7,67",
            "Samedi, matin, début": "Heure illisible : tapez par exemple 8h30, 08:30 ou 8.30",
            "Total de la semaine": "35h40",
            "Durée de référence": "35h00", "Heures supplémentaires à 25\u00a0%": "0h40",
            "Heures supplémentaires à 50\u00a0%": "0h00", "Heures à payer": "35h50",
            "Heures à payer, centièmes": "35,83",
        }
        for name, value in expected.items():
            self.assertEqual(self.read_when(application, name, value), value, name)
        self.screenshot("week-sheet.png")

        run.key("alt+e")                   # "Envoyer sur la bande"
        run.focus()
        wait_until("the week on the tape",
                   lambda: any(node.getRoleName() == "table cell" and node.name == "27h40 + 8h00 = 35h40"
                               for node in walk(application)))
        self.screenshot("week-sent.png")
        run.type("c")                      # Clear: the lines go to the journal
        run.answer(CLEAR_TITLE, "Return")
        chain = journal_lines(title, "8h00 + 8h00 = 16h00", "16h00 + 4h00 = 20h00", "20h00 + 7h40 = 27h40",
                              "27h40 + 8h00 = 35h40")
        wait_until("the journal", lambda: self.journal_bytes() == chain, timeout=10)
        self.assertEqual(self.journal_bytes(), chain)
        self.assertEqual(run.close(), 0, run.output())

        # Run 2, twice the size: the week is found again; a full disk keeps what is typed.
        run, _ = self.start(QT_SCALE_FACTOR="2")
        sheet = self.open_sheet(run)
        self.assertEqual(self.copied_row(run, "Total de la semaine", ("35h40", "35,67")), ("35h40", "35,67"))
        self.assertEqual(self.copied_row(run, "Jeudi", ("7h40", "7,67")), ("7h40", "7,67"))
        self.screenshot("week-sheet-scale-2.png")
        with open(self.week_file, "rb") as f:
            before = f.read()
        subprocess.run(["prlimit", f"--pid={run.process.pid}", f"--fsize={len(before)}:unlimited"], check=True)
        self.display.focus(sheet)
        for _ in range(5 * 6):             # from Lundi, matin, début down to Dimanche, matin, début
            run.key("Tab")
        run.type("9")                      # the first key that cannot be kept is told once
        run.answer(APP_TITLE, "Return")    # "La semaine n'a pas pu être enregistrée ..."
        self.display.focus(sheet)
        run.type("h00")
        run.key("Tab")
        run.type("17h00")
        self.assertEqual(self.copied_row(run, "Dimanche", ("8h00", "8,00")), ("8h00", "8,00"))
        self.assertEqual(self.copied_row(run, "Total de la semaine", ("43h40", "43,67")), ("43h40", "43,67"))
        self.screenshot("week-sheet-full-disk.png")
        self.assertEqual(self.week_file_bytes(), before)
        subprocess.run(["prlimit", f"--pid={run.process.pid}", "--fsize=unlimited:unlimited"], check=True)
        run.key("Tab", "Tab", "Tab")
        run.type("0h30")                   # the pause: a write that succeeds takes the whole week
        wait_until("the week in its file", lambda: b'"17h00"' in self.week_file_bytes())
        self.assertEqual(self.copied_row(run, "Heures à payer", ("45h15", "45,25")), ("45h15", "45,25"))
        self.assertEqual(run.close(), 0, run.output())

    def window_of(self, run, title):
        """The mapped window of that title that belongs to run's process."""
        def found():
            ids = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", run.process.pid, "--name",
                                       f"^{title}$", check=False).split()
            return (ids or [None])[0]
        return wait_until(f'the window "{title}" of process {run.process.pid}', found)

    def copied_cells(self, run, sheet, expected):
        """The first cell of each day ("Lundi": "8h00") as the sheet's "Copier" (Alt+C) gives them,
        once they are expected (or as they are after a wait)."""
        def cells():
            self.display.focus(sheet)
            run.key("alt+c")
            text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.display.env(),
                                  capture_output=True, text=True, timeout=15).stdout
            rows = [line.split("\t") for line in text.splitlines()]
            return {row[0]: row[2] for row in rows if len(row) > 2 and row[0] in expected}
        try:
            return wait_until("the cells copied", lambda: (lambda c: c if c == expected else None)(cells()),
                              timeout=10)
        except AssertionError:
            return cells()

    def test_two_programs_keep_each_others_days(self):
        today = datetime.date.today()
        monday = today - datetime.timedelta(days=today.weekday())
        self.week_file = os.path.join(self.week_folder, f"{monday:%Y-%m-%d}.json")
        first, _ = self.start()
        first.window = self.window_of(first, MAIN_TITLE)
        second, _ = self.start()
        second.window = self.window_of(second, MAIN_TITLE)
        sheets = {}
        for run in (first, second):
            run.focus()
            run.key("ctrl+e")
            sheets[run] = self.window_of(run, SHEET_TITLE)
        # Each sheet opens on Lundi, matin, début; five Tabs reach the next day's.
        typed = {"Lundi": (first, 0, "8h00"), "Mardi": (second, 1, "9h00"), "Mercredi": (first, 2, "10h00"),
                 "Jeudi": (second, 3, "11h00")}
        at = {first: 0, second: 0}
        for run, day, text in typed.values():
            self.display.focus(sheets[run])
            for _ in range(5 * (day - at[run])):
                run.key("Tab")
            at[run] = day
            run.type(text)
        expected = {name: text for name, (_, _, text) in typed.items()}
        wait_until("every day in the week's file", lambda: all(
            f'"{text}"'.encode() in self.week_file_bytes() for text in expected.values()))
        with open(self.week_file, encoding="utf-8") as f:
            days = json.load(f)["days"]
        self.assertEqual([day[0] for day in days[:4]], list(expected.values()))
        for run in (first, second):
            self.assertEqual(self.copied_cells(run, sheets[run], expected), expected)
        self.screenshot("week-two-programs.png")
        for run in (first, second):
            self.assertEqual(run.close(), 0, run.output())

    def journal_bytes(self):
        with open(self.journal, "rb") as f:
            return f.read()

    def week_file_bytes(self):
        with open(self.week_file, "rb") as f:
            return f.read()

if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
