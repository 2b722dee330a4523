/*
 * Holds the tape's lines and selection, and keeps through touch() a running account of the changed
 * span, so that takeChange() reports every edit since its last call as one splice. Each mutator
 * calls touch() before changing m_lines, because the account is measured on the tape as it was.
 * Each mutator also shifts or drops the selection so that it stays on its line.
 */
#include "tape.h"

#include <algorithm>
#include <utility>

QStringList Tape::texts() const
{
    QStringList texts;
    texts.reserve(m_lines.size());
    for (const TapeLine &line : m_lines)
        texts.append(line.text);
    return texts;
}

void Tape::touch(int index, int width)
{
    m_first = std::min(m_first, index);
    m_kept = std::min(m_kept, lineCount() - index - width);
}

void Tape::appendLine(const TapeLine &line)
{
    insertLine(lineCount(), line);
}

void Tape::insertLine(int index, const TapeLine &line)
{
    touch(index, 0);
    m_lines.insert(index, line);
    // A selection at or below index moves down with its line; no selection (-1) stays none.
    select(m_selected >= index ? m_selected + 1 : m_selected);
}

void Tape::removeLine(int index)
{
    touch(index, 1);
    m_lines.removeAt(index);
    const int selected = m_selected > index ? m_selected - 1 : m_selected;
    select(selected > tapeLast() ? -1 : selected);
}

void Tape::replaceLine(int index, const TapeLine &line)
{
    touch(index, 1);
    m_lines[index] = line;
}

void Tape::setText(int index, const QString &text)
{
    touch(index, 1);
    TapeLine &line = m_lines[index];
    line.text = text;
    line.journaled = false;
}

void Tape::select(int index)
{
    // Told even when unchanged: a list view may have moved its own selection with the rows.
    m_selected = index;
    m_selectionTouched = true;
}

QList<TapeLine> Tape::takeLines(int from)
{
    const int count = lineCount() - from;
    // An empty range leaves the account and the selection as they were.
    if (count <= 0)
        return {};
    touch(from, count);
    QList<TapeLine> taken;
    if (from == 0) {
        taken = std::exchange(m_lines, {}); // moved, not copied: a Clear of a long tape stays cheap
    } else {
        taken = m_lines.mid(from);
        m_lines.resize(from);
    }
    select(m_selected >= from ? -1 : m_selected);
    return taken;
}

void Tape::bringBackLines(int index, QList<TapeLine> &&lines)
{
    const int count = int(lines.size());
    if (count == 0)
        return;
    touch(index, 0);
    if (m_lines.isEmpty())
        m_lines = std::move(lines); // the same storage comes back
    else
        m_lines = m_lines.mid(0, index) + lines + m_lines.mid(index);
    // In both branches the caller's list is left empty.
    lines = {};
    select(m_selected >= index ? m_selected + count : m_selected);
}

void Tape::restoreLines(const QList<TapeLine> &lines)
{
    takeLines(0);
    bringBackLines(0, QList<TapeLine>(lines));
    select(-1);
}

QStringList Tape::unjournaledTexts() const
{
    QStringList texts;
    for (const TapeLine &line : m_lines) {
        if (!line.journaled)
            texts.append(line.text);
    }
    return texts;
}

void Tape::markJournaled()
{
    for (int index = 0; index < lineCount(); ++index) {
        if (!m_lines[index].journaled) {
            // Only the lines that change are touched, so the reported span runs from the first to
            // the last unjournaled line.
            touch(index, 1);
            m_lines[index].journaled = true;
        }
    }
}

std::optional<TapeChange> Tape::takeChange()
{
    if (m_first == INT_MAX && !m_selectionTouched)
        return std::nullopt;
    TapeChange change;
    change.selected = m_selected;
    if (m_first != INT_MAX) {
        change.first = m_first;
        // After a selection-only change m_first is still INT_MAX, so first, removed and inserted
        // stay 0.
        change.removed = m_countBefore - m_first - m_kept;
        change.inserted = lineCount() - m_first - m_kept;
    }
    m_first = INT_MAX;
    m_kept = lineCount();
    m_countBefore = lineCount();
    m_selectionTouched = false;
    return change;
}
