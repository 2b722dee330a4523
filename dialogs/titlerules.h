#pragma once

#include <QString>

struct HandOver;

// The title window's rules: what it shows when it opens (empty for a new title; the title being
// edited, with the hint that blanking it deletes it) and what it hands back. The text is handed back
// as typed, an empty text included, less any half of a surrogate pair left alone.
class TitleRules
{
public:
    explicit TitleRules(HandOver &handOver) : m_handOver(handOver) {}

    QString initialText() const;
    bool deleteHintVisible() const;
    void accept(const QString &text);
    void cancel();

private:
    HandOver &m_handOver;
};
