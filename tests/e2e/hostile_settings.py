#!/usr/bin/env python3
"""The real program started over settings files that it could never have written itself.

Usage: hostile_settings.py PROGRAM geometry|file

For each settings file of the table the program must start, show its window on the screen at a
usable size, answer a typed calculation (seen in the journal it writes at the close) and, at the
close, store the geometry its window really had and the path of the journal it really used.
"""

import os
import re
import sys
import unittest

from desktop import (DPI, FRAME_HEIGHT, FRAME_WIDTH, JOURNAL_PATH_TITLE, SCREEN_HEIGHT,
                     SCREEN_WIDTH, TWIPS_PER_PIXEL, Calculator, TemporaryHome, XDisplay,
                     read_settings, settings_file)

PROGRAM = None
JOURNAL = "{journal}"  # stands for a journal file that exists, so that the run reopens it

# The smallest client area the window allows, in pixels: 3600 x 2200 twips less the frame.
MINIMUM_WIDTH = (3600 - FRAME_WIDTH) // TWIPS_PER_PIXEL
MINIMUM_HEIGHT = (2200 - FRAME_HEIGHT) // TWIPS_PER_PIXEL

POINT_VARIANT = r"@Variant(\0\0\0\x7f\0\0\0\x6QPoint\0\0\0\0\x1\0\0\0\x2)"
INT_VARIANT = r"@Variant(\0\0\0\x2\0\0\0\x5)"
CUT_VARIANT = r"@Variant(\0\0\0\x7f\0\0\0\xffQRe"

# Two tables, each run as a test of its own: name, content of the settings file (None: no file;
# bytes: written as they are). A file whose journal is not reopened has the journal ticked on by a
# click on the box: its window must keep the box inside the client area, which the smallest
# heights do not.
TABLES = {
    # The geometry keys, with the journal reopened from a sound "Log".
    "geometry": [
        ("not numbers", f"[StartUp]\nWidth=large\nHeight=0x1F\nTop=12abc\nLeft=1.2.3\nLog={JOURNAL}\n"),
        ("negative size", f"[StartUp]\nWidth=-7050\nHeight=-1\nTop=150\nLeft=300\nLog={JOURNAL}\n"),
        ("negative position", f"[StartUp]\nWidth=9000\nHeight=6000\nTop=-100\nLeft=-200\nLog={JOURNAL}\n"),
        ("negative top only", f"[StartUp]\nTop=-15\nLog={JOURNAL}\n"),
        ("huge numbers", f"[StartUp]\nWidth=1e300\nHeight=99999999999999999999\nTop=1e7\nLeft=9999999\n"
                         f"Log={JOURNAL}\n"),
        ("huge size that reads", f"[StartUp]\nWidth=9999999\nHeight=9999999\nLog={JOURNAL}\n"),
        ("wider than the screen", f"[StartUp]\nWidth=20000\nHeight=4635\nTop=0\nLeft=0\nLog={JOURNAL}\n"),
        ("far off the screen", f"[StartUp]\nTop=50000\nLeft=30000\nLog={JOURNAL}\n"),
        ("not finite", f"[StartUp]\nWidth=inf\nHeight=-inf\nTop=nan\nLeft=+nan\nLog={JOURNAL}\n"),
        ("variants", f"[StartUp]\nWidth={POINT_VARIANT}\nHeight={INT_VARIANT}\nTop={CUT_VARIANT}\n"
                     f"Left=@Variant(\nLog={JOURNAL}\n"),
    ],
    # The file as a whole, and the "Log" key.
    "file": [
        ("no settings file", None),
        ("empty file", ""),
        ("group without keys", "[StartUp]\n"),
        ("every key empty", "[StartUp]\nWidth=\nHeight=\nTop=\nLeft=\nLog=\n"),
        ("lists", "[StartUp]\nWidth=1, 2\nHeight=\"7050, 4635\"\nTop=@Invalid()\n"
                  "Left=@ByteArray(\\xff\\xfe)\nLog=a, b\n"),
        ("journal path of another type", f"[StartUp]\nLog={POINT_VARIANT}\n"),
        ("journal path is a folder", "[StartUp]\nLog=/\n"),
        ("journal path negative", "[StartUp]\nLog=-1\n"),
        ("journal path too long", "[StartUp]\nLog=/" + "x" * 100_000 + ".txt\n"),
        ("binary junk",
         b"\x00\xff\xfe[StartUp\n\x00Width=\xc3\x28\nHeight\x00=7\n[StartUp]\nTop=\xff\n=\n=="),
    ],
}
TABLE = None
# The rows whose start tells the user that the stored journal cannot be written: a folder is no
# journal.
TOLD_AT_START = {"journal path is a folder"}


class HostileSettings(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.display = XDisplay().__enter__()
        cls.addClassCleanup(cls.display.__exit__, None, None, None)

    def test_program_stays_usable(self):
        for name, content in TABLES[TABLE]:
            with self.subTest(name), TemporaryHome() as home:
                self.run_over(home, content, told=name in TOLD_AT_START)

    def run_over(self, home, content, told=False):
        journal = os.path.join(home, "Dezozodevo-Vexaro", "log.txt")
        os.makedirs(os.path.dirname(journal))
        os.makedirs(os.path.dirname(settings_file(home)))
        reopened = isinstance(content, str) and JOURNAL in content
        if reopened:
            open(journal, "wb").close()
            content = content.replace(JOURNAL, journal)
        if content is not None:
            with open(settings_file(home), "wb") as f:
                f.write(content if isinstance(content, bytes) else content.encode())

        run = Calculator(self.display, PROGRAM, home)
        try:
            run.start(acknowledge="Return" if told else None)
            left, top, width, height = run.geometry()
            self.assertTrue(0 <= left < SCREEN_WIDTH and 0 <= top < SCREEN_HEIGHT,
                            f"the window starts off the screen at {left},{top}")
            self.assertTrue(MINIMUM_WIDTH <= width <= SCREEN_WIDTH
                            and MINIMUM_HEIGHT <= height <= SCREEN_HEIGHT,
                            f"the window is {width} x {height} pixels")
            if not reopened:
                run.click_control("Check1")
                run.answer(JOURNAL_PATH_TITLE, "Tab", "Tab", "space")
            run.type("7h30+1h45=")
            run.display.screenshot(os.path.join(home, "window.png"))
            self.assertEqual(run.close(), 0, run.output())
        finally:
            run.kill()

        with open(journal, "rb") as f:
            written = f.read()
        line = b"7h30 + 1h45 = 9h15\r\r\n"
        if reopened:
            self.assertEqual(written, line)  # a reopened journal gets no header
        else:
            self.assertRegex(written, rb"^\d\d/\d\d/\d{4}  \d{1,2}h\d{1,2}\r\n" + re.escape(line) + rb"\Z")

        stored = read_settings(home)
        self.assertEqual(stored.get("Log"), journal)
        pixels = TWIPS_PER_PIXEL
        self.assertEqual(
            {key: stored.get(key) for key in ("Width", "Height", "Left", "Top")},
            {"Width": str(round(width * pixels + FRAME_WIDTH)),
             "Height": str(round(height * pixels + FRAME_HEIGHT)),
             "Left": str(round(left * pixels)), "Top": str(round(top * pixels))},
            f"the stored geometry is not the window's ({DPI} dpi)")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    TABLE = sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
