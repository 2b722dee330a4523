// The number reading and writing and the arithmetic give the same results under a C library
// locale whose decimal separator is a comma, as on every French desktop: QCoreApplication takes
// the locale from the environment at start, so the tables run again after that, whatever the
// locale of the caller; and thousands of generated calculations give the same tape under both.
#include "calculatorscript.h"
#include "quietcalculator.h"
#include "tape.h"

#include <QCoreApplication>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <memory>
#include <random>

std::unique_ptr<QObject> arithmeticTable();
std::unique_ptr<QObject> numberTextTable();

namespace {
const char *commaDecimalLocale()
{
    for (const char *name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "fr_FR", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',')
            return name;
    }
    return nullptr;
}

// Calculations in both modes, with values of every length the display takes: "N7h05+12h30=",
// "M751x31.9=", "M0.1+0.2=", "N1h01x2.5=".
QStringList generatedScripts(int count)
{
    std::mt19937 random(20261217);
    const auto digits = [&random](int most) {
        QString text = QString::number(random() % 9 + 1);
        const int length = int(random() % most);
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(u'0' + random() % 10));
        return text;
    };
    const auto decimal = [&](int most) {
        QString text = digits(most);
        if (random() % 4 != 0)
            text += u'.' + digits(std::max(1, 11 - int(text.size())));
        return text.left(12);
    };
    const auto hours = [&] { return digits(4) + u'h' + QString::number(random() % 60).rightJustified(2, u'0'); };
    QStringList scripts;
    for (int i = 0; i < count; ++i) {
        const bool hoursMode = random() % 2 == 0;
        const QChar op = QStringLiteral("+-x/").at(int(random() % 4));
        const bool factor = op == u'x' || op == u'/';
        const QString first = hoursMode ? hours() : decimal(11);
        const QString second = hoursMode && !factor ? hours() : decimal(factor ? 3 : 11);
        scripts.append(QStringLiteral("E%1%2%3%4=").arg(QChar(hoursMode ? u'N' : u'M'), first, op, second));
    }
    return scripts;
}

// The tape's last line after each script, each played on a new calculator.
QStringList played(const QStringList &scripts)
{
    QStringList lines;
    for (const QString &script : scripts) {
        QuietCalculator quiet;
        CalculatorScript player(quiet.calc, [](int) {});
        const QByteArray bytes = script.toLatin1();
        ByteReader in(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        while (!in.atEnd())
            player.play(in.next(), in);
        lines.append(script + QStringLiteral(" → ") + quiet.calc.tape().texts().value(quiet.calc.tape().texts().size() - 1));
    }
    return lines;
}

class GeneratedCalculations : public QObject
{
    Q_OBJECT

public:
    explicit GeneratedCalculations(const char *commaLocale) : m_commaLocale(commaLocale) {}

private slots:
    void sameTapeUnderBothLocales()
    {
        const QStringList scripts = generatedScripts(4500);
        QVERIFY(std::setlocale(LC_ALL, "C"));
        const QStringList underC = played(scripts);
        QVERIFY(std::setlocale(LC_ALL, m_commaLocale));
        const QStringList underComma = played(scripts);
        int differ = 0;
        for (int i = 0; i < scripts.size(); ++i) {
            if (underC[i] != underComma[i] && ++differ <= 5)
                qWarning("%s / %s", qPrintable(underC[i]), qPrintable(underComma[i]));
        }
        QCOMPARE(differ, 0);
    }

private:
    const char *m_commaLocale;
};
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *commaLocale = commaDecimalLocale();
    if (!commaLocale) {
        std::printf("SKIP   : no comma-decimal locale is installed (locale-gen fr_FR.UTF-8)\n");
        return 0;
    }
    int failures = 0;
    for (const auto &table : {numberTextTable(), arithmeticTable()})
        failures += QTest::qExec(table.get(), argc, argv);
    GeneratedCalculations generated(commaLocale);
    failures += QTest::qExec(&generated, argc, argv);
    return failures;
}

#include "tst_commalocale.moc"
