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
}

void Tape::AppendLine(const QString &text, int kind)
{
    const int index = lineCount();
    while (index > m_capacity)
        Resize(m_capacity + growthStep);
    m_lines.append(text);
    m_kind[index] = kind;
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
}

void Tape::SetText(int index, const QString &text)
{
    m_lines[index] = text;
    for (TapeListener *listener : m_listeners)
        listener->tapeLineChanged(index);
}

void Tape::AppendText(int index, const QString &text)
{
    m_lines[index] += text;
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

TapeEntry Tape::entry(int index) const
{
    return TapeEntry{m_lines[index], m_kind[index], tapeWhole(index), tapeFrac(index), tapeSign(index), lineForm(index)};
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
