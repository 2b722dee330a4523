// The program's start and end without a window: the close's question and steps, the end requests
// from outside, the journal kept in the settings as soon as it changes, and what becomes of the
// tapes that killed runs left: every line comes back, and reaches the journal once.
#include "calculatorrig.h"
#include "crc32.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "lifecycle.h"
#include "pendingwrites.h"
#include "recordingsettingsstore.h"
#include "sessionfolder.h"
#include "tapesession.h"
#include "keeptapesetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

#include <sys/stat.h>

namespace {

// Confirms the journal path window with the run's journal file.
struct ConfirmingPrompt : JournalPathPrompt
{
    QString path;
    std::optional<QString> askPath() override { return path; }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const WindowFrame place{45, 30, 9000, 6000};

// A group of the settings file, as the program opens the group "Tape" beside the start-up values:
// its keys are kept in the file's store under "Group/".
struct SettingsGroup : SettingsStore
{
    SettingsStore &file;
    QString prefix;
    SettingsGroup(SettingsStore &file, const QString &group) : file(file), prefix(group + u'/') {}
    std::optional<QString> readText(const QString &key) const override { return file.readText(prefix + key); }
    void writeText(const QString &key, const QString &value) override { file.writeText(prefix + key, value); }
    bool commit() override { return file.commit(); }
};

// A run of the program on a scratch folder: its calculator, the real journal ("log.txt"), the real
// session files (folder "data") and settings kept in memory (the tape's options too), which a run
// hands to the next. The
// journal is on at the start when `journalOn` (its file made first). Destroyed without a close,
// it is a killed run.
struct Run
{
    QString folder;
    ScriptedMessageBoxes boxes;
    FixedClock clock;
    ConfirmingPrompt prompt;
    Journal journal{clock, boxes, prompt};
    ScriptedDialogs dialogs;
    CountingBeeper beeper;
    Calculator calc{boxes, journal, dialogs, beeper};
    RecordingSettingsStore &store;
    StartUpSettings settings{store};
    TapeSession session;
    SettingsGroup tapeStore{store, QStringLiteral("Tape")};
    KeepTapeSetting keepTape{tapeStore};
    Lifecycle lifecycle{calc, journal, session, settings, keepTape, boxes};

    Run(const QString &folder, RecordingSettingsStore &store, bool journalOn = false)
        : folder(folder), store(store), session(QDir(folder).filePath(QStringLiteral("data")))
    {
        prompt.path = journalPath();
        if (journalOn) {
            QFile(journalPath()).open(QIODevice::Append);
            store.values.insert(QStringLiteral("Log"), journalPath());
        }
        lifecycle.start();
    }
    QString journalPath() const { return QDir(folder).filePath(QStringLiteral("log.txt")); }
    QString dataPath() const { return QDir(folder).filePath(QStringLiteral("data")); }
    QStringList dataFiles() const { return QDir(dataPath()).entryList(QDir::Files | QDir::System | QDir::Hidden); }
    void type(const QString &script)
    {
        const QByteArray bytes = script.toLatin1();
        ByteReader in(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        CalculatorScript player(calc, [this](int key) { calc.displayKeyDown(key); });
        while (!in.atEnd())
            player.play(in.next(), in);
    }
    QString tapeText() const { return calc.tape().texts().join(QStringLiteral(" | ")); }
    // How many times the journal holds each line of lines.
    QList<int> journalCounts(const QStringList &lines) const
    {
        const QByteArray journal = fileBytes(journalPath());
        QList<int> counts;
        for (const QString &line : lines)
            counts.append(int(journal.count(line.toUtf8() + "\r\r\n")));
        return counts;
    }
};

// Leaves in folder the session file of a run killed after typing script.
void leaveKilledRun(const QString &folder, const QString &script, bool journalOn = false)
{
    RecordingSettingsStore store;
    Run killed(folder, store, journalOn);
    killed.lifecycle.recoverTape();
    killed.type(script);
    QVERIFY(QFile::exists(killed.session.filePath()));
}

// Cuts the last record off a session file, as a kill before it was written.
void cutLastRecord(const QString &path)
{
    const QByteArray bytes = fileBytes(path);
    qsizetype at = qsizetype(std::strlen(sessionFileMagic));
    qsizetype last = at;
    while (at + 8 <= bytes.size()) {
        last = at;
        at += 8 + qFromBigEndian<quint32>(bytes.constData() + at);
    }
    QVERIFY(QFile::resize(path, last));
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void closeAsksFirst_data();
    void closeAsksFirst();
    void endRequestSkipsTheQuestionAndRunsOnce();
    void closeWritesWhatOthersLeftUnwritten_data();
    void closeWritesWhatOthersLeftUnwritten();
    void linesTheJournalRefusedStayInTheSessionFile();
    void journalSwitchedOnIsKeptAtOnce();
    void recoveredTape_data();
    void recoveredTape();
    void everyKilledCopyIsOfferedOldestFirst();
    void killedRunsReachTheJournalOnce_data();
    void killedRunsReachTheJournalOnce();
    void whatStandsAtASessionFilesName_data();
    void whatStandsAtASessionFilesName();
    void endRequestDuringTheQuestionKeepsTheFile();
    void joinedTapes();
    void keptTapeAcrossACleanClose_data();
    void keptTapeAcrossACleanClose();
    void keptTapeAfterACrashIsAskedFor();
    void keptLinesTheJournalRefusedComeBackForIt();
    void keptTapeGoesToTheFirstCopyToStart();
};

void TestLifecycle::closeAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<int>("sessionFilesLeft");
    QTest::newRow("Non") << false << QByteArray() << 1;
    QTest::newRow("Oui") << true << QByteArray("1h00 + 2h00 = 3h00\r\r\n") << 0;
}

void TestLifecycle::closeAsksFirst()
{
    QFETCH(bool, answer);
    QTemporaryDir folder;
    RecordingSettingsStore store;
    Run run(folder.path(), store, true);
    run.lifecycle.recoverTape();
    run.type("1h00+2h00=");
    run.boxes.answers = {answer};
    QCOMPARE(run.lifecycle.close(place), answer);
    QCOMPARE(run.boxes.questions.last().second, QStringLiteral("Fermer la calculette ?"));
    QTEST(fileBytes(run.journalPath()), "journal");
    QTEST(int(run.dataFiles().size()), "sessionFilesLeft");
    if (answer) {
        QCOMPARE(run.store.writtenKeys.mid(run.store.writtenKeys.size() - 5),
                 QStringList({"Width", "Height", "Top", "Left", "Log"}));
        QCOMPARE(run.store.values.value(QStringLiteral("Log")), run.journalPath());
        QCOMPARE(run.store.values.value(QStringLiteral("Width")), QStringLiteral("9000"));
    }
}

void TestLifecycle::endRequestSkipsTheQuestionAndRunsOnce()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    Run run(folder.path(), store, true);
    run.lifecycle.recoverTape();
    run.type("1h00+2h00=");
    run.lifecycle.end(place);
    run.lifecycle.end(place);
    QVERIFY(run.lifecycle.close(place));
    QVERIFY(run.boxes.questions.isEmpty());
    QCOMPARE(fileBytes(run.journalPath()).count("3h00"), 1);
    QCOMPARE(run.store.commitsAfterWrites.size(), 1);
    QVERIFY(run.dataFiles().isEmpty());
}

namespace {

// A part of the program holding what it could not write: the close asks it once.
struct LeftUnwritten : PendingWrites
{
    QString lost;
    int asked = 0;
    QString writeBeforeClose() override
    {
        ++asked;
        return lost;
    }
};

} // namespace

// Asked once by whichever close comes first (the user's, after its question, or a request from
// outside); what is still lost is told, in the same way as the close's other failures.
void TestLifecycle::closeWritesWhatOthersLeftUnwritten_data()
{
    QTest::addColumn<bool>("userClose");
    QTest::addColumn<QString>("lost");
    QTest::newRow("written at the user's close") << true << QString();
    QTest::newRow("still lost at the user's close") << true << QStringLiteral("La semaine est perdue.");
    QTest::newRow("still lost at a request to end") << false << QStringLiteral("La semaine est perdue.");
}

void TestLifecycle::closeWritesWhatOthersLeftUnwritten()
{
    QFETCH(bool, userClose);
    QFETCH(QString, lost);
    QTemporaryDir folder;
    RecordingSettingsStore store;
    Run run(folder.path(), store, true);
    run.lifecycle.recoverTape();
    LeftUnwritten week;
    week.lost = lost;
    run.lifecycle.addPendingWrites(week);
    run.boxes.answers = {false};
    QVERIFY(!run.lifecycle.close(place));
    QCOMPARE(week.asked, 0);
    if (userClose)
        QVERIFY(run.lifecycle.close(place));
    else
        run.lifecycle.end(place);
    run.lifecycle.end(place);
    QCOMPARE(week.asked, 1);
    QCOMPARE(run.boxes.messages.size(), lost.isEmpty() ? 0 : 1);
    if (!lost.isEmpty())
        QCOMPARE(run.boxes.messages[0].second, lost);
}

// The lines are then offered at the next start instead of being lost.
void TestLifecycle::linesTheJournalRefusedStayInTheSessionFile()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run run(folder.path(), store, true);
        run.lifecycle.recoverTape();
        run.type("1h00+2h00=");
        QVERIFY(QFile::remove(run.journalPath()));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("log.txt")));
        QVERIFY(run.lifecycle.close(place));
        QCOMPARE(run.boxes.messages.size(), 1);
    }
    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("log.txt")));
    Run next(folder.path(), store);
    next.lifecycle.recoverTape();
    QCOMPARE(next.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00"));
}

// A journal switched on during a run is in the settings at once: after a kill the next run
// writes the recovered lines into it.
void TestLifecycle::journalSwitchedOnIsKeptAtOnce()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run run(folder.path(), store);
        run.lifecycle.recoverTape();
        run.lifecycle.toggleJournal(true);
        QVERIFY(run.journal.journalOn());
        QCOMPARE(store.values.value(QStringLiteral("Log")), run.journalPath());
        QCOMPARE(store.commitsAfterWrites.size(), 1);
        run.type("1h00+2h00=");
    }
    Run next(folder.path(), store);
    QVERIFY(next.journal.journalOn());
    next.lifecycle.recoverTape();
    next.type("C");
    QCOMPARE(next.journalCounts({QStringLiteral("1h00 + 2h00 = 3h00")}), QList<int>{1});

    next.lifecycle.toggleJournal(false);
    QCOMPARE(store.values.value(QStringLiteral("Log")), QString());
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
    leaveKilledRun(folder.path(), QStringLiteral("1h00+2h00=3h00+4h00="));
    RecordingSettingsStore store;
    Run next(folder.path(), store, journalOn);
    if (journalFails) {
        // The journal's file went and a folder took its name.
        QFile::remove(next.journalPath());
        QDir(folder.path()).mkdir(QStringLiteral("log.txt"));
    }
    next.boxes.answers = {resume};
    next.lifecycle.recoverTape();
    QCOMPARE(next.boxes.questions.size(), 1);
    QTEST(next.tapeText(), "tape");
    QTEST(int(fileBytes(next.journalPath()).count("\r\r\n")), "journaled");
    QCOMPARE(next.boxes.messages.size(), journalFails ? 1 : 0);
    // From now on this run's own file keeps the tape; the killed run's file is gone.
    QVERIFY(next.session.recording());
    QCOMPARE(next.dataFiles().size(), next.calc.tapeLineCount() > 0 ? 1 : 0);
}

// Two copies killed: one question each, the older first; both tapes come back, one after the
// other, and the next start has nothing more to offer.
void TestLifecycle::everyKilledCopyIsOfferedOldestFirst()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run first(folder.path(), store);
        first.lifecycle.recoverTape();
        first.type("1h00+1h00=5h00+");
        Run second(folder.path(), store);
        second.lifecycle.recoverTape();
        QVERIFY(second.boxes.questions.isEmpty()); // the first copy still runs
        second.type("2h00+2h00=");
    }
    {
        Run next(folder.path(), store);
        next.lifecycle.recoverTape();
        QCOMPARE(next.boxes.questions.size(), 2);
        QCOMPARE(next.tapeText(), QStringLiteral("1h00 + 1h00 = 2h00 | 2h00 + 2h00 = 4h00"));
        QVERIFY(!next.calc.opPending());
        next.lifecycle.close(place);
    }
    Run after(folder.path(), store);
    after.lifecycle.recoverTape();
    QVERIFY(after.boxes.questions.isEmpty());
}

// Whatever the moment of the kill, every line reaches the journal exactly once: the run after it
// answers, works on and clears its tape, and the journal is read.
void TestLifecycle::killedRunsReachTheJournalOnce_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("resume");
    for (const char *moment : {"after a Clear and its undo", "between the journal's write and the session's",
                               "during the close, after the journal took the lines", "while lines wait"}) {
        QTest::addRow("%s, Oui", moment) << moment << true;
        QTest::addRow("%s, Non", moment) << moment << false;
    }
}

void TestLifecycle::killedRunsReachTheJournalOnce()
{
    QFETCH(QString, moment);
    QFETCH(bool, resume);
    QTemporaryDir folder;
    RecordingSettingsStore store;
    const QStringList lines{QStringLiteral("1h00 + 2h00 = 3h00"), QStringLiteral("3h00 + 4h00 = 7h00")};
    {
        Run killed(folder.path(), store, true);
        killed.lifecycle.recoverTape();
        killed.type("1h00+2h00=3h00+4h00=");
        if (moment == u"after a Clear and its undo") {
            killed.type("C");
            killed.calc.run(Command::Undo);
        } else if (moment == u"between the journal's write and the session's") {
            killed.type("C");
            QVERIFY(killed.session.makeDurable());
            // The journal's batch record stays, the Clear's change goes: the kill came between.
            cutLastRecord(killed.session.filePath());
        } else if (moment.startsWith(u"during the close")) {
            QVERIFY(killed.calc.journalLines(killed.calc.tape().lines()));
        }
        QVERIFY(killed.session.makeDurable() || !killed.session.recording());
    }
    Run next(folder.path(), store, true);
    next.boxes.answers = {resume};
    next.lifecycle.recoverTape();
    next.type("5h00+5h00=C");
    QVERIFY(next.lifecycle.close(place));
    QCOMPARE(next.journalCounts(lines), QList<int>({1, 1}));
    QCOMPARE(next.journalCounts({QStringLiteral("5h00 + 5h00 = 10h00")}), QList<int>{1});
}

// What the user is told of the files in the session folder, and what becomes of them.
void TestLifecycle::whatStandsAtASessionFilesName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("told");       // a piece of the one message, or nothing
    QTest::addColumn<QString>("tape");       // brought back ("Oui")
    QTest::addColumn<QStringList>("left");   // what the session folder holds afterwards, besides this run's file
    const QString name = QStringLiteral("tape-20261217T110712345-4242-1.session");
    QTest::newRow("damaged start") << "damaged start" << "est endommagé" << "" << QStringList{name + ".endommagé"};
    QTest::newRow("damaged record") << "damaged record" << "est endommagé" << "1h00 + 1h00 = 2h00 | 2h00 + "
                                    << QStringList{name + ".endommagé"};
    QTest::newRow("folder") << "folder" << "est un dossier" << "" << QStringList{name};
    QTest::newRow("symbolic link") << "link" << "est un lien symbolique" << "" << QStringList{name};
    QTest::newRow("FIFO") << "fifo" << "est un tube nommé" << "" << QStringList{name};
    QTest::newRow("read-only file") << "read-only" << "" << "1h00 + 1h00 = 2h00 | 2h00 + 2h00 = 4h00" << QStringList{};
    // A record, its CRC right, says the journal was to take 2^40 bytes: the journal does not hold
    // them, and nothing of that size is read.
    QTest::newRow("journal batch longer than the journal") << "huge batch" << ""
                                                           << "1h00 + 1h00 = 2h00 | 2h00 + 2h00 = 4h00" << QStringList{};
    QTest::newRow("longer than any session file") << "huge file" << "est endommagé" << ""
                                                  << QStringList{name + ".endommagé"};
}

void TestLifecycle::whatStandsAtASessionFilesName()
{
    QFETCH(QString, entry);
    QTemporaryDir folder;
    const QString data = QDir(folder.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString path = QDir(data).filePath(QStringLiteral("tape-20261217T110712345-4242-1.session"));
    QByteArray killed;
    {
        QTemporaryDir scratch;
        leaveKilledRun(scratch.path(), QStringLiteral("1h00+1h00=2h00+2h00="));
        const QDir scratchData(QDir(scratch.path()).filePath(QStringLiteral("data")));
        killed = fileBytes(scratchData.filePath(scratchData.entryList(QDir::Files).first()));
    }
    QFile file(path);
    if (entry == u"huge batch") {
        const QString journal = QDir(folder.path()).filePath(QStringLiteral("log.txt"));
        QFile lines(journal);
        QVERIFY(lines.open(QIODevice::WriteOnly));
        lines.write("1h00 + 1h00 = 2h00\r\r\n");
        lines.close();
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(journal).constData(), &status), 0);
        const QByteArray held = fileBytes(journal);
        const JournalAppend huge{.path = journal, .device = quint64(status.st_dev), .inode = quint64(status.st_ino),
                                 .offset = 0, .length = qint64(1) << 40, .crc = crc32(held.constData(), held.size())};
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(killed + TapeLog::journalAppending(huge));
        file.close();
    } else if (entry == u"huge file") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(killed);
        QVERIFY(file.resize((qint64(1) << 30) + 1)); // sparse: nothing is written after the records
        file.close();
    } else if (entry == u"damaged start" || entry == u"damaged record" || entry == u"read-only") {
        QByteArray bytes = killed;
        if (entry == u"damaged start")
            bytes[3] = 'X';
        if (entry == u"damaged record")
            bytes[bytes.size() - 12] = char(bytes[bytes.size() - 12] ^ 0x40);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes + (entry == u"damaged record" ? QByteArray(8, '\x01') : QByteArray()));
        file.close();
        if (entry == u"read-only")
            QFile::setPermissions(path, QFile::ReadOwner);
    } else if (entry == u"folder") {
        QDir().mkdir(path);
    } else if (entry == u"link") {
        QFile::link(QDir(folder.path()).filePath(QStringLiteral("elsewhere")), path);
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    RecordingSettingsStore store;
    Run next(folder.path(), store);
    next.lifecycle.recoverTape();
    QFETCH(QString, told);
    QCOMPARE(next.boxes.messages.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(next.boxes.messages.first().second.contains(told), qPrintable(next.boxes.messages.first().second));
    QTEST(next.tapeText(), "tape");
    QStringList left = QDir(data).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.removeOne(QFileInfo(next.session.filePath()).fileName());
    QTEST(left, "left");
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("elsewhere"))));
}

void TestLifecycle::endRequestDuringTheQuestionKeepsTheFile()
{
    QTemporaryDir folder;
    leaveKilledRun(folder.path(), QStringLiteral("1h00+2h00="));
    RecordingSettingsStore store;
    Run next(folder.path(), store);
    const QStringList files = next.dataFiles();
    const QByteArray left = fileBytes(QDir(next.dataPath()).filePath(files.first()));
    next.boxes.onQuestion = [&next] { next.lifecycle.end(place); };
    next.lifecycle.recoverTape();
    QVERIFY(next.lifecycle.ended());
    QVERIFY(!next.session.recording());
    QCOMPARE(next.calc.tapeLineCount(), 0);
    QCOMPARE(next.dataFiles(), files);
    QCOMPARE(fileBytes(QDir(next.dataPath()).filePath(files.first())), left);
}

void TestLifecycle::joinedTapes()
{
    const TapeLine done{.text = QStringLiteral("1h00 + 1h00 = 2h00"), .whole = 2, .form = LineForm::Hours};
    const TapeLine open{.text = QStringLiteral("2h00 + ")};
    PendingOperation waiting;
    waiting.opPending = true;
    const RecoveredTape first{true, {done, open}, waiting};
    const RecoveredTape second{false, {done}, {}};
    const RecoveredTape joined = joinRecoveredTapes({first, second});
    QCOMPARE(joined.lines, (QList<TapeLine>{done, done}));
    QVERIFY(!joined.hoursMode);
    QVERIFY(!joined.pending.opPending);
    QCOMPARE(joinRecoveredTapes({second, first}).lines, (QList<TapeLine>{done, done, open}));
    QVERIFY(joinRecoveredTapes({second, first}).pending.opPending);
}


// With "Conserver la bande à la fermeture" ticked, a clean close keeps the tape: the next start
// shows it without a question, with the operation that waited, and a Clear there does not write
// again what the close wrote; its own close, unticked, keeps nothing.
void TestLifecycle::keptTapeAcrossACleanClose_data()
{
    QTest::addColumn<bool>("journalAtClose");
    QTest::addColumn<bool>("journalNext");
    QTest::addColumn<QList<int>>("journaled"); // the kept lines in the journal after the next Clear
    QTest::newRow("journal on") << true << true << QList<int>({1, 1, 1});
    QTest::newRow("journal off") << false << false << QList<int>({0, 0, 0});
    QTest::newRow("journal switched on in between") << false << true << QList<int>({1, 1, 1});
}

void TestLifecycle::keptTapeAcrossACleanClose()
{
    QFETCH(bool, journalAtClose);
    QFETCH(bool, journalNext);
    QTemporaryDir folder;
    RecordingSettingsStore store;
    const QStringList lines{QStringLiteral("1h00 + 2h00 = 3h00"), QStringLiteral("Lundi"),
                            QStringLiteral("3h00 + ")};
    {
        Run closing(folder.path(), store, journalAtClose);
        closing.lifecycle.recoverTape();
        QVERIFY(closing.lifecycle.setKeepTapeAtClose(true));
        closing.dialogs.confirmTitle(QStringLiteral("Lundi"));
        closing.type("1h00+2h00=T3h00+");
        QVERIFY(closing.lifecycle.close(place));
        QCOMPARE(closing.boxes.questions.size(), 1); // "Fermer la calculette ?" only
        QCOMPARE(closing.journalCounts(lines), QList<int>(3, journalAtClose ? 1 : 0));
        QCOMPARE(closing.dataFiles().size(), 1);
    }
    if (journalNext && !journalAtClose)
        QFile(QDir(folder.path()).filePath(QStringLiteral("log.txt"))).open(QIODevice::Append);
    {
        Run next(folder.path(), store, journalNext);
        next.lifecycle.recoverTape();
        QVERIFY(next.boxes.questions.isEmpty());
        QCOMPARE(next.tapeText(), lines.join(QStringLiteral(" | ")));
        QVERIFY(next.calc.opPending());
        // This run's own file holds the tape now; the kept one is gone.
        QCOMPARE(next.dataFiles(), QStringList{QFileInfo(next.session.filePath()).fileName()});
        next.type("C");
        QVERIFY(next.calc.tape().lines().isEmpty());
        QTEST(next.journalCounts(lines), "journaled");
        next.type("5+5=");
        QVERIFY(next.lifecycle.setKeepTapeAtClose(false));
        QVERIFY(next.lifecycle.close(place));
        QVERIFY(next.dataFiles().isEmpty());
    }
    Run after(folder.path(), store);
    after.lifecycle.recoverTape();
    QVERIFY(after.boxes.questions.isEmpty());
    QCOMPARE(after.calc.tapeLineCount(), 0);
}

// A run killed with the setting ticked left no kept tape: the next start, ticked too, asks.
void TestLifecycle::keptTapeAfterACrashIsAskedFor()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run killed(folder.path(), store);
        killed.lifecycle.recoverTape();
        QVERIFY(killed.lifecycle.setKeepTapeAtClose(true));
        killed.type("1h00+2h00=");
    }
    Run next(folder.path(), store);
    QVERIFY(next.lifecycle.keepsTapeAtClose());
    next.boxes.answers = {false};
    next.lifecycle.recoverTape();
    QCOMPARE(next.boxes.questions.size(), 1);
    QCOMPARE(next.boxes.questions.first().second,
             QStringLiteral("La dernière session ne s'est pas terminée normalement. Reprendre sa bande ?"));
    QCOMPARE(next.calc.tapeLineCount(), 0);
}

// The close tells that the journal could not take the lines; they come back with the tape, and
// reach the journal once it can take them.
void TestLifecycle::keptLinesTheJournalRefusedComeBackForIt()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run closing(folder.path(), store, true);
        closing.lifecycle.recoverTape();
        QVERIFY(closing.lifecycle.setKeepTapeAtClose(true));
        closing.type("1h00+2h00=");
        QVERIFY(QFile::remove(closing.journalPath()));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("log.txt")));
        QVERIFY(closing.lifecycle.close(place));
        QCOMPARE(closing.boxes.messages.size(), 1);
    }
    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("log.txt")));
    Run next(folder.path(), store, true);
    next.lifecycle.recoverTape();
    QVERIFY(next.boxes.questions.isEmpty());
    QCOMPARE(next.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00"));
    QVERIFY(next.lifecycle.close(place));
    QCOMPARE(next.journalCounts({QStringLiteral("1h00 + 2h00 = 3h00")}), QList<int>{1});
}

// Two copies running never share the tape: the one that starts first takes the kept tape.
void TestLifecycle::keptTapeGoesToTheFirstCopyToStart()
{
    QTemporaryDir folder;
    RecordingSettingsStore store;
    {
        Run closing(folder.path(), store);
        closing.lifecycle.recoverTape();
        QVERIFY(closing.lifecycle.setKeepTapeAtClose(true));
        closing.type("1h00+2h00=");
        QVERIFY(closing.lifecycle.close(place));
    }
    Run first(folder.path(), store);
    first.lifecycle.recoverTape();
    Run second(folder.path(), store);
    second.lifecycle.recoverTape();
    QCOMPARE(first.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00"));
    QCOMPARE(second.calc.tapeLineCount(), 0);
    QVERIFY(first.boxes.questions.isEmpty());
    QVERIFY(second.boxes.questions.isEmpty());
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
