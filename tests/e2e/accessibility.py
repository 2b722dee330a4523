"""The running window read as a screen reader reads it, through AT-SPI.

Usage: dbus-run-session -- python3 accessibility.py PROGRAM

The program runs on a private Xvfb with Qt's accessibility bridge on. The test finds every control
of the main window with its French name and role, reads the display's text, the decimal-hours
label and the tape's lines, and checks that a line too long for the list is read whole; the two
hour fields of "Durée" are told apart by their names. It needs a D-Bus session (dbus-run-session)
and python3-pyatspi.
"""

import os
import sys
import unittest

from desktop import Calculator, TemporaryHome, XDisplay, use, wait_until
from screenreader import find_application, walk

PROGRAM = None

BUTTONS = [f"Chiffre {digit}" for digit in range(10)] + [
    "Séparateur des heures et des minutes, ou point décimal", "Changer le signe", "Retour arrière",
    "Échappement, opérande à zéro", "Tout effacer", "Imprimer la liste", "Insérer un titre", "Multiplier",
    "Diviser", "Additionner", "Soustraire", "Durée entre deux heures", "Égal", "À propos", "Aide"]


def controls(application):
    """(role name, accessible name) of every object of the application."""
    return [(node.getRoleName(), node.name) for node in walk(application)]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Accessibility(unittest.TestCase):

    def test_every_control_is_named_and_read(self):
        display = use(self, XDisplay())
        home = use(self, TemporaryHome())
        run = Calculator(display, PROGRAM, home,
                         extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        self.addCleanup(run.kill)
        run.start()
        application = wait_until("the program on the accessibility bus",
                                 lambda: find_application("dezozodevo"))
        run.type("7h30+1h45=")
        run.type("1234h+1234h+1234h+1234h")

        found = wait_until("the tape's open line",
                           lambda: (lambda c: c if ("table cell", "3702h00 + ") in c else None)(controls(application)))
        for name in BUTTONS:
            self.assertIn(("push button", name), found, f"no button « {name} »")
        self.assertIn(("radio button", "Mode heures et minutes"), found)
        self.assertIn(("radio button", "Mode décimal"), found)
        self.assertIn(("check box", "Journal dans un fichier"), found)
        self.assertIn(("table", "Bande des calculs"), found)
        self.assertIn(("table cell", "7h30 + 1h45 = 9h15"), found)
        self.assertIn(("table cell", "2468h00 + 1234h = 3702h00"), found)

        nodes = {(node.getRoleName(), node.name): node for node in walk(application)}
        self.assertEqual(text_of(nodes[("text", "Opérande")]), "1234h")
        self.assertEqual(text_of(nodes[("text", "Signe de l'opérande")]).strip(), "+")
        self.assertEqual(nodes[("label", "Heures en centièmes d'heure")].description, "1234.00")
        self.assertEqual(run.close(), 0, run.output())

    def test_the_duration_fields_are_told_apart(self):
        display = use(self, XDisplay())
        home = use(self, TemporaryHome())
        run = Calculator(display, PROGRAM, home,
                         extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        self.addCleanup(run.kill)
        run.start()
        application = wait_until("the program on the accessibility bus",
                                 lambda: find_application("dezozodevo"))
        run.type("d")
        window = run.dialog("Durée")
        fields = wait_until("the duration's fields", lambda: [
            node.name for node in walk(application) if node.getRoleName() == "text" and node.name.startswith("Heure")])
        self.assertEqual(sorted(fields), ["Heure de début", "Heure de fin"])
        display.key("Escape")
        display.wait_gone(window)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
