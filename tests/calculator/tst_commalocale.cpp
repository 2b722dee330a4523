// The number reading and writing and the arithmetic give the same results under a C library
// locale whose decimal separator is a comma, as on every French desktop: QCoreApplication takes
// the locale from the environment at start, so the tables run again after that, whatever the
// locale of the caller.
#include <QCoreApplication>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <memory>

std::unique_ptr<QObject> arithmeticTable();
std::unique_ptr<QObject> numberTextTable();

namespace {
bool useCommaDecimalLocale()
{
    for (const char *name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "fr_FR", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',')
            return true;
    }
    return false;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!useCommaDecimalLocale()) {
        std::printf("SKIP   : no comma-decimal locale is installed (locale-gen fr_FR.UTF-8)\n");
        return 0;
    }
    int failures = 0;
    for (const auto &table : {numberTextTable(), arithmeticTable()})
        failures += QTest::qExec(table.get(), argc, argv);
    return failures;
}
