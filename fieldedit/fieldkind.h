#pragma once

// What a dialog field holds, which decides the characters it accepts and how typing edits it.
enum class FieldKind {
    Text,                 // any printable character
    UpperCaseText,        // any printable character, in upper case
    DigitsAndPunctuation, // the codes 32 to 57: blank, ASCII punctuation up to "/" and digits
    Number,               // digits, "+", "-" and "."; with decimals when the fraction width is above 0
    Hours,                // hours and minutes: digits, "+", "-" and "h" ("." and "H" are typed as "h")
    Date,                 // a full date "dd/mm/yyyy", typed over
    // The characters of a Number, edited as a Text: no tidying, and a tall field keeps its line keys.
    NumberCharacters,
};
