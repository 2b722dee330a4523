#include "calculatorrig.h"
#include "tapelog.h"
#include "tapesession.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<TapeLine> entries(const Tape &tape)
{
    QList<TapeLine> entries;
    for (int index = 0; index < tape.lineCount(); ++index)
        entries.append(tape.at(index));
    return entries;
}

const TapeLine sum{.text = QStringLiteral("2h30 + 1h45 = 4h15"), .whole = 4, .frac = 15, .sign = true, .kind = 0,
                    .form = LineForm::Hours};
const TapeLine title{.text = QStringLiteral("Lundi"), .whole = 0, .frac = 0, .sign = false, .kind = -1,
                      .form = LineForm::Unknown};
const TapeLine product{.text = QStringLiteral("1.5 x 2 = 3"), .whole = 3, .frac = 0, .sign = true, .kind = 0,
                        .form = LineForm::Decimal};

} // namespace

// A run records its tape; the run after it, when the first did not end normally, reads it back.
class TestTapeSession : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void init() { QFile::remove(m_folder.filePath(QStringLiteral("tape.session"))); }

    // Whatever the user did, the file replays to the tape as it was at the kill, values and
    // forms included, and a second calculator restored from it holds the same lines and mode.
    void killedRunComesBack_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("title");
        QTest::newRow("sums") << "2h30+1h45=1h+2h=" << "";
        QTest::newRow("operation left pending") << "2h30+1h45=3h+1" << "";
        QTest::newRow("line deleted") << "2h30+1h45=1h+2h=k0" << "";
        QTest::newRow("title inserted above a line") << "2h30+1h45=r0T" << "Lundi";
        QTest::newRow("cleared then more") << "2h30+1h45=C4h-1h=" << "";
        QTest::newRow("decimal mode") << "M1.5x2=" << "";
        QTest::newRow("mode changed, lines kept") << "2h30+1h45=1h+1h=M" << "";
    }
    void killedRunComesBack()
    {
        QFETCH(QString, script);
        QFETCH(QString, title);
        CalculatorRig run;
        if (!title.isEmpty())
            run.dialogs.confirmTitle(title);
        if (script.endsWith(u'M'))
            run.boxes.answers = {false}; // keep the lines when the mode changes
        {
            TapeSession session(m_folder.path());
            QVERIFY(session.claim());
            QVERIFY(!session.leftOver());
            run.calc.addTapeListener(session);
            session.startRecording(run.tape(), true);
            run.run(script);
            QVERIFY(session.recording());
        } // killed: the file stays, the lock is left to whoever comes next

        TapeSession next(m_folder.path());
        QVERIFY(next.claim());
        const std::optional<RecoveredTape> found = next.leftOver();
        QVERIFY(found);
        QCOMPARE(found->lines, entries(run.tape()));
        QCOMPARE(found->hoursMode, run.o().hoursMode());

        CalculatorRig restored;
        restored.calc.restoreTape(found->lines, found->hoursMode);
        QCOMPARE(entries(restored.tape()), entries(run.tape()));
        QCOMPARE(restored.o().hoursMode(), run.o().hoursMode());
        QVERIFY(restored.boxes.questions.isEmpty());
    }

    void cleanCloseLeavesNothing()
    {
        CalculatorRig run;
        TapeSession session(m_folder.path());
        QVERIFY(session.claim());
        run.calc.addTapeListener(session);
        session.startRecording(run.tape(), true);
        run.run("2h30+1h45=");
        QVERIFY(QFile::exists(session.filePath()));
        session.finish();
        QVERIFY(!QFile::exists(session.filePath()));
        run.run("1h+1h="); // after the close nothing is recorded any more
        QVERIFY(!QFile::exists(session.filePath()));

        TapeSession next(m_folder.path());
        QVERIFY(next.claim());
        QVERIFY(!next.leftOver());
    }

    // A start writes nothing: the file appears with the tape's first line.
    void fileWaitsForTheFirstLine()
    {
        CalculatorRig run;
        TapeSession session(m_folder.path());
        QVERIFY(session.claim());
        run.calc.addTapeListener(session);
        session.startRecording(run.tape(), true);
        run.run("MN");
        QVERIFY(session.recording());
        QVERIFY(!QFile::exists(session.filePath()));
        run.run("2h30+");
        QVERIFY(QFile::exists(session.filePath()));
    }

    // The tape a killed run left is replaced as soon as the next run records, even before its
    // first change: answered once, it is not offered again after a second kill.
    void leftOverIsOfferedOnce()
    {
        {
            CalculatorRig killed;
            TapeSession session(m_folder.path());
            QVERIFY(session.claim());
            killed.calc.addTapeListener(session);
            session.startRecording(killed.tape(), true);
            killed.run("2h30+1h45=");
        }
        {
            TapeSession next(m_folder.path());
            QVERIFY(next.claim());
            QVERIFY(next.leftOver());
            CalculatorRig declined; // "Non": the run goes on with an empty tape, and is killed too
            declined.calc.addTapeListener(next);
            next.startRecording(declined.tape(), true);
        }
        TapeSession third(m_folder.path());
        QVERIFY(third.claim());
        QVERIFY(!third.leftOver());
    }

    void secondProgramLeavesTheSessionAlone()
    {
        TapeSession first(m_folder.path());
        QVERIFY(first.claim());
        TapeSession second(m_folder.path());
        QVERIFY(!second.claim());
        QVERIFY(!second.leftOver());
    }

    // A file cut by a power loss or spoilt on the disk gives back the records before the damage.
    void damagedFileGivesBackWhatIsWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<TapeLine>>("lines");
        const QByteArray whole = TapeLog::start() + TapeLog::modeChanged(true) + TapeLog::inserted(0, sum)
            + TapeLog::inserted(0, title);
        const QByteArray last = TapeLog::textChanged(1, QStringLiteral("2h30 + 1h45 = 4h15 (corrigé)"));
        QTest::newRow("whole") << whole << QList<TapeLine>{title, sum};
        QTest::newRow("last record cut short") << whole + last.left(last.size() - 1) << QList<TapeLine>{title, sum};
        QTest::newRow("cut inside a record's header") << whole + last.left(5) << QList<TapeLine>{title, sum};
        QTest::newRow("junk after the records") << whole + QByteArray(40, '\xff') << QList<TapeLine>{title, sum};
        QByteArray flipped = whole + last;
        flipped[whole.size() + 12] = char(flipped[whole.size() + 12] ^ 0x20);
        QTest::newRow("a byte changed in the last record") << flipped << QList<TapeLine>{title, sum};
        QTest::newRow("a record that does not fit the tape")
            << whole + TapeLog::removed(5) + TapeLog::inserted(0, product) << QList<TapeLine>{title, sum};
        QTest::newRow("not a session file") << QByteArray("7h30 + 1h45 = 9h15\r\r\n") << QList<TapeLine>{};
        QTest::newRow("empty") << QByteArray() << QList<TapeLine>{};
    }
    void damagedFileGivesBackWhatIsWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<TapeLine>, lines);
        QCOMPARE(TapeLog::replay(bytes).lines, lines);
    }

    // The record of one change costs the same on a long tape: nothing but that change is written.
    void oneChangeAppendsOneRecord()
    {
        CalculatorRig run;
        TapeSession session(m_folder.path());
        QVERIFY(session.claim());
        run.calc.addTapeListener(session);
        for (int i = 0; i < 300; ++i)
            run.run("1h+1h=");
        session.startRecording(run.tape(), true);
        const qint64 before = QFileInfo(session.filePath()).size();
        run.run("2h+");
        const qint64 grown = QFileInfo(session.filePath()).size() - before;
        QVERIFY2(grown < 200, qPrintable(QString::number(grown)));
    }
};

QTEST_GUILESS_MAIN(TestTapeSession)
#include "tst_tapesession.moc"
