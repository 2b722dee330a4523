// The month's totals as tables: days counted in the month of their date, a week's overtime in the
// month of its Sunday, overtime by rate under the rules each week was kept with, the hours to pay,
// and the hundredths that add up as shown.
#include "monthtotals.h"
#include "yearcounter.h"

#include <QTest>

class TestMonthTotals : public QObject
{
    Q_OBJECT

private slots:
    void splitAcrossWeeks_data();
    void splitAcrossWeeks();
    void summaryLines_data();
    void summaryLines();
};

namespace {

const QTimeZone paris("Europe/Paris");

// A week worked from 0h00 for these many minutes each day, Monday first; 0 leaves the day empty.
RuledWeek worked(const QList<int> &minutes, const WeekRules &rules = {})
{
    RuledWeek week{{}, rules};
    for (int d = 0; d < minutes.size(); ++d) {
        if (minutes[d] > 0)
            week.times[d] = DayTimes{QStringLiteral("0h00"), hoursText(minutes[d]), {}, {}, {}};
    }
    return week;
}

// A week with the same cells typed on its first days: "8h00 12h00 13h00 17h00 _", "_" for an empty cell.
RuledWeek typed(const QString &cells, int days)
{
    const QStringList parts = cells.split(u' ');
    RuledWeek week;
    for (int d = 0; d < days; ++d) {
        for (int c = 0; c < cellsPerDay; ++c)
            week.times[d][c] = parts[c] == u"_" ? QString() : parts[c];
    }
    return week;
}

WeekRules rates(int first, int second)
{
    WeekRules rules;
    rules.firstTierRate = first;
    rules.secondTierRate = second;
    return rules;
}

// "28 9h00, 29 9h00": the days with something typed, by their day of the month.
QString typedDays(const MonthTotals &month)
{
    QStringList days;
    for (const MonthDay &day : month.days) {
        if (day.typed)
            days.append(QStringLiteral("%1 %2").arg(day.date.day()).arg(hoursText(day.minutes)));
    }
    return days.join(QStringLiteral(", "));
}

// "25 %: 8h00, 50 %: 2h00".
QString overtimeByRate(const MonthTotals &month)
{
    QStringList tiers;
    for (const OvertimeTier &tier : month.overtime)
        tiers.append(QStringLiteral("%1 %: %2").arg(tier.rate).arg(hoursText(tier.minutes)));
    return tiers.join(QStringLiteral(", "));
}

// "Total du mois=40h00=40,00; ...", with plain spaces for the non-breaking ones.
QString linesText(const QList<SummaryLine> &lines)
{
    QStringList texts;
    for (const SummaryLine &line : lines) {
        if (!line.hours.isEmpty())
            texts.append(QString(line.label).replace(u'\u00a0', u' ') + u'=' + line.hours + u'=' + line.hundredths);
    }
    return texts.join(QStringLiteral("; "));
}

QDate lastDay(int year, int month)
{
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

} // namespace

void TestMonthTotals::splitAcrossWeeks_data()
{
    QTest::addColumn<RuledWeeks>("weeks");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("quotaUsed"); // the year's overtime by the month's last day

    const QList<int> nineHours{540, 540, 540, 540, 540};
    const RuledWeeks newYear{{QDate(2026, 12, 28), worked(nineHours)}};
    QTest::newRow("a week into the next year, its first days")
        << newYear << 2026 << 12 << "28 9h00, 29 9h00, 30 9h00, 31 9h00" << "36h00" << "" << "36h00" << "0h00";
    QTest::newRow("the same week, its last day and its overtime")
        << newYear << 2027 << 1 << "1 9h00" << "9h00" << "25 %: 8h00, 50 %: 2h00" << "12h00" << "10h00";

    const RuledWeeks intoDecember{{QDate(2026, 11, 30), worked({600, 480, 480, 480, 480})}};
    QTest::newRow("a Monday left in the month before")
        << intoDecember << 2026 << 11 << "30 10h00" << "10h00" << "" << "10h00" << "0h00";
    QTest::newRow("the rest of that week and its overtime")
        << intoDecember << 2026 << 12 << "1 8h00, 2 8h00, 3 8h00, 4 8h00" << "32h00" << "25 %: 7h00, 50 %: 0h00"
        << "33h45" << "7h00";

    QTest::newRow("a week ending on the month's last day")
        << RuledWeeks{{QDate(2027, 1, 25), worked({420, 420, 420, 420, 420, 0, 300})}} << 2027 << 1
        << "25 7h00, 26 7h00, 27 7h00, 28 7h00, 29 7h00, 31 5h00" << "40h00" << "25 %: 5h00, 50 %: 0h00" << "41h15"
        << "5h00";

    // Five days of 8h00–12h00 and 13h00–17h00 in the week of 14/12/2026.
    QTest::newRow("the week of 14 December")
        << RuledWeeks{{QDate(2026, 12, 14), typed(QStringLiteral("8h00 12h00 13h00 17h00 _"), 5)}} << 2026 << 12
        << "14 8h00, 15 8h00, 16 8h00, 17 8h00, 18 8h00" << "40h00" << "25 %: 5h00, 50 %: 0h00" << "41h15" << "5h00";

    // 45h00 at 25/50 gives 8h00 + 2h00; 39h00 at 10/20 gives 4h00 + 0h00; 37h00 at 25/50 gives 2h00.
    const RuledWeeks threeRulings{{QDate(2026, 3, 2), worked(nineHours)},
                                  {QDate(2026, 3, 9), worked({480, 480, 480, 480, 420}, rates(10, 20))},
                                  {QDate(2026, 3, 16), worked({480, 480, 420, 420, 420})}};
    QTest::newRow("weeks under different rates")
        << threeRulings << 2026 << 3 << "2 9h00, 3 9h00, 4 9h00, 5 9h00, 6 9h00, 9 8h00, 10 8h00, 11 8h00, "
                                        "12 8h00, 13 7h00, 16 8h00, 17 8h00, 18 7h00, 19 7h00, 20 7h00"
        << "121h00" << "10 %: 4h00, 20 %: 0h00, 25 %: 10h00, 50 %: 2h00" << "124h54" << "16h00";

    WeekRules sameRate = rates(25, 25);
    QTest::newRow("two tiers at one rate") << RuledWeeks{{QDate(2026, 3, 2), worked(nineHours, sameRate)}} << 2026
                                           << 3 << "2 9h00, 3 9h00, 4 9h00, 5 9h00, 6 9h00" << "45h00"
                                           << "25 %: 10h00" << "47h30" << "10h00";

    QTest::newRow("a day typed that counts nothing")
        << RuledWeeks{{QDate(2026, 12, 7), typed(QStringLiteral("8h00 _ _ _ _"), 1)}} << 2026 << 12 << "7 0h00"
        << "0h00" << "25 %: 0h00, 50 %: 0h00" << "0h00" << "0h00";

    QTest::newRow("no week kept") << RuledWeeks{} << 2028 << 2 << "" << "0h00" << "" << "0h00" << "0h00";
}

void TestMonthTotals::splitAcrossWeeks()
{
    QFETCH(RuledWeeks, weeks);
    QFETCH(int, year);
    QFETCH(int, month);
    const FiguresByMonday figures = weekFiguresByMonday(weeks, paris);
    const MonthTotals totals = monthTotals(year, month, figures);
    QCOMPARE(totals.days.size(), QDate(year, month, 1).daysInMonth());
    QCOMPARE(totals.days.last().date, lastDay(year, month));
    QTEST(typedDays(totals), "days");
    QTEST(hoursText(totals.totalMinutes), "total");
    QTEST(overtimeByRate(totals), "overtime");
    QTEST(hoursText(totals.paidMinutes), "paid");
    const YearCounter counter = yearCounter(lastDay(year, month), figures, {}, YearRules{});
    QTEST(hoursText(counter.overtimeMinutes), "quotaUsed");
}

void TestMonthTotals::summaryLines_data()
{
    QTest::addColumn<RuledWeeks>("weeks");
    QTest::addColumn<int>("month"); // of 2026
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("summary");

    QTest::newRow("the week of 14 December")
        << RuledWeeks{{QDate(2026, 12, 14), typed(QStringLiteral("8h00 12h00 13h00 17h00 _"), 5)}} << 12
        << "Lundi 14/12/2026=8h00=8,00; Mardi 15/12/2026=8h00=8,00; Mercredi 16/12/2026=8h00=8,00; "
           "Jeudi 17/12/2026=8h00=8,00; Vendredi 18/12/2026=8h00=8,00"
        << "Total du mois=40h00=40,00; Heures supplémentaires du mois=5h00=5,00; "
           "Heures supplémentaires à 25 %=5h00=5,00; Heures supplémentaires à 50 %=0h00=0,00; "
           "Heures à payer du mois=41h15=41,25";

    // Each 8h02 is 8,0333 and 4h07 is 4,1167: rounded alone they make 36,24 for a total of 36,25.
    // The hours to pay, 36h15 + 1h15 at 25 %, are 36,5625 and 36h33,75, each rounded once.
    QTest::newRow("days shared to the month's total")
        << RuledWeeks{{QDate(2026, 6, 8), worked({482, 482, 482, 482, 247})}} << 6
        << "Lundi 08/06/2026=8h02=8,04; Mardi 09/06/2026=8h02=8,03; Mercredi 10/06/2026=8h02=8,03; "
           "Jeudi 11/06/2026=8h02=8,03; Vendredi 12/06/2026=4h07=4,12"
        << "Total du mois=36h15=36,25; Heures supplémentaires du mois=1h15=1,25; "
           "Heures supplémentaires à 25 %=1h15=1,25; Heures supplémentaires à 50 %=0h00=0,00; "
           "Heures à payer du mois=36h34=36,56";

    // A minute at 10 % and a minute at 25 %: 0,0167 each, 0,0333 together.
    QTest::newRow("rates shared to the month's overtime")
        << RuledWeeks{{QDate(2026, 6, 8), worked({421, 420, 420, 420, 420}, rates(10, 20))},
                      {QDate(2026, 6, 15), worked({421, 420, 420, 420, 420})}}
        << 6
        << "Lundi 08/06/2026=7h01=7,02; Mardi 09/06/2026=7h00=7,00; Mercredi 10/06/2026=7h00=7,00; "
           "Jeudi 11/06/2026=7h00=7,00; Vendredi 12/06/2026=7h00=7,00; Lundi 15/06/2026=7h01=7,01; "
           "Mardi 16/06/2026=7h00=7,00; Mercredi 17/06/2026=7h00=7,00; Jeudi 18/06/2026=7h00=7,00; "
           "Vendredi 19/06/2026=7h00=7,00"
        << "Total du mois=70h02=70,03; Heures supplémentaires du mois=0h02=0,03; "
           "Heures supplémentaires à 10 %=0h01=0,02; Heures supplémentaires à 20 %=0h00=0,00; "
           "Heures supplémentaires à 25 %=0h01=0,01; Heures supplémentaires à 50 %=0h00=0,00; "
           "Heures à payer du mois=70h02=70,04";
}

void TestMonthTotals::summaryLines()
{
    QFETCH(RuledWeeks, weeks);
    QFETCH(int, month);
    const MonthTotals totals = monthTotals(2026, month, weekFiguresByMonday(weeks, paris));
    QTEST(linesText(monthDayLines(totals)), "days");
    QTEST(linesText(monthSummary(totals)), "summary");
}

QTEST_GUILESS_MAIN(TestMonthTotals)
#include "tst_monthtotals.moc"
