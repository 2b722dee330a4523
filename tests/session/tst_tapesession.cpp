// A run records its tape in a file of its own; when it is killed, the next start reads it back
// whole commands only, and copies that still run keep theirs.
#include "calculatorrig.h"
#include "crc32.h"
#include "filesizelimit.h"
#include "heldsync.h"
#include "sessionfolder.h"
#include "tapelog.h"
#include "tapesession.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <limits>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

const TapeLine sum{.text = QStringLiteral("2h30 + 1h45 = 4h15"), .whole = 4, .frac = 15, .sign = true, .kind = 0,
                   .form = LineForm::Hours};
const TapeLine title{.text = QStringLiteral("Lundi"), .whole = 0, .frac = 0, .sign = true, .kind = -1,
                     .form = LineForm::Unknown};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The session files left in folder, oldest first, taken by this test.
std::vector<std::unique_ptr<LeftSession>> leftIn(const QString &folder)
{
    SessionFolder sessions(folder);
    return sessions.takeLeftOvers({});
}

// A run of the calculator whose tape a session file keeps; destroyed without finish(), it is a
// killed run: its file stays and its lock goes.
struct RecordedRun
{
    CalculatorRig rig;
    TapeSession session;

    explicit RecordedRun(const QString &folder, SessionWriter::Sync sync = ::fdatasync) : session(folder, std::move(sync))
    {
        rig.calc.addTapeListener(session);
        session.startRecording(rig.tape(), true, rig.calc.pending());
    }
};

// The bytes of a file of version 4.1: records of single line changes.
QByteArray firstFormatFile(const QList<TapeLine> &lines)
{
    QByteArray bytes("VEXARO-TAPE 1\n");
    const auto record = [&bytes](const std::function<void(QDataStream &)> &write) {
        QByteArray payload;
        {
            QDataStream out(&payload, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            write(out);
        }
        QByteArray header(8, Qt::Uninitialized);
        qToBigEndian(quint32(payload.size()), header.data());
        qToBigEndian(crc32(payload.constData(), payload.size()), header.data() + 4);
        bytes += header + payload;
    };
    record([](QDataStream &out) { out << quint8(5) << false; }); // decimal mode
    for (qsizetype i = 0; i < lines.size(); ++i) {
        record([&](QDataStream &out) {
            out << quint8(1) << qint32(i) << lines[i].text << qint32(lines[i].kind) << lines[i].whole << lines[i].frac
                << lines[i].sign << quint8(lines[i].form);
        });
    }
    return bytes;
}

} // namespace

class TestTapeSession : public QObject
{
    Q_OBJECT

private slots:
    void killedRunComesBack_data();
    void killedRunComesBack();
    void cleanCloseLeavesNothing();
    void keptTapeStaysMarkedKept();
    void fileWaitsForTheFirstLine();
    void everyCopyKeepsItsOwnFile();
    void aCommandComesBackWholeOrNotAtAll_data();
    void aCommandComesBackWholeOrNotAtAll();
    void damagedFileGivesBackWhatIsWhole_data();
    void damagedFileGivesBackWhatIsWhole();
    void fileOfTheFormerVersionIsRead();
    void failingFileTellsOnceAndStartsAfresh_data();
    void failingFileTellsOnceAndStartsAfresh();
    void keysNeverWaitForTheDisk();
    void closeWaitsForTheLastSync();
    void oneChangeAppendsOneRecord();
};

// Whatever the user did, the file replays to the tape as it was at the kill, values, forms, mode
// and the operation still waiting included, and a calculator restored from it goes on from there.
void TestTapeSession::killedRunComesBack_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("then");     // typed after the restore
    QTest::addColumn<QString>("lastLine"); // of the restored tape, after `then`
    QTest::newRow("sums") << "2h30+1h45=1h00+2h00=" << "" << "1h00 + 2h00 = 3h00";
    QTest::newRow("operation waiting, hours") << "1h00+2h00=7h30+" << "1h00=" << "7h30 + 1h00 = 8h30";
    QTest::newRow("operation waiting, decimal") << "M1.5x2=5x" << "2=" << "5 x 2 = 10";
    QTest::newRow("factor waiting in hours") << "7h30x" << "2=" << "7h30 x 2 = 15h00";
    QTest::newRow("operand typed, no operation") << "1h00+2h00=7h3" << "" << "1h00 + 2h00 = 3h00";
    QTest::newRow("after a duration") << "U+1h00=" << "" << "9h30 + 1h00 = 10h30";
    QTest::newRow("line deleted") << "2h30+1h45=1h00+2h00=k0" << "" << "1h00 + 2h00 = 3h00";
    QTest::newRow("title inserted above a line") << "2h30+1h45=r0T" << "" << "2h30 + 1h45 = 4h15";
    QTest::newRow("cleared then more") << "2h30+1h45=C4h00-1h00=" << "" << "4h00 - 1h00 = 3h00";
    QTest::newRow("mode changed, lines kept") << "2h30+1h45=1h00+1h00=M" << "" << "1h00 + 1h00 = 2h00";
    QTest::newRow("mode changed, then undone") << "M1.5x2=NZ" << "" << "1.5 x 2 = 3";
    QTest::newRow("a Clear undone and redone") << "1h00+1h00=2h00+2h00=CZYZ" << "" << "2h00 + 2h00 = 4h00";
    QTest::newRow("a result too long, locked") << "M999999999999+1=" << "" << "";
}

void TestTapeSession::killedRunComesBack()
{
    QFETCH(QString, script);
    QTemporaryDir folder;
    QList<TapeLine> lines;
    bool hoursMode = true;
    {
        RecordedRun run(folder.path());
        run.rig.dialogs.confirmTitle(QStringLiteral("Lundi"));
        run.rig.dialogs.confirmDuration(9, 30, QStringLiteral("[8h00=>17h30=9h30]"));
        if (script.endsWith(u'M'))
            run.rig.boxes.answers = {false}; // keep the lines when the mode changes
        run.rig.run(script);
        lines = run.rig.tape().lines();
        hoursMode = run.rig.o().hoursMode();
    }
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(1));
    QVERIFY(!left[0]->damaged());
    QCOMPARE(left[0]->tape().lines, lines);
    QCOMPARE(left[0]->tape().hoursMode, hoursMode);

    CalculatorRig restored;
    const RecoveredTape &tape = left[0]->tape();
    restored.calc.restoreTape(tape.lines, tape.hoursMode, tape.pending);
    QFETCH(QString, then);
    restored.run(then);
    QTEST(restored.tape().lineCount() > 0 ? restored.tape().text(restored.tape().tapeLast()) : QString(), "lastLine");
    QCOMPARE(restored.o().hoursMode(), hoursMode);
    QVERIFY(restored.boxes.questions.isEmpty());
}

void TestTapeSession::cleanCloseLeavesNothing()
{
    QTemporaryDir folder;
    RecordedRun run(folder.path());
    run.rig.run("2h30+1h45=");
    const QString path = run.session.filePath();
    QVERIFY(QFile::exists(path));
    run.session.finish();
    QVERIFY(!QFile::exists(path));
    run.rig.run("1h+1h="); // after the close nothing is recorded any more
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A close that keeps the tape leaves the file, durable and marked kept as its last record; a file
// written on after such a mark, or an empty tape, is no kept tape.
void TestTapeSession::keptTapeStaysMarkedKept()
{
    QTemporaryDir folder;
    {
        RecordedRun run(folder.path());
        run.rig.run("2h30+1h45=");
        QVERIFY(run.session.keep());
        QVERIFY(!run.session.recording());
        run.rig.run("1h+1h="); // after the close nothing is recorded any more
    }
    {
        const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
        QCOMPARE(left.size(), std::size_t(1));
        QVERIFY(left[0]->kept());
        QCOMPARE(left[0]->tape().lines.size(), 1);
        QFile file(left[0]->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(TapeLog::replay(bytes, {}).kept);
        const TapeChange change;
        QVERIFY(!TapeLog::replay(bytes + TapeLog::batch(change, Tape()), {}).kept);
        left[0]->drop();
    }
    RecordedRun empty(folder.path());
    empty.rig.run("1+2=C");
    QVERIFY(empty.session.keep());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A start writes nothing: the file appears with the tape's first line, not with a mode switch.
void TestTapeSession::fileWaitsForTheFirstLine()
{
    QTemporaryDir folder;
    RecordedRun run(folder.path());
    run.rig.run("MN");
    QVERIFY(run.session.filePath().isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
    run.rig.run("2h30+");
    QVERIFY(QFile::exists(run.session.filePath()));
}

// Two copies run at once: each keeps its own file, and a third one starting meanwhile takes
// neither; once both are killed, both tapes are left, the older first.
void TestTapeSession::everyCopyKeepsItsOwnFile()
{
    QTemporaryDir folder;
    {
        RecordedRun first(folder.path());
        first.rig.run("1h00+1h00=");
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // names tell the moment to the millisecond
        RecordedRun second(folder.path());
        second.rig.run("2h00+2h00=");
        QVERIFY(first.session.filePath() != second.session.filePath());
        QVERIFY(leftIn(folder.path()).empty());
    }
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(2));
    QCOMPARE(left[0]->tape().lines.first().text, QStringLiteral("1h00 + 1h00 = 2h00"));
    QCOMPARE(left[1]->tape().lines.first().text, QStringLiteral("2h00 + 2h00 = 4h00"));
}

// A kill in the middle of a long command leaves a piece of its record: nothing of that command
// comes back, and everything before it does.
void TestTapeSession::aCommandComesBackWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("a pasted column of 5,000 values") << "paste";
    QTest::newRow("the undo of a Clear of 30,000 lines") << "undo";
}

void TestTapeSession::aCommandComesBackWholeOrNotAtAll()
{
    QFETCH(QString, command);
    QTemporaryDir folder;
    QList<TapeLine> before;
    QString path;
    qint64 sizeBefore = 0;
    {
        RecordedRun run(folder.path());
        if (command == u"undo") {
            QList<TapeLine> lines(30000, sum);
            run.rig.calc.restoreTape(lines, true);
            run.rig.run("C");
        } else {
            run.rig.run("1h+1h=");
        }
        before = run.rig.tape().lines();
        path = run.session.filePath();
        sizeBefore = QFileInfo(path).size();
        if (command == u"undo")
            run.rig.calc.run(Command::Undo);
        else
            run.rig.calc.paste(QStringList(5000, QStringLiteral("5:49")).join(u'\n'));
        QVERIFY(QFileInfo(path).size() > sizeBefore + 10000);
    }
    const QByteArray whole = fileBytes(path);
    // Killed while the system had taken only part of the command's record.
    writeFile(path, whole.left(sizeBefore + (whole.size() - sizeBefore) / 2));
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(1));
    QVERIFY(!left[0]->damaged());
    QCOMPARE(left[0]->tape().lines, before);
}

// A file spoilt on the disk gives back the records before the damage and says it is damaged; a
// record cut short at the end is the kill's, not damage.
void TestTapeSession::damagedFileGivesBackWhatIsWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<TapeLine>>("lines");
    QTest::addColumn<bool>("damaged");
    TapeChange added;
    added.first = 1;
    added.inserted = 1;
    Tape two;
    two.appendLine(title);
    two.appendLine(sum);
    TapeChange retitled;
    retitled.removed = 1;
    retitled.inserted = 1;
    Tape renamed;
    renamed.appendLine(TapeLine{.text = QStringLiteral("Mardi"), .kind = -1});
    const QByteArray whole = TapeLog::start() + TapeLog::snapshot(true, {title}, {}) + TapeLog::batch(added, two);
    const QByteArray last = TapeLog::batch(retitled, renamed);
    const auto withLast = [&](qsizetype at, char flip) {
        QByteArray bytes = whole + last;
        bytes[whole.size() + at] = char(bytes[whole.size() + at] ^ flip);
        return bytes;
    };
    QTest::newRow("whole") << whole << QList<TapeLine>{title, sum} << false;
    QTest::newRow("last record cut short") << whole + last.left(last.size() - 1) << QList<TapeLine>{title, sum} << false;
    QTest::newRow("cut inside a record's header") << whole + last.left(5) << QList<TapeLine>{title, sum} << false;
    QTest::newRow("a byte changed in the last record") << withLast(12, 0x20) << QList<TapeLine>{title, sum} << false;
    QTest::newRow("a line's text changed in a record before the last")
        << whole.left(whole.size() - 30) + char(whole[whole.size() - 30] ^ 0x01) + whole.mid(whole.size() - 29) + last
        << QList<TapeLine>{title} << true;
    QTest::newRow("junk after the records") << whole + QByteArray(40, '\xff') << QList<TapeLine>{title, sum} << true;
    QTest::newRow("zeros after the records") << whole + QByteArray(4096, '\0') << QList<TapeLine>{title, sum} << false;
    QTest::newRow("a batch that does not fit the tape")
        << TapeLog::start() + TapeLog::snapshot(true, {}, {}) + TapeLog::batch(retitled, renamed) + last
        << QList<TapeLine>{} << true;
    TapeChange appended;
    appended.first = 2;
    appended.inserted = 1;
    Tape withNotANumber = two;
    withNotANumber.appendLine(TapeLine{.text = QStringLiteral("1h00 + 1h00 = 2h00"),
                                       .whole = std::numeric_limits<double>::quiet_NaN(), .form = LineForm::Hours});
    QTest::newRow("a value that is no number") << whole + TapeLog::batch(appended, withNotANumber) + last
                                               << QList<TapeLine>{title, sum} << true;
    withNotANumber.replaceLine(2, TapeLine{.text = QStringLiteral("1h00 + 1h00 = 2h00"), .whole = 2,
                                           .frac = std::numeric_limits<double>::infinity(), .form = LineForm::Hours});
    QTest::newRow("an infinite value") << whole + TapeLog::batch(appended, withNotANumber) + last
                                       << QList<TapeLine>{title, sum} << true;
    PendingOperation waitingOnNothing;
    waitingOnNothing.opPending = true;
    waitingOnNothing.first.whole = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("an operation waiting on no number")
        << whole + TapeLog::snapshot(true, {title}, waitingOnNothing) + last << QList<TapeLine>{title, sum} << true;
    QTest::newRow("a line of the former version neither a calculation nor a title")
        << firstFormatFile({title, sum, TapeLine{.text = QStringLiteral("?"), .kind = 7}}) << QList<TapeLine>{title, sum}
        << true;
    QTest::newRow("damaged start") << QByteArray("VEXARO-TAPE 9\n") + whole.mid(14) << QList<TapeLine>{} << true;
    QTest::newRow("not a session file") << QByteArray("7h30 + 1h45 = 9h15\r\r\n") << QList<TapeLine>{} << true;
    QTest::newRow("empty") << QByteArray() << QList<TapeLine>{} << false;
}

void TestTapeSession::damagedFileGivesBackWhatIsWhole()
{
    QFETCH(QByteArray, bytes);
    const Replayed replayed = TapeLog::replay(bytes, {});
    QTEST(replayed.tape.lines, "lines");
    QTEST(replayed.damaged, "damaged");
}

void TestTapeSession::fileOfTheFormerVersionIsRead()
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("tape.session")), firstFormatFile({title, sum}));
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left[0]->tape().lines, (QList<TapeLine>{title, sum}));
    QVERIFY(!left[0]->tape().hoursMode);
    QVERIFY(!left[0]->damaged());
}

// When the file cannot be kept, the user is told once why, the tape on screen is as it was, and
// once writing works again the next change starts a whole new file holding the whole tape.
void TestTapeSession::failingFileTellsOnceAndStartsAfresh_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    QTest::newRow("disk full") << "full" << "le fichier a atteint la taille permise";
    QTest::newRow("disk turned read-only") << "read-only" << "le disque n'accepte que la lecture";
    QTest::newRow("file removed") << "removed" << "";
    QTest::newRow("file replaced by a folder") << "folder" << "";
}

void TestTapeSession::failingFileTellsOnceAndStartsAfresh()
{
    QFETCH(QString, failure);
    QFETCH(QString, told);
    QTemporaryDir folder;
    std::atomic<bool> readOnly{false};
    {
        RecordedRun run(folder.path(), [&readOnly](int handle) {
            if (!readOnly)
                return ::fdatasync(handle);
            errno = EROFS;
            return -1;
        });
        QSignalSpy toldSpy(&run.session, &TapeSession::failed);
        run.rig.run("1h+1h=");
        QVERIFY(run.session.makeDurable());
        const QString first = run.session.filePath();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == u"full")
                limit = std::make_unique<FileSizeLimit>(40);
            readOnly = failure == u"read-only";
            if (failure == u"removed")
                QFile::remove(first);
            if (failure == u"folder") {
                QFile::remove(first);
                QDir(folder.path()).mkdir(QFileInfo(first).fileName());
            }
            run.rig.run("2h+2h=");
            run.rig.run("3h+3h=");
            // A failed sync is told on the window's thread once the writer's thread saw it.
            if (!told.isEmpty())
                QTRY_COMPARE_WITH_TIMEOUT(toldSpy.size(), 1, 10000);
            readOnly = false;
        }
        QCOMPARE(run.rig.tape().lineCount(), 3);
        run.rig.run("4h+4h=");
        // The new file is durable and the writers of the earlier one are gone: whatever they had
        // to tell is among the posted events by now.
        QVERIFY(run.session.makeDurable());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(toldSpy.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            const QString message = toldSpy.first().first().toString();
            QVERIFY2(message.contains(told), qPrintable(message));
        }
        if (failure == u"folder")
            QVERIFY(QFileInfo(folder.filePath(QFileInfo(first).fileName())).isDir()); // left alone
    }
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left[0]->tape().lines.size(), 4);
}

// Commands do not wait for the disk: they are all done while the first sync still runs, and the
// changes that came meanwhile are made durable together.
void TestTapeSession::keysNeverWaitForTheDisk()
{
    QTemporaryDir folder;
    HeldSync held;
    RecordedRun run(folder.path(), held.function());
    for (int i = 0; i < 20; ++i)
        run.rig.run("1h+1h=");
    QVERIFY(held.waitForBegun(1));
    QCOMPARE(held.finished(), 0);
    held.release();
    QVERIFY(run.session.makeDurable());
    QVERIFY2(held.finished() < 40, qPrintable(QString::number(held.finished())));
}

// The close returns once the file holds on the disk everything written before it: a sync that
// ran while the last command was written does not count for it.
void TestTapeSession::closeWaitsForTheLastSync()
{
    QTemporaryDir folder;
    HeldSync held;
    {
        RecordedRun run(folder.path(), held.function());
        run.rig.run("1h+1h=");
        QVERIFY(held.waitForBegun(1));
        run.rig.run("2h+2h=");
        const qint64 written = QFileInfo(run.session.filePath()).size();
        held.release();
        run.session.close();
        QCOMPARE(held.durableLength(), written);
    }
    const std::vector<std::unique_ptr<LeftSession>> left = leftIn(folder.path());
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left[0]->tape().lines.size(), 2);
}

// The record of one command costs the same on a long tape: nothing but its change is written.
void TestTapeSession::oneChangeAppendsOneRecord()
{
    QTemporaryDir folder;
    RecordedRun run(folder.path());
    for (int i = 0; i < 300; ++i)
        run.rig.run("1h+1h=");
    const qint64 before = QFileInfo(run.session.filePath()).size();
    run.rig.run("2h+");
    const qint64 grown = QFileInfo(run.session.filePath()).size() - before;
    QVERIFY2(grown < 200, qPrintable(QString::number(grown)));
}

QTEST_GUILESS_MAIN(TestTapeSession)
#include "tst_tapesession.moc"
