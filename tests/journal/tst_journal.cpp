/*
 * Tests of the journal file that the calculator appends to. Each test builds a Journal on a fixed
 * clock, scripted message boxes and a scripted path window. It switches the journal on by ticking
 * the box (toggleByUser) or by reopening a stored path (openJournal), sends batches with
 * appendLines, and ends with unload. It then reads the file's raw bytes to check the header, the
 * line endings and the messages shown. The folder, clock and boxes are shared by all tests and are
 * reset around each one. The last test calls journalHolds directly on a hand-made batch record.
 */
#include "journal.h"

#include "crc32.h"
#include "fakes.h"
#include "filesizelimit.h"
#include "journalappend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands for the journal path window: confirms or cancels with a path chosen by the test.
struct ScriptedJournalPathPrompt : JournalPathPrompt
{
    // The path the window hands back when confirmed; switchOn sets it before each tick, so it must
    // be set before toggleByUser asks for it.
    QString path;
    // False makes askPath return no path, as when the user cancels the window.
    bool confirm = true;
    // Counts the times the window was shown: 0 proves a stored path was reopened without asking, 2
    // proves each tick asked again.
    int runs = 0;

    // Each call counts as one showing of the window, confirmed or not.
    std::optional<QString> askPath() override
    {
        ++runs;
        return confirm ? std::optional(path) : std::nullopt;
    }
};

// A file that cannot be opened reads as "<no file>", never as empty bytes, so an absent path or a
// folder never compares equal to an empty journal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A journal's header, a batch of one line, then a batch longer than what the journal reads at once.
const QByteArray journalHeader("14/12/2025  9h5\r\n");
// Journal lines end in "\r\r\n" while the header ends in "\r\n": this line is 18 characters plus
// 3, 21 bytes, after a header of 17.
const QByteArray journalLine("1h00 + 2h00 = 3h00\r\r\n");
// 10000 lines of 21 bytes each, 210000 bytes in all.
const QByteArray journalBatch = QByteArray("1h00 + 1h00 = 2h00\r\r\n").repeated(10000);

// Told when a stored path fails at the start or a batch fails; the tests append the full path to
// it and compare the whole text.
const QString cannotWrite = QStringLiteral("La calculette ne peut écrire dans le fichier ");
// Told when the path chosen in the window is refused, as opposed to a stored one.
const QString cannotOpen = QStringLiteral("La calculette ne peut ouvrir le fichier ");

} // namespace

// Each test is one run (or a few runs) of the program, with its journal in a temporary folder
// and the clock at 14 December 2025, 09:05.
class TestJournal : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object; cleanup empties it between tests instead of making a
    // new one.
    QTemporaryDir m_folder;
    // Reset by init to 14 December 2025, 09:05, so a test that moves it leaves no trace in the
    // next.
    FixedClock m_clock;
    // Records every message and question; reset by init so each test sees only its own.
    ScriptedMessageBoxes m_boxes;

    // log.txt is the usual journal; other names make folders, links or FIFOs beside it.
    QString path(const QString &name = QStringLiteral("log.txt")) const { return m_folder.filePath(name); }

    // Ticks the box and confirms the path in the window.
    void switchOn(Journal &journal, ScriptedJournalPathPrompt &prompt, const QString &file)
    {
        // Set first: toggleByUser(true) asks the prompt, which answers with whatever path it holds
        // at that moment.
        prompt.path = file;
        journal.toggleByUser(true);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_clock = FixedClock();
        m_boxes = ScriptedMessageBoxes();
    }
    void cleanup()
    {
        // Removing and making the folder again clears files, folders, links and FIFOs a test left,
        // which would otherwise change the next test's outcome.
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
    }

    void headerLine_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("header");
        // Day and month are padded to two digits while hour and minute are not: 09:05 gives "9h5",
        // 00:00 gives "0h0".
        QTest::newRow("hour and minutes of one digit") << QDateTime(QDate(2025, 12, 14), QTime(9, 5))
                                                       << QByteArray("14/12/2025  9h5\r\n");
        QTest::newRow("two digits each") << QDateTime(QDate(2025, 12, 14), QTime(14, 30))
                                         << QByteArray("14/12/2025  14h30\r\n");
        QTest::newRow("midnight, day and month padded") << QDateTime(QDate(2026, 1, 2), QTime(0, 0))
                                                        << QByteArray("02/01/2026  0h0\r\n");
    }
    void headerLine()
    {
        QFETCH(QDateTime, now);
        m_clock.value = now;
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        // Ticking alone turns the journal on and writes the header, before any batch.
        QVERIFY(journal.journalOn());
        QVERIFY(journal.boxTicked());
        // QTEST reads the expected bytes from the row's "header" column.
        QTEST(fileBytes(path()), "header");
    }

    void runWritesHeaderThenEveryBatch()
    {
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        // Each line of a batch ends in "\r\r\n"; the header is written once, before the first
        // batch only.
        QVERIFY(journal.appendLines({"2h30 + 1h45 = 4h15", "-2h30 x 3 = -7h30"}));
        QVERIFY(journal.appendLines({"Déjeuner", "1h00 + [8h00=>17h30=9h30] = 10h30"}));
        // unload returns the path to keep for the next run and switches the journal off.
        QCOMPARE(journal.unload(), path());

        // "Déjeuner" lands as UTF-8, two bytes for the é.
        QCOMPARE(fileBytes(path()), QByteArray("14/12/2025  9h5\r\n"
                                               "2h30 + 1h45 = 4h15\r\r\n"
                                               "-2h30 x 3 = -7h30\r\r\n"
                                               "D\xc3\xa9jeuner\r\r\n"
                                               "1h00 + [8h00=>17h30=9h30] = 10h30\r\r\n"));
        QVERIFY(!journal.journalOn());
        QVERIFY(m_boxes.messages.isEmpty());
    }

    void existingContentStays()
    {
        QFile old(path());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The file already holds a line before the journal opens it; the header must go after it,
        // not over it.
        old.write("earlier run\r\r\n");
        old.close();

        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        QVERIFY(journal.appendLines({"1 + 1 = 2"}));
        // The journal appends: the earlier line stays first, then the header, then the batch.
        QCOMPARE(fileBytes(path()), QByteArray("earlier run\r\r\n14/12/2025  9h5\r\n1 + 1 = 2\r\r\n"));
    }

    void nextRunReopensWithoutHeader()
    {
        ScriptedJournalPathPrompt prompt;
        QString stored;
        {
            // The first run ends inside this block, so its file is closed before the second run
            // reopens the stored path.
            Journal first(m_clock, m_boxes, prompt);
            switchOn(first, prompt, path());
            QVERIFY(first.appendLines({"1h00 + 1h00 = 2h00"}));
            stored = first.unload();
        }
        ScriptedJournalPathPrompt nextPrompt;
        Journal second(m_clock, m_boxes, nextPrompt);
        second.openJournal(stored);
        QVERIFY(second.journalOn());
        QVERIFY(second.boxTicked());
        // A stored path reopens without the window and without a second header.
        QCOMPARE(nextPrompt.runs, 0);
        QVERIFY(second.appendLines({"3h00 - 1h00 = 2h00"}));
        QCOMPARE(second.unload(), path());
        QCOMPARE(fileBytes(path()),
                 QByteArray("14/12/2025  9h5\r\n1h00 + 1h00 = 2h00\r\r\n3h00 - 1h00 = 2h00\r\r\n"));
    }

    void untickingWritesNothingAndForgetsThePath()
    {
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        // Unticking writes nothing, so the header stays alone in the file.
        journal.toggleByUser(false);
        QVERIFY(!journal.journalOn());
        QVERIFY(!journal.boxTicked());
        QCOMPARE(journal.unload(), QString());
        // The path is forgotten at once, not only at unload.
        QCOMPARE(journal.path(), QString());
        QCOMPARE(fileBytes(path()), QByteArray("14/12/2025  9h5\r\n"));
    }

    void tickingAgainAsksAgainAndWritesANewHeader()
    {
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        journal.toggleByUser(false);
        // Only the time changes, so the second header tells apart the second switching on.
        m_clock.value.setTime(QTime(14, 30));
        switchOn(journal, prompt, path());
        QCOMPARE(prompt.runs, 2);
        // The second tick asks again and appends a new header after the first; the old file is not
        // emptied.
        QCOMPARE(fileBytes(path()), QByteArray("14/12/2025  9h5\r\n14/12/2025  14h30\r\n"));
    }

    void cancelledWindowLeavesTheBoxUnticked()
    {
        ScriptedJournalPathPrompt prompt;
        prompt.confirm = false;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        QVERIFY(!journal.journalOn());
        QVERIFY(!journal.boxTicked());
        // A cancelled window neither creates the file nor tells anything.
        QVERIFY(!QFile::exists(path()));
        QVERIFY(m_boxes.messages.isEmpty());
        QCOMPARE(journal.unload(), QString());
    }

    void fileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        // The folder "absent" is never made.
        QTest::newRow("missing folder") << "absent/log.txt";
        // A folder made under this name by the test itself.
        QTest::newRow("a folder") << "folder.txt";
        // A link to /dev/full, where every write fails.
        QTest::newRow("writes fail") << "full.txt";
    }
    void fileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        // Every row makes the link below, so the whole test is skipped where /dev/full is missing.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        // Both the folder and the link exist for every row; only the name chosen in the window
        // differs.
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path(QStringLiteral("full.txt"))));

        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path(name));
        QVERIFY(!journal.journalOn());
        QVERIFY(!journal.boxTicked());
        // Exactly one message, with the program's title, naming the refused path.
        QCOMPARE(m_boxes.messages, (QList<QPair<QString, QString>>{{applicationTitle, cannotOpen + path(name)}}));
        QCOMPARE(journal.unload(), QString());
    }

    void deletedJournalFileTurnsTheJournalOff()
    {
        ScriptedJournalPathPrompt prompt;
        QString stored = path(QStringLiteral("deleted.txt"));
        {
            Journal journal(m_clock, m_boxes, prompt);
            // The stored file does not exist; reopening it must turn the journal off without a
            // message.
            journal.openJournal(stored);
            QVERIFY(!journal.journalOn());
            QVERIFY(!journal.boxTicked());
            // unload gives back an empty path, so the next run has nothing to reopen.
            stored = journal.unload();
            QCOMPARE(stored, QString());
        }
        QVERIFY(m_boxes.messages.isEmpty());
        // Reopening a missing stored path does not create the file.
        QVERIFY(!QFile::exists(path(QStringLiteral("deleted.txt"))));

        // The run after it starts without a stored path.
        Journal next(m_clock, m_boxes, prompt);
        // With an empty stored path the journal stays off and the window is not shown.
        next.openJournal(stored);
        QVERIFY(!next.journalOn());
        QCOMPARE(prompt.runs, 0);
    }

    // The stored journal is there but cannot be written, or its path cannot name a file: the user
    // is told at the start, the journal is off, nothing is written anywhere, and the path stays
    // for the next run. Ticking the box with that path is refused too. Standard output is a regular
    // file here, as when the program's output is redirected.
    void storedFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("kind");
        if (::geteuid() != 0)   // root writes into read-only files
            QTest::newRow("read-only file") << "read-only";
        // This row's path is never ticked in the window, only reopened as stored.
        QTest::newRow("a byte that is not UTF-8") << "not utf-8";
        // With standard output redirected to a regular file, these paths name that file; the
        // journal must still write nothing there.
        QTest::newRow("/dev/stdout") << "/dev/stdout";
        QTest::newRow("/proc/self/fd/1") << "/proc/self/fd/1";
    }
    void storedFileThatCannotBeOpened()
    {
        QFETCH(QString, kind);
        QString stored = path();
        if (kind == "read-only") {
            QFile file(stored);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner));
        } else if (kind == "not utf-8") {
            stored = path(QStringLiteral("log") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".txt"));
        } else {
            stored = kind;
        }
        const QString output = path(QStringLiteral("output.txt"));
        // Standard output is saved so it can be put back, and redirected to output.txt for the
        // journal's run only.
        const int savedOutput = ::dup(STDOUT_FILENO);
        const int redirected = ::open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Checked before dup2, so a failed open leaves standard output as it was.
        QVERIFY(savedOutput >= 0 && redirected >= 0);
        ::dup2(redirected, STDOUT_FILENO);
        ::close(redirected);

        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        journal.openJournal(stored);
        // Results are kept in locals: a QVERIFY here would return early with standard output still
        // redirected, hiding the test's own report.
        const bool onAtStart = journal.journalOn();
        const bool tickedAtStart = journal.boxTicked();
        // The messages told at the start, before ticking adds its own.
        const QList<QPair<QString, QString>> atStart = m_boxes.messages;
        if (kind != "not utf-8")
            switchOn(journal, prompt, stored);
        const bool onAfterTicking = journal.journalOn();

        ::dup2(savedOutput, STDOUT_FILENO);
        ::close(savedOutput);
        QVERIFY(!onAtStart);
        QVERIFY(!tickedAtStart);
        QCOMPARE(atStart, (QList<QPair<QString, QString>>{{applicationTitle, cannotWrite + stored}}));
        QVERIFY(!onAfterTicking);
        // Empty means nothing reached the redirected standard output through the journal.
        QCOMPARE(fileBytes(output), QByteArray());
        // No file is made under the odd name, for any row.
        QVERIFY(!QFile::exists(path(QStringLiteral("log") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".txt"))));
    }

    // The path that could not be opened at the start is kept by the close until the user chooses
    // another one.
    void storedPathKeptUntilTheUserChangesIt()
    {
        const QString stored = path(QStringLiteral("log") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".txt"));
        ScriptedJournalPathPrompt prompt;
        QString kept;
        {
            Journal journal(m_clock, m_boxes, prompt);
            journal.openJournal(stored);
            // The path that failed at the start is still handed back by unload, so it is kept in
            // the settings.
            kept = journal.unload();
            QCOMPARE(kept, stored);
        }
        Journal journal(m_clock, m_boxes, prompt);
        journal.openJournal(kept);
        // A new path confirmed in the window replaces the kept one and opens.
        switchOn(journal, prompt, path(QStringLiteral("autre.txt")));
        QVERIFY(journal.journalOn());
        QCOMPARE(journal.unload(), path(QStringLiteral("autre.txt")));
    }

    // The program is asked to end while the message of a failed batch is open: the end's batch
    // fails too, and the message already open is the only one.
    void failureWhileItsMessageIsOpenToldOnce()
    {
        // Shows the message, then, on the first message only, sends one more batch while that
        // message is still open, as an end request would.
        struct EndWhileOpen : MessageBoxes
        {
            Journal *journal = nullptr;
            QStringList shown;
            // Starts true, so a false at the check proves the batch sent from inside the message
            // was refused.
            bool endWritten = true;
            bool askYesNo(const QString &, const QString &) override { return true; }
            void inform(const QString &, const QString &text) override
            {
                shown.append(text);
                if (shown.size() == 1)
                    endWritten = journal->appendLines({"2h00 + 2h00 = 4h00"});
            }
        } boxes;
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, boxes, prompt);
        boxes.journal = &journal;
        switchOn(journal, prompt, path());
        // After switching on, the file is replaced by a folder of the same name, so each later
        // batch fails.
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("log.txt")));

        QVERIFY(!journal.appendLines({"1h00 + 1h00 = 2h00"}));
        QVERIFY(!boxes.endWritten);
        // The batch sent while the first message was open failed silently: one message for both
        // failures.
        QCOMPARE(boxes.shown, QStringList{cannotWrite + path()});
        QVERIFY(!journal.appendLines({"3h00 + 3h00 = 6h00"}));
        // Once the first message is closed, a new failure is told again.
        QCOMPARE(boxes.shown.size(), 2);   // a later failure is told again
    }

    // A batch that the disk takes only in part leaves nothing of it; the retry, once there is
    // room again, writes it once, whole. The close writes whole lines after it.
    void batchCutShortLeavesNoFragment()
    {
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, path());
        const QByteArray header = fileBytes(path());
        // Ten lines of 21 bytes, 210 bytes, against a limit that lets only 30 bytes past the
        // header.
        const QStringList batch(10, QStringLiteral("7h30 + 1h45 = 9h15"));
        {
            // The limit lives only in this block; the retry below runs without it.
            const FileSizeLimit limit(header.size() + 30);
            QVERIFY(!journal.appendLines(batch));
        }
        // The file is back to the header alone: the part of the batch that got in is gone.
        QCOMPARE(fileBytes(path()), header);
        QCOMPARE(m_boxes.messages, (QList<QPair<QString, QString>>{{applicationTitle, cannotWrite + path()}}));
        // A failed batch leaves the journal on, so the caller can retry.
        QVERIFY(journal.journalOn());

        QVERIFY(journal.appendLines(batch));
        QVERIFY(journal.appendLines({"1 + 1 = 2"}));
        QCOMPARE(journal.unload(), path());
        // The retried batch appears once, then the next batch follows it.
        QCOMPARE(fileBytes(path()), header + QByteArray("7h30 + 1h45 = 9h15\r\r\n").repeated(10) + "1 + 1 = 2\r\r\n");
    }

    // Whatever happened to the file while the program ran, a batch goes where the path points,
    // or it is refused and the caller keeps its lines.
    void fileChangedWhileOn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("atPath");
        const QByteArray line("1 + 1 = 2\r\r\n");
        // The file is made again at the same path and holds only the new line, with no header.
        QTest::newRow("deleted: made again") << "delete" << true << line;
        QTest::newRow("renamed: made again") << "rename" << true << line;
        // The editor's content stays and the batch is appended after it.
        QTest::newRow("saved over by an editor") << "replace" << true << QByteArray("edited\n") + line;
        QTest::newRow("replaced by a folder") << "folder" << false << QByteArray("<no file>");
        QTest::newRow("its folder deleted") << "deleteFolder" << false << QByteArray("<no file>");
        QTest::newRow("replaced by a FIFO") << "fifo" << false << QByteArray("<no file>");
    }
    void fileChangedWhileOn()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        QFETCH(QByteArray, atPath);
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
        const QString file = path(QStringLiteral("sub/log.txt"));
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        switchOn(journal, prompt, file);
        QVERIFY(journal.journalOn());

        QDir folder(path(QStringLiteral("sub")));
        // Every change but deleteFolder first removes or renames the file; deleteFolder removes
        // the whole folder further down.
        if (change == "rename")
            QVERIFY(folder.rename(QStringLiteral("log.txt"), QStringLiteral("kept.txt")));
        else if (change != "deleteFolder")
            QVERIFY(folder.remove(QStringLiteral("log.txt")));
        if (change == "replace") {
            QFile edited(file);
            QVERIFY(edited.open(QIODevice::WriteOnly));
            edited.write("edited\n");
        } else if (change == "folder") {
            QVERIFY(folder.mkdir(QStringLiteral("log.txt")));
        } else if (change == "deleteFolder") {
            QVERIFY(folder.removeRecursively());
        } else if (change == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        }

        QCOMPARE(journal.appendLines({"1 + 1 = 2"}), written);
        // A message is told exactly when the batch is refused.
        QCOMPARE(m_boxes.messages.isEmpty(), written);
        if (!written)
            QCOMPARE(m_boxes.messages.last().second, cannotWrite + file);
        // Not read for a FIFO, where opening for reading would wait for a writer, or for a folder.
        if (change != "folder" && change != "fifo")
            QCOMPARE(fileBytes(file), atPath);
        if (change == "rename")
            QCOMPARE(fileBytes(path(QStringLiteral("sub/kept.txt"))), QByteArray("14/12/2025  9h5\r\n"));
    }

    // Only a regular file is a journal: a stored path naming a FIFO or a device must not hang the
    // start and is told, its path kept; chosen in the window, it is refused at once.
    void pathThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device") << "/dev/null";
        QTest::newRow("folder") << "folder";
    }
    void pathThatIsNotARegularFile()
    {
        QFETCH(QString, target);
        QString named = target;
        if (target == "fifo") {
            named = path(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(named).constData(), 0600), 0);
        } else if (target == "folder") {
            named = path(QStringLiteral("folder"));
            QVERIFY(QDir().mkdir(named));
        }
        ScriptedJournalPathPrompt prompt;
        Journal journal(m_clock, m_boxes, prompt);
        // A stored FIFO, device or folder is refused at the start, with the start's message, and
        // without waiting.
        journal.openJournal(named);
        QVERIFY(!journal.journalOn());
        QCOMPARE(m_boxes.messages, (QList<QPair<QString, QString>>{{applicationTitle, cannotWrite + named}}));
        // The refused path is kept for the next run.
        QCOMPARE(journal.unload(), named);

        // Cleared so the check below sees only the message of the tick.
        m_boxes.messages.clear();
        switchOn(journal, prompt, named);
        QVERIFY(!journal.journalOn());
        // Chosen in the window, the same path is refused with the other message.
        QCOMPARE(m_boxes.messages, (QList<QPair<QString, QString>>{{applicationTitle, cannotOpen + named}}));
    }

    // After a crash, whether the journal holds a batch is read in the journal itself: the bytes
    // where the batch was to go, within what the file holds, whatever place and length the
    // session file gives.
    void holdsOnlyTheBatchWhereItWasWritten_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("crcOf"); // the bytes whose CRC the batch says
        QTest::addColumn<bool>("holds");
        // 17 bytes of header, 21 of line and 210000 of batch: end is 210038.
        const qint64 header = qint64(journalHeader.size());
        const qint64 line = qint64(journalLine.size());
        const qint64 end = header + line + qint64(journalBatch.size());
        const qint64 largest = std::numeric_limits<qint64>::max();
        QTest::newRow("the batch") << header << line << journalLine << true;
        QTest::newRow("a long batch, read in pieces") << header + line << qint64(journalBatch.size()) << journalBatch
                                                      << true;
        QTest::newRow("other bytes") << header << line << QByteArray("1h00 + 2h00 = 3h01\r\r\n") << false;
        // A length of 2^40 bytes, far past what the file holds.
        QTest::newRow("2^40 bytes") << header << (qint64(1) << 40) << journalLine << false;
        QTest::newRow("one byte past the end") << header + line << qint64(journalBatch.size()) + 1 << journalBatch
                                               << false;
        // Starting at 210039, one byte past the end: refused even with length 0 and the CRC of
        // nothing.
        QTest::newRow("starting past the end") << end + 1 << qint64(0) << QByteArray() << false;
        // Place and length are signed; a negative one is refused rather than read.
        QTest::newRow("negative place") << qint64(-1) << line << journalLine << false;
        QTest::newRow("negative length") << header << qint64(-1) << journalLine << false;
        // Place plus 2 overflows qint64, so it must be refused rather than wrap around.
        QTest::newRow("place and length past 2^63") << largest << qint64(2) << journalLine << false;
        // 17 plus the largest qint64 overflows too.
        QTest::newRow("length up to 2^63") << header << largest << journalLine << false;
    }
    void holdsOnlyTheBatchWhereItWasWritten()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, length);
        QFETCH(QByteArray, crcOf);
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(journalHeader + journalLine + journalBatch);
        file.close();
        struct stat status {};
        // The record carries the real device and inode of the file, so between rows only place,
        // length and CRC vary.
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &status), 0);
        const JournalAppend append{.path = path(), .device = quint64(status.st_dev), .inode = quint64(status.st_ino),
                                   .offset = offset, .length = length, .crc = crc32(crcOf.constData(), crcOf.size())};
        QTEST(journalHolds(append), "holds");
    }
};

// The tests run with QCoreApplication; no window is made.
QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
