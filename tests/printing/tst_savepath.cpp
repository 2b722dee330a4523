#include "fakes.h"
#include "historyreport.h"
#include "printingfakes.h"
#include "reportexport.h"
#include "savepath.h"
#include "savefiledialog.h"
#include "systemprinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Where an export or a print to a file goes: the name the user is offered and the question asked
// before a file is replaced, with the real file dialog and a home folder of the test's own.

namespace {

// Runs `step` on the window that is modal once the event loop turns, if there is one by then.
void whenModal(std::function<void(QWidget *)> step)
{
    QTimer::singleShot(0, [step] {
        if (QWidget *modal = QApplication::activeModalWidget())
            step(modal);
    });
}

// Types `name` into the file dialog's name field and presses Enter, as a user does.
void typeName(QWidget *modal, const QString &name)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog);
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// A save window that returns the names it is given as they are, as a desktop's own window may:
// without the suffix.
struct NamingDialog : SaveFileDialog
{
    QStringList names;    // the paths the user gives, in turn; cancelled once they run out
    QStringList proposed; // where each opening started
    QString chooseFile(QWidget *, const QString &, const QString &start, const QString &, const QString &) override
    {
        proposed.append(start);
        return names.isEmpty() ? QString() : names.takeFirst();
    }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSavePath : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;

    QString ask(const QString &suffix)
    {
        return askSavePath(nullptr, QStringLiteral("Exporter"), QStringLiteral("propose.") + suffix,
                           QStringLiteral("Fichiers (*.%1)").arg(suffix), suffix);
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }
    void cleanupTestCase() { qputenv("HOME", m_oldHome); }

    // "mine" typed while mine.csv is there: the question names mine.csv, and only "Oui" gives it;
    // after "Non" the dialog opens again, and cancelling it leaves the user's file as it was.
    void nameTypedWithoutItsSuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("replace");
        QTest::newRow("CSV, Oui") << "csv" << true;
        QTest::newRow("CSV, Non") << "csv" << false;
        QTest::newRow("PDF, Oui") << "pdf" << true;
        QTest::newRow("PDF, Non") << "pdf" << false;
    }
    void nameTypedWithoutItsSuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, replace);
        const QString mine = QDir(m_home.path()).filePath(QStringLiteral("mine.") + suffix);
        QFile file(mine);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own 25 bytes..");
        file.close();

        QString question;
        bool reopened = false;
        whenModal([&](QWidget *modal) {
            whenModal([&](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                if (!message) {
                    static_cast<QDialog *>(box)->reject();   // no question: the test fails below
                    return;
                }
                question = message->text();
                const QString answer = replace ? QStringLiteral("Oui") : QStringLiteral("Non");
                for (QAbstractButton *button : message->buttons()) {
                    if (button->text() == answer)
                        button->click();
                }
                if (!replace) {
                    whenModal([&](QWidget *again) {
                        reopened = qobject_cast<QFileDialog *>(again) != nullptr;
                        static_cast<QDialog *>(again)->reject();
                    });
                }
            });
            typeName(modal, QStringLiteral("mine"));
        });
        const QString chosen = ask(suffix);

        QCOMPARE(question, QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(mine));
        QCOMPARE(chosen, replace ? mine : QString());
        QCOMPARE(reopened, !replace);
        QCOMPARE(contents(mine), QByteArray("the user's own 25 bytes.."));
        QFile::remove(mine);
    }

    // Whatever the window returns, the question (or none) is about the file that will be written.
    void questionNamesTheFileWritten_data()
    {
        QTest::addColumn<QStringList>("there");    // files in the home folder
        QTest::addColumn<QStringList>("names");    // returned by the window, in turn
        QTest::addColumn<bool>("replace");         // the answer to a question
        QTest::addColumn<QString>("asked");        // the file the question names; empty: none
        QTest::addColumn<QStringList>("openings"); // where the window opened each time
        QTest::addColumn<QString>("chosen");
        QTest::newRow("without its suffix, Oui") << QStringList{"mine.csv"} << QStringList{"mine"} << true
                                                 << "mine.csv" << QStringList{"propose.csv"} << "mine.csv";
        QTest::newRow("without its suffix, Non, then another")
            << QStringList{"mine.csv"} << QStringList{"mine", "autre"} << false << "mine.csv"
            << QStringList{"propose.csv", "mine.csv"} << "autre.csv";
        QTest::newRow("with its suffix, Oui") << QStringList{"mine.csv"} << QStringList{"mine.csv"} << true
                                              << "mine.csv" << QStringList{"propose.csv"} << "mine.csv";
        QTest::newRow("only the name without the suffix is there")
            << QStringList{"mine"} << QStringList{"mine"} << true << "" << QStringList{"propose.csv"} << "mine.csv";
        QTest::newRow("cancelled") << QStringList{"mine.csv"} << QStringList{} << true << ""
                                   << QStringList{"propose.csv"} << "";
    }
    void questionNamesTheFileWritten()
    {
        QFETCH(QStringList, there);
        QFETCH(QStringList, names);
        QFETCH(bool, replace);
        QFETCH(QStringList, openings);
        QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        const QDir folder(home.path());
        for (const QString &name : there) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        NamingDialog dialog;
        for (const QString &name : names)
            dialog.names.append(folder.filePath(name));

        QString question;
        whenModal([&](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message);
            question = message->text();
            const QString answer = replace ? QStringLiteral("Oui") : QStringLiteral("Non");
            for (QAbstractButton *button : message->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        const QString path = askSavePath(dialog, nullptr, QStringLiteral("Exporter"), QStringLiteral("propose.csv"),
                                         QStringLiteral("Fichiers CSV (*.csv)"), QStringLiteral("csv"));
        QCoreApplication::processEvents(); // no question: the answer above finds no box
        qputenv("HOME", QFile::encodeName(m_home.path()));

        QFETCH(QString, asked);
        QCOMPARE(question, asked.isEmpty() ? QString()
                                           : QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?")
                                                 .arg(folder.filePath(asked)));
        QStringList expectedOpenings;
        for (const QString &name : openings)
            expectedOpenings.append(folder.filePath(name));
        QCOMPARE(dialog.proposed, expectedOpenings);
        QFETCH(QString, chosen);
        QCOMPARE(path, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    }

    void newNameAsksNothing()
    {
        whenModal([](QWidget *modal) { typeName(modal, QStringLiteral("nouveau")); });
        QCOMPARE(ask(QStringLiteral("csv")), QDir(m_home.path()).filePath(QStringLiteral("nouveau.csv")));
    }

    void suggestedNamesHoldNoSlash_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF") << QDate(2026, 12, 17) << "pdf" << "Historique calcul du 17-12-2026.pdf";
        QTest::newRow("CSV") << QDate(2026, 1, 5) << "csv" << "Historique calcul du 05-01-2026.csv";
    }
    void suggestedNamesHoldNoSlash()
    {
        QFETCH(QDate, date);
        QFETCH(QString, suffix);
        QTEST(reportFileName(date, suffix), "name");
    }

    // With no printer, printing from the preview writes a PDF file: the print dialog is offered a
    // file in the home folder, not a path made of the title's date.
    void previewWithoutPrinterProposesAFileInHome()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here");
        qunsetenv("VEXARO_PDF_OUTPUT");
        SystemPrinter printer;
        FixedClock clock;
        const ListTape tape({"1h00 + 1h00 = 2h00"});
        QString proposed;
        whenModal([&](QWidget *modal) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
            QVERIFY(preview);
            proposed = preview->printer()->outputFileName();
            preview->reject();
        });
        QVERIFY(!previewTapeReport(nullptr, printer, tape, clock));
        QVERIFY(!proposed.isEmpty());
        QCOMPARE(QFileInfo(proposed).absolutePath(), QDir(m_home.path()).absolutePath());
        QVERIFY2(QFileInfo(proposed).fileName().startsWith(QStringLiteral("Historique calcul du ")), qPrintable(proposed));
        QVERIFY2(proposed.endsWith(QStringLiteral(".pdf")), qPrintable(proposed));
    }
};

QTEST_MAIN(TestSavePath)
#include "tst_savepath.moc"
