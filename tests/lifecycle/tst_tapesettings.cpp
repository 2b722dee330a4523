// The tape's options in the settings (the tape kept at the close, the way "Arrondir" rounds): what a stored text reads as, and what is written.
#include "recordingsettingsstore.h"
#include "keeptapesetting.h"
#include "roundingwaysetting.h"

#include <QTest>

Q_DECLARE_METATYPE(RoundTowards)

class TestTapeSettings : public QObject
{
    Q_OBJECT

private slots:
    // Each row stores the given texts under KeepAtClose and RoundTowards; "-" leaves the key out.
    // A missing or unreadable text reads as false and Nearest, and blanks around a readable text
    // are ignored.
    void stored_data()
    {
        QTest::addColumn<QString>("keep");    // "-": the key is missing
        QTest::addColumn<QString>("towards");
        QTest::addColumn<bool>("keepAtClose");
        QTest::addColumn<RoundTowards>("roundTowards");
        QTest::newRow("first run") << "-" << "-" << false << RoundTowards::Nearest;
        QTest::newRow("kept, down") << "true" << "down" << true << RoundTowards::Down;
        QTest::newRow("blanks around") << " true " << " up " << true << RoundTowards::Up;
        QTest::newRow("not kept, nearest") << "false" << "nearest" << false << RoundTowards::Nearest;
        QTest::newRow("unreadable values are the defaults") << "yes" << "sideways" << false << RoundTowards::Nearest;
    }
    void stored()
    {
        QFETCH(QString, keep);
        QFETCH(QString, towards);
        RecordingSettingsStore store;
        if (keep != u"-")
            store.values.insert(QStringLiteral("KeepAtClose"), keep);
        if (towards != u"-")
            store.values.insert(QStringLiteral("RoundTowards"), towards);
        // Both setting objects read the same store, each through its own key.
        QTEST(KeepTapeSetting(store).keepAtClose(), "keepAtClose");
        QTEST(RoundingWaySetting(store).roundTowards(), "roundTowards");
    }

    // Two setting objects share one store, and each setter returns true and commits by itself. The
    // five calls (three ways, then keep on and off) therefore commit after one, two, three, four
    // and five writes.
    void writtenAndCommittedAtOnce()
    {
        RecordingSettingsStore store;
        RoundingWaySetting way(store);
        KeepTapeSetting keep(store);
        // Every rounding way is written and read straight back, so a value that fails to
        // round-trip shows at once.
        for (const RoundTowards towards : {RoundTowards::Up, RoundTowards::Down, RoundTowards::Nearest}) {
            QVERIFY(way.setRoundTowards(towards));
            QCOMPARE(way.roundTowards(), towards);
        }
        QVERIFY(keep.setKeepAtClose(true));
        QVERIFY(keep.keepAtClose());
        QVERIFY(keep.setKeepAtClose(false));
        QVERIFY(!keep.keepAtClose());
        QCOMPARE(store.commitsAfterWrites, QList<qsizetype>({1, 2, 3, 4, 5}));
    }
};

QTEST_GUILESS_MAIN(TestTapeSettings)
#include "tst_tapesettings.moc"
