#pragma once

#include <QString>

// Modal message boxes: a Yes/No question ("Oui" is the default) and a message with an OK button.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // True for "Oui".
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    virtual void inform(const QString &title, const QString &text) = 0;
};

inline const QString applicationTitle = QStringLiteral("Dezozodevo Vexaro");
