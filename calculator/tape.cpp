#include "tape.h"

#include "tapelistener.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int growthStep = 100;
}

Tape::Tape(QList<int> &tapeKind) : m_kind(tapeKind)
{
    Resize(growthStep);
}

void Tape::Clear()
{
    m_lines.clear();
    m_kind.clear();
    m_whole.clear();
    m_frac.clear();
    m_sign.clear();
    m_form.clear();
    m_journaled.clear();
    Resize(growthStep);
    m_selected = -1;
    for (TapeListener *listener : m_listeners)
        listener->tapeReset();
}

void Tape::GrowFor(int index)
{
    if (index >= m_capacity)
        Resize(m_capacity + growthStep);
}

void Tape::Resize(int capacity)
{
    const auto entries = std::size_t(capacity) + 1;
    m_capacity = capacity;
    m_kind.resize(qsizetype(entries));
    m_whole.resize(entries);
    m_frac.resize(entries);
    m_sign.resize(entries);
    m_form.resize(entries);
    m_journaled.resize(entries);
}

void Tape::AppendLine(const QString &text, int kind)
{
    const int index = lineCount();
    while (index > m_capacity)
        Resize(m_capacity + growthStep);
    m_lines.append(text);
    m_kind[index] = kind;
    m_journaled[std::size_t(index)] = 0;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineInserted(index);
}

void Tape::InsertLine(int index, const QString &text, int kind)
{
    const int last = lineCount();
    GrowFor(last);
    for (int from = last - 1; from >= index; --from)
        MoveEntry(from, from + 1);
    m_lines.insert(index, text);
    m_kind[index] = kind;
    m_journaled[std::size_t(index)] = 0;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineInserted(index);
    // The selection stays on the line it was on.
    Select(m_selected >= index ? m_selected + 1 : m_selected);
}

void Tape::RemoveLine(int index)
{
    const int last = tapeLast();
    // Moving the entries up is a block copy, so removing line 0 of a long tape stays cheap.
    std::copy(m_whole.begin() + index + 1, m_whole.begin() + last + 1, m_whole.begin() + index);
    std::copy(m_frac.begin() + index + 1, m_frac.begin() + last + 1, m_frac.begin() + index);
    std::copy(m_sign.begin() + index + 1, m_sign.begin() + last + 1, m_sign.begin() + index);
    std::copy(m_form.begin() + index + 1, m_form.begin() + last + 1, m_form.begin() + index);
    std::copy(m_kind.begin() + index + 1, m_kind.begin() + last + 1, m_kind.begin() + index);
    std::copy(m_journaled.begin() + index + 1, m_journaled.begin() + last + 1, m_journaled.begin() + index);
    m_lines.removeAt(index);
    for (TapeListener *listener : m_listeners)
        listener->tapeLineRemoved(index);
    // The selection stays on index i, now the next line, or goes when the last line went.
    int selected = m_selected > index ? m_selected - 1 : m_selected;
    Select(selected > tapeLast() ? -1 : selected);
}

void Tape::DropLastLine()
{
    const int last = tapeLast();
    m_lines.removeLast();
    for (TapeListener *listener : m_listeners)
        listener->tapeLineRemoved(last);
    Select(m_selected == last ? -1 : m_selected);
}

void Tape::MoveEntry(int from, int to)
{
    m_whole[std::size_t(to)] = m_whole[std::size_t(from)];
    m_frac[std::size_t(to)] = m_frac[std::size_t(from)];
    m_sign[std::size_t(to)] = m_sign[std::size_t(from)];
    m_form[std::size_t(to)] = m_form[std::size_t(from)];
    m_kind[to] = m_kind[from];
    m_journaled[std::size_t(to)] = m_journaled[std::size_t(from)];
}

void Tape::SetText(int index, const QString &text)
{
    m_lines[index] = text;
    m_journaled[std::size_t(index)] = 0;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineChanged(index);
}

void Tape::AppendText(int index, const QString &text)
{
    m_lines[index] += text;
    m_journaled[std::size_t(index)] = 0;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineChanged(index);
}

void Tape::SetNumbers(int index, double whole, double frac, bool sign, LineForm form)
{
    m_whole[std::size_t(index)] = whole;
    m_frac[std::size_t(index)] = frac;
    m_sign[std::size_t(index)] = sign ? 1 : 0;
    m_form[std::size_t(index)] = form;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineValuesChanged(index);
}

void Tape::SetForm(int index, LineForm form)
{
    m_form[std::size_t(index)] = form;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineValuesChanged(index);
}

void Tape::RestoreLines(const QList<TapeEntry> &entries)
{
    const QList<TapeListener *> listeners = std::exchange(m_listeners, {});
    Clear();
    for (const TapeEntry &line : entries) {
        AppendLine(line.text, line.kind);
        SetNumbers(tapeLast(), line.whole, line.frac, line.sign, line.form);
    }
    m_listeners = listeners;
    for (TapeListener *listener : m_listeners)
        listener->tapeReset();
}

void Tape::Select(int index)
{
    // Told even when unchanged: a list view may have moved its own selection with the rows.
    m_selected = index;
    for (TapeListener *listener : m_listeners)
        listener->tapeSelectionChanged(index);
}

TapeEntry Tape::entry(int index) const
{
    const auto i = std::size_t(index);
    return TapeEntry{m_lines[index], m_whole[i], m_frac[i], m_sign[i] != 0, m_kind[index], m_form[i],
                     m_journaled[i] != 0};
}

void Tape::InsertEntry(int index, const TapeEntry &entry)
{
    InsertLine(index, entry.text, entry.kind);
    ReplaceEntry(index, entry);
}

void Tape::ReplaceEntry(int index, const TapeEntry &entry)
{
    SetText(index, entry.text);
    SetNumbers(index, entry.whole, entry.frac, entry.sign, entry.form);
    m_kind[index] = entry.kind;
    m_journaled[std::size_t(index)] = entry.journaled ? 1 : 0;
}

TapeContents Tape::TakeLines(int from)
{
    const int count = lineCount() - from;
    TapeContents taken;
    if (count <= 0)
        return taken;
    const auto end = std::size_t(from + count);
    if (from == 0) {
        taken.lines = std::move(m_lines);
        taken.kinds = m_kind;
        taken.whole = std::move(m_whole);
        taken.frac = std::move(m_frac);
        taken.sign = std::move(m_sign);
        taken.form = std::move(m_form);
        taken.journaled = std::move(m_journaled);
        taken.kinds.resize(count);
        for (auto *column : {&taken.whole, &taken.frac})
            column->resize(end);
        taken.sign.resize(end);
        taken.form.resize(end);
        taken.journaled.resize(end);
        m_lines = QStringList();
        m_kind.clear();
        m_whole = {};
        m_frac = {};
        m_sign = {};
        m_form = {};
        m_journaled = {};
        m_capacity = 0;
        Resize(growthStep);
    } else {
        taken.lines = m_lines.mid(from);
        taken.kinds = m_kind.mid(from, count);
        taken.whole.assign(m_whole.begin() + from, m_whole.begin() + from + count);
        taken.frac.assign(m_frac.begin() + from, m_frac.begin() + from + count);
        taken.sign.assign(m_sign.begin() + from, m_sign.begin() + from + count);
        taken.form.assign(m_form.begin() + from, m_form.begin() + from + count);
        taken.journaled.assign(m_journaled.begin() + from, m_journaled.begin() + from + count);
        m_lines.resize(from);
    }
    for (TapeListener *listener : m_listeners) {
        if (from == 0)
            listener->tapeReset();
        else
            listener->tapeLinesRemoved(from, count);
    }
    Select(m_selected >= from ? -1 : m_selected);
    return taken;
}

void Tape::BringBackLines(int index, TapeContents &&contents)
{
    const int count = contents.lineCount();
    if (count == 0)
        return;
    const int total = lineCount() + count;
    while (total > m_capacity)
        Resize(m_capacity + growthStep);
    // The lines from index on move down by count, then the brought-back lines fill the gap.
    const auto at = std::size_t(index);
    const auto moved = std::size_t(lineCount() - index);
    const auto shift = std::size_t(count);
    std::move_backward(m_whole.begin() + at, m_whole.begin() + at + moved, m_whole.begin() + at + moved + shift);
    std::move_backward(m_frac.begin() + at, m_frac.begin() + at + moved, m_frac.begin() + at + moved + shift);
    std::move_backward(m_sign.begin() + at, m_sign.begin() + at + moved, m_sign.begin() + at + moved + shift);
    std::move_backward(m_form.begin() + at, m_form.begin() + at + moved, m_form.begin() + at + moved + shift);
    std::move_backward(m_journaled.begin() + at, m_journaled.begin() + at + moved,
                       m_journaled.begin() + at + moved + shift);
    std::move_backward(m_kind.begin() + index, m_kind.begin() + index + qsizetype(moved),
                       m_kind.begin() + index + qsizetype(moved + shift));
    std::copy(contents.whole.begin(), contents.whole.begin() + count, m_whole.begin() + index);
    std::copy(contents.frac.begin(), contents.frac.begin() + count, m_frac.begin() + index);
    std::copy(contents.sign.begin(), contents.sign.begin() + count, m_sign.begin() + index);
    std::copy(contents.form.begin(), contents.form.begin() + count, m_form.begin() + index);
    std::copy(contents.journaled.begin(), contents.journaled.begin() + count, m_journaled.begin() + index);
    std::copy(contents.kinds.begin(), contents.kinds.begin() + count, m_kind.begin() + index);
    if (m_lines.isEmpty())
        m_lines = std::move(contents.lines); // kept once: the same storage comes back
    else
        m_lines = m_lines.mid(0, index) + contents.lines + m_lines.mid(index);
    contents = TapeContents();
    for (TapeListener *listener : m_listeners)
        listener->tapeLinesInserted(index, count);
    Select(m_selected >= index ? m_selected + count : m_selected);
}

void Tape::MarkJournaled(TapeContents &contents)
{
    std::fill(contents.journaled.begin(), contents.journaled.end(), char(1));
}

QStringList Tape::UnjournaledLines() const
{
    const auto end = m_journaled.begin() + lineCount();
    if (std::find(m_journaled.begin(), end, char(1)) == end)
        return m_lines; // shared, not copied
    QStringList lines;
    for (int index = 0; index < lineCount(); ++index) {
        if (m_journaled[std::size_t(index)] == 0)
            lines.append(m_lines[index]);
    }
    return lines;
}
