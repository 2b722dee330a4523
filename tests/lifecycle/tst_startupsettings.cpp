/*
 * Checks how StartUpSettings turns the Width, Height, Top and Left texts of a
 * RecordingSettingsStore into a window size and an optional position, measured in twips, and how
 * the free function fitOnOneScreen moves or shrinks a frame onto one of the given screen
 * rectangles. Each test builds a fresh store, wraps it in a StartUpSettings and reads or saves
 * through it. The save tests then look at the order of the written keys and at when the store
 * commits. A stored position that cannot be kept falls back to the origin with the loaded size.
 */
#include "recordingsettingsstore.h"
#include "startupsettings.h"

#include <QTest>

Q_DECLARE_METATYPE(WindowFrame)

namespace {
// One screen of 1280 x 1024 pixels at 15 twips a pixel.
const QList<QRectF> oneScreen{QRectF(0, 0, 19200, 15360)};
// The frame the window has before any settings are read: 7050 x 4635 at the origin. Rows expect
// this size whenever the stored one is unreadable or the placement is reset.
const WindowFrame loaded{0, 0, 7050, 4635};
} // namespace

class TestStartUpSettings : public QObject
{
    Q_OBJECT

private slots:
    // "wider than the screen" gets a position of (0, 0) with no Top or Left stored, because 19321
    // is over the screen's 19200. In "partly on the screen" the left of 18000 plus 9000 passes
    // 19200, so the left becomes 19200 - 9000 = 10200. The top of 15000 plus 6000 passes 15360, so
    // the top becomes 15360 - 6000 = 9360.
    void restoredPlacement_data()
    {
        QTest::addColumn<QStringList>("stored"); // Width, Height, Top, Left; "-" for a missing key
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("positioned");
        QTest::addColumn<QPointF>("position");

        QTest::newRow("first run keeps the design size and the system's position")
            << QStringList{"-", "-", "-", "-"} << QSizeF(7050, 4635) << false << QPointF();
        QTest::newRow("stored geometry") << QStringList{"9000", "6000", "150", "300"} << QSizeF(9000, 6000) << true
                                         << QPointF(300, 150);
        QTest::newRow("blanks and the French decimal comma")
            << QStringList{" 9000 ", "6000,5", "150", "300"} << QSizeF(9000, 6000.5) << true << QPointF(300, 150);
        QTest::newRow("unreadable values leave the loaded ones")
            << QStringList{"large", "", "150", "300"} << QSizeF(7050, 4635) << true << QPointF(300, 150);
        QTest::newRow("absurd size is not read") << QStringList{"1e30", "nan", "-", "-"} << QSizeF(7050, 4635) << false
                                                 << QPointF();
        QTest::newRow("negative top starts at the origin with the reference size")
            << QStringList{"9000", "6000", "-48000", "300"} << QSizeF(7050, 4635) << true << QPointF(0, 0);
        QTest::newRow("negative left likewise")
            << QStringList{"9000", "6000", "150", "-15"} << QSizeF(7050, 4635) << true << QPointF(0, 0);
        QTest::newRow("outside every screen likewise")
            << QStringList{"9000", "6000", "20000", "30000"} << QSizeF(7050, 4635) << true << QPointF(0, 0);
        QTest::newRow("wider than the screen likewise")
            << QStringList{"19321", "6000", "-", "-"} << QSizeF(7050, 4635) << true << QPointF(0, 0);
        QTest::newRow("taller than the screen likewise")
            << QStringList{"9000", "9999999", "150", "300"} << QSizeF(7050, 4635) << true << QPointF(0, 0);
        QTest::newRow("as large as the screen is kept")
            << QStringList{"19200", "15360", "0", "0"} << QSizeF(19200, 15360) << true << QPointF(0, 0);
        QTest::newRow("partly on the screen is moved whole onto it")
            << QStringList{"9000", "6000", "15000", "18000"} << QSizeF(9000, 6000) << true << QPointF(10200, 9360);
    }
    void restoredPlacement()
    {
        QFETCH(QStringList, stored);
        RecordingSettingsStore store;
        const QStringList keys{"Width", "Height", "Top", "Left"};
        // The keys follow the order of the "stored" column. A "-" inserts nothing, so the store
        // has no such key at all.
        for (int i = 0; i < keys.size(); ++i) {
            if (stored[i] != QLatin1String("-"))
                store.values.insert(keys[i], stored[i]);
        }
        const StartUpSettings::Placement placement = StartUpSettings(store).restoredPlacement(loaded, oneScreen);
        QTEST(placement.size, "size");
        // The position is optional; it is compared only when restoredPlacement gives one.
        QTEST(placement.position.has_value(), "positioned");
        if (placement.position)
            QTEST(*placement.position, "position");
    }

    void aSecondScreenHoldsTheWindow()
    {
        RecordingSettingsStore store;
        // No Width or Height is stored, so the loaded 7050 is used: 20000 + 7050 = 27050 lies
        // inside the second screen (19200 to 38400), and the position is kept.
        store.values = {{"Top", "300"}, {"Left", "20000"}};
        const QList<QRectF> twoScreens{oneScreen.front(), QRectF(19200, 0, 19200, 15360)};
        const auto placement = StartUpSettings(store).restoredPlacement(loaded, twoScreens);
        QCOMPARE(placement.position, QPointF(20000, 300));

        // Across both screens: onto the one that holds more of it, shrunk to its width.
        store.values = {{"Width", "30000"}, {"Top", "300"}, {"Left", "6000"}};
        // The frame spans 6000 to 36000: 13200 of it lies on the first screen and 16800 on the
        // second. It therefore goes to the second screen, is cut to that screen's width of 19200
        // and starts at its left edge.
        const auto across = StartUpSettings(store).restoredPlacement(loaded, twoScreens);
        QCOMPARE(across.size, QSizeF(19200, 4635));
        QCOMPARE(across.position, QPointF(19200, 300));
    }

    // On the first screen, "past the bottom right corner" gives 9600 - 7050 = 2550 and 6000 - 4635
    // = 1365. "mostly on the second screen" puts 1600 of the frame's width on the first screen and
    // 5450 on the second. "off every screen" ends at the second screen's far corner: 38400 - 7050
    // = 31350 and 16200 - 4635 = 11565.
    void fitOnOneScreen_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("screenCount");
        QTest::addColumn<QRectF>("fitted");
        // A screen of 640 x 400 pixels (1280 x 800 at twice the scale) under a panel of 30 pixels,
        // and maybe a second one of 1920 x 1080 to its right.
        QTest::newRow("whole on the screen") << QRectF(150, 600, 7050, 4635) << 2 << QRectF(150, 600, 7050, 4635);
        QTest::newRow("past the bottom right corner")
            << QRectF(8985, 5700, 7050, 4635) << 1 << QRectF(2550, 1365, 7050, 4635);
        QTest::newRow("under the panel") << QRectF(150, 0, 7050, 4635) << 1 << QRectF(150, 450, 7050, 4635);
        QTest::newRow("larger than the screen is shrunk")
            << QRectF(0, 450, 12000, 7000) << 1 << QRectF(0, 450, 9600, 5550);
        QTest::newRow("mostly on the second screen")
            << QRectF(8000, 3000, 7050, 4635) << 2 << QRectF(9600, 3000, 7050, 4635);
        QTest::newRow("off every screen goes to the nearest")
            << QRectF(60000, 30000, 7050, 4635) << 2 << QRectF(31350, 11565, 7050, 4635);
        QTest::newRow("no screen known: kept") << QRectF(-500, 0, 7050, 4635) << 0 << QRectF(-500, 0, 7050, 4635);
    }
    void fitOnOneScreen()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, screenCount);
        // The first rectangle is the usable area below the 450-twip panel. mid(0, screenCount)
        // passes no screen, the first one, or both.
        const QList<QRectF> screens{QRectF(0, 450, 9600, 5550), QRectF(9600, 0, 28800, 16200)};
        QTEST(::fitOnOneScreen(frame, screens.mid(0, screenCount)), "fitted");
    }

    void saveWritesTheFiveKeysInOrder()
    {
        RecordingSettingsStore store;
        // The first two WindowFrame values land in Left (300) and Top (150), and the last two in
        // Width and Height.
        StartUpSettings(store).save(WindowFrame{300, 150, 7050, 4635}, QStringLiteral("/home/u/log.txt"));
        QCOMPARE(store.writtenKeys, (QStringList{"Width", "Height", "Top", "Left", "Log"}));
        // Each entry is the count of writes seen when the store committed, so a single 5 means one
        // commit after the last key.
        QCOMPARE(store.commitsAfterWrites, QList<qsizetype>{5}); // one rewrite of the file, after all keys
        QCOMPARE(store.values.value("Width"), QStringLiteral("7050"));
        QCOMPARE(store.values.value("Height"), QStringLiteral("4635"));
        QCOMPARE(store.values.value("Top"), QStringLiteral("150"));
        QCOMPARE(store.values.value("Left"), QStringLiteral("300"));
        QCOMPARE(store.values.value("Log"), QStringLiteral("/home/u/log.txt"));
    }

    void savedGeometryIsRestored()
    {
        RecordingSettingsStore store;
        // Round trip through save: the width 8123.4 comes back as 8123, and the empty log path is
        // saved along with the rest.
        const WindowFrame frame{-30, 45, 8123.4, 5000};
        StartUpSettings(store).save(frame, QString());
        store.values.insert("Left", "60"); // a negative left would reset the window
        const auto placement = StartUpSettings(store).restoredPlacement(loaded, oneScreen);
        QCOMPARE(placement.size, QSizeF(8123, 5000));
        QCOMPARE(placement.position, QPointF(60, 45));
    }

    void journalPathAndHelpHost()
    {
        RecordingSettingsStore store;
        // With no Log or HelpHost key both readers give an empty string.
        QCOMPARE(StartUpSettings(store).journalPath(), QString());
        QCOMPARE(StartUpSettings(store).helpHost(), QString());
        store.values = {{"Log", "/tmp/log.txt"}, {"HelpHost", " aide.example.org "}};
        QCOMPARE(StartUpSettings(store).journalPath(), QStringLiteral("/tmp/log.txt"));
        // The help host is trimmed of blanks, while the log path comes back exactly as stored.
        QCOMPARE(StartUpSettings(store).helpHost(), QStringLiteral("aide.example.org"));
    }
};

QTEST_GUILESS_MAIN(TestStartUpSettings)
#include "tst_startupsettings.moc"
