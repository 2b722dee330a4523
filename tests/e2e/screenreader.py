"""The program's accessible objects as a screen reader finds them, through AT-SPI (python3-pyatspi)."""

import pyatspi


def find_application(name):
    """The application of that name on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def walk(node):
    """The node and every object below it."""
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)
