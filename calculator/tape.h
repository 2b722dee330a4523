#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TapeListener;

// The history tape: the line texts of the list, the selected line, and beside each line its value
// (tapeWhole, tapeFrac, tapeSign), its kind (0 calculation, -1 title; kept in the shared list that
// the report reads) and the form its value was computed in. It stores and moves lines and tells
// its listeners about each change; what the lines say and when they change is the calculator's affair.
//
// The value arrays hold indices 0 to tapeCapacity; they grow by 100 entries when a new line would
// reach the capacity, without any limit but memory. Entries past tapeLast may hold old values.

// The form in which a line's value was computed; Unknown until an evaluation completes the line.
enum class LineForm : char { Unknown, Hours, Decimal };

// One line with everything kept beside it; journaled: the journal already holds this text.
struct TapeEntry
{
    QString text;
    double whole = 0;
    double frac = 0;
    bool sign = true;
    int kind = 0;
    LineForm form = LineForm::Unknown;
    bool journaled = false;

    friend bool operator==(const TapeEntry &, const TapeEntry &) = default;
};

// A run of lines taken off the tape whole, to be put back later: a cleared tape is moved here,
// not copied.
struct TapeContents
{
    QStringList lines;
    QList<int> kinds;
    std::vector<double> whole;
    std::vector<double> frac;
    std::vector<char> sign;
    std::vector<LineForm> form;
    std::vector<char> journaled;

    int lineCount() const { return int(lines.size()); }
};

class Tape
{
public:
    explicit Tape(QList<int> &tapeKind);

    // The listener hears of every change from now on; it must outlive the tape's changes.
    void addListener(TapeListener &listener) { m_listeners.append(&listener); }

    int tapeLast() const { return int(m_lines.size()) - 1; }
    int tapeCapacity() const { return m_capacity; }
    int lineCount() const { return int(m_lines.size()); }
    const QString &line(int index) const { return m_lines[index]; }
    const QStringList &lines() const { return m_lines; }
    int selected() const { return m_selected; }

    double tapeWhole(int index) const { return m_whole[std::size_t(index)]; }
    double tapeFrac(int index) const { return m_frac[std::size_t(index)]; }
    bool tapeSign(int index) const { return m_sign[std::size_t(index)] != 0; }
    int tapeKind(int index) const { return m_kind[index]; }
    LineForm lineForm(int index) const { return m_form[std::size_t(index)]; }
    bool isTitle(int index) const { return m_kind[index] != 0; }

    // Empties the tape and creates the arrays anew with capacity 100, all zero.
    void Clear();

    // Adds a line after the last one; its kind becomes `kind`, its numbers are left as they are.
    void AppendLine(const QString &text, int kind);
    // Inserts a line at index: the lines from index on move down one place with their entries.
    void InsertLine(int index, const QString &text, int kind);
    // Removes the line at index: the lines after it move up one place with their entries.
    void RemoveLine(int index);
    // Removes the last line's text only; the value arrays are not touched.
    void DropLastLine();

    void SetText(int index, const QString &text);
    void AppendText(int index, const QString &text);
    void SetNumbers(int index, double whole, double frac, bool sign, LineForm form);
    void SetForm(int index, LineForm form);
    void Select(int index);

    // Lines as they are kept, to take back or bring back one of them exactly.
    TapeEntry entry(int index) const;
    void InsertEntry(int index, const TapeEntry &entry);
    void ReplaceEntry(int index, const TapeEntry &entry);
    // Takes the lines from `from` to the last off the tape; from 0 the storage itself is moved out
    // and the tape starts again with capacity 100.
    TapeContents TakeLines(int from);
    // Puts taken lines back at index, the lines from index on moving down after them.
    void BringBackLines(int index, TapeContents &&contents);
    // The journal holds these lines now: a later Clear does not write them again.
    bool journaled(int index) const { return m_journaled[std::size_t(index)] != 0; }
    static void MarkJournaled(TapeContents &contents);
    // The texts of the lines the journal does not hold yet.
    QStringList UnjournaledLines() const;
    // Replaces every line with lines saved from another run; the listeners hear one reset.
    void RestoreLines(const QList<TapeEntry> &entries);

private:
    // Raises the capacity by 100 when index reaches it.
    void GrowFor(int index);
    void Resize(int capacity);
    void MoveEntry(int from, int to);

    QStringList m_lines;
    QList<int> &m_kind;
    std::vector<double> m_whole;
    std::vector<double> m_frac;
    std::vector<char> m_sign;
    std::vector<LineForm> m_form;
    std::vector<char> m_journaled;
    int m_capacity = 0;
    int m_selected = -1;
    QList<TapeListener *> m_listeners;
};
