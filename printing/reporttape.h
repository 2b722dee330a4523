#pragma once

#include <QString>

// What the history report reads of the tape: its lines, their texts and which of them are titles.
class ReportTape
{
public:
    virtual ~ReportTape() = default;
    virtual int lineCount() const = 0;
    virtual QString lineText(int index) const = 0;   // index from 0
    virtual bool isTitle(int index) const = 0;       // a title or comment line
};
