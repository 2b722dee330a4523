// The month and the year agree to the minute with the weeks they are made of, over weeks generated
// at random across several years in a zone where the clocks change: every month's days are the
// week sheet's day totals on those dates and add up to the month's total, its overtime is that of
// the weeks ending in it, its hundredths add up as shown, the months' hours to pay add up to the
// weeks'; the year's counters at each month's end are the running sums of the months', and each
// year hands its rest balance to the next.
#include "monthtotals.h"
#include "weekcalendar.h"
#include "yearcounter.h"

#include <QRandomGenerator>
#include <QTest>

#include <numeric>

class TestPeriodAgreement : public QObject
{
    Q_OBJECT

private slots:
    void monthsAgreeWithWeeks_data();
    void monthsAgreeWithWeeks();
    void yearsAgreeWithMonths_data();
    void yearsAgreeWithMonths();
};

namespace {

const QTimeZone paris("Europe/Paris");

QString clock(int minutes)
{
    return hoursText(minutes);
}

// A day as a user types one: nothing, a split day with a lunch and a pause, a night that ends the
// next day, or a start left without its end.
DayTimes randomDay(QRandomGenerator &random)
{
    const auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
    switch (random.bounded(8)) {
    case 0:
    case 1: return {};
    case 2: {
        const int start = between(18 * 60, 23 * 60 + 59);
        return {clock(start), clock((start + between(4 * 60, 12 * 60)) % (24 * 60)), {}, {}, clock(between(0, 45))};
    }
    case 3: return {clock(between(6 * 60, 10 * 60)), {}, {}, {}, {}};
    default: {
        const int morning = between(5 * 60, 9 * 60);
        const int noon = morning + between(3 * 60, 5 * 60);
        const int afternoon = noon + between(0, 90);
        const int evening = std::min(afternoon + between(2 * 60, 6 * 60), 24 * 60);
        return {clock(morning), clock(noon), clock(afternoon), clock(evening),
                random.bounded(2) ? clock(between(0, 30)) : QString()};
    }
    }
}

WeekRules randomRules(QRandomGenerator &random)
{
    static const std::array<int, 3> references{35 * 60, 39 * 60, 0};
    static const std::array<int, 3> tiers{8 * 60, 4 * 60, 0};
    static const std::array<std::pair<int, int>, 4> rates{{{25, 50}, {10, 20}, {0, 100}, {25, 25}}};
    static const std::array<int, 4> steps{0, 0, 5, 15};
    WeekRules rules;
    rules.referenceMinutes = references.at(random.bounded(int(references.size())));
    rules.firstTierMinutes = tiers.at(random.bounded(int(tiers.size())));
    std::tie(rules.firstTierRate, rules.secondTierRate) = rates.at(random.bounded(int(rates.size())));
    rules.rounding.step = steps.at(random.bounded(int(steps.size())));
    rules.rounding.way = random.bounded(2) ? RoundingWay::Nearest : RoundingWay::EmployeeFavour;
    return rules;
}

// Weeks from the first Monday of the first year to the last Sunday of the last, some left out,
// each under rules of its own, and some rest taken.
struct Generated
{
    quint32 seed = 0;
    int firstYear = 0;
    int lastYear = 0;
    RuledWeeks weeks;
    RestTaken rest;
    QMap<QDate, WeekResult> sheet; // the week sheet's own results, each week computed on its own
    FiguresByMonday figures;
};

Generated generate(quint32 seed, int firstYear, int lastYear)
{
    QRandomGenerator random(seed);
    Generated generated{seed, firstYear, lastYear, {}, {}, {}, {}};
    const QDate newYear(firstYear, 1, 1);
    const QDate last(lastYear, 12, 31);
    for (QDate monday = mondayOf(newYear.addDays(6)); monday.addDays(6) <= last; monday = monday.addDays(7)) {
        if (random.bounded(10) == 0)
            continue;
        RuledWeek week{{}, randomRules(random)};
        for (DayTimes &day : week.times)
            day = randomDay(random);
        generated.weeks.insert(monday, week);
        if (random.bounded(6) == 0)
            generated.rest.insert(monday.addDays(random.bounded(7)), int(random.bounded(1, 8 * 60)));
    }
    for (auto week = generated.weeks.cbegin(); week != generated.weeks.cend(); ++week)
        generated.sheet.insert(week.key(), computeWeek(week->times, week->rules, week.key(), paris));
    generated.figures = weekFiguresByMonday(generated.weeks, paris);
    return generated;
}

// The span of the test's row.
Generated generatedRow()
{
    QFETCH(quint32, seed);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    return generate(seed, firstYear, lastYear);
}

int overtimeOf(const WeekResult &week)
{
    return week.firstTierMinutes + week.secondTierMinutes;
}

// A value's hundredths stay within a hundredth of its exact value.
bool withinAHundredth(int hundredths, int minutes)
{
    return std::abs(hundredths * 60 - minutes * 100) < 60;
}

int sum(const QList<int> &values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

void addRows()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::newRow("2019 to 2023") << quint32(1) << 2019 << 2023;
    QTest::newRow("2023 to 2027") << quint32(36) << 2023 << 2027;
    QTest::newRow("2026 to 2028") << quint32(2026) << 2026 << 2028;
}

} // namespace

void TestPeriodAgreement::monthsAgreeWithWeeks_data()
{
    addRows();
}

void TestPeriodAgreement::monthsAgreeWithWeeks()
{
    const Generated generated = generatedRow();
    const QMap<QDate, WeekResult> &sheet = generated.sheet;
    const FiguresByMonday &figures = generated.figures;
    qint64 monthsPaid = 0;
    qint64 monthsWorked = 0;
    for (QDate first(generated.firstYear, 1, 1); first.year() <= generated.lastYear; first = first.addMonths(1)) {
        const MonthTotals month = monthTotals(first.year(), first.month(), figures);
        const QString where = first.toString(Qt::ISODate);
        QCOMPARE(month.days.size(), first.daysInMonth());
        QList<int> dayMinutes;
        for (int i = 0; i < month.days.size(); ++i) {
            const MonthDay &day = month.days[i];
            QCOMPARE(day.date, first.addDays(i));
            const auto week = sheet.constFind(mondayOf(day.date));
            const DayResult sheetDay = week == sheet.cend() ? DayResult{} : week->days[day.date.dayOfWeek() - 1];
            QCOMPARE(day.minutes, sheetDay.minutes);
            QCOMPARE(day.typed, sheetDay.typed);
            QVERIFY2(withinAHundredth(month.hundredths.days[i], day.minutes), qPrintable(day.date.toString()));
            dayMinutes.append(day.minutes);
        }
        QCOMPARE(sum(dayMinutes), month.totalMinutes);
        QCOMPARE(month.hundredths.total, hundredthsOf(month.totalMinutes));
        QVERIFY2(sum(month.hundredths.days) == month.hundredths.total, qPrintable(where));

        int weeksOvertime = 0;
        for (QDate sunday = first.addDays(7 - first.dayOfWeek()); sunday.month() == first.month();
             sunday = sunday.addDays(7)) {
            const auto week = sheet.constFind(sunday.addDays(-6));
            if (week != sheet.cend())
                weeksOvertime += overtimeOf(*week);
        }
        QList<int> rateMinutes;
        for (const OvertimeTier &tier : month.overtime)
            rateMinutes.append(tier.minutes);
        QCOMPARE(month.overtimeMinutes, weeksOvertime);
        QCOMPARE(sum(rateMinutes), weeksOvertime);
        QCOMPARE(month.hundredths.overtimeTotal, hundredthsOf(weeksOvertime));
        QVERIFY2(sum(month.hundredths.overtime) == month.hundredths.overtimeTotal, qPrintable(where));
        for (int i = 0; i < rateMinutes.size(); ++i)
            QVERIFY2(withinAHundredth(month.hundredths.overtime[i], rateMinutes[i]), qPrintable(where));
        monthsPaid += month.paidExact;
        monthsWorked += month.totalMinutes;
    }
    qint64 weeksPaid = 0;
    qint64 weeksWorked = 0;
    for (const WeekResult &week : sheet) {
        weeksPaid += week.paidExact;
        weeksWorked += week.totalMinutes;
    }
    QVERIFY(weeksWorked > 0);
    QCOMPARE(monthsWorked, weeksWorked);
    QCOMPARE(monthsPaid, weeksPaid);
}

void TestPeriodAgreement::yearsAgreeWithMonths_data()
{
    addRows();
}

void TestPeriodAgreement::yearsAgreeWithMonths()
{
    const Generated generated = generatedRow();
    const QMap<QDate, WeekResult> &sheet = generated.sheet;
    const FiguresByMonday &figures = generated.figures;
    YearRules rules;
    rules.companySize = generated.seed % 2 ? CompanySize::AtMostTwenty : CompanySize::MoreThanTwenty;
    int balanceBefore = 0;
    bool quotaPassed = false;
    for (int year = generated.firstYear; year <= generated.lastYear; ++year) {
        int monthsOvertime = 0;
        YearCounter counter;
        for (int month = 1; month <= 12; ++month) {
            const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
            monthsOvertime += monthTotals(year, month, figures).overtimeMinutes;
            counter = yearCounter(last, figures, generated.rest, rules);
            QCOMPARE(counter.overtimeMinutes, monthsOvertime);
            QCOMPARE(counter.restCarriedMinutes, balanceBefore);
        }
        int weeksOvertime = 0;
        int weeksWorked = 0;
        for (auto week = sheet.cbegin(); week != sheet.cend(); ++week) {
            if (week.key().addDays(6).year() == year) {
                weeksOvertime += overtimeOf(*week);
                weeksWorked += week->totalMinutes;
            }
        }
        int restTaken = 0;
        for (auto rest = generated.rest.cbegin(); rest != generated.rest.cend(); ++rest)
            restTaken += rest.key().year() == year ? *rest : 0;
        QCOMPARE(counter.overtimeMinutes, weeksOvertime);
        QCOMPARE(counter.workedMinutes, weeksWorked);
        QCOMPARE(counter.restTakenMinutes, restTaken);
        QCOMPARE(counter.referenceMinutes, rules.annualReferenceMinutes);
        QCOMPARE(counter.counterMinutes, weeksWorked - rules.annualReferenceMinutes);
        quotaPassed = quotaPassed || counter.level == QuotaLevel::Beyond;
        balanceBefore = counter.restBalanceMinutes;
    }
    QVERIFY2(quotaPassed, "the generated weeks should pass the quota some year");
}

QTEST_GUILESS_MAIN(TestPeriodAgreement)
#include "tst_periodagreement.moc"
