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
void Type(QWidget *widget, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(widget, c.toLatin1());
}

void Chord(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key, Qt::ControlModifier);
}

QTableView *TapeList(WindowFixture &f)
{
    return f.control<QTableView>(Controls::Tape);
}

QStringList TapeLines(WindowFixture &f)
{
    const QAbstractItemModel *model = TapeList(f)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->data(model->index(row, 0)).toString());
    return lines;
}

QAction *DisplayAction(WindowFixture &f, const QString &text)
{
    for (QAction *action : f.display()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void SetClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace

Q_DECLARE_METATYPE(CopyFrom)

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test has its own settings file, never the user's.
        m_config = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
        // Something a failed copy would leave in place.
        SetClipboardText(QStringLiteral("avant"));
    }

    void copyPutsTheValueOnTheClipboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<CopyFrom>("from");
        QTest::addColumn<QString>("copied");
        QTest::newRow("display") << "7h30+1h45=" << CopyFrom::Display << "9h15";
        QTest::newRow("display, negative") << "1h00-4h15=" << CopyFrom::Display << "-3h15";
        QTest::newRow("decimal hours") << "7h30+1h45=" << CopyFrom::DisplayInDecimalHours << "9.25";
        QTest::newRow("decimal hours, negative") << "1h00-4h15=" << CopyFrom::DisplayInDecimalHours << "-3.25";
        QTest::newRow("selected tape line") << "7h30+1h45=2+3=" << CopyFrom::FirstTapeLine
                                            << "7h30 + 1h45 = 9h15";
    }
    void copyPutsTheValueOnTheClipboard()
    {
        QFETCH(QString, keys);
        QFETCH(CopyFrom, from);
        WindowFixture f;
        Type(f.display(), keys);
        switch (from) {
        case CopyFrom::Display:
            Chord(f.display(), Qt::Key_C);
            break;
        case CopyFrom::DisplayInDecimalHours: {
            QAction *copy = DisplayAction(f, QStringLiteral("Copier en heures décimales"));
            QVERIFY(copy);
            copy->trigger();
            break;
        }
        case CopyFrom::FirstTapeLine: {
            QTableView *tape = TapeList(f);
            QTest::mouseClick(tape->viewport(), Qt::LeftButton, {},
                              tape->visualRect(tape->model()->index(0, 0)).center());
            tape->setFocus();
            Chord(tape, Qt::Key_C);
            break;
        }
        }
        QTEST(ClipboardText(), "copied");
    }

    void pastedColumnIsAddedUpAndUndone()
    {
        WindowFixture f;
        SetClipboardText(QStringLiteral("7:30\n8h15\n"));
        Chord(f.display(), Qt::Key_V);
        QCOMPARE(TapeLines(f), QStringList{QStringLiteral("7h30 + 8h15 = 15h45")});
        QCOMPARE(f.display()->text(), QStringLiteral("15h45"));
        QVERIFY(f.boxes.messages.isEmpty());

        Chord(f.display(), Qt::Key_Z);
        QCOMPARE(TapeLines(f), QStringList{});
        QCOMPARE(f.display()->text(), QStringLiteral("0h00"));

        Chord(f.display(), Qt::Key_Y);
        QCOMPARE(TapeLines(f), QStringList{QStringLiteral("7h30 + 8h15 = 15h45")});
    }

    void unreadableClipboardIsRefused_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        QTest::newRow("a total under the column")
            << "1:00\n2:00\nTotal 3:00"
            << "Le presse-papiers ne contient pas une valeur lisible à la ligne 3 : « Total 3:00 »";
        QTest::newRow("a word") << "bonjour"
                                << "Le presse-papiers ne contient pas une valeur lisible à la ligne 1 : « bonjour »";
        QTest::newRow("minutes past 59 in the column")
            << "7:30\n8:75"
            << "Le presse-papiers ne contient pas une valeur lisible à la ligne 2 : « 8:75 »";
    }
    void unreadableClipboardIsRefused()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        WindowFixture f;
        Type(f.display(), QStringLiteral("1h00+2h00=5"));
        const QStringList tape = TapeLines(f);
        const QString display = f.display()->text();
        SetClipboardText(clipboard);

        Chord(f.display(), Qt::Key_V);
        QCOMPARE(f.boxes.messages.size(), 1);
        QCOMPARE(f.boxes.messages[0].first, applicationTitle);
        QCOMPARE(f.boxes.messages[0].second, message);
        QCOMPARE(TapeLines(f), tape);
        QCOMPARE(f.display()->text(), display);
        QCOMPARE(ClipboardText(), clipboard);
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
