/*
 * Drives JournalPathRules with no window: each test builds the rules on scripted message boxes and
 * a scripted file chooser, with a temporary folder as both home and current folder, then checks
 * the path shown, the answer and every box raised. The rules are used in a fixed order:
 * construction, then load() to fill in the default path, then setPath, accept, cancel or browse.
 * ok() takes its cases from ok_data(). In those rows a "~" in a path or an expected text is
 * replaced by the home path before use. Message and question texts are compared in order, and a
 * box with the wrong title shows up inside the same comparison.
 */
#include "journalpathrules.h"

#include "fakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records each opening of the file chooser and hands back the preset answer; browse_data() uses an
// empty answer for a cancelled dialog.
struct ScriptedFileChooser : FileChooser
{
    QString answer;
    QStringList calls;  // "start folder|filter" of each opening

    QString chooseFile(const QString &startFolder, const QString &filter) override
    {
        calls.append(startFolder + u'|' + filter);
        return answer;
    }
};

// Flattens the recorded boxes into their texts, in order. A box with any other title adds a line
// "wrong title: <title>" just before its text, so a title mismatch fails the same list comparison
// as a wrong text; with no boxes the result is empty.
QStringList texts(const QList<QPair<QString, QString>> &boxes, const QString &expectedTitle)
{
    QStringList texts;
    for (const auto &[title, text] : boxes) {
        if (title != expectedTitle)
            texts.append(QStringLiteral("wrong title: ") + title);
        texts.append(text);
    }
    return texts;
}

} // namespace

// Every path goes through a temporary home folder; a leading "~" in a row stands for it, and
// relative paths are read from it too.
class TestJournalPathRules : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object; cleanup() empties and recreates it between rows, so its
    // path stays the same in every test.
    QTemporaryDir m_home;
    // The current folder from before init() moved into the home, put back by cleanup().
    QString m_previousCurrent;
    ScriptedMessageBoxes m_boxes;
    ScriptedFileChooser m_chooser;

    // Replaces every "~" in the text, not only a leading one. For example, with home /tmp/x,
    // "~/LOG.TXT" becomes "/tmp/x/LOG.TXT"; the parameter is a copy, so the caller's text is
    // unchanged.
    QString inHome(QString text) const
    {
        return text.replace(u'~', m_home.path());
    }
    QStringList inHome(const QStringList &texts) const
    {
        QStringList result;
        for (const QString &text : texts)
            result.append(inHome(text));
        return result;
    }

private slots:
    // Runs before every row. It makes the home the current folder, so a relative path such as
    // "ab/c.tx" resolves inside it, and it resets both fakes so answers and records from an
    // earlier row never leak in.
    void init()
    {
        QVERIFY(m_home.isValid());
        m_previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_home.path()));
        m_boxes = ScriptedMessageBoxes();
        m_chooser = ScriptedFileChooser();
    }
    // Restores the current folder before deleting the home, then recreates the home empty so its
    // path is usable in the next row; the emptiness check at the end of ok() relies on this.
    void cleanup()
    {
        QDir::setCurrent(m_previousCurrent);
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    // Right after load(), the path is the default file inside the home and there is no answer
    // before any click.
    void loadProposesTheDefaultPath()
    {
        JournalPathRules rules(m_boxes, m_chooser, m_home.path());
        rules.load();
        const QString expected = m_home.path() + QStringLiteral("/Dezozodevo-Vexaro/log.txt");
        QCOMPARE(rules.path(), expected);
        QVERIFY(!rules.answer());
    }

    // Each row gives the typed path, the folders made in the home beforehand, the scripted Oui/Non
    // replies in order, whether Ok is accepted, the expected message and question texts, and a
    // folder the rules should have created.
    void ok_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("folders");  // created before the click
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("createdFolder");

        // Expected box texts; a "~" in them becomes the home path, as in the paths.
        const QString notValid = QStringLiteral("chemin non valide");
        const QString notText = QStringLiteral("le fichier doit être un .TXT ou .txt !");
        const QString askDefault = QStringLiteral("dossier ~/Dezozodevo-Vexaro inexistant ! Le créer ?");
        const QString defaultPath = QStringLiteral("~/Dezozodevo-Vexaro/log.txt");

        QTest::newRow("default path, folder there") << defaultPath << QStringList{"Dezozodevo-Vexaro"}
            << QList<bool>{} << true << QStringList{} << QStringList{} << "";
        QTest::newRow("default path, Oui creates its folder") << defaultPath << QStringList{}
            << QList<bool>{true} << true << QStringList{} << QStringList{askDefault} << "Dezozodevo-Vexaro";
        QTest::newRow("default path, Non keeps the window open") << defaultPath << QStringList{}
            << QList<bool>{false} << false << QStringList{} << QStringList{askDefault} << "";
        QTest::newRow(".TXT") << "~/LOG.TXT" << QStringList{}
            << QList<bool>{} << true << QStringList{} << QStringList{} << "";
        QTest::newRow(".Txt") << "~/Semaine.Txt" << QStringList{}
            << QList<bool>{} << true << QStringList{} << QStringList{} << "";
        QTest::newRow(".doc") << "~/log.doc" << QStringList{}
            << QList<bool>{} << false << QStringList{notText} << QStringList{} << "";
        // The extension is checked first: the folder "absent" is missing, yet only the .TXT
        // message appears and no folder question is asked.
        QTest::newRow(".doc refused before its folder is looked at") << "~/absent/log.doc" << QStringList{}
            << QList<bool>{} << false << QStringList{notText} << QStringList{} << "";
        // The 7-character path is refused with the validity message, not the extension one, even
        // though its folder exists.
        QTest::newRow("7 characters, folder there") << "ab/c.tx" << QStringList{"ab"}
            << QList<bool>{} << false << QStringList{notValid} << QStringList{} << "";
        // Even though the path is refused, its missing folder is still offered, and Oui creates
        // "ab" in the home.
        QTest::newRow("7 characters, missing folder still offered") << "ab/c.tx" << QStringList{}
            << QList<bool>{true} << false << QStringList{notValid}
            << QStringList{"dossier ab inexistant ! Le créer ?"} << "ab";
        // The folder part of "/log.txt" is empty and stands for the root, which exists, so no
        // question is asked.
        QTest::newRow("folder part empty: the root") << "/log.txt" << QStringList{}
            << QList<bool>{} << true << QStringList{} << QStringList{} << "";
        // A bare file name with no "/" is refused, even though a relative path would resolve in
        // the home.
        QTest::newRow("no separator") << "journal.txt" << QStringList{}
            << QList<bool>{} << false << QStringList{notValid} << QStringList{} << "";
        QTest::newRow("short, no separator: one message") << "a.txt" << QStringList{}
            << QList<bool>{} << false << QStringList{notValid} << QStringList{} << "";
        // When the parent "a" of the folder is missing too, the path is refused outright with no
        // offer to create anything.
        QTest::newRow("parent of the folder missing") << "~/a/b/log.txt" << QStringList{}
            << QList<bool>{} << false << QStringList{notValid} << QStringList{} << "";
        QTest::newRow("short, parent missing: one message") << "q/r/a.t" << QStringList{}
            << QList<bool>{} << false << QStringList{notValid} << QStringList{} << "";
        // Oui is answered, but the folder cannot be made under /proc, so the validity message
        // follows the question and nothing appears in the home.
        QTest::newRow("folder that cannot be created") << "/proc/vexaro-journal/log.txt" << QStringList{}
            << QList<bool>{true} << false << QStringList{notValid}
            << QStringList{"dossier /proc/vexaro-journal inexistant ! Le créer ?"} << "";
    }
    // Creates the row's folders, queues the replies, types the path after load(), then clicks Ok.
    // A refused path keeps what was typed. When the row neither made nor expects a folder, the
    // home must still be empty afterwards, so no path, accepted or not, created anything on disk.
    void ok()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, folders);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, accepted);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, questions);
        QFETCH(QString, createdFolder);

        for (const QString &folder : folders)
            QVERIFY(QDir(m_home.path()).mkpath(folder));
        m_boxes.answers = answers;
        JournalPathRules rules(m_boxes, m_chooser, m_home.path());
        rules.load();
        rules.setPath(inHome(path));

        QCOMPARE(rules.accept(), accepted);
        QCOMPARE(texts(m_boxes.messages, applicationTitle), inHome(messages));
        QCOMPARE(texts(m_boxes.questions, applicationTitle), inHome(questions));
        // answer() holds the path only after an accepted Ok, and nothing otherwise.
        QCOMPARE(rules.answer(), accepted ? std::optional(inHome(path)) : std::nullopt);
        QCOMPARE(rules.path(), inHome(path));
        if (!createdFolder.isEmpty())
            QVERIFY(QFileInfo(m_home.filePath(createdFolder)).isDir());
        if (createdFolder.isEmpty() && folders.isEmpty())
            QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // cancel() gives no answer and raises no box, whatever path was typed.
    void annulerAnswersNothing()
    {
        JournalPathRules rules(m_boxes, m_chooser, m_home.path());
        rules.load();
        rules.setPath(QStringLiteral("~/typed but cancelled.txt"));
        rules.cancel();
        QVERIFY(!rules.answer());
        QVERIFY(m_boxes.messages.isEmpty() && m_boxes.questions.isEmpty());
    }

    // An empty choice stands for a cancelled file dialog; the field then keeps the default path.
    void browse_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a file chosen") << "/srv/notes/heures.txt" << "/srv/notes/heures.txt";
        QTest::newRow("dialog cancelled") << "" << "~/Dezozodevo-Vexaro/log.txt";
    }
    // browse() opens the chooser exactly once, starting in the home folder with the "*.txt"
    // filter, and puts the chosen file in place of the path.
    void browse()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        m_chooser.answer = chosen;
        JournalPathRules rules(m_boxes, m_chooser, m_home.path());
        rules.load();
        rules.browse();
        QCOMPARE(m_chooser.calls, QStringList{m_home.path() + QStringLiteral("|*.txt")});
        QCOMPARE(rules.path(), inHome(shown));
    }
};

// A core application is enough, since the rules here use only the fakes and no widget.
QTEST_GUILESS_MAIN(TestJournalPathRules)
#include "tst_journalpathrules.moc"
