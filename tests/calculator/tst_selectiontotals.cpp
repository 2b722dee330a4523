// The picked lines of the tape added up and averaged: what the tape's tooltip says of them, and the
// values typed when they are added up on the tape.
#include "calculatorrig.h"
#include "numbertext.h"
#include "selectiontotals.h"

#include <QTest>

#include <numeric>

namespace {

// "7h45" an hours line, "-2.5" a decimal line, "T" a title, "o" a line still waiting for its
// second operand.
TapeLine line(const QString &word)
{
    if (word == u"T")
        return TapeLine{.text = QStringLiteral("Lundi"), .kind = -1};
    if (word == u"o")
        return TapeLine{.text = QStringLiteral("7h30 + ")};
    const bool negative = word.startsWith(u'-');
    const QString value = negative ? word.mid(1) : word;
    TapeLine result{.text = QStringLiteral("0 + ") + word, .sign = !negative};
    if (value.contains(u'h')) {
        result.whole = leadingValue(value.section(u'h', 0, 0));
        result.frac = leadingValue(value.section(u'h', 1));
        result.form = LineForm::Hours;
    } else {
        result.whole = std::floor(leadingValue(value));
        result.frac = leadingValue(value) - result.whole;
        result.form = LineForm::Decimal;
    }
    return result;
}

QList<TapeLine> tape(const QString &words)
{
    QList<TapeLine> lines;
    for (const QString &word : words.split(u' ', Qt::SkipEmptyParts))
        lines.append(line(word));
    return lines;
}

QList<int> everyRow(const QList<TapeLine> &lines)
{
    QList<int> rows;
    for (int row = 0; row < lines.size(); ++row)
        rows.append(row);
    return rows;
}

QString typed(const QList<PastedValue> &values, bool hours)
{
    QStringList words;
    for (const PastedValue &value : values)
        words.append((value.negative ? QStringLiteral("-") : QString()) + value.whole
                     + (value.separator ? (hours ? QStringLiteral("h") : QStringLiteral(".")) : QString())
                     + value.fraction);
    return words.join(u' ');
}

} // namespace

class TestSelectionTotals : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("summary");
        QTest::newRow("three days") << true << "7h45 8h10 7h50"
                                    << "3 lignes sélectionnées : total 23h45 (23.75), moyenne 7h55";
        QTest::newRow("titles and open lines count nothing") << true << "T 7h45 o 8h10 T 7h50"
            << "3 lignes sélectionnées : total 23h45 (23.75), moyenne 7h55";
        QTest::newRow("negative lines") << true << "-1h30 0h45"
                                        << "2 lignes sélectionnées : total -0h45 (-0.75), moyenne -0h23";
        QTest::newRow("half a minute of average rounds up") << true << "0h01 0h00"
            << "2 lignes sélectionnées : total 0h01 (0.02), moyenne 0h01";
        QTest::newRow("past a day") << true << "23h59 23h59"
                                    << "2 lignes sélectionnées : total 47h58 (47.97), moyenne 23h59";
        QTest::newRow("one line says nothing") << true << "T 7h45 o" << "";
        QTest::newRow("lines of the other mode count nothing") << true << "7h45 2.5" << "";
        QTest::newRow("a total too long for the display") << true << "9999999999h00 9999999999h00"
            << "2 lignes sélectionnées : total trop long";
        QTest::newRow("decimals") << false << "2.75 1.5 3"
                                  << "3 lignes sélectionnées : total 7.25, moyenne 2.41666666667";
        QTest::newRow("negative decimals") << false << "-2.5 T 1"
                                           << "2 lignes sélectionnées : total -1.5, moyenne -0.75";
        QTest::newRow("decimal mode leaves hours lines out") << false << "7h45 2.5 1.5"
            << "2 lignes sélectionnées : total 4, moyenne 2";
    }
    void summary()
    {
        QFETCH(bool, hours);
        QFETCH(QString, lines);
        const QList<TapeLine> picked = tape(lines);
        QTEST(selectionSummary(selectionTotals(picked, everyRow(picked), hours), hours), "summary");
    }

    void onlyThePickedRowsCountInAnyOrder()
    {
        const QList<TapeLine> lines = tape(QStringLiteral("1h00 7h45 2h00 8h10 3h00 7h50"));
        const SelectionTotals totals = selectionTotals(lines, {5, 1, 3}, true);
        QCOMPARE(selectionSummary(totals, true),
                 QStringLiteral("3 lignes sélectionnées : total 23h45 (23.75), moyenne 7h55"));
        QCOMPARE(typed(selectionValues(lines, {5, 1, 3}, true), true), QStringLiteral("7h45 8h10 7h50"));
    }

    void tenThousandLines_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("summary");
        QTest::newRow("hours") << true << "0h06"
                               << "10000 lignes sélectionnées : total 1000h00 (1000.00), moyenne 0h06";
        QTest::newRow("decimals") << false << "0.1"
                                  << "10000 lignes sélectionnées : total 1000, moyenne 0.1";
    }
    void tenThousandLines()
    {
        QFETCH(bool, hours);
        QFETCH(QString, value);
        const QList<TapeLine> lines(10000, line(value));
        QTEST(selectionSummary(selectionTotals(lines, everyRow(lines), hours), hours), "summary");
    }

    // Lines made by the calculator, every one picked: the tooltip's total and average are the
    // values the display shows once the lines are added up and averaged on the tape, both as
    // worked out by hand.
    void agreesWithTheChainOnTheTape_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("total");   // as the display shows it; empty when too long for it
        QTest::addColumn<QString>("average");
        // The sign of a negative result stays for the value typed next: the lines are 15h55,
        // -1h35, -0h59 x 3 = -2h57 and -23h59 + 23h59 = 0h00 (no title: none was given). 955 - 95
        // - 177 + 0 = 683 minutes; / 4 = 170.75, to the minute 2h51.
        QTest::newRow("hours") << "7h45+8h10=1h00-2h35=0h59x3=T23h59+23h59=" << "11h23" << "2h51";
        // 2.75, -7.125 and -1 / 8 = -0.125: -4.5; / 3 = -1.5.
        QTest::newRow("decimals, exact") << "M1.5+1.25=0-7.125=1/8=" << "-4.5" << "-1.5";
        // The lines keep the results as shown: 0.33333333333 + 0.66666666667 + 0.14285714286
        // + 0.28571428571 = 1.42857142857; / 4 = 0.3571428571425, to eleven decimals.
        QTest::newRow("thirds, rounded to the display") << "M1/3=2/3=1/7=2/7=" << "1.42857142857" << "0.35714285714";
        // Each "+" rounds to what the display holds: 99999999999.75 shows 99999999999.8, plus
        // 12345678901.2 gives twelve whole digits, 112345678901, where 0.001 leaves no mark;
        // / 4 = 28086419725.25, half up to one decimal.
        QTest::newRow("sums longer than the display") << "M99999999999.5+0=0.25+0=12345678901.2+0=0.001+0="
                                                      << "112345678901" << "28086419725.3";
        QTest::newRow("a total too long") << "M999999999999+0=999999999999+0=" << "" << "";
        QTest::newRow("hours, a total too long") << "9999999999h00+0=9999999999h00+0=" << "" << "";
    }
    void agreesWithTheChainOnTheTape()
    {
        QFETCH(QString, script);
        QFETCH(QString, total);
        QFETCH(QString, average);
        CalculatorRig rig;
        rig.run(script);
        const bool hours = rig.calc.operand().hoursMode();
        const QList<TapeLine> lines = rig.tape().lines();
        QList<int> rows(lines.size());
        std::iota(rows.begin(), rows.end(), 0);
        const SelectionTotals totals = selectionTotals(lines, rows, hours);
        QVERIFY(totals.lines >= 2);
        QCOMPARE(selectionValues(lines, rows, hours).size(), totals.lines);
        const PickedLines picked = rig.calc.pickedLines(rows);
        QCOMPARE(picked.counted, totals.lines);
        QCOMPARE(picked.summary, selectionSummary(totals, hours));

        // A total too long for the display is refused whole, as the tooltip tells.
        const AddUpOutcome added = rig.calc.addUpLines(rows);
        QCOMPARE(totals.total.fit == Fit::Fits, !total.isEmpty());
        QCOMPARE(picked.sumsFit, !total.isEmpty());
        QCOMPARE(bool(added), !total.isEmpty());
        QCOMPARE(added.refusal, total.isEmpty() ? AddUpOutcome::Refusal::TooLong : AddUpOutcome::Refusal::None);
        if (total.isEmpty())
            return;
        const auto signedText = [](const Outcome &outcome) {
            return (outcome.written.positive ? QString() : QStringLiteral("-")) + outcome.written.text();
        };
        QCOMPARE(signedText(totals.total), total);
        QCOMPARE(rig.calc.displayValueText(), total);
        QCOMPARE(signedText(totals.average), average);
        rig.run("C");
        rig.calc.restoreTape(lines, hours);
        QVERIFY(rig.calc.averageLines(rows));
        QCOMPARE(rig.calc.displayValueText(), average);
    }

    // The list may still hold rows that a command just took off the tape: they count nothing and
    // copy nothing.
    void rowsPastTheTapeCountNothing()
    {
        CalculatorRig rig;
        rig.run("7h45+0=8h10+0=");
        const PickedLines picked = rig.calc.pickedLines({0, 1, 2, 7});
        QCOMPARE(picked.counted, 2);
        QCOMPARE(picked.summary, QStringLiteral("2 lignes sélectionnées : total 15h55 (15.92), moyenne 7h58"));
        QVERIFY(picked.sumsFit);
        QCOMPARE(rig.calc.linesText({1, 0, 7}), QStringLiteral("8h10 + 0h00 = 8h10\n7h45 + 0h00 = 7h45\n"));
        QCOMPARE(rig.calc.pickedLines({5, 9}).counted, 0);
    }

    void valuesAsTyped_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("typed");
        QTest::newRow("hours, titles left out") << true << "7h45 T -1h30 o 2h00" << "7h45 -1h30 2h00";
        QTest::newRow("decimals") << false << "2.75 -3 T" << "2.75 -3";
    }
    void valuesAsTyped()
    {
        QFETCH(bool, hours);
        QFETCH(QString, lines);
        const QList<TapeLine> picked = tape(lines);
        QTEST(typed(selectionValues(picked, everyRow(picked), hours), hours), "typed");
    }
};

QTEST_GUILESS_MAIN(TestSelectionTotals)
#include "tst_selectiontotals.moc"
