// The yardstick for the calculator's start-up: the minimal window, shown.
#include "minimalwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    buildMinimalWindow(window);
    window.show();
    return application.exec();
}
