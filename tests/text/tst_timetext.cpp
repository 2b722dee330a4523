/*
 * Tests the time-text conversions. timeTextToMinutes reads texts such as "7h30" or decimal hours
 * into minutes, clamped to int's range. minutesToTimeText writes minutes as hours plus two minute
 * digits. padNumber zero-pads a value to a fixed width, and dateText writes day/month/year.
 * everyMinuteComesBack checks that the two conversions undo each other over ±100000 minutes, and a
 * regular expression checks that huge doubles still give a well-formed text.
 */
#include "timetext.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    void timeTextToMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("lone minus") << "-" << 0;
        QTest::newRow("hours only") << "8" << 480;
        QTest::newRow("hours and minutes") << "7h30" << 450;
        QTest::newRow("upper-case H") << "7H30" << 450;
        QTest::newRow("leading zero minutes") << "7h05" << 425;
        // The first character after h is the tens of minutes, so "7h5" is 7×60 + 50 = 470. Only
        // two characters are read, so "7h305" gives 450.
        QTest::newRow("single minutes digit is tens") << "7h5" << 470;
        QTest::newRow("nothing after h") << "7h" << 420;
        QTest::newRow("nothing before h") << "h30" << 30;
        QTest::newRow("third minutes digit ignored") << "7h305" << 450;
        QTest::newRow("minutes not limited") << "7h75" << 495;
        // Up to two digits after the point are hundredths of an hour: "7.5" is 420 + 50% of 60 =
        // 450, and "7.99" is 420 + 59.4, giving 479.
        QTest::newRow("single hundredths digit is tens") << "7.5" << 450;
        QTest::newRow("comma hundredths") << "7,25" << 435;
        QTest::newRow("hundredths rounded down") << "7.05" << 423;
        QTest::newRow("hundredths 99") << "7.99" << 479;
        QTest::newRow("nothing before point") << ".5" << 30;
        QTest::newRow("negative") << "-1h30" << -90;
        QTest::newRow("a full day") << "24h00" << 1440;
        // "--1h" is read as +60, and a minus after h subtracts the minutes: "1h-5" is 60 − 5 = 55.
        QTest::newRow("a second minus is the hours' sign") << "--1h" << 60;
        QTest::newRow("minus after h is the minutes' sign") << "1h-5" << 55;
        // The blank after h takes the tens place, so "3" counts as units: 420 + 3 = 423.
        QTest::newRow("a blank is one of the two minutes characters") << " 7 h 3" << 423;
        // "1h.5" is 60.5 minutes, which rounds to the even 60; "-0h.5" is -0.5 and rounds to 0.
        QTest::newRow("half a minute to the even neighbour") << "1h.5" << 60;
        QTest::newRow("half a minute below zero") << "-0h.5" << 0;
        QTest::newRow("lone h") << "h" << 0;
        QTest::newRow("letters") << "abc" << 0;
        // Results beyond int are clamped to its limits; the 400-digit row is beyond even the
        // largest double.
        QTest::newRow("saturates high") << "99999999999h" << std::numeric_limits<int>::max();
        QTest::newRow("saturates low") << "-99999999999" << std::numeric_limits<int>::min();
        // 35791394 × 60 + 8 = 2147483648, so this text is exactly int's lowest value.
        QTest::newRow("exact lowest") << "-35791394h08" << std::numeric_limits<int>::min();
        QTest::newRow("beyond any double") << QString(400, u'9') << std::numeric_limits<int>::max();
    }
    void timeTextToMinutes()
    {
        QFETCH(QString, text);
        QTEST(::timeTextToMinutes(text), "minutes");
    }

    void minutesToTimeText_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0h00";
        QTest::newRow("five minutes") << 5.0 << "0h05";
        QTest::newRow("hours and minutes") << 450.0 << "7h30";
        QTest::newRow("a full day") << 1440.0 << "24h00";
        QTest::newRow("beyond a day") << 2000.0 << "33h20";
        // The minus is kept even when the hours are 0.
        QTest::newRow("negative minutes") << -5.0 << "-0h05";
        QTest::newRow("negative hours") << -90.0 << "-1h30";
        // Fractions are floored: 89.9 gives 89 minutes, and -89.1 gives -90, hence "-1h30".
        QTest::newRow("fraction dropped") << 89.9 << "1h29";
        QTest::newRow("negative fraction toward minus infinity") << -89.1 << "-1h30";
        QTest::newRow("lowest 32-bit") << double(std::numeric_limits<int>::min()) << "-35791394h08";
        QTest::newRow("hundred thousand hours") << 6000000.0 << "100000h00";
        // NaN and infinity both give 0h00.
        QTest::newRow("not a number counts as no minutes") << std::numeric_limits<double>::quiet_NaN() << "0h00";
        QTest::newRow("infinity counts as no minutes") << std::numeric_limits<double>::infinity() << "0h00";
    }
    void minutesToTimeText()
    {
        QFETCH(double, minutes);
        QTEST(::minutesToTimeText(minutes), "text");
    }

    void everyMinuteComesBack()
    {
        // 200001 round trips; a failure reports the minutes, the text and what came back.
        for (int minutes = -100000; minutes <= 100000; ++minutes) {
            const QString text = ::minutesToTimeText(minutes);
            if (::timeTextToMinutes(text) != minutes)
                QFAIL(qPrintable(QStringLiteral("%1 minutes went to %2 and came back as %3")
                                     .arg(minutes).arg(text).arg(::timeTextToMinutes(text))));
        }
    }

    // Past 2^53 minutes the hours are no longer exact, but the text keeps its two minute digits.
    void hugeMinutesKeepTheirForm_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
        QTest::newRow("lowest double") << std::numeric_limits<double>::lowest();
    }
    void hugeMinutesKeepTheirForm()
    {
        QFETCH(double, minutes);
        const QString text = ::minutesToTimeText(minutes);
        // Only the shape is checked: an optional minus, digits, 'h', then minutes from 00 to 59.
        QVERIFY2(QRegularExpression(QStringLiteral("^-?[0-9]+h[0-5][0-9]$")).match(text).hasMatch(), qPrintable(text));
    }

    void padNumber_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << qint64(5) << 2 << "05";
        QTest::newRow("zero") << qint64(0) << 2 << "00";
        QTest::newRow("fits exactly") << qint64(59) << 2 << "59";
        // A value wider than the width comes out as that many '#' characters.
        QTest::newRow("too long") << qint64(123) << 2 << "##";
        QTest::newRow("year") << qint64(2009) << 4 << "2009";
        // Width 0 gives an empty text whatever the value.
        QTest::newRow("width zero") << qint64(7) << 0 << "";
    }
    void padNumber()
    {
        QFETCH(qint64, value);
        QFETCH(int, width);
        QTEST(::padNumber(value, width), "text");
    }

    void dateText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("single digits padded") << QDate(2009, 3, 5) << "05/03/2009";
        QTest::newRow("double digits") << QDate(2025, 12, 31) << "31/12/2025";
        // Years below 1000 are zero-padded to four digits.
        QTest::newRow("early year on four digits") << QDate(987, 1, 2) << "02/01/0987";
    }
    void dateText()
    {
        QFETCH(QDate, date);
        QTEST(::dateText(date), "text");
    }
};

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
