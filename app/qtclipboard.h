#pragma once

#include "clipboard.h"

// The clipboard through QClipboard, in its clipboard mode only.
class QtClipboard : public Clipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
};
