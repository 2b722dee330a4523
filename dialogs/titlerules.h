#pragma once

#include <QString>

#include <optional>

// The title window's rules: what it shows when it opens (empty for a new title; the title being
// edited, with the hint that blanking it deletes it) and what it answers. The text is answered as
// typed, an empty text included, less any half of a surrogate pair left alone.
class TitleRules
{
public:
    // current: the title being edited; empty for a new one.
    explicit TitleRules(QString current) : m_current(std::move(current)) {}

    QString initialText() const { return m_current; }
    bool deleteHintVisible() const { return !m_current.isEmpty(); }
    void accept(const QString &text);
    void cancel() { m_answer.reset(); }
    // The text confirmed; nothing while the window was cancelled or is still open.
    const std::optional<QString> &answer() const { return m_answer; }

private:
    QString m_current;
    std::optional<QString> m_answer;
};
