/*
 * Drives the real JournalPathWindow, with scripted message boxes and a temporary home that already
 * holds the default folder. The layout tests build the window directly. For each control they
 * compare its parent, its geometry (given in twips and converted by TwipScale at the window's
 * logical DPI), its caption and its font. The behaviour tests call the static run(), which blocks
 * in a modal loop, so whenModal() queues the clicks and keystrokes beforehand to run inside that
 * loop. Nested whenModal() calls reach the file dialog that Chercher opens and then return to the
 * window once it closes.
 */
#include "fakes.h"
#include "journalpathwindow.h"
#include "twipscale.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

namespace Controls = JournalPathWindowControls;

// Runs steps one after the other inside the modal loops that the window and its file dialog open.
void whenModal(std::function<void(QWidget *)> step)
{
    // A zero-delay timer fires only once an event loop runs, that is, after run() or exec() has
    // entered its modal loop, so the step finds the window already shown; called at once, it would
    // find no modal widget.
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        step(modal);
    });
}

// Finds a button by object name anywhere under the window and clicks it with a press and a
// release, as a user would.
void click(QWidget *window, QLatin1StringView name)
{
    auto *button = window->findChild<QPushButton *>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The field opens filled with the default path; selectAll() makes the typed keys replace all of it
// instead of appending.
void typePath(QWidget *window, const QString &path)
{
    auto *field = window->findChild<QLineEdit *>(Controls::PathField);
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, path);
}

} // namespace

class TestJournalPathWindow : public QObject
{
    Q_OBJECT

private:
    // Shared by every test of the object; init() only makes sure the default folder exists in it.
    QTemporaryDir m_home;
    ScriptedMessageBoxes m_boxes;

    // The path the window is expected to propose: the default file inside the home folder.
    QString defaultPath() const { return m_home.filePath(QStringLiteral("Dezozodevo-Vexaro/log.txt")); }

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        // With the default folder present, Ok on the default path is accepted without a folder
        // question.
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Dezozodevo-Vexaro")));
        m_boxes = ScriptedMessageBoxes();
    }

    // Each row names a control, its parent (empty for the window itself), its rectangle in twips
    // relative to that parent, its caption and whether its font is bold.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        const QString window;  // the window itself
        const QString pathFrame = Controls::PathFrame;
        const QString buttonFrame = Controls::ButtonFrame;
        QTest::newRow("path frame") << pathFrame << window << QRect(240, 360, 5595, 1395) << "Chemin" << true;
        QTest::newRow("path field") << QString(Controls::PathField) << pathFrame << QRect(60, 540, 5415, 315) << ""
                                    << false;
        QTest::newRow("Chercher") << QString(Controls::Browse) << pathFrame << QRect(4020, 960, 1455, 255)
                                  << "Chercher" << false;
        QTest::newRow("button frame") << buttonFrame << window << QRect(900, 1800, 4275, 855) << "" << false;
        QTest::newRow("Ok") << QString(Controls::Ok) << buttonFrame << QRect(480, 300, 1515, 315) << "Ok" << true;
        QTest::newRow("Annuler") << QString(Controls::Cancel) << buttonFrame << QRect(2280, 300, 1695, 315)
                                 << "Annuler" << true;
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QFETCH(bool, bold);

        JournalPathWindow window(m_boxes, m_home.path());
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        if (container.isEmpty())
            QCOMPARE(control->parentWidget(), static_cast<QWidget *>(&window));
        else
            QCOMPARE(control->parentWidget()->objectName(), container);
        // The expected pixels come from the same TwipScale at the window's DPI, so the rows hold
        // on any screen density.
        QCOMPARE(control->geometry(), TwipScale(window.logicalDpiX()).toPixels(QRectF(twips)));
        // Captions are compared only for group boxes and push buttons; the field's row has none to
        // check.
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            QCOMPARE(frame->title(), caption);
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), caption);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().pointSizeF(), 8.25);
    }

    // The window has no close button in its title bar, is sized from twips like its controls, and
    // opens with the default path in the field.
    void windowWithoutCloseBox()
    {
        JournalPathWindow window(m_boxes, m_home.path());
        QCOMPARE(window.windowTitle(), QStringLiteral("Fichier texte"));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        const TwipScale scale(window.logicalDpiX());
        QCOMPARE(window.size(), QSize(scale.toPixels(6165), scale.toPixels(2775)));
        QCOMPARE(window.findChild<QLineEdit *>(Controls::PathField)->text(), defaultPath());
    }

    // Characters composed with dead keys or an input method come as one event of their own.
    void composedCharactersReachThePath()
    {
        JournalPathWindow window(m_boxes, m_home.path());
        auto *field = window.findChild<QLineEdit *>(Controls::PathField);
        field->clear();
        // A commit string with no preedit stands for composed text arriving in one event; the
        // field must take it as a whole.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("été"));
        QApplication::sendEvent(field, &composed);
        QCOMPARE(field->text(), QStringLiteral("été"));
    }

    // run() returns the typed path when Ok accepts it; "Heures.TXT" also shows that the upper-case
    // extension passes.
    void okWithTypedPath()
    {
        const QString typed = m_home.filePath(QStringLiteral("Heures.TXT"));
        whenModal([typed](QWidget *window) {
            typePath(window, typed);
            click(window, Controls::Ok);
        });
        QCOMPARE(JournalPathWindow::run(m_boxes, m_home.path(), nullptr), std::optional(typed));
    }

    // A refused path and the close request leave the window open; "Annuler" closes it then.
    void refusedPathKeepsTheWindowOpen()
    {
        whenModal([this](QWidget *window) {
            typePath(window, m_home.filePath(QStringLiteral("log.doc")));
            click(window, Controls::Ok);
            // close() stands for the title-bar close request; the window must refuse it and stay
            // visible.
            window->close();
            QVERIFY(window->isVisible());
            click(window, Controls::Cancel);
        });
        const std::optional<QString> answer = JournalPathWindow::run(m_boxes, m_home.path(), nullptr);
        // Only the extension message was raised; neither the close request nor Annuler adds a box.
        QCOMPARE(m_boxes.messages.size(), 1);
        QCOMPARE(m_boxes.messages.first().second, QStringLiteral("le fichier doit être un .TXT ou .txt !"));
        QVERIFY(!answer);
    }

    // Escape in the path field first gives back the path it held; then it cancels.
    void escapeRestoresThePathThenCancels()
    {
        QString restored;
        // The start values are the opposite of the expected ones, so a step that never runs fails
        // the checks.
        bool openAfterRestore = false;
        bool openAfterCancel = true;
        whenModal([&](QWidget *window) {
            auto *field = window->findChild<QLineEdit *>(Controls::PathField);
            // Waits for the window to become active so the keys reach the field, which must hold
            // the focus as soon as the window opens.
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(QApplication::focusWidget(), field);
            typePath(window, m_home.filePath(QStringLiteral("autre.txt")));
            QTest::keyClick(field, Qt::Key_Escape);
            restored = field->text();
            openAfterRestore = window->isVisible();
            QTest::keyClick(field, Qt::Key_Escape);
            openAfterCancel = window->isVisible();
            // If the second Escape left the window open, Annuler closes it so run() returns and
            // the checks below can report it.
            if (openAfterCancel)
                click(window, Controls::Cancel); // lets the test go on
        });
        const std::optional<QString> answer = JournalPathWindow::run(m_boxes, m_home.path(), nullptr);
        QCOMPARE(restored, defaultPath());
        QVERIFY(openAfterRestore);
        QVERIFY(!openAfterCancel);
        QVERIFY(!answer);
    }

    // Text typed in a first opening and then cancelled must not carry over; the second opening
    // accepts the default path untouched.
    void eachOpeningStartsFromTheDefaultPath()
    {
        whenModal([this](QWidget *window) {
            typePath(window, m_home.filePath(QStringLiteral("autre.txt")));
            click(window, Controls::Cancel);
        });
        QVERIFY(!JournalPathWindow::run(m_boxes, m_home.path(), nullptr));
        whenModal([](QWidget *window) { click(window, Controls::Ok); });
        QCOMPARE(JournalPathWindow::run(m_boxes, m_home.path(), nullptr), std::optional(defaultPath()));
    }

    void chercherFillsThePathField()
    {
        const QString chosen = m_home.filePath(QStringLiteral("nouveau.txt"));
        QString startFolder;
        QStringList filters;
        QString shown;
        // There are three nested steps. The outer one clicks Chercher, whose file dialog runs its
        // own modal loop. The step queued just before that click reads the dialog's folder and
        // filters and accepts a file. The innermost step runs back in the window once the dialog
        // is gone, reads the field and clicks Ok.
        whenModal([&](QWidget *window) {
            whenModal([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                QVERIFY(files);
                startFolder = files->directory().absolutePath();
                filters = files->nameFilters();
                files->selectFile(chosen);
                static_cast<QDialog *>(files)->accept();
                whenModal([&](QWidget *back) {
                    shown = back->findChild<QLineEdit *>(Controls::PathField)->text();
                    click(back, Controls::Ok);
                });
            });
            click(window, Controls::Browse);
        });
        const std::optional<QString> answer = JournalPathWindow::run(m_boxes, m_home.path(), nullptr);
        // The file dialog must open in the home folder, compared as absolute paths.
        QCOMPARE(startFolder, QDir(m_home.path()).absolutePath());
        QCOMPARE(filters, QStringList{QStringLiteral("*.txt")});
        QCOMPARE(shown, chosen);
        QCOMPARE(answer, std::optional(chosen));
    }
};

// A full QApplication is needed for real windows and the file dialog.
QTEST_MAIN(TestJournalPathWindow)
#include "tst_journalpathwindow.moc"
