#!/usr/bin/env python3
"""A double click on the tape's last line while the list shows only its upper part, in the real
program: the question "supprimer la ligne ?" is about that line, and "Oui" deletes exactly it. A
click that scrolled the line into view would put the second press on another place of the list.

Usage: tape_double_click.py PROGRAM DOUBLE_CLICK_INTERVAL

DOUBLE_CLICK_INTERVAL is a program that prints the double-click interval of the display's style
hints, in milliseconds, as the calculator reads it.

The line is found on screenshots: the program selects the line it has just written, so the last
line is the band of the selection colour in the tape. The deletion is read in the journal that the
program writes when it closes.
"""

import os
import subprocess
import sys
import time
import unittest

from desktop import (APP_TITLE, CLIENT_HEIGHT, CLIENT_WIDTH, JOURNAL_PATH_TITLE, TWIPS_PER_PIXEL, WAIT,
                     Calculator, E2EError, TemporaryHome, XDisplay, use, wait_until)

PROGRAM = None
INTERVAL_PROBE = None
LINES = 14

# The tape (List1 in its frame), in twips of the main window's client area at its design size.
TAPE = (3180 + 60, 780 + 180, 3585, 2370)
SCROLL_BAR_WIDTH = 16  # pixels, the style's vertical scroll bar at the tape's right edge


def calculation(n):
    return f"{n}h00 + 1h00 = {n + 1}h00"


def tape(*lines):
    """The journal bytes of tape lines: each line ends with CR CR LF."""
    return b"".join(line.encode() + b"\r\r\n" for line in lines)


def double_click_interval(display, home):
    """The double-click interval, in seconds, of the display's style hints, read by a Qt program
    started as the calculator is."""
    env = display.env()
    env.pop("QT_QPA_PLATFORM", None)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), LC_ALL="C.UTF-8")
    printed = subprocess.run([INTERVAL_PROBE], env=env, capture_output=True, text=True, check=True,
                             timeout=WAIT).stdout
    return int(printed) / 1000


def is_selection(pixel):
    # The selection is a saturated blue; the tape's background (236, 244, 255), its black text
    # and the grey frame around it all have a strong red part.
    red, _, blue = pixel
    return blue > 150 and red < 120


class TapeDoubleClick(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())
        self.journal = os.path.join(self.home, "Dezozodevo-Vexaro", "log.txt")
        self.run_ = Calculator(self.display, PROGRAM, self.home)
        self.addCleanup(self.run_.kill)

    def tape_rect(self, run):
        """(left, top, right, bottom) of the tape in pixels of the window at its present size."""
        left, top, width, height = TAPE
        _, _, w, h = run.geometry()
        kx = w * TWIPS_PER_PIXEL / CLIENT_WIDTH / TWIPS_PER_PIXEL
        ky = h * TWIPS_PER_PIXEL / CLIENT_HEIGHT / TWIPS_PER_PIXEL
        return round(left * kx), round(top * ky), round((left + width) * kx), round((top + height) * ky)

    def selected_band(self, run):
        """(first, last) pixel rows of the selection in the tape, read on a screenshot: the rows
        mostly of the selection colour (its text is white); None when no selected line shows."""
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.display.env(),
                              capture_output=True, check=True, timeout=WAIT).stdout
        magic, width, _, maxval, pixels = shot.split(maxsplit=4)
        self.assertEqual((magic, maxval), (b"P6", b"255"))
        width = int(width)
        wx, wy, _, _ = run.geometry()
        left, top, right, bottom = self.tape_rect(run)
        xs = range(wx + left, wx + right - SCROLL_BAR_WIDTH)

        def selected(y):
            hits = sum(is_selection(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in xs)
            return hits > len(xs) // 2
        rows = [y - wy for y in range(wy + top, wy + bottom) if selected(y)]
        if not rows:
            return None
        self.assertEqual(rows, list(range(rows[0], rows[-1] + 1)), "the selection is not one band")
        return rows[0], rows[-1]

    def switch_journal_on(self, run):
        """Ticks "Journal", accepts the proposed path and lets the program create its folder."""
        run.click_control("Check1")
        window = run.dialog(JOURNAL_PATH_TITLE)
        self.display.key("Tab", "Tab", "space")
        run.answer(APP_TITLE, "Return")
        self.display.wait_gone(window)
        run.focus()

    def scroll_one_step_up(self, run):
        """Clicks the up arrow of the tape's scroll bar: the list scrolls one line, and the last
        line, whole at the bottom until then, shows only the part that the last line-sized step
        of the list leaves."""
        _, top, right, _ = self.tape_rect(run)
        shown = self.selected_band(run)
        self.display.click(run.window, right - SCROLL_BAR_WIDTH // 2 - 2, top + SCROLL_BAR_WIDTH // 2)

        def scrolled():
            now = self.selected_band(run)
            return now != shown and [now]
        return wait_until("the tape to scroll", scrolled)[0]

    def test_double_click_on_the_cut_last_line_deletes_it(self):
        run = self.run_.start()
        self.switch_journal_on(run)
        for n in range(1, LINES + 1):
            run.type(f"{n}+1=")

        # The new last line is selected and brought whole into view at the bottom of the tape.
        first, last = wait_until("the last line selected", lambda: self.selected_band(run))
        row_height = last - first + 1
        _, _, _, tape_bottom = self.tape_rect(run)
        self.assertGreater(row_height, 8, "the selected line is too thin to be a line")
        self.assertLess(first, tape_bottom - row_height, "the tape does not scroll: too few lines")

        band = self.scroll_one_step_up(run)
        self.assertIsNotNone(band, "the last line scrolled out of the tape")
        first, last = band
        self.assertLess(last - first + 1, row_height, "the last line still shows whole")
        self.assertGreaterEqual(last - first + 1, 3, "too little of the line shows to be clicked")
        left, _, right, _ = self.tape_rect(run)
        x = (left + right - SCROLL_BAR_WIDTH) // 2
        y = (first + last) // 2
        self.display.xdotool("mousemove", "--window", run.window, x, y,
                             "click", "--repeat", 2, "--delay", 60, 1)
        run.answer(APP_TITLE, "Return")          # "supprimer la ligne ?" "Oui"

        self.assertEqual(run.close(), 0, run.output())
        with open(self.journal, "rb") as f:
            written = f.read()
        header, _, lines = written.partition(b"\r\n")
        self.assertRegex(header, rb"^\d\d/\d\d/\d{4} +\d+h\d+$")
        self.assertEqual(lines, tape(*(calculation(n) for n in range(1, LINES))))


    def test_click_on_the_cut_last_line_never_scrolls(self):
        run = self.run_.start()
        for n in range(1, LINES + 1):
            run.type(f"{n}+1=")
        wait_until("the last line selected", lambda: self.selected_band(run))
        band = self.scroll_one_step_up(run)
        self.assertIsNotNone(band, "the last line scrolled out of the tape")
        first, last = band
        left, _, right, _ = self.tape_rect(run)
        x = (left + right - SCROLL_BAR_WIDTH) // 2
        # A list that brings a pressed line into view does it once it knows the click is no double
        # click: at the end of the double-click interval (Qt's item views wait 100 ms more). The
        # tape is watched until twice that time has passed since the click.
        watched = 2 * (double_click_interval(self.display, self.home) + 0.1)
        self.display.xdotool("mousemove", "--window", run.window, x, (first + last) // 2, "click", 1)
        deadline = time.monotonic() + watched
        while True:
            self.assertEqual(self.selected_band(run), band, "the click scrolled the tape")
            if time.monotonic() > deadline:
                break
        self.assertEqual(run.close(), 0, run.output())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    INTERVAL_PROBE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
