#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The calculator takes no argument of its own beyond asking for its
// help or its version; anything else is refused before any window opens, so that a mistyped
// option never starts the program silently.
struct CommandLineRequest
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    QString text; // what to print: the help, the version, or why the arguments are refused
};

// arguments as the program received them, the program's name first.
CommandLineRequest parseCommandLine(const QStringList &arguments);
