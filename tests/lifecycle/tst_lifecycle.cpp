// The program's start and end without a window: the close's question and steps, the end requests
// from outside, and what becomes of a tape that a killed run left.
#include "calculatorrig.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "lifecycle.h"
#include "recordingsettingsstore.h"
#include "tapesession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct NoJournalPathPrompt : JournalPathPrompt
{
    void runJournalPathDialog() override {}
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const WindowFrame place{45, 30, 9000, 6000};

// A run of the program on a scratch folder: its calculator, the real journal, the real session
// file and settings kept in memory. The journal is on when `journalOn` (its file made first).
struct Run
{
    QString folder;
    HandOver handOver;
    ScriptedMessageBoxes boxes;
    FixedClock clock;
    NoJournalPathPrompt prompt;
    Journal journal{handOver, clock, boxes, prompt};
    ScriptedDialogs dialogs{handOver};
    CountingBeeper beeper;
    Calculator calc{handOver, boxes, journal, dialogs, beeper};
    RecordingSettingsStore store;
    StartUpSettings settings{store};
    TapeSession session;
    Lifecycle lifecycle{calc, journal, session, settings, boxes, handOver};

    Run(const QString &folder, bool journalOn) : folder(folder), session(folder)
    {
        if (journalOn) {
            QFile(journalPath()).open(QIODevice::Append);
            store.values.insert(QStringLiteral("Log"), journalPath());
        }
        lifecycle.start();
    }
    QString journalPath() const { return QDir(folder).filePath(QStringLiteral("log.txt")); }
    QString sessionPath() const { return session.filePath(); }
    void type(const QString &script)
    {
        const QByteArray bytes = script.toLatin1();
        ByteReader in(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        CalculatorScript player(calc, [this](int key) { calc.displayKeyDown(key); });
        while (!in.atEnd())
            player.play(in.next(), in);
    }
};

// Leaves in folder the session file of a run killed after typing script.
void leaveKilledRun(const QString &folder, const QString &script)
{
    Run killed(folder, false);
    killed.lifecycle.recoverTape();
    killed.type(script);
    QVERIFY(QFile::exists(killed.sessionPath()));
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void closeAsksFirst_data();
    void closeAsksFirst();
    void endRequestSkipsTheQuestionAndRunsOnce();
    void linesTheJournalRefusedStayInTheSessionFile();
    void recoveredTape_data();
    void recoveredTape();
    void endRequestDuringTheQuestionKeepsTheFile();
};

void TestLifecycle::closeAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("sessionFileLeft");
    QTest::newRow("Non") << false << QByteArray() << true;
    QTest::newRow("Oui") << true << QByteArray("1h00 + 2h00 = 3h00\r\r\n") << false;
}

void TestLifecycle::closeAsksFirst()
{
    QFETCH(bool, answer);
    QTemporaryDir folder;
    Run run(folder.path(), true);
    run.lifecycle.recoverTape();
    run.type("1+2=");
    run.boxes.answers = {answer};
    QCOMPARE(run.lifecycle.close(place), answer);
    QCOMPARE(run.boxes.questions.last().second, QStringLiteral("Fermer la calculette ?"));
    QTEST(fileBytes(run.journalPath()), "journal");
    QTEST(QFile::exists(run.sessionPath()), "sessionFileLeft");
    if (answer) {
        QCOMPARE(run.store.writtenKeys, QStringList({"Width", "Height", "Top", "Left", "Log"}));
        QCOMPARE(run.store.values.value(QStringLiteral("Log")), run.journalPath());
        QCOMPARE(run.store.values.value(QStringLiteral("Width")), QStringLiteral("9000"));
    } else {
        QVERIFY(run.store.writtenKeys.isEmpty());
    }
}

void TestLifecycle::endRequestSkipsTheQuestionAndRunsOnce()
{
    QTemporaryDir folder;
    Run run(folder.path(), true);
    run.lifecycle.recoverTape();
    run.type("1+2=");
    run.lifecycle.end(place);
    run.lifecycle.end(place);
    QVERIFY(run.lifecycle.close(place));
    QVERIFY(run.boxes.questions.isEmpty());
    QCOMPARE(fileBytes(run.journalPath()).count("3h00"), 1);
    QCOMPARE(run.store.commitsAfterWrites.size(), 1);
    QVERIFY(!QFile::exists(run.sessionPath()));
}

// The lines are then offered at the next start instead of being lost.
void TestLifecycle::linesTheJournalRefusedStayInTheSessionFile()
{
    QTemporaryDir folder;
    Run run(folder.path(), true);
    run.lifecycle.recoverTape();
    run.type("1+2=");
    QVERIFY(QFile::remove(run.journalPath()));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("log.txt")));
    QVERIFY(run.lifecycle.close(place));
    QCOMPARE(run.boxes.messages.size(), 1);
    QVERIFY(QFile::exists(run.sessionPath()));
}

// "Oui" brings the tape back; "Non" keeps its lines in the journal when it is on, or on the tape
// when the journal cannot take them.
void TestLifecycle::recoveredTape_data()
{
    QTest::addColumn<bool>("resume");
    QTest::addColumn<bool>("journalOn");
    QTest::addColumn<bool>("journalFails");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("journaled");   // lines of the killed run in the journal
    const QString killedTape = QStringLiteral("1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00");
    QTest::newRow("Oui") << true << true << false << killedTape << 0;
    QTest::newRow("Non, journal on") << false << true << false << QString() << 2;
    QTest::newRow("Non, journal off") << false << false << false << QString() << 0;
    QTest::newRow("Non, journal failing") << false << true << true << killedTape << 0;
}

void TestLifecycle::recoveredTape()
{
    QFETCH(bool, resume);
    QFETCH(bool, journalOn);
    QFETCH(bool, journalFails);
    QTemporaryDir folder;
    leaveKilledRun(folder.path(), QStringLiteral("1+2=3+4="));
    Run next(folder.path(), journalOn);
    if (journalFails) {
        // The journal's file went and a folder took its name.
        QFile::remove(next.journalPath());
        QDir(folder.path()).mkdir(QStringLiteral("log.txt"));
    }
    next.boxes.answers = {resume};
    next.lifecycle.recoverTape();
    QCOMPARE(next.boxes.questions.size(), 1);
    QTEST(next.calc.tape().texts().join(QStringLiteral(" | ")), "tape");
    QTEST(int(fileBytes(next.journalPath()).count("\r\r\n")), "journaled");
    QCOMPARE(next.boxes.messages.size(), journalFails ? 1 : 0);
    // From now on the session keeps the run.
    QVERIFY(next.session.recording());
}

void TestLifecycle::endRequestDuringTheQuestionKeepsTheFile()
{
    QTemporaryDir folder;
    leaveKilledRun(folder.path(), QStringLiteral("1+2="));
    Run next(folder.path(), false);
    const QByteArray left = fileBytes(next.sessionPath());
    next.boxes.onQuestion = [&next] { next.lifecycle.end(place); };
    next.lifecycle.recoverTape();
    QVERIFY(next.lifecycle.ended());
    QVERIFY(!next.session.recording());
    QCOMPARE(next.calc.tapeLineCount(), 0);
    QCOMPARE(fileBytes(next.sessionPath()), left);
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
