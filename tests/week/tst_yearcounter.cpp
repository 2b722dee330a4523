// The year's counters as tables: the overtime since 1 January against the quota and the level
// shown from 90 %, the rest earned beyond the quota at either rate, the rest taken and the balance
// carried from the year before, and the hours counter against the yearly reference.
#include "yearcounter.h"

#include <QTest>

#include <algorithm>

// Data-driven Qt test object: each slot runs once per row that its _data slot adds.
class TestYearCounter : public QObject
{
    Q_OBJECT

private slots:
    void quota_data();
    void quota();
    void restEarned_data();
    void restEarned();
    void annualisation_data();
    void annualisation();
    void referenceSpread_data();
    void referenceSpread();
    void summaryLines_data();
    void summaryLines();
};

namespace {

// The Monday of the first week that ends in the year.
QDate firstMonday(int year)
{
    const QDate newYear(year, 1, 1);
    // Moving forward to the Sunday of the week holding 1 January and then back six days gives that
    // week's Monday. 2026 starts on a Thursday, which gives Sunday 4 January and Monday 29
    // December 2025; 2023 starts on a Sunday, which gives Monday 26 December 2022.
    return newYear.addDays(7 - newYear.dayOfWeek()).addDays(-6);
}

// A week of totalMinutes worked, whose overtime is what passes 35h00, at most 8h00 at 25 %, the
// rest at 50 %.
WeekFigures weekOf(int totalMinutes)
{
    WeekFigures week;
    week.totalMinutes = totalMinutes;
    // For 45h00 there are 600 minutes over: 480 at 25 % and 120 at 50 %, and extraPayExact is 480
    // × 25 + 120 × 50 = 18000.
    const int over = std::max(0, totalMinutes - 35 * 60);
    week.overtime = {OvertimeTier{25, std::min(over, 8 * 60)}, OvertimeTier{50, over - std::min(over, 8 * 60)}};
    week.extraPayExact = week.overtime[0].minutes * 25 + week.overtime[1].minutes * 50;
    return week;
}

// Weeks one after the other from that Monday, of these totals.
FiguresByMonday weeksFrom(const QDate &monday, const QList<int> &totals)
{
    FiguresByMonday weeks;
    for (int w = 0; w < totals.size(); ++w)
        weeks.insert(monday.addDays(7 * w), weekOf(totals[w]));
    return weeks;
}

// The year's first weeks, each with 10h00 of overtime until the last, which has what is left.
FiguresByMonday overtimeOf(int year, int minutes)
{
    QList<int> totals;
    // 230h00 gives 23 weeks of 45h00; 220h01 gives 22 weeks of 45h00 and one of 35h01; zero gives
    // no week at all.
    for (int left = minutes; left > 0; left -= 600)
        totals.append(35 * 60 + std::min(left, 600));
    return weeksFrom(firstMonday(year), totals);
}

FiguresByMonday merged(FiguresByMonday one, const FiguresByMonday &other)
{
    one.insert(other);
    return one;
}

YearRules quotaOf(int minutes)
{
    YearRules rules;
    // Only the quota changes; the other rules keep their defaults.
    rules.overtimeQuotaMinutes = minutes;
    return rules;
}

QString levelName(QuotaLevel level)
{
    switch (level) {
    case QuotaLevel::Under: return QStringLiteral("under");
    case QuotaLevel::Near: return QStringLiteral("near");
    case QuotaLevel::Beyond: return QStringLiteral("beyond");
    }
    // A value outside the three levels gives an empty name.
    return {};
}

const QDate endOf2026(2026, 12, 31);

} // namespace

void TestYearCounter::quota_data()
{
    QTest::addColumn<FiguresByMonday>("weeks");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<YearRules>("rules");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("beyond");
    // With the default rules the rows show a quota of 220h00, reported as near from 90 %, which is
    // 198h00.
    const YearRules usual;
    QTest::newRow("under") << overtimeOf(2026, 100 * 60) << endOf2026 << usual << "100h00" << "under" << "0h00";
    QTest::newRow("a minute under 90 %") << overtimeOf(2026, 198 * 60 - 1) << endOf2026 << usual << "197h59"
                                         << "under" << "0h00";
    QTest::newRow("at 90 %") << overtimeOf(2026, 198 * 60) << endOf2026 << usual << "198h00" << "near" << "0h00";
    // Reaching the quota exactly is still near, with nothing beyond it.
    QTest::newRow("at the quota") << overtimeOf(2026, 220 * 60) << endOf2026 << usual << "220h00" << "near"
                                  << "0h00";
    QTest::newRow("a minute past it") << overtimeOf(2026, 220 * 60 + 1) << endOf2026 << usual << "220h01" << "beyond"
                                      << "0h01";
    QTest::newRow("past it") << overtimeOf(2026, 230 * 60) << endOf2026 << usual << "230h00" << "beyond" << "10h00";
    // 95h00 of a 100h00 quota is 95 %.
    QTest::newRow("a smaller quota, at 95 %") << overtimeOf(2026, 95 * 60) << endOf2026 << quotaOf(100 * 60)
                                              << "95h00" << "near" << "0h00";
    // With no quota, any overtime is beyond it; with no overtime either, the level stays under.
    QTest::newRow("no quota") << overtimeOf(2026, 60) << endOf2026 << quotaOf(0) << "1h00" << "beyond" << "1h00";
    QTest::newRow("no quota, no overtime") << overtimeOf(2026, 0) << endOf2026 << quotaOf(0) << "0h00" << "under"
                                           << "0h00";

    // The week of 29/12/2025 ends on Sunday 4 January: its overtime is 2026's, from that Sunday.
    const FiguresByMonday acrossNewYear = weeksFrom(QDate(2025, 12, 22), {45 * 60, 40 * 60, 37 * 60});
    // The weeks of 22 December 2025, 29 December and 5 January carry 10h00, 5h00 and 2h00 of
    // overtime. Until 3 January, the week ending on 4 January does not count yet.
    QTest::newRow("the year's first week, before its Sunday") << acrossNewYear << QDate(2026, 1, 3) << usual << "0h00"
                                                              << "under" << "0h00";
    QTest::newRow("the year's first week, on its Sunday") << acrossNewYear << QDate(2026, 1, 4) << usual << "5h00"
                                                          << "under" << "0h00";
    // On 10 January the week of 5 January has not yet ended.
    QTest::newRow("the weeks after the date left out") << acrossNewYear << QDate(2026, 1, 10) << usual << "5h00"
                                                       << "under" << "0h00";
    // To the year's end the total is 5h00 + 2h00; the week ending on 28 December 2025 belongs to
    // 2025.
    QTest::newRow("the year before left out") << acrossNewYear << endOf2026 << usual << "7h00" << "under"
                                              << "0h00";
}

void TestYearCounter::quota()
{
    QFETCH(FiguresByMonday, weeks);
    QFETCH(QDate, until);
    QFETCH(YearRules, rules);
    // No rest taken.
    const YearCounter counter = yearCounter(until, weeks, {}, rules);
    QTEST(hoursText(counter.overtimeMinutes), "used");
    QTEST(levelName(counter.level), "level");
    QTEST(hoursText(counter.beyondQuotaMinutes), "beyond");
}

void TestYearCounter::restEarned_data()
{
    QTest::addColumn<FiguresByMonday>("weeks");
    QTest::addColumn<RestTaken>("rest");
    QTest::addColumn<CompanySize>("size");
    QTest::addColumn<QString>("earned");
    QTest::addColumn<QString>("carried");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("hundredths"); // earned, carried, taken, balance
    const CompanySize small = CompanySize::AtMostTwenty;
    const CompanySize large = CompanySize::MoreThanTwenty;
    // 230h00 of overtime is 10h00 beyond the default quota.
    const FiguresByMonday beyondByTen = overtimeOf(2026, 230 * 60);

    QTest::newRow("under the quota") << overtimeOf(2026, 200 * 60) << RestTaken{} << small << "0h00" << "0h00"
                                     << "0h00" << "0h00" << "0,00 0,00 0,00 0,00";
    // For at most 20 employees the rest earned is half of the 10h00 beyond the quota; above 20 it
    // is all of it.
    QTest::newRow("at most 20 employees: half") << beyondByTen << RestTaken{} << small << "5h00" << "0h00" << "0h00"
                                                << "5h00" << "5,00 0,00 0,00 5,00";
    QTest::newRow("more than 20 employees: all") << beyondByTen << RestTaken{} << large << "10h00" << "0h00"
                                                 << "0h00" << "10h00" << "10,00 0,00 0,00 10,00";
    // Half a minute is 0,0083 hour; a minute and a half 0,025.
    QTest::newRow("half a minute, rounded up") << overtimeOf(2026, 220 * 60 + 1) << RestTaken{} << small << "0h01"
                                               << "0h00" << "0h00" << "0h01" << "0,01 0,00 0,00 0,01";
    // 220h03 is three minutes beyond, and half of that, 1,5 minutes, is shown as 0h02 and 0,03.
    QTest::newRow("a minute and a half, rounded up") << overtimeOf(2026, 220 * 60 + 3) << RestTaken{} << small
                                                     << "0h02" << "0h00" << "0h00" << "0h02" << "0,03 0,00 0,00 0,03";
    // 90 + 30 minutes taken is 2h00, which leaves 3h00 of the 5h00 earned.
    QTest::newRow("rest taken") << beyondByTen << RestTaken{{QDate(2026, 3, 10), 90}, {QDate(2026, 11, 2), 30}}
                                << small << "5h00" << "0h00" << "2h00" << "3h00" << "5,00 0,00 2,00 3,00";
    // 200 minutes taken with nothing earned give 3h20 (3,33) taken and a balance of -3h20.
    QTest::newRow("taken in advance") << overtimeOf(2026, 100 * 60) << RestTaken{{QDate(2026, 3, 10), 200}} << small
                                      << "0h00" << "0h00" << "3h20" << "-3h20" << "0,00 0,00 3,33 -3,33";
    // Rest taken after the counter's date is left out.
    QTest::newRow("taken after the date") << beyondByTen << RestTaken{{QDate(2027, 1, 4), 120}} << small << "5h00"
                                          << "0h00" << "0h00" << "5h00" << "5,00 0,00 0,00 5,00";
    // 2025: 240h00 earn 10h00, 4h00 taken leave 6h00 for 2026.
    const FiguresByMonday twoYears = merged(overtimeOf(2025, 240 * 60), beyondByTen);
    // The 6h00 left from 2025 is carried over, so 5h00 earned + 6h00 carried − 1h00 taken leaves
    // 10h00.
    QTest::newRow("the year before's balance carried")
        << twoYears << RestTaken{{QDate(2025, 6, 1), 240}, {QDate(2026, 6, 1), 60}} << small << "5h00" << "6h00"
        << "1h00" << "10h00" << "5,00 6,00 1,00 10,00";
    // 61 minutes taken in 2025 with nothing earned carry -1h01; 1,0167 hours is shown as -1,02.
    QTest::newRow("an advance carried") << overtimeOf(2025, 0) << RestTaken{{QDate(2025, 6, 1), 61}} << small
                                        << "0h00" << "-1h01" << "0h00" << "-1h01" << "0,00 -1,02 0,00 -1,02";
}

void TestYearCounter::restEarned()
{
    QFETCH(FiguresByMonday, weeks);
    QFETCH(RestTaken, rest);
    QFETCH(CompanySize, size);
    YearRules rules;
    // Only the company size changes from the default rules.
    rules.companySize = size;
    const YearCounter counter = yearCounter(endOf2026, weeks, rest, rules);
    QTEST(hoursText(counter.restEarnedMinutes), "earned");
    QTEST(hoursText(counter.restCarriedMinutes), "carried");
    QTEST(hoursText(counter.restTakenMinutes), "taken");
    QTEST(hoursText(counter.restBalanceMinutes), "balance");
    const QList<SummaryLine> lines = yearSummary(counter, rules);
    QStringList hundredths;
    const QStringList labels{QStringLiteral("Repos compensateur acquis"), QStringLiteral("Repos reporté"),
                             QStringLiteral("Repos pris"), QStringLiteral("Solde de repos")};
    for (const QString &label : labels) {
        // The summary lines are looked up by label, so their order does not matter here; a missing
        // label fails with its name.
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&label](const SummaryLine &l) { return l.label == label; });
        QVERIFY2(line != lines.end(), qPrintable(label));
        hundredths.append(line->hundredths);
    }
    // The hundredths are joined in the order earned, carried, taken, balance.
    QTEST(hundredths.join(u' '), "hundredths");
}

// 1607h00 is 96420 minutes: 52 weeks in 2026, 30h54 or 30h55 each; 53 in 2023, 30h19 or 30h20.
void TestYearCounter::annualisation_data()
{
    QTest::addColumn<FiguresByMonday>("weeks");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<int>("reference"); // a year's
    QTest::addColumn<QString>("worked");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("counterHundredths");
    const int yearly = 1607 * 60;
    // count weeks of 35h00, which is 2100 minutes, starting from the year's first Monday.
    const auto weeksOf35 = [](int year, int count) { return weeksFrom(firstMonday(year), QList<int>(count, 2100)); };
    // The first week ends on Sunday 4 January, so on 3 January nothing is worked or due.
    QTest::newRow("before the first Sunday") << weeksOf35(2026, 1) << QDate(2026, 1, 3) << yearly << "0h00" << "0h00"
                                             << "0h00" << "0,00";
    // 35h00 against 30h54 due leaves 4h06, or 4,10; 20h00 leaves -10h54.
    QTest::newRow("a first week of 35h00") << weeksOf35(2026, 1) << QDate(2026, 1, 4) << yearly << "35h00" << "30h54"
                                           << "4h06" << "4,10";
    QTest::newRow("a first week of 20h00") << weeksFrom(firstMonday(2026), {1200}) << QDate(2026, 1, 4) << yearly
                                           << "20h00" << "30h54" << "-10h54" << "-10,90";
    // 28 June is the 26th Sunday: 910h00 worked, and half of 96420 minutes, 803h30, due.
    QTest::newRow("half a year of 35h00") << weeksOf35(2026, 52) << QDate(2026, 6, 28) << yearly << "910h00"
                                          << "803h30" << "106h30" << "106,50";
    // 52 × 35h00 is 1820h00, 213h00 over the whole reference.
    QTest::newRow("a whole year of 35h00") << weeksOf35(2026, 52) << endOf2026 << yearly << "1820h00" << "1607h00"
                                           << "213h00" << "213,00";
    // 47 weeks make 1645h00, 38h00 over.
    QTest::newRow("five weeks not worked") << weeksOf35(2026, 47) << endOf2026 << yearly << "1645h00" << "1607h00"
                                           << "38h00" << "38,00";
    // 2023's first Sunday is 1 January. Its share of 30h19 leaves 4h41, or 4,68, and 53 weeks make
    // 1855h00.
    QTest::newRow("a year of 53 weeks, its first") << weeksOf35(2023, 1) << QDate(2023, 1, 1) << yearly << "35h00"
                                                   << "30h19" << "4h41" << "4,68";
    QTest::newRow("a year of 53 weeks, whole") << weeksOf35(2023, 53) << QDate(2023, 12, 31) << yearly << "1855h00"
                                               << "1607h00" << "248h00" << "248,00";
    // Sixty weeks from 2025's first Monday reach into 2026, but only the week ending 4 January
    // 2026 counts.
    QTest::newRow("the year before left out") << weeksOf35(2025, 60) << QDate(2026, 1, 4) << yearly << "35h00"
                                              << "30h54" << "4h06" << "4,10";
    // A reference of 52 × 2100 minutes makes each week's share exactly 35h00, so the counter stays
    // at zero.
    QTest::newRow("a reference of 52 weeks of 35h00") << weeksOf35(2026, 52) << QDate(2026, 6, 28) << 52 * 2100
                                                      << "910h00" << "910h00" << "0h00" << "0,00";
}

void TestYearCounter::annualisation()
{
    QFETCH(FiguresByMonday, weeks);
    QFETCH(QDate, until);
    QFETCH(int, reference);
    YearRules rules;
    // Annualisation is on, with the row's yearly reference.
    rules.annualisation = true;
    rules.annualReferenceMinutes = reference;
    const YearCounter counter = yearCounter(until, weeks, {}, rules);
    QTEST(hoursText(counter.workedMinutes), "worked");
    QTEST(hoursText(counter.referenceMinutes), "due");
    QTEST(hoursText(counter.counterMinutes), "counter");
    // annualReferenceDue called on its own must agree with the counter's due amount for the same
    // date.
    QCOMPARE(annualReferenceDue(until, reference), counter.referenceMinutes);
    const QList<SummaryLine> lines = yearSummary(counter, rules);
    // With annualisation, the counter is the summary's last line, in both hours and hundredths.
    QCOMPARE(lines.last().label, QStringLiteral("Compteur d'heures"));
    QCOMPARE(lines.last().hours, hoursText(counter.counterMinutes));
    QTEST(lines.last().hundredths, "counterHundredths");
}

// The yearly reference is due week by week, each week's share within a minute of the others.
void TestYearCounter::referenceSpread_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QString>("smallest");
    QTest::addColumn<QString>("largest");
    QTest::newRow("2026, from Sunday 4 January") << 2026 << 52 << "30h54" << "30h55";
    QTest::newRow("2023, from Sunday 1 January") << 2023 << 53 << "30h19" << "30h20";
    QTest::newRow("2027, from Sunday 3 January") << 2027 << 52 << "30h54" << "30h55";
    QTest::newRow("2028, leap, to Sunday 31 December") << 2028 << 53 << "30h19" << "30h20";
}

void TestYearCounter::referenceSpread()
{
    QFETCH(int, year);
    const int yearly = 1607 * 60;
    QList<int> shares;
    int due = 0;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        const int dueByDay = annualReferenceDue(day, yearly);
        // The due amount grows on Sundays only, and each Sunday adds that week's share.
        QCOMPARE(dueByDay > due, day.dayOfWeek() == Qt::Sunday);
        if (day.dayOfWeek() == Qt::Sunday)
            shares.append(dueByDay - due);
        due = dueByDay;
    }
    // By 31 December the whole reference is due.
    QCOMPARE(due, yearly);
    QTEST(int(shares.size()), "weeks");
    // 96420 / 52 is about 1854,2 minutes and 96420 / 53 about 1819,2, so the shares are 1854 or
    // 1855 and 1819 or 1820 minutes.
    const auto [smallest, largest] = std::minmax_element(shares.begin(), shares.end());
    QTEST(hoursText(*smallest), "smallest");
    QTEST(hoursText(*largest), "largest");
}

void TestYearCounter::summaryLines_data()
{
    QTest::addColumn<bool>("annualisation");
    QTest::addColumn<QString>("lines");
    // Without annualisation the summary has six lines: 230h00 used against a 220h00 quota, 5h00
    // earned as half of the 10h00 beyond, and 1h30 taken, which leaves 3h30.
    QTest::newRow("without annualisation")
        << false
        << "Contingent utilisé=230h00=230,00; Contingent annuel=220h00=220,00; Repos compensateur acquis=5h00=5,00; "
           "Repos reporté=0h00=0,00; Repos pris=1h30=1,50; Solde de repos=3h30=3,50";
    // Annualisation adds three lines: 1035h00 is 23 × 45h00, and the counter is 1035h00 less the
    // 710h47 due, 324h13.
    QTest::newRow("with annualisation")
        << true
        << "Contingent utilisé=230h00=230,00; Contingent annuel=220h00=220,00; Repos compensateur acquis=5h00=5,00; "
           "Repos reporté=0h00=0,00; Repos pris=1h30=1,50; Solde de repos=3h30=3,50; "
           "Heures depuis le 1er janvier=1035h00=1035,00; Référence depuis le 1er janvier=710h47=710,78; "
           "Compteur d'heures=324h13=324,22";
}

void TestYearCounter::summaryLines()
{
    QFETCH(bool, annualisation);
    YearRules rules;
    rules.annualisation = annualisation;
    // 23 weeks of 45h00, from the week ending 4 January to the one ending 7 June.
    const YearCounter counter =
        yearCounter(QDate(2026, 6, 7), overtimeOf(2026, 230 * 60), {{QDate(2026, 2, 2), 90}}, rules);
    // Each line becomes label=hours=hundredths, with "; " between lines.
    QStringList texts;
    for (const SummaryLine &line : yearSummary(counter, rules))
        texts.append(line.label + u'=' + line.hours + u'=' + line.hundredths);
    QTEST(texts.join(QStringLiteral("; ")), "lines");
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestYearCounter)
#include "tst_yearcounter.moc"
