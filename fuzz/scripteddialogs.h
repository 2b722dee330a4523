#pragma once

#include "calculatordialogs.h"
#include "durationfields.h"
#include "editbuffer.h"
#include "editfield.h"
#include "fieldinputcontroller.h"

#include <QByteArray>
#include <QList>

#include <functional>

// The title and duration windows without their widgets: each run types the next script of keys
// into the window's fields through the program's field input controller and closes the window with
// the script's button, through the windows' own rules. With no script left, the window is cancelled.
// Key bytes are those of strokeForByte; in a duration script ">" moves to the end hour.
class ScriptedDialogs : public CalculatorDialogs, private DurationFields
{
public:
    struct Script
    {
        QByteArray keys;
        bool ok = false;
    };

    explicit ScriptedDialogs(FieldInputController &controller) : m_controller(controller) {}

    void queueTitle(const Script &script) { m_titles.append(script); }
    void queueDuration(const Script &script) { m_durations.append(script); }
    // The keys typed in the windows so far.
    long long keysTyped() const { return m_keysTyped; }

    std::optional<QString> askTitle(const QString &current) override;
    std::optional<EnteredDuration> askDuration() override;

private:
    // A window's text field; a change of its text runs the window's change rule.
    struct Field : EditField
    {
        EditBuffer buffer;
        std::function<void()> changed;

        QString text() const override { return buffer.text(); }
        int caret() const override { return buffer.selStart(); }
        int selectedLength() const override { return buffer.selLength(); }
        void replaceText(const QString &text) override;
        void placeCaret(int position) override { buffer.setSelStart(position); }
        void selectFromCaret(int length) override { buffer.setSelLength(length); }
        int heightTwips() const override { return 285; }
    };

    void type(Field &field, FieldKind kind, int maxLength, int fractionWidth, std::uint8_t byte);
    void focus(Field &field, FieldKind kind, int maxLength, int fractionWidth);

    QString startText() const override { return m_start.text(); }
    QString endText() const override { return m_end.text(); }
    void setStartText(const QString &text) override { m_start.replaceText(text); }
    void setEndText(const QString &text) override { m_end.replaceText(text); }
    void setDurationCaption(const QString &) override {}
    void setNextDayVisible(bool) override {}

    FieldInputController &m_controller;
    QList<Script> m_titles;
    QList<Script> m_durations;
    Field m_start;
    Field m_end;
    long long m_keysTyped = 0;
};
