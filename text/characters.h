#pragma once

#include <QString>

// Texts are counted in characters (code points): a character outside the Basic Multilingual Plane,
// an emoji say, takes two UTF-16 units of a QString, which no caret or removal ever separates.

// How many units the character that starts at `position` takes, and the one that ends there.
int charWidthAt(const QString &text, int position);
int charWidthBefore(const QString &text, int position);
int characterCount(const QString &text);
// The text without any half of a surrogate pair left alone.
QString withoutLoneSurrogates(const QString &text);
