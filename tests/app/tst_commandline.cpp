/*
 * Checks parseCommandLine() on argument lists: the action it picks and a piece of the text it
 * returns, including how options handled by Qt itself are let through. Two more tests start the
 * built program as a separate process, once with every display variable removed and once on the
 * offscreen platform, and check its exit status and what it prints.
 */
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
        // requests() adds the program name in front, so these lists hold only the arguments.
        QTest::newRow("no argument") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("--help") << QStringList{"--help"} << int(Action::ShowHelp) << "Utilisation : dezozodevo";
        QTest::newRow("-h") << QStringList{"-h"} << int(Action::ShowHelp) << "--version";
        QTest::newRow("--version") << QStringList{"--version"} << int(Action::ShowVersion) << "Dezozodevo Vexaro 4.1";
        QTest::newRow("-v") << QStringList{"-v"} << int(Action::ShowVersion) << "4.1";
        QTest::newRow("unknown option") << QStringList{"--verbose"} << int(Action::Refuse) << "option inconnue « --verbose »";
        QTest::newRow("unknown option with a value") << QStringList{"--colour=red"} << int(Action::Refuse) << "« --colour »";
        // A single-dash word is not split into -h and -v.
        QTest::newRow("single-dash word is one option") << QStringList{"-hv"} << int(Action::Refuse) << "« -hv »";
        QTest::newRow("stray argument") << QStringList{"7h30"} << int(Action::Refuse) << "argument inattendu « 7h30 »";
        // Any refusal wins over help; the refusal text itself mentions --help.
        QTest::newRow("refusal wins over help") << QStringList{"--help", "x"} << int(Action::Refuse) << "--help";
        QTest::newRow("Qt's -style") << QStringList{"-style", "Fusion"} << int(Action::Run) << "";
        QTest::newRow("Qt's -style=") << QStringList{"-style=Fusion"} << int(Action::Run) << "";
        // Qt's options are also accepted with two dashes.
        QTest::newRow("Qt's options with two dashes")
            << QStringList{"--style", "Fusion", "--reverse"} << int(Action::Run) << "";
        QTest::newRow("Qt's -platform, -display, -reverse")
            << QStringList{"-platform", "xcb", "-display", ":1", "-reverse"} << int(Action::Run) << "";
        // The word after a Qt option that takes a value is used as that value, so 7h30 is not
        // refused here as it is on its own.
        QTest::newRow("a Qt option's value is not a stray argument")
            << QStringList{"-qwindowtitle", "7h30"} << int(Action::Run) << "";
        QTest::newRow("help among Qt's options")
            << QStringList{"-style", "Fusion", "--help"} << int(Action::ShowHelp) << "Utilisation";
        // Only the separate-word form of -platform is taken as Qt's.
        QTest::newRow("-platform= is not Qt's") << QStringList{"-platform=xcb"} << int(Action::Refuse) << "« -platform »";
        // A Qt option with no value after it is refused.
        QTest::newRow("a Qt option without its value")
            << QStringList{"-style"} << int(Action::Refuse) << "« -style »";
        // After --, what follows is judged as a plain argument, even when it is a Qt option.
        QTest::newRow("after --, a Qt option is an argument")
            << QStringList{"--", "-reverse"} << int(Action::Refuse) << "argument inattendu « -reverse »";
    }
    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, textPart);
        // The program name goes first, as in argv.
        const CommandLineRequest request = parseCommandLine(QStringList{"dezozodevo"} + arguments);
        // The action is compared as an int, matching the int column declared above.
        QTEST(int(request.action), "action");
        // An empty textPart is contained in any text, so those rows check only the action.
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
        QTest::newRow("version among Qt's options")
            << QStringList{"-style", "Fusion", "-reverse", "--version"} << 0 << "Dezozodevo Vexaro 4.1\n";
    }
    void programAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With every display variable removed, a program that needed a window before answering
        // would fail to start, so a pass shows that the answer comes first.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(DEZOZODEVO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(10000));
        QTEST(program.exitCode(), "exitCode");
        // Both streams are joined because the version and a refusal need not go to the same one.
        const QString printed = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QFETCH(QString, output);
        QVERIFY2(printed.contains(output), qPrintable(printed));
    }

    // With a display, Qt takes its own options as the application starts; what it leaves is judged
    // then: an option of neither is still refused, before any window.
    void programStartedByQtRefusesWhatIsLeft()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the application start with no real screen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        // Qt takes -style Fusion, so only --nope is left to be refused.
        program.start(QStringLiteral(DEZOZODEVO_PROGRAM), {"-style", "Fusion", "--nope"});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        const QString printed = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(printed.contains(QStringLiteral("option inconnue « --nope »")), qPrintable(printed));
    }
};

// Parsing and starting a process need no widgets.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
