#include "sessionfolder.h"

#include "writeall.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString firstFormatName = QStringLiteral("tape.session");
const QRegularExpression sessionName(QStringLiteral("^tape(-[0-9]{8}T[0-9]{9}-[0-9]+-[0-9]+)?\\.session$"));

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What stands at a session file's name when it is no regular file, for the user.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISLNK(mode))
        return QStringLiteral("un lien symbolique");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un périphérique");
    return QStringLiteral("un fichier spécial");
}

// Longer than any session file: a record holds at most 256 MiB, and reading more would hold the
// start up on the disk and fill the memory.
constexpr qint64 largestFile = qint64(1) << 30;

// The file's bytes, as many as it holds; none when they cannot all be read or when there are
// more than a session file holds. Nothing is allocated beyond the file's length.
std::optional<QByteArray> readWhole(int handle, qint64 length)
{
    if (length < 0 || length > largestFile)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 at = 0;
    while (at < length) {
        const ssize_t got = ::pread(handle, bytes.data() + at, std::size_t(length - at), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break; // cut shorter since it was measured
        at += got;
    }
    bytes.truncate(at);
    return bytes;
}

// A copy of version 4.1 holds its file through a lock file beside it.
bool firstFormatHeld(const QString &folder)
{
    const int lock = ::open(encoded(QDir(folder).filePath(firstFormatName + QStringLiteral(".lock"))).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lock < 0)
        return false;
    const bool held = ::flock(lock, LOCK_EX | LOCK_NB) != 0;
    ::close(lock);
    return held;
}

} // namespace

LeftSession::LeftSession(QString path, int handle, Replayed replayed)
    : m_path(std::move(path)), m_handle(handle), m_replayed(std::move(replayed))
{
}

LeftSession::~LeftSession()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

QString LeftSession::setAside()
{
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString aside = m_path + (attempt == 1 ? QStringLiteral(".endommagé")
                                                     : QStringLiteral(".endommagé-%1").arg(attempt));
        // Never over a file of the same name.
        if (::renameat2(AT_FDCWD, encoded(m_path).constData(), AT_FDCWD, encoded(aside).constData(),
                        RENAME_NOREPLACE) == 0) {
            m_path = aside;
            m_replayed.damaged = false;
            return aside;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

void LeftSession::drop()
{
    if (m_handle < 0)
        return;
    struct stat named {};
    struct stat held {};
    if (!m_path.contains(QStringLiteral(".endommagé")) && ::lstat(encoded(m_path).constData(), &named) == 0
        && ::fstat(m_handle, &held) == 0 && sameFile(named, held))
        ::unlink(encoded(m_path).constData());
    ::close(m_handle);
    m_handle = -1;
}

bool LeftSession::appendDurably(const QByteArray &record)
{
    return m_handle >= 0 && ::lseek(m_handle, 0, SEEK_END) >= 0 && writeAll(m_handle, record.constData(), record.size())
        && ::fdatasync(m_handle) == 0;
}

SessionFolder::SessionFolder(QString folder) : m_folder(std::move(folder))
{
}

bool SessionFolder::usable()
{
    struct stat status {};
    if (::stat(encoded(m_folder).constData(), &status) == 0)
        return S_ISDIR(status.st_mode);
    return QDir().mkpath(m_folder);
}

QString SessionFolder::newSessionName() const
{
    static std::atomic<int> made{0};
    return QStringLiteral("tape-%1-%2-%3.session")
        .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmsszzz")))
        .arg(QCoreApplication::applicationPid())
        .arg(++made);
}

QStringList SessionFolder::sessionEntries() const
{
    QStringList names = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                 QDir::Name);
    names.removeIf([](const QString &name) { return !sessionName.match(name).hasMatch(); });
    // The file of version 4.1 is older than any other.
    if (names.removeOne(firstFormatName))
        names.prepend(firstFormatName);
    return names;
}

std::vector<std::unique_ptr<LeftSession>>
SessionFolder::takeLeftOvers(const std::function<bool(const JournalAppend &)> &journalHolds)
{
    m_problems.clear();
    std::vector<std::unique_ptr<LeftSession>> left;
    for (const QString &name : sessionEntries()) {
        if (std::unique_ptr<LeftSession> session = take(name, journalHolds))
            left.push_back(std::move(session));
    }
    // A run killed while it wrote its tape into a new file leaves the file it meant to replace.
    for (const std::unique_ptr<LeftSession> &session : left) {
        const QString replaced = session->replaces();
        if (replaced.isEmpty())
            continue;
        for (const std::unique_ptr<LeftSession> &other : left) {
            if (QFileInfo(other->path()).fileName() == replaced)
                other->drop();
        }
    }
    std::erase_if(left, [](const std::unique_ptr<LeftSession> &session) { return session->dropped(); });
    return left;
}

std::unique_ptr<LeftSession> SessionFolder::take(const QString &name,
                                                 const std::function<bool(const JournalAppend &)> &journalHolds)
{
    const QString path = QDir(m_folder).filePath(name);
    struct stat named {};
    if (::lstat(encoded(path).constData(), &named) != 0)
        return nullptr;
    if (!S_ISREG(named.st_mode)) {
        m_problems.append(QStringLiteral("%1 est %2").arg(path, kindOf(named.st_mode)));
        return nullptr;
    }
    int handle = ::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 && errno == EACCES)
        handle = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        m_problems.append(QStringLiteral("%1 ne peut être lu").arg(path));
        return nullptr;
    }
    struct stat held {};
    // Held by a running copy, or replaced or removed since it was listed: not left over.
    const bool left = ::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::fstat(handle, &held) == 0
        && ::lstat(encoded(path).constData(), &named) == 0 && sameFile(named, held) && held.st_nlink > 0
        && !(name == firstFormatName && firstFormatHeld(m_folder));
    if (!left) {
        ::close(handle);
        return nullptr;
    }
    // A file that cannot be read is damaged: it is set aside with the others.
    const std::optional<QByteArray> bytes = readWhole(handle, qint64(held.st_size));
    Replayed replayed;
    if (bytes)
        replayed = TapeLog::replay(*bytes, journalHolds);
    else
        replayed.damaged = true;
    return std::make_unique<LeftSession>(path, handle, std::move(replayed));
}
