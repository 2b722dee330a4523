#pragma once

#include <QString>

class QWidget;

// Marks a field that counts nothing: red text on a pale red ground (both set, so that it reads in
// light and dark themes alike), the reason as its tooltip and its accessible description. An
// empty reason gives the field back its usual colours; `note` is then its tooltip and description.
void showFieldProblem(QWidget *field, const QString &reason, const QString &note = {});
