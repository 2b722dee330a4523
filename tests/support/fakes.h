#pragma once

#include <functional>

#include "beeper.h"
#include "clock.h"
#include "messageboxes.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Scripted stand-ins for the desktop, recording what the behaviour asked of it.

struct CountingBeeper : Beeper
{
    int beeps = 0;
    void beep() override { ++beeps; }
};

struct FixedClock : Clock
{
    QDateTime value = QDateTime(QDate(2025, 12, 14), QTime(9, 5));
    QDateTime now() const override { return value; }
};

struct ScriptedMessageBoxes : MessageBoxes
{
    QList<bool> answers;                       // next answers to questions; "Oui" once they run out
    QList<QPair<QString, QString>> questions;  // (title, text) of each question asked
    QList<QPair<QString, QString>> messages;   // (title, text) of each message shown
    std::function<void()> onQuestion;           // runs while each question is open

    bool askYesNo(const QString &title, const QString &text) override
    {
        questions.append({title, text});
        if (onQuestion)
            onQuestion();
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void inform(const QString &title, const QString &text) override { messages.append({title, text}); }
};
