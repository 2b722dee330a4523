/*
 * Checks DurationRules without widgets. RecordingFields implements DurationFields with plain
 * strings, and its setters call back into the rules as the window does, so a correction the rules
 * write into a field runs their change handling again. Each test points the fields at the rules
 * right after building them. It then writes a field, calls the matching change, and reads the
 * fields and the answer.
 */
#include "durationfields.h"
#include "durationrules.h"

#include <QTest>

namespace {

// The duration window without widgets: rewriting a field raises its change again, as in the window.
struct RecordingFields : DurationFields
{
    // Both setters call through this pointer, so it must be set before the rules write a field.
    DurationRules *rules = nullptr;
    // The start values match the window's opening state: 0h00 to 0h00, a 24h00 caption and the
    // next-day mark shown.
    QString start = QStringLiteral("0h00");
    QString end = QStringLiteral("0h00");
    QString caption = QStringLiteral("24h00");
    bool nextDay = true;

    QString startText() const override { return start; }
    QString endText() const override { return end; }
    // Only a real change raises startChanged again. Writing back the same text returns early,
    // which ends the chain after a correction.
    void setStartText(const QString &text) override
    {
        if (text == start)
            return;
        start = text;
        rules->startChanged();
    }
    void setEndText(const QString &text) override
    {
        if (text == end)
            return;
        end = text;
        rules->endChanged();
    }
    void setDurationCaption(const QString &text) override { caption = text; }
    void setNextDayVisible(bool visible) override { nextDay = visible; }
};

} // namespace

class TestDurationRules : public QObject
{
    Q_OBJECT

private slots:
    void startAndEnd_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("nextDay");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        // A 25h start is capped at 24h00.
        QTest::newRow("start past a day") << "25h" << "0h00" << "24h00" << "0h00" << "0h00" << true
                                          << "[24h00=>24h00=0h00]" << 0 << 0;
        QTest::newRow("start 24h30") << "24h3" << "1h00" << "24h00" << "1h00" << "1h00" << true
                                     << "[24h00=>1h00=1h00]" << 1 << 0;
        // A negative start becomes 0h00.
        QTest::newRow("negative start") << "-2" << "1h00" << "0h00" << "1h00" << "1h00" << false
                                        << "[0h00=>1h00=1h00]" << 1 << 0;
        QTest::newRow("negative end") << "0h00" << "-1" << "0h00" << "0h00" << "24h00" << true
                                      << "[0h00=>24h00=24h00]" << 24 << 0;
        QTest::newRow("end beyond two days") << "0h00" << "50h00" << "0h00" << "50h00" << "50h00" << false
                                             << "[0h00=>2h00=50h00]" << 50 << 0;
        // A 32h00 end after an 8h00 start gives a label end of 32 - 24 = 8h00 and a duration of
        // 24h00, with no next-day mark.
        QTest::newRow("end a day after the start") << "8h00" << "32h00" << "8h00" << "32h00" << "24h00" << false
                                                   << "[8h00=>8h00=24h00]" << 24 << 0;
        QTest::newRow("end exactly two days") << "0h00" << "48h00" << "0h00" << "48h00" << "48h00" << false
                                              << "[0h00=>24h00=48h00]" << 48 << 0;
        // From 23h45 to 0h10 is 15 + 10 = 25 minutes, on the next day.
        QTest::newRow("minutes of the duration") << "23h45" << "0h10" << "23h45" << "0h10" << "0h25" << true
                                                 << "[23h45=>0h10=0h25]" << 0 << 25;
        // Decimal hours are accepted with either separator and shown as typed. The label converts
        // them: 0.5 h is 30 min and 0.25 h is 15 min, so 9h15 - 7h30 = 1h45.
        QTest::newRow("hundredths") << "7.5" << "9,25" << "7.5" << "9,25" << "1h45" << false
                                    << "[7h30=>9h15=1h45]" << 1 << 45;
    }
    void startAndEnd()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        RecordingFields fields;
        DurationRules rules(fields);
        fields.rules = &rules;

        // Fields are written directly and their changes called by hand, as the window's edits
        // would raise them.
        fields.start = start;
        rules.startChanged();
        fields.end = end;
        rules.endChanged();
        QTEST(fields.start, "startShown");
        QTEST(fields.end, "endShown");
        QTEST(fields.caption, "caption");
        QTEST(fields.nextDay, "nextDay");

        // The answer is only read after accept.
        rules.accept();
        QVERIFY(rules.answer());
        QTEST(rules.answer()->label, "label");
        QTEST(rules.answer()->hours, "hours");
        QTEST(rules.answer()->minutes, "minutes");
    }

    // An earlier duration still waiting is the calculator's: "Annuler" answers nothing.
    void cancelAnswersNothing()
    {
        RecordingFields fields;
        DurationRules rules(fields);
        fields.rules = &rules;
        fields.start = QStringLiteral("1h00");
        rules.startChanged();
        // Cancelling leaves no answer, even after a start was typed.
        rules.cancel();
        QVERIFY(!rules.answer());
    }
};

// No widgets are built, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestDurationRules)
#include "tst_durationrules.moc"
