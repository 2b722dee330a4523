#include "operand.h"

#include "numbertext.h"

#include <cmath>

void Operand::RefreshDisplay()
{
    Text2.SetText(Texte.text() + Textv.text() + Textd.text());
    PaintSign();

    // In the minutes the second digit stays selected, so that a further digit replaces it.
    if (operandHours && inFraction && caretDisplay == -1 && Textd.length() == 2) {
        Textd.SetSelStart(1);
        Textd.SetSelLength(1);
        caretDisplay = 0;
        freshEntry = true;
    }

    if (caretDisplay == -1)
        PlaceCaretAtEnd();
    else
        MirrorSelection();
    caretDisplay = Text2.selStart();

    if (hoursMode)
        Label1 = DecimalHours();
    dropSelection = false;
}

void Operand::PaintSign()
{
    colour = positive ? TextColour::Positive : TextColour::Negative;
    Text1 = positive ? QStringLiteral(" +") : QStringLiteral(" -");
}

void Operand::PlaceCaretAtEnd()
{
    // In 7h00 typed as hours only, the caret stands after the 7.
    Text2.SetSelStart(inFraction ? Text2.length() : Texte.length());
    Texte.SetSelStart(Texte.length());
    Textd.SetSelStart(Textd.length());
    Texte.SetSelLength(0);
    Textd.SetSelLength(0);
}

void Operand::MirrorSelection()
{
    if (Texte.selLength() > 0) {
        Text2.SetSelStart(Texte.selStart());
        Text2.SetSelLength(dropSelection ? 0 : Texte.selLength());
        Textd.SetSelStart(Textd.length());
        Textd.SetSelLength(0);
    } else if (Textd.selLength() > 0) {
        Text2.SetSelStart(Texte.length() + Textv.length() + Textd.selStart());
        Text2.SetSelLength(dropSelection ? 0 : Textd.selLength());
        Texte.SetSelStart(Texte.length());
        Texte.SetSelLength(0);
    } else {
        Text2.SetSelStart(inFraction ? Text2.length() : Texte.length());
        Texte.SetSelStart(Texte.length());
        Textd.SetSelStart(Textd.length());
    }
}

QString Operand::DecimalHours() const
{
    double whole = LeadingValue(Texte.text());
    // A lone minutes digit means tens of minutes: 7h3 is 7h30.
    const double minutes = LeadingValue(Textd.length() == 1 ? Textd.text() + u'0' : Textd.text());
    double hundredths = std::floor(minutes * 100 / 60 + 0.5);
    if (hundredths >= 100) {
        whole += 1;
        hundredths -= 100;
    }
    QString hundredthsText = PlainDigits(hundredths);
    if (hundredthsText.size() == 1)
        hundredthsText.prepend(u'0');
    return PlainDigits(whole) + u'.' + hundredthsText;
}

void Operand::ResetOperand()
{
    inFraction = false;
    Texte.SetText(QString());
    Textv.SetText(QString());
    Textd.SetText(QString());
    if (operandHours) {
        Text2.SetText(QStringLiteral("0h00"));
        Texte.SetText(QStringLiteral("0"));
        Textv.SetText(QStringLiteral("h"));
        Textd.SetText(QStringLiteral("00"));
        Label1 = QStringLiteral("0.00");
        Command5Enabled = true;
    } else {
        Command5Enabled = false;
        Text2.SetText(QStringLiteral("0"));
        Texte.SetText(QStringLiteral("0"));
    }
    Text2.SetSelStart(0);
    Text2.SetSelLength(1);
    Texte.SetSelStart(0);
    Texte.SetSelLength(1);
    positive = true;
    PaintSign();
    caretDisplay = 0;
    freshEntry = true;
}
