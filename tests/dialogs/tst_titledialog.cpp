/*
 * Tests TitleDialog through OpenDialog, whose dialog, beeper and active() the tests use; OpenTitle
 * adds accessors that find each control by object name. Each test opens the dialog on an empty or
 * existing title and types or clicks as a user would. It then checks what answer() returns,
 * whether the dialog is hidden and how many beeps were counted. The last test goes through the
 * static run() instead: it types from a timer inside the modal loop and checks that no top-level
 * window named "Ftit" remains once run() has returned.
 */
#include "controlledfield.h"
#include "fakes.h"
#include "fieldinputcontroller.h"
#include "opendialog.h"
#include "titledialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

namespace Controls = TitleDialogControls;

// Looks up the dialog's controls by object name through OpenDialog's child().
struct OpenTitle : OpenDialog<TitleDialog>
{
    using OpenDialog::OpenDialog;

    ControlledField *field() const { return child<ControlledField>(Controls::TitleField); }
    QLabel *hint() const { return child<QLabel>(Controls::DeleteHint); }
    QPushButton *ok() const { return child<QPushButton>(Controls::Ok); }
    QPushButton *cancel() const { return child<QPushButton>(Controls::Cancel); }
};

} // namespace

class TestTitleDialog : public QObject
{
    Q_OBJECT

private slots:
    // A new title opens empty, with no deletion hint. A key event carrying the text "é" is added
    // after the typed keys like any letter, and Ok answers the whole text without a beep.
    void newTitle()
    {
        OpenTitle window(QString{});
        QVERIFY(window.active());
        QCOMPARE(window.dialog.windowTitle(), QStringLiteral("Titre / Commentaire"));
        QCOMPARE(QApplication::focusWidget(), window.field());
        QCOMPARE(window.field()->text(), QString());
        QVERIFY(!window.hint()->isVisible());
        QTest::keyClicks(window.field(), QStringLiteral("Lundi 3 mars "));
        QTest::sendKeyEvent(QTest::Press, window.field(), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QVERIFY(window.dialog.isHidden());
        QCOMPARE(window.dialog.answer(), std::optional<QString>(QStringLiteral("Lundi 3 mars é")));
        QCOMPARE(window.beeper.beeps, 0);
    }

    // An existing title opens fully selected, so the first keys replace it. Return in the field
    // moves the focus to Ok instead of closing, and Return on Ok then accepts.
    void editingReplacesTheWholeTitle()
    {
        OpenTitle window(QStringLiteral("Semaine 12"));
        QVERIFY(window.active());
        QCOMPARE(window.field()->text(), QStringLiteral("Semaine 12"));
        QCOMPARE(window.field()->selectedText(), QStringLiteral("Semaine 12"));
        QVERIFY(window.hint()->isVisible());
        QCOMPARE(window.hint()->text(), QStringLiteral("suppression du titre par mise à blanc"));
        QTest::keyClicks(window.field(), QStringLiteral("S13"));
        QTest::keyClick(window.field(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.ok());
        QTest::keyClick(window.ok(), Qt::Key_Return);
        QCOMPARE(window.dialog.answer(), std::optional<QString>(QStringLiteral("S13")));
    }

    // Delete on the selected title empties it, and Ok then answers an empty string rather than no
    // answer; this is the blanking the hint describes.
    void blankingHandsBackAnEmptyText()
    {
        OpenTitle window(QStringLiteral("Semaine 12"));
        QVERIFY(window.active());
        QTest::keyClick(window.field(), Qt::Key_Delete);
        QCOMPARE(window.field()->text(), QString());
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QCOMPARE(window.dialog.answer(), std::optional<QString>(QString()));
    }

    // Thirty characters is the limit: the 31st beeps once and is not added.
    void thirtyFirstCharacterBeeps()
    {
        OpenTitle window(QString{});
        QVERIFY(window.active());
        QTest::keyClicks(window.field(), QString(30, u'a'));
        QCOMPARE(window.beeper.beeps, 0);
        QTest::keyClicks(window.field(), QStringLiteral("b"));
        QCOMPARE(window.beeper.beeps, 1);
        QCOMPARE(window.field()->text(), QString(30, u'a'));
    }

    // The issue as a user met it: an emoji, then a letter, in a real field.
    void anEmojiIsOneWholeCharacter()
    {
        OpenTitle window(QString{});
        QVERIFY(window.active());
        // One code point in two UTF-16 units. After it, "a" and 28 "b" make 30 characters held in
        // 31 units, and only the next letter beeps, so the limit counts characters.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::sendKeyEvent(QTest::Press, window.field(), Qt::Key_unknown, emoji, Qt::NoModifier);
        QTest::keyClicks(window.field(), QStringLiteral("a"));
        QCOMPARE(window.field()->text(), emoji + "a");
        QTest::keyClicks(window.field(), QString(28, u'b'));
        QCOMPARE(window.beeper.beeps, 0);
        QTest::keyClicks(window.field(), QStringLiteral("c"));
        QCOMPARE(window.beeper.beeps, 1);
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QCOMPARE(window.dialog.answer(), std::optional<QString>(emoji + "a" + QString(28, u'b')));
    }

    void aLoneHalfOfAnEmojiIsNeverHandedBack()
    {
        OpenTitle window(QStringLiteral("Semaine 12"));
        QVERIFY(window.active());
        // setText bypasses the key handling to plant a lone first half of an emoji; Ok must leave
        // it out of the answer.
        window.field()->setText(QStringLiteral("S") + QChar(0xD83D) + QStringLiteral("13"));
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QCOMPARE(window.dialog.answer(), std::optional<QString>(QStringLiteral("S13")));
    }

    // Up from the field moves the focus to Annuler, and Space on it closes with no answer, even
    // after an edit.
    void cancelLeavesTheTitle()
    {
        OpenTitle window(QStringLiteral("Semaine 12"));
        QVERIFY(window.active());
        QTest::keyClicks(window.field(), QStringLiteral("x"));
        QTest::keyClick(window.field(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), window.cancel());
        QTest::keyClick(window.cancel(), Qt::Key_Space);
        QVERIFY(window.dialog.isHidden());
        QVERIFY(!window.dialog.answer());
    }

    // Escape on a title left as it was closes the dialog with no answer and no beep.
    void escapeOnAnUnchangedTitleCancels()
    {
        OpenTitle window(QStringLiteral("Semaine 12"));
        QVERIFY(window.active());
        QTest::keyClick(window.field(), Qt::Key_Escape);
        QVERIFY(window.dialog.isHidden());
        QVERIFY(!window.dialog.answer());
        QCOMPARE(window.beeper.beeps, 0);
    }

    // run() builds its dialog around the given controller, runs it modally and returns the answer.
    // The timer step rejects the dialog if it never becomes active or has no focused control, so a
    // failure shows in the comparison instead of a wait that never ends.
    void runBuildsRunsAndDestroys()
    {
        CountingBeeper beeper;
        FixedClock clock;
        FieldInputController controller(beeper, clock);
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!QTest::qWaitForWindowActive(dialog) || !dialog->focusWidget()) {
                dialog->done(QDialog::Rejected);
                return;
            }
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Fin"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(Controls::Ok), Qt::LeftButton);
        });
        QCOMPARE(TitleDialog::run(QString(), controller, nullptr), std::optional<QString>(QStringLiteral("Fin")));
        const QWidgetList windows = QApplication::topLevelWidgets();
        // After run() returns, no top-level widget named "Ftit" is left, so the dialog is gone and
        // not merely hidden.
        QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == u"Ftit"; }));
    }
};

QTEST_MAIN(TestTitleDialog)
#include "tst_titledialog.moc"
