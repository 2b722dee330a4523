// Every value the program copies pastes back to the same value: the display in both modes, the
// decimal hours, a tape line's result and the columns of the tape's CSV export.
#include "calculatorrig.h"
#include "printingfakes.h"
#include "tapecells.h"
#include "tapecsv.h"

#include <QTest>

class TestPasteRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void copiedValuesPasteBack_data();
    void copiedValuesPasteBack();
};

namespace {

const QString durationLabel = QStringLiteral("[22h00=>6h00=8h00]");

// The value on display after `keys`, then `text` pasted and "=", in a new calculator in the mode
// given.
QString pastedValue(bool hours, const QStringList &steps)
{
    CalculatorRig rig;
    if (!hours)
        rig.run("M");
    for (const QString &step : steps) {
        if (step.startsWith(u"paste:")) {
            if (!rig.calc.paste(step.mid(6)))
                return QStringLiteral("refused: ") + rig.boxes.messages.last().second;
        } else {
            rig.run(step);
        }
    }
    rig.run("=");
    return rig.calc.displayValueText();
}

QString paste(const QString &text)
{
    return QStringLiteral("paste:") + text;
}

} // namespace

void TestPasteRoundTrip::copiedValuesPasteBack_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("sum") << "12h30+1h15=";
    QTest::newRow("negative") << "1h00-4h15=";
    QTest::newRow("hundredths rounded") << "7h35+0=";
    QTest::newRow("one minute") << "0h01+0=";
    QTest::newRow("beyond a day") << "23h59+23h59=";
    QTest::newRow("largest") << "9999999999h00+0h59=";
    QTest::newRow("factor") << "2h30x3=";
    QTest::newRow("divisor, result rounded") << "7h30/4=";
    QTest::newRow("decimal factor") << "2h00x1.5=";
    QTest::newRow("duration as second operand") << "1h00+U=";
    QTest::newRow("line of a duration") << "U+1h00=";
    QTest::newRow("decimal") << "M10/3=";
    QTest::newRow("decimal, negative") << "M1-2.5=";
    QTest::newRow("decimal comma") << "M0.57x100=";
    QTest::newRow("decimal, twelve digits") << "M99999999999.9+0=";
}

void TestPasteRoundTrip::copiedValuesPasteBack()
{
    QFETCH(QString, keys);
    CalculatorRig rig;
    rig.dialogs.confirmDuration(8, 0, durationLabel);
    rig.run(keys);
    const bool hours = rig.o().hoursMode();
    ListTape tape(rig.tape().texts());

    // The value on display, and in decimal hours.
    const QString result = rig.calc.displayValueText();
    QCOMPARE(pastedValue(hours, {paste(result)}), result);
    if (hours)
        QCOMPARE(pastedValue(hours, {paste(rig.calc.decimalHoursText())}), result);

    for (int i = 0; i < tape.lineCount(); ++i) {
        const QString line = tape.lineText(i);
        const QString lineResult = splitTapeLine(line).cell5.trimmed().remove(u']');
        const QStringList csv = tapeCsvRow(tape, i);
        // The line's result as the tape writes it, and the CSV's result columns under their headings.
        QCOMPARE(pastedValue(hours, {paste(lineResult)}), lineResult);
        QCOMPARE(pastedValue(hours, {paste("Résultat\n" + csv[5])}), lineResult);
        if (hours) {
            QCOMPARE(pastedValue(hours, {paste("Heures décimales\n" + csv[6])}), lineResult);
            QCOMPARE(pastedValue(hours, {paste("Minutes\n" + csv[7])}), lineResult);
        }
        // The operands: pasted around their operation they give the result again.
        if (csv[3] == u"=>") {
            QCOMPARE(pastedValue(hours, {paste("Opérande 1\n" + csv[2])}), csv[2]);
            QCOMPARE(pastedValue(hours, {paste("Opérande 2\n" + csv[4])}), csv[4]);
        } else {
            QCOMPARE(pastedValue(hours, {paste("Opérande 1\n" + csv[2]), csv[3], paste(csv[4])}), lineResult);
        }
    }
}

QTEST_GUILESS_MAIN(TestPasteRoundTrip)
#include "tst_pasteroundtrip.moc"
