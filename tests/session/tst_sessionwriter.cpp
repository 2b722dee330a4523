// The session file's writer: appends from the window's thread, syncs on its own, and says a record
// is durable only once a sync that began after the record was written has finished.
#include "heldsync.h"
#include "sessionwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 lengthOf(int handle)
{
    struct stat status {};
    return ::fstat(handle, &status) == 0 ? qint64(status.st_size) : -1;
}

} // namespace

class TestSessionWriter : public QObject
{
    Q_OBJECT

private slots:
    // Records appended while a sync runs are not made durable by it: that sync may have passed
    // them already. Whoever waits for them waits for the next one.
    void durableOnlyAfterASyncBegunAfterTheRecord_data()
    {
        QTest::addColumn<int>("before"); // records appended before the first sync begins
        QTest::addColumn<int>("during"); // records appended while it is held
        QTest::newRow("one while the first sync runs") << 1 << 1;
        QTest::newRow("several while the first sync runs") << 1 << 5;
        QTest::newRow("several before, one while it runs") << 3 << 1;
    }
    void durableOnlyAfterASyncBegunAfterTheRecord()
    {
        QFETCH(int, before);
        QFETCH(int, during);
        QTemporaryDir folder;
        const int handle = ::open(QFile::encodeName(folder.filePath(QStringLiteral("tape.session"))).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(handle >= 0);
        HeldSync held;
        int failures = 0;
        {
            SessionWriter writer(handle, held.function(), [&failures](int) { ++failures; });
            for (int i = 0; i < before; ++i)
                QVERIFY(writer.append(QByteArray(100, char('a' + i))));
            QVERIFY(held.waitForBegun(1));
            for (int i = 0; i < during; ++i)
                QVERIFY(writer.append(QByteArray(10, char('A' + i))));
            const qint64 written = lengthOf(handle);
            QCOMPARE(written, qint64(100 * before + 10 * during));
            held.release();
            QVERIFY(writer.waitUntilDurable());
            QCOMPARE(held.durableLength(), written);
            QCOMPARE(held.begun(), 2); // the records of one sync's time wait together for the next
        }
        ::close(handle);
        QCOMPARE(failures, 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionWriter)
#include "tst_sessionwriter.moc"
