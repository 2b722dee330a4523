/*
 * Tests the tape's CSV export. tapeCsvRow builds the eight fields of one line, csvField quotes a
 * single field, writeTapeCsv writes to any QIODevice, and exportTapeCsv writes a named file. A row
 * holds the line number, the text, both operands, the operator, the result, then decimal hours
 * with a comma and whole minutes; the last two stay empty when the result is not a time. The file
 * starts with a UTF-8 BOM and uses ';' and CRLF, and Python's csv module reads it back. A failed
 * write must leave no file, or the earlier file unchanged, and no stray files.
 */
#include "filesizelimit.h"
#include "printingfakes.h"
#include "csvtext.h"
#include "tapecsv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestTapeCsv : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("time") << "12h30 + 1h15 = 13h45"
                              << QStringList{"1", "12h30 + 1h15 = 13h45", "12h30", "+", "1h15", "13h45", "13,75", "825"};
        QTest::newRow("negative time, hundredths rounded")
            << "-8h00 + -2h01 = -10h01"
            << QStringList{"1", "-8h00 + -2h01 = -10h01", "-8h00", "+", "-2h01", "-10h01", "-10,02", "-601"};
        QTest::newRow("beyond 32 bits") << "1234567890h00 + 0h01 = 1234567890h01"
                                        << QStringList{"1", "1234567890h00 + 0h01 = 1234567890h01", "1234567890h00", "+",
                                                       "0h01", "1234567890h01", "1234567890,02", "74074073401"};
        QTest::newRow("decimal comma") << "10 / 3 = 3.33333333333"
                                       << QStringList{"1", "10 / 3 = 3.33333333333", "10", "/", "3", "3,33333333333", "", ""};
        QTest::newRow("duration label") << "1h00 + [22h00=>6h00=8h00] = 9h00"
                                        << QStringList{"1", "1h00 + [22h00=>6h00=8h00] = 9h00", "1h00", "+",
                                                       "[22h00=>6h00=8h00]", "9h00", "9,00", "540"};
        QTest::newRow("line of a duration")
            << "[8h15=>17h30=9h15]"
            << QStringList{"1", "[8h15=>17h30=9h15]", "8h15", "=>", "17h30", "9h15", "9,25", "555"};
        QTest::newRow("line of a duration across midnight")
            << "[22h00=>6h00=8h00]" << QStringList{"1", "[22h00=>6h00=8h00]", "22h00", "=>", "6h00", "8h00", "8,00", "480"};
        QTest::newRow("pending") << "2h30 x " << QStringList{"1", "2h30 x ", "2h30", "x", "", "", "", ""};
        // A title line loses its '#' and keeps ';' and quotes as they are; quoting happens only
        // when the file is written.
        QTest::newRow("title") << "#Semaine 12 ; \"chantier\"" << QStringList{"1", "Semaine 12 ; \"chantier\"", "", "", "", "", "", ""};
    }
    void rows()
    {
        QFETCH(QString, line);
        // The first tape line, at index 0, is numbered 1 in the row.
        QTEST(tapeCsvRow(ListTape({line}), 0), "fields");
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Semaine 12, lundi" << "Semaine 12, lundi";
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        // Inner quotes are doubled and the whole field is wrapped in quotes.
        QTest::newRow("quote doubled") << "le \"chantier\"" << "\"le \"\"chantier\"\"\"";
        QTest::newRow("line break") << "a\r\nb" << "\"a\r\nb\"";
    }
    void quoting()
    {
        QFETCH(QString, text);
        QTEST(csvField(text), "field");
    }

    void fileHasBomHeadingAndCrlf()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeTapeCsv(ListTape({"#Semaine", "1h00 + 1h00 = 2h00"}), buffer));
        // The string is split after "d\xC3\xA9" because a hex escape would otherwise swallow the
        // following 'c', which is itself a hex digit.
        QCOMPARE(buffer.data(), QByteArray("\xEF\xBB\xBF"
                                           "Ligne;Texte;Op\xC3\xA9rande 1;Op\xC3\xA9ration;Op\xC3\xA9rande 2;"
                                           "R\xC3\xA9sultat;Heures d\xC3\xA9" "cimales;Minutes\r\n"
                                           "1;Semaine;;;;;;\r\n"
                                           "2;1h00 + 1h00 = 2h00;1h00;+;1h00;2h00;2,00;120\r\n"));
    }

    // Python's csv module, as a script taking the file would read it, finds the tape line by line.
    void readBackByPython()
    {
        // The test is skipped where python3 cannot be found.
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath("bande.csv");
        const ListTape tape({"#Semaine 12 ; \"chantier\"", "7h30 + 1h45 = 9h15", "10 / 4 = 2.5", "-1h00 x 3 = -3h00"});
        QVERIFY(exportTapeCsv(tape, path));
        QProcess process;
        // utf-8-sig drops the BOM, and newline='' leaves CRLF and quoted line breaks for the csv
        // reader to handle.
        process.start(python, {"-c", "import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n",
                               path});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
        // One heading row plus one row per tape line.
        QCOMPARE(rows.size(), tape.lineCount() + 1);
        QCOMPARE(rows[0].toArray().at(7).toString(), QStringLiteral("Minutes"));
        for (int i = 0; i < tape.lineCount(); ++i)
            QCOMPARE(rows[i + 1].toVariant().toStringList(), tapeCsvRow(tape, i));
        QCOMPARE(rows[1].toArray().at(1).toString(), QStringLiteral("Semaine 12 ; \"chantier\""));
        // Only the target file is in the folder, so the export leaves no temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bande.csv"});
    }

    void unwritableFolderLeavesNothing()
    {
        QTemporaryDir dir;
        // The folder "absent" does not exist, so the export fails and must create nothing.
        QVERIFY(!exportTapeCsv(ListTape({"1h00 + 1h00 = 2h00"}), dir.filePath("absent/bande.csv")));
        QVERIFY(!QFile::exists(dir.filePath("absent/bande.csv")));
    }

    // The file's end waits in a buffer until the commit: its failure must not leave a cut file.
    void fullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bande.csv");
        QVERIFY(exportTapeCsv(ListTape({"1h00 + 1h00 = 2h00"}), path));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        {
            // Caps file size at the earlier file's size inside this block, so the longer two-line
            // export cannot be written in full.
            const FileSizeLimit full(rlim_t(before.size()));
            QVERIFY(!exportTapeCsv(ListTape({"1h00 + 1h00 = 2h00", "2h00 + 1h00 = 3h00"}), path));
        }
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // The earlier file is unchanged, not cut short.
        QCOMPARE(after.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bande.csv"});
    }
};

// The guiless main is enough because only files, buffers and a child process are used.
QTEST_GUILESS_MAIN(TestTapeCsv)
#include "tst_tapecsv.moc"
