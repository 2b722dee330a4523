// Copy, paste and undo through the real main window and the application's own clipboard.
#include "mainwindowlayout.h"
#include "windowfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

namespace Controls = MainWindowControls;

// Where a copy is asked for: Ctrl+C on the display, its "Copier en heures décimales" menu entry,
// or Ctrl+C on the tape after a click on its first line.
enum class CopyFrom { Display, DisplayInDecimalHours, FirstTapeLine };

// Types characters into a widget, "=" and the operators included.
void type(QWidget *widget, const QString &keys)
{
    // Each character is sent as its Latin-1 key, so only characters with a Latin-1 form can be
    // typed.
    for (QChar c : keys)
        QTest::keyClick(widget, c.toLatin1());
}

// Control with C copies, with V pastes, with Z undoes and with Y redoes in the tests below.
void chord(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key, Qt::ControlModifier);
}

QTableView *tapeList(WindowFixture &f)
{
    return f.control<QTableView>(Controls::Tape);
}

QStringList tapeLines(WindowFixture &f)
{
    // Reads column 0 of every row in row order, so the list matches the tape from top to bottom.
    const QAbstractItemModel *model = tapeList(f)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->data(model->index(row, 0)).toString());
    return lines;
}

QAction *displayAction(WindowFixture &f, const QString &text)
{
    // Matches the exact visible text; null when nothing matches, which the caller checks with
    // QVERIFY.
    for (QAction *action : f.display()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QString clipboardText()
{
    // The Clipboard mode, not the selection, which is where copy and paste both act.
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace

Q_DECLARE_METATYPE(CopyFrom)

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function; replacing the pointer deletes the previous temporary folder.
    void init()
    {
        // Each test has its own settings file, never the user's.
        m_config = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
        // Something a failed copy would leave in place.
        setClipboardText(QStringLiteral("avant"));
    }

    void copyPutsTheValueOnTheClipboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<CopyFrom>("from");
        QTest::addColumn<QString>("copied");
        // 7h30 + 1h45 gives 9h15; in decimal hours that is 9 + 15/60 = 9,25, with a comma as the
        // decimal separator.
        QTest::newRow("display") << "7h30+1h45=" << CopyFrom::Display << "9h15";
        QTest::newRow("display, negative") << "1h00-4h15=" << CopyFrom::Display << "-3h15";
        QTest::newRow("decimal hours") << "7h30+1h45=" << CopyFrom::DisplayInDecimalHours << "9,25";
        QTest::newRow("decimal hours, negative") << "1h00-4h15=" << CopyFrom::DisplayInDecimalHours << "-3,25";
        // Two calculations make two tape lines; the copy must be the first line's whole text, not
        // the last result.
        QTest::newRow("selected tape line") << "7h30+1h45=2+3=" << CopyFrom::FirstTapeLine
                                            << "7h30 + 1h45 = 9h15";
    }
    void copyPutsTheValueOnTheClipboard()
    {
        QFETCH(QString, keys);
        QFETCH(CopyFrom, from);
        WindowFixture f;
        type(f.display(), keys);
        switch (from) {
        case CopyFrom::Display:
            chord(f.display(), Qt::Key_C);
            break;
        case CopyFrom::DisplayInDecimalHours: {
            QAction *copy = displayAction(f, QStringLiteral("Copier en heures décimales"));
            QVERIFY(copy);
            copy->trigger();
            break;
        }
        case CopyFrom::FirstTapeLine: {
            QTableView *tape = tapeList(f);
            // Clicking the centre of row 0 selects it; focus then goes to the table so that Ctrl+C
            // reaches it and not the display.
            QTest::mouseClick(tape->viewport(), Qt::LeftButton, {},
                              tape->visualRect(tape->model()->index(0, 0)).center());
            tape->setFocus();
            chord(tape, Qt::Key_C);
            break;
        }
        }
        // A copy that did nothing would leave the "avant" put there by init().
        QTEST(clipboardText(), "copied");
    }

    void pastedColumnIsAddedUpAndUndone()
    {
        WindowFixture f;
        // One value with a colon and one with h, plus a trailing newline that adds no empty value:
        // 7h30 + 8h15 = 15h45.
        setClipboardText(QStringLiteral("7:30\n8h15\n"));
        chord(f.display(), Qt::Key_V);
        QCOMPARE(tapeLines(f), QStringList{QStringLiteral("7h30 + 8h15 = 15h45")});
        QCOMPARE(f.display()->text(), QStringLiteral("15h45"));
        // No message box appeared.
        QVERIFY(f.boxes.messages.isEmpty());

        chord(f.display(), Qt::Key_Z);
        // One undo removes the whole pasted column and brings the display back to 0h00.
        QCOMPARE(tapeLines(f), QStringList{});
        QCOMPARE(f.display()->text(), QStringLiteral("0h00"));

        chord(f.display(), Qt::Key_Y);
        QCOMPARE(tapeLines(f), QStringList{QStringLiteral("7h30 + 8h15 = 15h45")});
    }

    void unreadableClipboardIsRefused_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        // Each row expects the message to name the first unreadable line, counting from 1.
        QTest::newRow("a total under the column")
            << "1:00\n2:00\nTotal 3:00"
            << "Le presse-papiers ne contient pas une valeur lisible à la ligne 3 : « Total 3:00 »";
        QTest::newRow("a word") << "bonjour"
                                << "Le presse-papiers ne contient pas une valeur lisible à la ligne 1 : « bonjour »";
        // 75 minutes is refused, not carried over into hours.
        QTest::newRow("minutes past 59 in the column")
            << "7:30\n8:75"
            << "Le presse-papiers ne contient pas une valeur lisible à la ligne 2 : « 8:75 »";
    }
    void unreadableClipboardIsRefused()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        WindowFixture f;
        // Leaves a tape line and a pending entry, so the test can check that a refused paste
        // changes neither.
        type(f.display(), QStringLiteral("1h00+2h00=5"));
        const QStringList tape = tapeLines(f);
        const QString display = f.display()->text();
        setClipboardText(clipboard);

        chord(f.display(), Qt::Key_V);
        // Exactly one message box, titled with the application's title.
        QCOMPARE(f.boxes.messages.size(), 1);
        QCOMPARE(f.boxes.messages[0].first, applicationTitle);
        QCOMPARE(f.boxes.messages[0].second, message);
        QCOMPARE(tapeLines(f), tape);
        QCOMPARE(f.display()->text(), display);
        // A refused paste leaves the clipboard as it was.
        QCOMPARE(clipboardText(), clipboard);
    }

private:
    // Kept until the next init() replaces it, so the settings folder lasts for the whole test.
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
