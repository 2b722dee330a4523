// Files written whole: a failure leaves the earlier file as it was and nothing beside it, and is
// named by its real cause, on real file systems that refuse the write.
#include "filesizelimit.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Checks fileErrorText against a table of errno values, then makes writeBytesWhole fail in real
// ways (a size limit, a full or read-only file system, a folder without write rights) and writes
// through a symbolic link; QTest runs each slot once per row of its _data slot.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void causes_data();
    void causes();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void writtenThroughALink();
};

namespace {

// Gives "<no file>" when the file cannot be opened, so a vanished file never matches the earlier
// contents.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// While it lives, a file system of 64 KiB of its own at `at`, in a mount namespace of this process
// alone; only root may make one.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString &at) : m_at(QFile::encodeName(at))
    {
        // Static, so the namespace is unshared and / made recursively private once per process,
        // and every later instance reuses that result. The private propagation keeps the tmpfs
        // mount out of the host's mounts. A failure here leaves every later instance unmounted.
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        // At 64 KiB, a 200 KiB write runs out of space. m_mounted stays false without root or when
        // the mount fails, and the test checks it through mounted().
        m_mounted = ownNamespace && ::mount("tmpfs", m_at.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFileSystem()
    {
        // Unmounts only what this object mounted, never something that was already at the path.
        if (m_mounted)
            ::umount(m_at.constData());
    }
    // Not copyable, so only one destructor unmounts.
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    // Remounts in place; the file already written stays readable, so its earlier contents can
    // still be compared after the refused write.
    bool makeReadOnly() { return ::mount(nullptr, m_at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// The error a user without rights on the folder meets writing there: root gives them up in a
// child process.
QString writtenWithoutRights(const QString &path, const QByteArray &bytes)
{
    // Without root, the owner's write right on the folder is taken away only for this one write
    // and given back at once, so the temporary folder can still be removed afterwards. Root
    // ignores these bits, which is why it needs the child process below.
    QString error;
    if (::getuid() != 0) {
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
        writeBytesWhole(path, bytes, &error);
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return error;
    }
    // The pipe carries the error text from the child back to the parent.
    int answer[2];
    if (::pipe(answer) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        // The group is dropped before the user, since after setuid the process may no longer
        // change its group. If either call fails, the error stays empty and the row's comparison
        // fails.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0)
            writeBytesWhole(path, bytes, &error);
        const QByteArray text = error.toUtf8();
        // _exit skips the exit handlers the child copied from the test process; the parent never
        // looks at the exit code.
        const ssize_t written = ::write(answer[1], text.constData(), size_t(text.size()));
        ::_exit(written == text.size() ? 0 : 1);
    }
    ::close(answer[1]);
    // The parent closed its write end first, so read returns 0 once the child has exited, which
    // ends the loop.
    QByteArray text;
    char buffer[512];
    for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    ::close(answer[0]);
    // status only serves to reap the child; it is not checked.
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(text);
}

} // namespace

// EACCES and EPERM share the same text.
void TestWholeFile::causes_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("EACCES") << EACCES << "permission refusée";
    QTest::newRow("EPERM") << EPERM << "permission refusée";
    QTest::newRow("EROFS") << EROFS << "système de fichiers en lecture seule";
    QTest::newRow("ENOSPC") << ENOSPC << "plus de place sur le disque";
    QTest::newRow("EDQUOT") << EDQUOT << "quota de disque dépassé";
    QTest::newRow("EFBIG") << EFBIG << "fichier trop gros (taille des fichiers limitée)";
    QTest::newRow("EIO") << EIO << "erreur d'entrée-sortie sur le disque";
    QTest::newRow("ENOENT") << ENOENT << "dossier introuvable";
}

void TestWholeFile::causes()
{
    QFETCH(int, error);
    QTEST(fileErrorText(error), "text");
}

// "full" and "read-only" need a file system of their own, so root; "limit" sets a file size limit;
// "rights" writes as a user without rights.
void TestWholeFile::failureNamesItsCause_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("cause");
    QTest::newRow("file size limit") << "limit" << "fichier trop gros (taille des fichiers limitée)";
    QTest::newRow("full disk") << "full" << "plus de place sur le disque";
    QTest::newRow("read-only file system") << "read-only" << "système de fichiers en lecture seule";
    QTest::newRow("folder of another user") << "rights" << "permission refusée";
}

void TestWholeFile::failureNamesItsCause()
{
    QFETCH(QString, refusal);
    QFETCH(QString, cause);
    QTemporaryDir folder;
    const QString disk = folder.filePath(QStringLiteral("disque"));
    QVERIFY(QDir().mkpath(disk));
    const bool ownFileSystem = refusal == "full" || refusal == "read-only";
    if (ownFileSystem && ::getuid() != 0)
        QSKIP("making a full or read-only file system takes root");
    // Held in an optional so that only the rows that need it mount one; it is unmounted when the
    // function returns, after the checks.
    std::optional<SmallFileSystem> small;
    if (ownFileSystem)
        QVERIFY(small.emplace(disk).mounted());
    const QString path = disk + QStringLiteral("/semaine.json");
    const QByteArray earlier("earlier\n");
    // The earlier contents are written while the disk still accepts writes, so the checks below
    // can show they survived.
    QVERIFY(writeBytesWhole(path, earlier));
    if (refusal == "read-only")
        QVERIFY(small->makeReadOnly());
    // 204800 bytes, more than both the 65536-byte file system and the 1024-byte limit.
    const QByteArray bytes(200 * 1024, 'x');
    QString error;
    if (refusal == "limit") {
        // The limit object exists only inside this branch, around the single write.
        const FileSizeLimit limit(1024);
        QVERIFY(!writeBytesWhole(path, bytes, &error));
    } else if (refusal == "rights") {
        // This helper returns the error text rather than the result, so its return value is not
        // verified.
        error = writtenWithoutRights(path, bytes);
    } else {
        QVERIFY(!writeBytesWhole(path, bytes, &error));
    }
    QCOMPARE(error, cause);
    QCOMPARE(fileBytes(path), earlier);
    // Hidden and system entries are listed too, so any file left beside the target, whatever its
    // name, shows up.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"semaine.json"});
}

// The file a link leads to is replaced, keeping its permissions; the link stays.
void TestWholeFile::writtenThroughALink()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("ailleurs/semaine.json"));
    const QString link = folder.filePath(QStringLiteral("semaine.json"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(writeBytesWhole(target, "earlier"));
    // 0640 is set so that keeping the permissions can be seen after the write.
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QVERIFY(QFile::link(target, link));
    QVERIFY(writeBytesWhole(link, "later"));
    QCOMPARE(fileBytes(target), QByteArray("later"));
    // The link still leads to the target, so it was not replaced by a plain file.
    QCOMPARE(QFile::symLinkTarget(link), target);
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &written), 0);
    // The mask keeps only the permission bits of st_mode.
    QCOMPARE(written.st_mode & 0777, 0640u);
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
