/*
 * Decides from the program's arguments whether to run, print the help or the version, or refuse.
 * withoutQtOptions first strips Qt's standard options so they never count as unknown.
 * QCommandLineParser then reads the rest, knowing only -h/--help and -v/--version. typedOption and
 * refusal turn the parser's first complaint into a message naming the argument as typed.
 */
#include "commandline.h"

#include <QCommandLineParser>

namespace {

const QString programName = QStringLiteral("dezozodevo");

QString helpText()
{
    return QStringLiteral(
        "Utilisation : dezozodevo [option]\n"
        "Dezozodevo Vexaro, la calculette des durées en heures et minutes.\n"
        "\n"
        "Options :\n"
        "  -h, --help     Affiche cette aide et quitte.\n"
        "  -v, --version  Affiche la version et quitte.\n"
        "\n"
        "Sans option, la calculette s'ouvre dans une fenêtre. Les options standard de Qt\n"
        "(-style, -platform, -display, -reverse...) sont acceptées.\n");
}

// The options that QGuiApplication and QApplication document, written with one dash or two.
// The first group takes the next argument as its value; style, stylesheet and qmljsdebugger take
// it after "=" too.
const QStringList qtOptionsWithValue{
    QStringLiteral("platform"),       QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),         QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),   QStringLiteral("session"),            QStringLiteral("style"),
    QStringLiteral("stylesheet"),     QStringLiteral("display"),            QStringLiteral("geometry"),
    QStringLiteral("title"),          QStringLiteral("icon"),               QStringLiteral("name"),
    QStringLiteral("visual"),         QStringLiteral("qmljsdebugger")};
const QStringList qtFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                          QStringLiteral("dograb"), QStringLiteral("testability")};
const QStringList qtOptionsWithEquals{QStringLiteral("style"), QStringLiteral("stylesheet"),
                                      QStringLiteral("qmljsdebugger")};

// The arguments without Qt's standard options and their values. "--" ends the options.
QStringList withoutQtOptions(const QStringList &arguments)
{
    // Keeps the program's name in front, since the parser skips the first argument.
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            // Keeps "--" and everything after it untouched, so an argument there is left for the
            // parser to judge.
            left += arguments.mid(i);
            break;
        }
        const bool dashed = argument.startsWith(QLatin1Char('-'));
        // E.g. "-platform" and "--platform" both give "platform". A word without a dash gets a
        // name too, but `dashed` keeps it from matching.
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        if (dashed && qtFlags.contains(name))
            continue;
        // E.g. "-platform xcb" drops both words. A "-platform" given last has no value, so it
        // stays and is refused as unknown.
        if (dashed && qtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        // E.g. "-style=Fusion" has "style" before "=", so the whole word goes. "-reverse=1" stays,
        // since "reverse" is not in this list.
        if (dashed && qtOptionsWithEquals.contains(name.section(QLatin1Char('='), 0, 0)) && name.contains(QLatin1Char('=')))
            continue;
        left.append(argument);
    }
    return left;
}

// The unknown option as the user typed it, dashes included: the parser keeps only its name.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // E.g. "--colour=red" gives "--colour". With its two dashes stripped it matches the
        // parser's name "colour", and it is returned with the dashes.
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < typed.size() && typed[dashes] == QLatin1Char('-'))
            ++dashes;
        if (typed.mid(dashes) == name)
            return typed;
    }
    // When no argument matches, the bare name is used.
    return name;
}

QString refusal(const QString &what)
{
    return QStringLiteral("%1 : %2\nEssayez « %1 --help » pour la liste des options.\n").arg(programName, what);
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList &given)
{
    const QStringList arguments = withoutQtOptions(given);
    QCommandLineParser parser;
    // Lets "-help" and "-version" count as the long options; otherwise a one-dash word would be
    // read as a cluster of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    parser.parse(arguments);

    // The checks run in this order: an unknown option refuses even beside --help, then a stray
    // argument refuses, then help wins over version when both are given.
    if (!parser.unknownOptionNames().isEmpty())
        return {CommandLineRequest::Action::Refuse,
                refusal(QStringLiteral("option inconnue « %1 ».")
                            .arg(typedOption(arguments, parser.unknownOptionNames().first())))};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineRequest::Action::Refuse,
                refusal(QStringLiteral("argument inattendu « %1 ».").arg(parser.positionalArguments().first()))};
    if (parser.isSet(help))
        return {CommandLineRequest::Action::ShowHelp, helpText()};
    if (parser.isSet(version))
        return {CommandLineRequest::Action::ShowVersion, QStringLiteral("Dezozodevo Vexaro %1\n").arg(QStringLiteral(VEXARO_VERSION))};
    // With no option at all, the default request is returned: Action::Run with empty text.
    return {};
}
