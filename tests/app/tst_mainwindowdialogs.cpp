// Titles and durations through the main window and its real duration and title windows, driven by
// keys and clicks as the user gives them.
#include "durationdialog.h"
#include "titledialog.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

namespace Controls = MainWindowControls;
namespace Duration = DurationDialogControls;
namespace Title = TitleDialogControls;

using Steps = std::function<void(QDialog &)>;

// Runs `steps` in the next modal window once it is active. A window that the steps leave open (a
// failed check returns early) is ended with "Rejected", so that no test waits for ever.
struct ModalScript : QObject
{
    Steps steps;
    bool ran = false;
    bool leftOpen = false;

    explicit ModalScript(Steps what) : steps(std::move(what)) { arm(200); }

    void arm(int tries)
    {
        QTimer::singleShot(5, this, [this, tries] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (tries > 0)
                    arm(tries - 1);
                return;
            }
            ran = true;
            // The keyboard reaches the window once the focus has moved into it.
            const bool ready = QTest::qWaitForWindowActive(dialog) && QTest::qWaitFor([dialog] {
                const QWidget *focus = QApplication::focusWidget();
                return focus && focus->window() == dialog;
            });
            if (ready)
                steps(*dialog);
            if (dialog->isVisible()) {
                leftOpen = true;
                dialog->done(QDialog::Rejected);
            }
        });
    }
};

// Does `action`, which opens a modal window, and runs `steps` in that window; then gives the main
// window back the activation, as the window manager does when a modal window ends. True when the
// window opened and the steps closed it.
bool inModal(WindowFixture &f, const std::function<void()> &action, Steps steps)
{
    // A late activation of the main window would take the focus from the modal window.
    if (!QTest::qWaitForWindowActive(&f.window))
        return false;
    const ModalScript script(std::move(steps));
    action();
    f.window.activateWindow();
    return script.ran && !script.leftOpen && QTest::qWaitForWindowActive(&f.window);
}

// Types into whatever holds the focus, as the keyboard does.
void type(const QString &keys)
{
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

QLineEdit *fieldNamed(QDialog &dialog, QLatin1StringView name)
{
    return dialog.findChild<QLineEdit *>(name);
}

void click(QDialog &dialog, QLatin1StringView button)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
}

// "Ok" or "Annuler" of the title or the duration window.
QLatin1StringView buttonNamed(const QDialog &dialog, const QString &caption)
{
    const bool ok = caption == QLatin1String("Ok");
    if (qobject_cast<const TitleDialog *>(&dialog))
        return ok ? Title::Ok : Title::Cancel;
    return ok ? Duration::Ok : Duration::Cancel;
}

QStringList tapeLines(WindowFixture &f)
{
    const QAbstractItemModel *model = f.control<QAbstractItemView>(Controls::Tape)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->data(model->index(row, 0)).toString());
    return lines;
}

QPoint linePoint(WindowFixture &f, int row)
{
    auto *tape = f.control<QAbstractItemView>(Controls::Tape);
    return tape->visualRect(tape->model()->index(row, 0)).center();
}

void clickLine(WindowFixture &f, int row)
{
    QTest::mouseClick(f.control<QAbstractItemView>(Controls::Tape)->viewport(), Qt::LeftButton, {}, linePoint(f, row));
}

// A double click as the desktop delivers it: press, release, double click, release.
void doubleClickLine(WindowFixture &f, int row)
{
    QWidget *viewport = f.control<QAbstractItemView>(Controls::Tape)->viewport();
    const QPoint point = linePoint(f, row);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

// Types a title into the open title window and confirms it.
Steps typeTitle(const QString &title)
{
    return [title](QDialog &dialog) {
        type(title);
        click(dialog, Title::Ok);
    };
}

void clickButton(WindowFixture &f, QLatin1StringView name)
{
    QTest::mouseClick(f.control(name), Qt::LeftButton);
}

bool insertTitle(WindowFixture &f, const QString &title)
{
    return inModal(f, [&] { clickButton(f, Controls::InsertTitle); }, typeTitle(title));
}

// The duration window: the start, Enter to reach the end field, the end, then "Ok" or "Annuler".
Steps enterDuration(const QString &start, const QString &end, const QString &button)
{
    return [=](QDialog &dialog) {
        QCOMPARE(QApplication::focusWidget(), fieldNamed(dialog, Duration::StartField));
        type(start);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fieldNamed(dialog, Duration::EndField));
        type(end);
        click(dialog, buttonNamed(dialog, button));
    };
}

// "Durée" opened by its button or by a key typed in the display.
void openDuration(WindowFixture &f, const QString &how)
{
    if (how == QLatin1String("button"))
        clickButton(f, Controls::Duration);
    else
        QTest::keyClicks(f.display(), how);
}

bool enterDurationFromButton(WindowFixture &f, const QString &start, const QString &end, const QString &button)
{
    return inModal(f, [&] { clickButton(f, Controls::Duration); }, enterDuration(start, end, button));
}

} // namespace

class TestMainWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test has its own settings file, never the user's.
        m_config = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }

    void titleGoesWhereTheTapeSays_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("clickedLine");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("tape");
        QTest::newRow("empty tape") << "" << -1 << "" << "" << QStringList{"Semaine 12"};
        QTest::newRow("after = : after the last line")
            << "1+1=2+2=" << -1 << "" << ""
            << QStringList{"1h00 + 1h00 = 2h00", "2h00 + 2h00 = 4h00", "Semaine 12"};
        QTest::newRow("above the clicked first line")
            << "1+1=2+2=" << 0 << "" << ""
            << QStringList{"Semaine 12", "1h00 + 1h00 = 2h00", "2h00 + 2h00 = 4h00"};
        QTest::newRow("above the clicked last line")
            << "1+1=2+2=" << 1 << "" << ""
            << QStringList{"1h00 + 1h00 = 2h00", "Semaine 12", "2h00 + 2h00 = 4h00"};
        // The pending line stays the last one and is completed by the next "=".
        QTest::newRow("above the pending line")
            << "1+1=2+" << -1 << "" << "3="
            << QStringList{"1h00 + 1h00 = 2h00", "Semaine 12", "2h00 + 3h00 = 5h00"};
        QTest::newRow("a click, then = : after the last line")
            << "1+1=" << 0 << "+1=" << "" << QStringList{"1h00 + 1h00 = 2h00", "2h00 + 1h00 = 3h00", "Semaine 12"};
    }
    void titleGoesWhereTheTapeSays()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(QString, before);
        QFETCH(int, clickedLine);
        QFETCH(QString, then);
        QFETCH(QString, after);
        QTest::keyClicks(f.display(), before);
        if (clickedLine >= 0)
            clickLine(f, clickedLine);
        QTest::keyClicks(f.display(), then);
        QVERIFY(insertTitle(f, QStringLiteral("Semaine 12")));
        QCOMPARE(QApplication::focusWidget(), f.display());
        type(after);
        QTEST(tapeLines(f), "tape");
        QCOMPARE(f.beeper.beeps, 0);
    }

    // The title window opens empty, its deletion hint hidden, the focus in the field.
    void titleWindowOpensEmptyForANewTitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("tape");
        QTest::newRow("Ok") << "Lundi" << "Ok" << QStringList{"1h00 + 1h00 = 2h00", "Lundi"};
        QTest::newRow("Annuler inserts nothing") << "Lundi" << "Annuler" << QStringList{"1h00 + 1h00 = 2h00"};
        QTest::newRow("an empty title is not inserted") << "" << "Ok" << QStringList{"1h00 + 1h00 = 2h00"};
    }
    void titleWindowOpensEmptyForANewTitle()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QTest::keyClicks(f.display(), QStringLiteral("1+1="));
        QString caption;
        const bool closed = inModal(f, [&] { clickButton(f, Controls::InsertTitle); }, [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            QCOMPARE(QApplication::focusWidget(), fieldNamed(dialog, Title::TitleField));
            QCOMPARE(fieldNamed(dialog, Title::TitleField)->text(), QString());
            QVERIFY(!dialog.findChild<QLabel *>(Title::DeleteHint)->isVisible());
            type(typed);
            click(dialog, buttonNamed(dialog, button));
        });
        QVERIFY(closed);
        QCOMPARE(caption, QStringLiteral("Titre / Commentaire"));
        QTEST(tapeLines(f), "tape");
        QCOMPARE(QApplication::focusWidget(), f.display());
    }

    void doubleClickEditsATitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("tape");
        // Typing replaces the whole title, which opens selected.
        QTest::newRow("new text") << "Semaine 13" << "Ok"
                                  << QStringList{"1h00 + 1h00 = 2h00", "Semaine 13", "2h00 + 2h00 = 4h00"};
        QTest::newRow("blanked: the line goes") << "<Del>" << "Ok"
                                                << QStringList{"1h00 + 1h00 = 2h00", "2h00 + 2h00 = 4h00"};
        QTest::newRow("Annuler keeps it") << "<Del>" << "Annuler"
                                          << QStringList{"1h00 + 1h00 = 2h00", "Semaine 12", "2h00 + 2h00 = 4h00"};
    }
    void doubleClickEditsATitle()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QTest::keyClicks(f.display(), QStringLiteral("1+1=2+2="));
        clickLine(f, 1);
        QVERIFY(insertTitle(f, QStringLiteral("Semaine 12")));
        QCOMPARE(tapeLines(f).value(1), QStringLiteral("Semaine 12"));

        QString selected;
        QString hint;
        const bool closed = inModal(f, [&] { doubleClickLine(f, 1); }, [&](QDialog &dialog) {
            QLineEdit *field = fieldNamed(dialog, Title::TitleField);
            QCOMPARE(QApplication::focusWidget(), field);
            selected = field->selectedText();
            auto *label = dialog.findChild<QLabel *>(Title::DeleteHint);
            if (label->isVisible())
                hint = label->text();
            if (typed == QLatin1String("<Del>"))
                press(Qt::Key_Delete);
            else
                type(typed);
            click(dialog, buttonNamed(dialog, button));
        });
        QVERIFY(closed);
        QCOMPARE(selected, QStringLiteral("Semaine 12"));
        QCOMPARE(hint, QStringLiteral("suppression du titre par mise à blanc"));
        QTEST(tapeLines(f), "tape");
        QVERIFY(f.boxes.questions.isEmpty()); // a title is edited, not deleted with a question
        QCOMPARE(QApplication::focusWidget(), f.display());
    }

    // The result of "=" stays wholly selected on the screen as in the calculator, so that a digit
    // still starts a new operand, whatever a title window did meanwhile.
    void theResultStaysSelected_data()
    {
        QTest::addColumn<QString>("editButton");
        QTest::newRow("title inserted") << "";
        QTest::newRow("title edited") << "Ok";
        QTest::newRow("title edit cancelled") << "Annuler";
    }
    void theResultStaysSelected()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(QString, editButton);
        QTest::keyClicks(f.display(), QStringLiteral("1+1="));
        QCOMPARE(f.display()->selectedText(), QStringLiteral("2h00"));
        QVERIFY(insertTitle(f, QStringLiteral("Lundi")));
        if (!editButton.isEmpty()) {
            QVERIFY(inModal(f, [&] { doubleClickLine(f, 1); }, [&](QDialog &dialog) {
                type(QStringLiteral("Mardi"));
                click(dialog, buttonNamed(dialog, editButton));
            }));
        }
        QCOMPARE(QApplication::focusWidget(), f.display());
        QCOMPARE(f.display()->selectedText(), QStringLiteral("2h00"));
        type(QStringLiteral("5"));
        QCOMPARE(f.display()->text(), QStringLiteral("5h00"));
    }

    // A title line holds no value: clicking it leaves the operand as it was.
    void clickingATitleRecallsNothing()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QTest::keyClicks(f.display(), QStringLiteral("1+1="));
        QVERIFY(insertTitle(f, QStringLiteral("12")));
        QTest::keyClicks(f.display(), QStringLiteral("7h3"));
        clickLine(f, 1);
        QCOMPARE(f.display()->text(), QStringLiteral("7h3"));
    }

    void thirtyFirstCharacterBeeps()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        const QString thirty = QStringLiteral("Semaine 12 : heures du chantier"); // 31 characters
        QCOMPARE(thirty.size(), 31);
        QVERIFY(insertTitle(f, thirty));
        QCOMPARE(f.beeper.beeps, 1);
        QCOMPARE(tapeLines(f), QStringList{thirty.left(30)});
    }

    void durationFlow_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("tape");
        QTest::addColumn<QString>("display");
        const QStringList plus{"[8h00=>17h30=9h30]", "9h30 + 1h00 = 10h30"};
        QTest::newRow("button, then +") << "button" << "" << "+1h00=" << plus << "10h30";
        QTest::newRow("D key, then +") << "D" << "" << "+1h00=" << plus << "10h30";
        QTest::newRow("d key, then +") << "d" << "" << "+1h00=" << plus << "10h30";
        QTest::newRow("second operand of +")
            << "button" << "1h00+" << "=" << QStringList{"1h00 + [8h00=>17h30=9h30] = 10h30"} << "10h30";
        QTest::newRow("x drops the label") << "button" << "" << "x2=" << QStringList{"9h30 x 2 = 19h00"} << "19h00";
        // The digit goes in at the caret, which stands after the hours.
        QTest::newRow("a digit drops the label")
            << "D" << "" << "5+1=" << QStringList{"95h30 + 1h00 = 96h30"} << "96h30";
    }
    void durationFlow()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(QString, opener);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTest::keyClicks(f.display(), before);
        QString caption;
        QString duration;
        const bool closed = inModal(f, [&] { openDuration(f, opener); }, [&](QDialog &dialog) {
            caption = dialog.windowTitle();
            enterDuration(QStringLiteral("8h00"), QStringLiteral("17h30"), QStringLiteral("Ok"))(dialog);
            duration = dialog.findChild<QLabel *>(Duration::Duration)->text();
        });
        QVERIFY(closed);
        QCOMPARE(caption, QStringLiteral("Durée"));
        QCOMPARE(duration, QStringLiteral("9h30"));
        QCOMPARE(f.display()->text(), QStringLiteral("9h30"));
        QCOMPARE(f.control<QLabel>(Controls::DecimalHours)->text(), QStringLiteral("9.50"));
        QCOMPARE(QApplication::focusWidget(), f.display());

        type(after);
        QTEST(tapeLines(f), "tape");
        QTEST(f.display()->text(), "display");
        QCOMPARE(f.beeper.beeps, 0);
    }

    // 0h05 keeps its two minute digits in the operand.
    void shortDurationKeepsTwoMinuteDigits()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QVERIFY(enterDurationFromButton(f, QStringLiteral("8h00"), QStringLiteral("8h05"), QStringLiteral("Ok")));
        QCOMPARE(f.display()->text(), QStringLiteral("0h05"));
        type(QStringLiteral("+1="));
        QCOMPARE(tapeLines(f), (QStringList{"[8h00=>8h05=0h05]", "0h05 + 1h00 = 1h05"}));
    }

    void cancelledDuration_data()
    {
        QTest::addColumn<bool>("earlierOk");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("tape");
        QTest::newRow("nothing waiting: nothing changes") << false << "7h30" << QStringList{"7h30 + 1h00 = 8h30"};
        // The duration still waiting for the tape is entered again.
        QTest::newRow("an earlier duration waiting") << true << "9h30"
                                                     << QStringList{"[8h00=>17h30=9h30]", "9h30 + 1h00 = 10h30"};
    }
    void cancelledDuration()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QFETCH(bool, earlierOk);
        QTest::keyClicks(f.display(), QStringLiteral("7h30"));
        if (earlierOk)
            QVERIFY(enterDurationFromButton(f, QStringLiteral("8h00"), QStringLiteral("17h30"), QStringLiteral("Ok")));
        const QPair<int, QString> selected(f.display()->selectionStart(), f.display()->selectedText());
        QVERIFY(enterDurationFromButton(f, QStringLiteral("1h00"), QStringLiteral("2h00"), QStringLiteral("Annuler")));
        QTEST(f.display()->text(), "display");
        QCOMPARE(qMakePair(f.display()->selectionStart(), f.display()->selectedText()), selected);
        QVERIFY(tapeLines(f).isEmpty());
        QCOMPARE(QApplication::focusWidget(), f.display());
        type(QStringLiteral("+1="));
        QTEST(tapeLines(f), "tape");
    }

    // Each opening starts again from the design state, whatever the last one left.
    void durationWindowOpensAfreshEachTime()
    {
        WindowFixture f(WindowFixture::Dialogs::Real);
        QVERIFY(enterDurationFromButton(f, QStringLiteral("22h00"), QStringLiteral("6h00"), QStringLiteral("Ok")));
        QStringList shown;
        bool nextDay = false;
        const bool closed = inModal(f, [&] { clickButton(f, Controls::Duration); }, [&](QDialog &dialog) {
            shown = QStringList{fieldNamed(dialog, Duration::StartField)->text(), fieldNamed(dialog, Duration::EndField)->text(),
                                dialog.findChild<QLabel *>(Duration::Duration)->text()};
            nextDay = dialog.findChild<QLabel *>(Duration::NextDay)->isVisible();
            click(dialog, Duration::Cancel);
        });
        QVERIFY(closed);
        QCOMPARE(shown, (QStringList{"0h00", "0h00", "24h00"}));
        QVERIFY(nextDay);
        QCOMPARE(f.display()->text(), QStringLiteral("8h00"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"
