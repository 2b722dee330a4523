#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The calculator takes no argument of its own beyond asking for its
// help or its version; the standard options of Qt (-style Fusion, -platform xcb, -display :1,
// -reverse, ...) are Qt's, which takes them out of the arguments as the application starts; anything
// else is refused before any window opens, so that a mistyped option never starts the program
// silently.
struct CommandLineRequest
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    QString text; // what to print: the help, the version, or why the arguments are refused
};

// arguments as the program received them, or as Qt left them, the program's name first. Qt's
// standard options, with their values, are passed over: before the application exists they are
// still there, and after it they are left only where Qt did not take them (-display off X11).
CommandLineRequest parseCommandLine(const QStringList &arguments);
