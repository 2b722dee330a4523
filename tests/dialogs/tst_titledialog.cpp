#include "controlledfield.h"
#include "fakes.h"
#include "fieldinputcontroller.h"
#include "handover.h"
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

struct OpenTitle : OpenDialog<TitleDialog>
{
    using OpenDialog::OpenDialog;

    ControlledField *field() const { return child<ControlledField>(Controls::TitleField); }
    QLabel *hint() const { return child<QLabel>(Controls::DeleteHint); }
    QPushButton *ok() const { return child<QPushButton>(Controls::Ok); }
    QPushButton *cancel() const { return child<QPushButton>(Controls::Cancel); }
};

HandOver editing(const QString &title)
{
    HandOver handOver;
    handOver.titleIsNew = title.isNull();
    handOver.titleText = title.isNull() ? QStringLiteral("left over") : title;
    return handOver;
}

} // namespace

class TestTitleDialog : public QObject
{
    Q_OBJECT

private slots:
    void newTitle()
    {
        HandOver handOver = editing({});
        OpenTitle window(handOver);
        QVERIFY(window.active());
        QCOMPARE(window.dialog.windowTitle(), QStringLiteral("Titre / Commentaire"));
        QCOMPARE(QApplication::focusWidget(), window.field());
        QCOMPARE(window.field()->text(), QString());
        QVERIFY(!window.hint()->isVisible());
        QTest::keyClicks(window.field(), QStringLiteral("Lundi 3 mars "));
        QTest::sendKeyEvent(QTest::Press, window.field(), Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QVERIFY(window.dialog.isHidden());
        QVERIFY(handOver.dialogOk);
        QCOMPARE(handOver.titleText, QStringLiteral("Lundi 3 mars é"));
        QCOMPARE(window.beeper.beeps, 0);
    }

    void editingReplacesTheWholeTitle()
    {
        HandOver handOver = editing(QStringLiteral("Semaine 12"));
        OpenTitle window(handOver);
        QVERIFY(window.active());
        QCOMPARE(window.field()->text(), QStringLiteral("Semaine 12"));
        QCOMPARE(window.field()->selectedText(), QStringLiteral("Semaine 12"));
        QVERIFY(window.hint()->isVisible());
        QCOMPARE(window.hint()->text(), QStringLiteral("suppression du titre par mise à blanc"));
        QTest::keyClicks(window.field(), QStringLiteral("S13"));
        QTest::keyClick(window.field(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.ok());
        QTest::keyClick(window.ok(), Qt::Key_Return);
        QVERIFY(handOver.dialogOk);
        QCOMPARE(handOver.titleText, QStringLiteral("S13"));
    }

    void blankingHandsBackAnEmptyText()
    {
        HandOver handOver = editing(QStringLiteral("Semaine 12"));
        OpenTitle window(handOver);
        QVERIFY(window.active());
        QTest::keyClick(window.field(), Qt::Key_Delete);
        QCOMPARE(window.field()->text(), QString());
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QVERIFY(handOver.dialogOk);
        QVERIFY(handOver.titleText.isEmpty());
    }

    void thirtyFirstCharacterBeeps()
    {
        HandOver handOver = editing({});
        OpenTitle window(handOver);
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
        HandOver handOver = editing({});
        OpenTitle window(handOver);
        QVERIFY(window.active());
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::sendKeyEvent(QTest::Press, window.field(), Qt::Key_unknown, emoji, Qt::NoModifier);
        QTest::keyClicks(window.field(), QStringLiteral("a"));
        QCOMPARE(window.field()->text(), emoji + "a");
        QTest::keyClicks(window.field(), QString(28, u'b'));
        QCOMPARE(window.beeper.beeps, 0);
        QTest::keyClicks(window.field(), QStringLiteral("c"));
        QCOMPARE(window.beeper.beeps, 1);
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QCOMPARE(handOver.titleText, emoji + "a" + QString(28, u'b'));
    }

    void aLoneHalfOfAnEmojiIsNeverHandedBack()
    {
        HandOver handOver = editing(QStringLiteral("Semaine 12"));
        OpenTitle window(handOver);
        QVERIFY(window.active());
        window.field()->setText(QStringLiteral("S") + QChar(0xD83D) + QStringLiteral("13"));
        QTest::mouseClick(window.ok(), Qt::LeftButton);
        QCOMPARE(handOver.titleText, QStringLiteral("S13"));
    }

    void cancelLeavesTheTitle()
    {
        HandOver handOver = editing(QStringLiteral("Semaine 12"));
        handOver.dialogOk = true;
        OpenTitle window(handOver);
        QVERIFY(window.active());
        QTest::keyClicks(window.field(), QStringLiteral("x"));
        QTest::keyClick(window.field(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), window.cancel());
        QTest::keyClick(window.cancel(), Qt::Key_Space);
        QVERIFY(window.dialog.isHidden());
        QVERIFY(!handOver.dialogOk);
        QCOMPARE(handOver.titleText, QStringLiteral("Semaine 12"));
    }

    void escapeOnAnUnchangedTitleCancels()
    {
        HandOver handOver = editing(QStringLiteral("Semaine 12"));
        handOver.dialogOk = true;
        OpenTitle window(handOver);
        QVERIFY(window.active());
        QTest::keyClick(window.field(), Qt::Key_Escape);
        QVERIFY(window.dialog.isHidden());
        QVERIFY(!handOver.dialogOk);
        QCOMPARE(handOver.titleText, QStringLiteral("Semaine 12"));
        QCOMPARE(window.beeper.beeps, 0);
    }

    void runBuildsRunsAndDestroys()
    {
        HandOver handOver = editing({});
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
        TitleDialog::run(handOver, controller, nullptr);
        QCOMPARE(handOver.titleText, QStringLiteral("Fin"));
        QVERIFY(handOver.dialogOk);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == u"Ftit"; }));
    }
};

QTEST_MAIN(TestTitleDialog)
#include "tst_titledialog.moc"
