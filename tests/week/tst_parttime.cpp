// Complementary hours of a part-time week: under the contract, at a tenth and a third of it and just
// past each, with contracts whose tenth or third is not a whole minute; the hours to pay exactly and
// hundredths that add up to the week's total.
#include "parttime.h"
#include "weekrules.h"

#include <QTest>

class TestPartTime : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void onlyBelowFullTime_data();
    void onlyBelowFullTime();
};

void TestPartTime::bands_data()
{
    QTest::addColumn<int>("contract");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("bands"); // missing, tenth, third, beyond a third
    QTest::addColumn<int>("paidExact");
    const int h24 = 24 * 60;
    QTest::newRow("under the contract") << h24 << 20 * 60 << "4h00 0h00 0h00 0h00" << 2000 * 60;
    QTest::newRow("the contract") << h24 << h24 << "0h00 0h00 0h00 0h00" << h24 * 100;
    QTest::newRow("at a tenth") << h24 << h24 + 144 << "0h00 2h24 0h00 0h00" << (h24 + 144) * 100 + 144 * 10;
    QTest::newRow("a minute past a tenth") << h24 << h24 + 145 << "0h00 2h24 0h01 0h00"
                                           << (h24 + 145) * 100 + 144 * 10 + 25;
    QTest::newRow("at a third") << h24 << 32 * 60 << "0h00 2h24 5h36 0h00" << 32 * 6000 + 144 * 10 + 336 * 25;
    QTest::newRow("a minute past a third") << h24 << 32 * 60 + 1 << "0h00 2h24 5h36 0h01"
                                           << (32 * 60 + 1) * 100 + 144 * 10 + 337 * 25;
    QTest::newRow("30h00 on 24h00") << h24 << 30 * 60 << "0h00 2h24 3h36 0h00" << 186840;
    // 24h05 has its tenth at 144,5 minutes: 144 at 10 %, the 145th at 25 %.
    QTest::newRow("a tenth not whole, at it") << h24 + 5 << h24 + 5 + 144 << "0h00 2h24 0h00 0h00"
                                              << (h24 + 149) * 100 + 1440;
    QTest::newRow("a tenth not whole, past it") << h24 + 5 << h24 + 5 + 145 << "0h00 2h24 0h01 0h00"
                                                << (h24 + 150) * 100 + 1440 + 25;
    // 16h40 has its third at 333,3 minutes.
    QTest::newRow("a third not whole, at it") << 1000 << 1333 << "0h00 1h40 3h53 0h00" << 133300 + 1000 + 233 * 25;
    QTest::newRow("a third not whole, past it") << 1000 << 1334 << "0h00 1h40 3h53 0h01" << 133400 + 1000 + 234 * 25;
    QTest::newRow("just under full time") << 35 * 60 - 1 << 40 * 60 << "0h00 3h29 1h32 0h00"
                                          << 240000 + 209 * 10 + 92 * 25;
    QTest::newRow("nothing worked") << h24 << 0 << "24h00 0h00 0h00 0h00" << 0;
}

void TestPartTime::bands()
{
    QFETCH(int, contract);
    QFETCH(int, total);
    const std::optional<PartTimeWeek> week = partTimeWeek(total, contract);
    QVERIFY(week);
    QCOMPARE(week->contractMinutes, contract);
    QTEST(QStringList({hoursText(week->missingMinutes), hoursText(week->tenthMinutes), hoursText(week->thirdMinutes),
                       hoursText(week->beyondThirdMinutes)})
              .join(u' '),
          "bands");
    QTEST(week->paidExact, "paidExact");
    // The columns add up in hundredths as in minutes.
    const PartTimeHundredths &h = week->hundredths;
    QCOMPARE(h.contract, hundredthsOf(contract));
    if (week->missingMinutes > 0)
        QCOMPARE(h.contract - h.missing, hundredthsOf(total));
    else
        QCOMPARE(h.contract + h.tenth + h.third + h.beyondThird, hundredthsOf(total));
    for (const auto &[minutes, hundredths] : {std::pair(week->tenthMinutes, h.tenth),
                                              std::pair(week->thirdMinutes, h.third),
                                              std::pair(week->beyondThirdMinutes, h.beyondThird)})
        QVERIFY(std::abs(hundredths * 60 - minutes * 100) < 60);
}

void TestPartTime::onlyBelowFullTime_data()
{
    QTest::addColumn<int>("contract");
    QTest::addColumn<bool>("partTime");
    QTest::newRow("35h00 is full time") << 35 * 60 << false;
    QTest::newRow("a minute less") << 35 * 60 - 1 << true;
    QTest::newRow("above full time") << 39 * 60 << false;
    QTest::newRow("no contract") << 0 << false;
    QTest::newRow("one minute") << 1 << true;
}

void TestPartTime::onlyBelowFullTime()
{
    QFETCH(int, contract);
    QTEST(partTimeWeek(40 * 60, contract).has_value(), "partTime");
}

QTEST_APPLESS_MAIN(TestPartTime)
#include "tst_parttime.moc"
