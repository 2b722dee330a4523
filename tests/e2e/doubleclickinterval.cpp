// Prints the double-click interval, in milliseconds, that a Qt program started with the same
// environment uses on this display: how long a list waits before it takes a click for a click.
#include <QGuiApplication>
#include <QStyleHints>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    std::printf("%d\n", QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return 0;
}
