#pragma once

#include "tapelistener.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>

// The history tape as data: one record a line (its text, its kind, the value it computed with the
// form that value was computed in, and whether the journal already holds it) and the selected
// line. It stores and moves lines and keeps the account of what changed since it was last asked
// (takeChange()); what the lines say and when they change is the calculator's affair, and only the
// calculator tells anyone about it.
//
// Example: "2h30 + 1h45 = 4h15" is a calculation line of value 4 and 15, positive, in hours form;
// "Lundi" is a title line, which has no value.

// The form in which a line's value was computed; Unknown until an evaluation completes the line.
enum class LineForm : char { Unknown, Hours, Decimal };

// One line of the tape. kind is 0 for a calculation and -1 for a title; journaled: the journal
// already holds this text, so that a later Clear does not write it again.
struct TapeLine
{
    QString text;
    double whole = 0;
    double frac = 0;
    bool sign = true;
    int kind = 0;
    LineForm form = LineForm::Unknown;
    bool journaled = false;

    bool isTitle() const { return kind != 0; }
    // A calculation line that has no result yet: an operation waiting, or one that failed.
    bool isOpen() const { return !isTitle() && form == LineForm::Unknown; }
    friend bool operator==(const TapeLine &, const TapeLine &) = default;
};

class Tape
{
public:
    int tapeLast() const { return int(m_lines.size()) - 1; }
    int lineCount() const { return int(m_lines.size()); }
    const TapeLine &at(int index) const { return m_lines[index]; }
    const QList<TapeLine> &lines() const { return m_lines; }
    const QString &text(int index) const { return m_lines[index].text; }
    // Every line's text, in order.
    QStringList texts() const;
    int selected() const { return m_selected; }

    double tapeWhole(int index) const { return m_lines[index].whole; }
    double tapeFrac(int index) const { return m_lines[index].frac; }
    bool tapeSign(int index) const { return m_lines[index].sign; }
    LineForm lineForm(int index) const { return m_lines[index].form; }
    bool isTitle(int index) const { return m_lines[index].isTitle(); }

    // A line after the last one.
    void appendLine(const TapeLine &line);
    // A line at index: the lines from index on move down one place; the selection stays on its line.
    void insertLine(int index, const TapeLine &line);
    // The line at index goes: the lines after it move up one place; the selection stays on index,
    // now the next line, or goes when the last line went.
    void removeLine(int index);
    void replaceLine(int index, const TapeLine &line);
    void setText(int index, const QString &text);
    void select(int index);

    // Takes the lines from `from` to the last off the tape (a Clear from 0).
    QList<TapeLine> takeLines(int from);
    // Puts taken lines back at index, the lines from index on moving down after them.
    void bringBackLines(int index, QList<TapeLine> &&lines);
    // Replaces every line with lines kept from another run.
    void restoreLines(const QList<TapeLine> &lines);

    // The lines the journal does not hold yet, and marking them as held once it took them.
    QStringList unjournaledTexts() const;
    void markJournaled();

    // What changed since the last call, as one change (none: neither a line nor the selection);
    // the account starts again. The mode is the caller's to fill in.
    std::optional<TapeChange> takeChange();

private:
    // Keeps the account: the lines from index on change, `width` of them going or changing.
    void touch(int index, int width);

    QList<TapeLine> m_lines;
    int m_selected = -1;

    // Since the last takeChange(): the lines before m_first and the last m_kept lines are as
    // they were; m_countBefore lines were on the tape then.
    int m_first = INT_MAX;
    int m_kept = 0;
    int m_countBefore = 0;
    bool m_selectionTouched = false;
};
