"""The main window starts whole on the screen and keeps its bottom row at the smallest size.

Usage: window_placement.py PROGRAM

A stored position that leaves half of the window off the screen opens it whole on the screen; the
window dragged below its minimum comes back to it; its screenshot, kept with E2E_KEEP=1, shows the
bottom row inside the window.
"""

import os
import sys
import unittest

from desktop import (SCREEN_HEIGHT, SCREEN_WIDTH, TWIPS_PER_PIXEL, Calculator, TemporaryHome, XDisplay,
                     settings_file, use, wait_until)

PROGRAM = None


class WindowPlacement(unittest.TestCase):

    def setUp(self):
        self.display = use(self, XDisplay())
        self.home = use(self, TemporaryHome())

    def start(self, stored=None):
        if stored:
            os.makedirs(os.path.dirname(settings_file(self.home)))
            with open(settings_file(self.home), "w") as f:
                f.write("[StartUp]\n" + "".join(f"{key}={value}\n" for key, value in stored.items()))
        run = Calculator(self.display, PROGRAM, self.home)
        self.addCleanup(run.kill)
        return run.start()

    def test_half_off_the_screen_opens_whole_on_it(self):
        left = (SCREEN_WIDTH - 200) * TWIPS_PER_PIXEL
        top = (SCREEN_HEIGHT - 100) * TWIPS_PER_PIXEL
        run = self.start({"Width": 7050, "Height": 4635, "Left": round(left), "Top": round(top)})
        x, y, width, height = run.geometry()
        self.assertTrue(0 <= x and x + width <= SCREEN_WIDTH and 0 <= y and y + height <= SCREEN_HEIGHT,
                        f"the window stands at {x},{y} {width} x {height}")
        self.assertEqual(run.close(), 0, run.output())

    def test_smallest_window_keeps_its_bottom_row(self):
        run = self.start()
        self.display.xdotool("windowsize", "--sync", run.window, 10, 10)
        _, _, width, height = wait_until("the window back at its minimum",
                                         lambda: (lambda g: g if g[2] > 10 and g[3] > 10 else None)(run.geometry()))
        self.assertEqual((width, height), (232, 120))
        self.display.screenshot(os.path.join(self.home, "smallest.png"))
        self.assertEqual(run.close(), 0, run.output())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
