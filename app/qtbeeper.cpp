/*
 * Forwards to QApplication::beep, the platform's system beep.
 */
#include "qtbeeper.h"

#include <QApplication>

void QtBeeper::beep()
{
    QApplication::beep();
}
