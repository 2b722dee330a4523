#pragma once

#include "controlledfield.h"
#include "controllayout.h"

// The duration and title windows type every text box of their table through the field input
// controller: their text boxes are controlled fields, showing the row's caption at first.
inline QWidget *newControlledField(const ControlLayout &row)
{
    if (row.kind != ControlKind::TextBox)
        return nullptr;
    auto *field = new ControlledField;
    field->setText(row.caption);
    return field;
}
