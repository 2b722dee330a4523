// What the law counts in a whole week: the week of 9 November 2026 with 11 November a holiday, its
// night, Sunday and holiday hours, Monday's eleven hours told by their rule, the hours to pay with
// the premiums or under part time; and a week across a change of the clocks.
#include "labourweek.h"
#include "weekcases.h"

#include <QTest>

class TestLabourWeek : public QObject
{
    Q_OBJECT

private slots:
    void hoursToPay_data();
    void hoursToPay();
    void issueWeekTellsItsLimits();
};

namespace {

const QTimeZone paris("Europe/Paris");
const QDate holidayWeek(2026, 11, 9);
const QStringList issueWeek{"7h00-12h00 13h00-19h00", "", "8h00-12h00", "", "22h00-6h00", "", "9h00-12h00"};

} // namespace

void TestLabourWeek::hoursToPay_data()
{
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<QStringList>("week");
    QTest::addColumn<int>("reference");
    QTest::addColumn<LabourRules>("labour");
    QTest::addColumn<QString>("kinds"); // night, Sunday, holiday
    QTest::addColumn<QString>("paid");  // hours and hundredths
    QTest::addColumn<bool>("partTime");
    const int full = 35 * 60;
    const LabourRules byDefault;
    LabourRules premiums;
    premiums.premiums = PremiumRates{{25, 50, 100}};
    LabourRules partTime;
    partTime.partTime = true;
    LabourRules partTimeWithPremiums = premiums;
    partTimeWithPremiums.partTime = true;
    LabourRules alsace;
    alsace.holidays = HolidayCalendar::AlsaceMoselle;

    QTest::newRow("the issue's week") << holidayWeek << issueWeek << full << byDefault << "8h00 3h00 4h00"
                                      << "26h00 26,00" << false;
    // 8h00 at 25 %, 3h00 at 50 %, 4h00 at 100 %: 2h00 + 1h30 + 4h00 more.
    QTest::newRow("the issue's week with premiums") << holidayWeek << issueWeek << full << premiums
                                                    << "8h00 3h00 4h00" << "33h30 33,50" << false;
    // 2h00 past a contract of 24h00, under its tenth: 0h12 more.
    QTest::newRow("part time") << holidayWeek << issueWeek << 24 * 60 << partTime << "8h00 3h00 4h00"
                               << "26h12 26,20" << true;
    QTest::newRow("part time with premiums") << holidayWeek << issueWeek << 24 * 60 << partTimeWithPremiums
                                             << "8h00 3h00 4h00" << "33h42 33,70" << true;
    QTest::newRow("part time asked, the reference full time") << holidayWeek << issueWeek << full << partTime
                                                              << "8h00 3h00 4h00" << "26h00 26,00" << false;
    // Without it, the hours past that reference are overtime: 2h00 at 25 %.
    QTest::newRow("part time not asked") << holidayWeek << issueWeek << 24 * 60 << byDefault << "8h00 3h00 4h00"
                                         << "26h30 26,50" << false;
    // 37h00 against 35h00: 2h00 at 25 %, and the premiums on top.
    QTest::newRow("overtime and premiums")
        << holidayWeek << QStringList{"7h00-12h00 13h00-19h00", "8h00-12h00 13h00-17h00", "8h00-12h00", "",
                                      "22h00-6h00", "8h00-11h00", "9h00-12h00"}
        << full << premiums << "8h00 3h00 4h00" << "45h00 45,00" << false;
    QTest::newRow("Alsace-Moselle, 26 December") << QDate(2026, 12, 21)
                                                 << QStringList{"", "", "", "", "", "8h00-12h00"} << full << alsace
                                                 << "0h00 0h00 4h00" << "4h00 4,00" << false;
    // The clocks go forward in the night from Saturday 28 March 2026.
    QTest::newRow("Paris, clocks forward on Saturday night")
        << QDate(2026, 3, 23) << QStringList{"", "", "", "", "", "22h00-6h00"} << full << premiums
        << "7h00 5h00 0h00" << "11h15 11,25" << false;
}

void TestLabourWeek::hoursToPay()
{
    QFETCH(QDate, monday);
    QFETCH(QStringList, week);
    QFETCH(int, reference);
    QFETCH(LabourRules, labour);
    WeekRules rules;
    rules.referenceMinutes = reference;
    const WeekResult result = computeWeek(typedWeek(week), rules, monday, paris);
    const LabourWeek law = labourWeek(result, rules, labour, monday, paris, {});
    QTEST(kindsText(law.kinds.total), "kinds");
    QTEST(hoursText(law.paid.minutes) + u' ' + hundredthsText(law.paid.hundredths), "paid");
    QTEST(law.partTime.has_value(), "partTime");
}

// Monday's eleven hours are told by their rule on the afternoon that passes ten, Friday's night by
// the pause it lacks; nothing else.
void TestLabourWeek::issueWeekTellsItsLimits()
{
    const WeekResult result = computeWeek(typedWeek(issueWeek), WeekRules{}, holidayWeek, paris);
    const LabourWeek law = labourWeek(result, WeekRules{}, LabourRules{}, holidayWeek, paris, {});
    const QList<LimitBreach> expected{
        {WorkLimit::DayHours, {{0, WeekCell::AfternoonStart}, {0, WeekCell::AfternoonEnd}}},
        {WorkLimit::WorkWithoutPause, {{4, WeekCell::MorningStart}, {4, WeekCell::MorningEnd}}}};
    QCOMPARE(law.breaches, expected);
    QCOMPARE(limitTexts(law.breaches, {0, WeekCell::AfternoonEnd}),
             QStringList{"Plus de 10 h de travail dans la journée"});
    QCOMPARE(limitTexts(law.breaches, {0, WeekCell::MorningStart}), QStringList());
    QCOMPARE(dayLabel(holidayWeek.addDays(2), LabourRules{}.holidays), "Mercredi 11/11 (férié)");
}

QTEST_APPLESS_MAIN(TestLabourWeek)
#include "tst_labourweek.moc"
