#include "journalpathrules.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype minimumPathLength = 8;

// Position of the last folder separator, -1 when the path has none.
qsizetype lastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    return qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
#else
    return path.lastIndexOf(u'/');
#endif
}

bool parentIsFolder(const QString &folder)
{
    return QFileInfo(QFileInfo(QDir::cleanPath(folder)).absolutePath()).isDir();
}

} // namespace

JournalPathRules::JournalPathRules(MessageBoxes &boxes, FileChooser &chooser,
                                 const QString &homeFolder)
    : m_boxes(boxes), m_chooser(chooser), m_homeFolder(homeFolder)
{
}

QString JournalPathRules::defaultJournalPath(const QString &homeFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(homeFolder);
    return QStringLiteral("C:\\Dezozodevo-Vexaro\\log.txt");
#else
    return homeFolder + QStringLiteral("/Dezozodevo-Vexaro/log.txt");
#endif
}

// The path stored by an earlier run is not proposed: the window always opens on the default.
void JournalPathRules::load()
{
    m_path = defaultJournalPath(m_homeFolder);
}

void JournalPathRules::browse()
{
#ifdef Q_OS_WIN
    const QString startFolder = QStringLiteral("C:\\");
#else
    const QString &startFolder = m_homeFolder;
#endif
    const QString chosen = m_chooser.chooseFile(startFolder, QStringLiteral("*.txt"));
    if (!chosen.isEmpty())
        m_path = chosen;
}

bool JournalPathRules::accept()
{
    if (!validatePath())
        return false;
    m_answer = m_path;
    return true;
}

// A path too short to be valid still goes through the folder test, so that the user is offered
// to create a missing folder even then; "chemin non valide" is shown at most once.
bool JournalPathRules::validatePath()
{
    const QString &path = m_path;
    bool accepted = true;
    bool invalidShown = false;
    if (path.size() < minimumPathLength) {
        accepted = refuseAsInvalid(invalidShown);
    } else if (path.right(4).toUpper() != QStringLiteral(".TXT")) {
        m_boxes.inform(applicationTitle, QStringLiteral("le fichier doit être un .TXT ou .txt !"));
        return false;
    }

    const qsizetype separator = lastSeparator(path);
    if (separator < 0)
        return refuseAsInvalid(invalidShown);
    const QString folder = separator == 0 ? QStringLiteral("/") : path.left(separator);
    if (QFileInfo::exists(folder))
        return accepted;
    // Creating one level cannot succeed without the folder above it: no point offering it.
    if (!parentIsFolder(folder))
        return refuseAsInvalid(invalidShown);
    const QString question = QStringLiteral("dossier ") + folder + QStringLiteral(" inexistant ! Le créer ?");
    if (!m_boxes.askYesNo(applicationTitle, question))
        return false;
    if (!QDir().mkdir(folder))
        return refuseAsInvalid(invalidShown);
    return accepted;
}

bool JournalPathRules::refuseAsInvalid(bool &invalidShown)
{
    if (!invalidShown)
        m_boxes.inform(applicationTitle, QStringLiteral("chemin non valide"));
    invalidShown = true;
    return false;
}
