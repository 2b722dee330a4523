#include "commandline.h"

#include <QProcess>
#include <QTest>

using Action = CommandLineRequest::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("textPart");
        QTest::newRow("no argument") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("--help") << QStringList{"--help"} << int(Action::ShowHelp) << "Utilisation : dezozodevo";
        QTest::newRow("-h") << QStringList{"-h"} << int(Action::ShowHelp) << "--version";
        QTest::newRow("--version") << QStringList{"--version"} << int(Action::ShowVersion) << "Dezozodevo Vexaro 4.1";
        QTest::newRow("-v") << QStringList{"-v"} << int(Action::ShowVersion) << "4.1";
        QTest::newRow("unknown option") << QStringList{"--verbose"} << int(Action::Refuse) << "option inconnue « --verbose »";
        QTest::newRow("unknown option with a value") << QStringList{"--colour=red"} << int(Action::Refuse) << "« --colour »";
        QTest::newRow("single-dash word is one option") << QStringList{"-hv"} << int(Action::Refuse) << "« -hv »";
        QTest::newRow("stray argument") << QStringList{"7h30"} << int(Action::Refuse) << "argument inattendu « 7h30 »";
        QTest::newRow("refusal wins over help") << QStringList{"--help", "x"} << int(Action::Refuse) << "--help";
        QTest::newRow("toolkit option refused too") << QStringList{"-platform", "xcb"} << int(Action::Refuse) << "« -platform »";
    }
    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, textPart);
        const CommandLineRequest request = parseCommandLine(QStringList{"dezozodevo"} + arguments);
        QTEST(int(request.action), "action");
        QVERIFY2(request.text.contains(textPart), qPrintable(request.text));
    }

    // The answers come before any window or display is needed, with the exit status a shell expects.
    void programAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Dezozodevo Vexaro 4.1\n";
        QTest::newRow("refused") << QStringList{"--nope"} << 2 << "dezozodevo : option inconnue « --nope ».";
    }
    void programAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(DEZOZODEVO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(10000));
        QTEST(program.exitCode(), "exitCode");
        const QString printed = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QFETCH(QString, output);
        QVERIFY2(printed.contains(output), qPrintable(printed));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
