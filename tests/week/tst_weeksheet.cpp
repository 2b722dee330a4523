// The week sheet without its window: its weeks and their names, what it shows, columns that add
// up, nights across a change of the clocks, the copy and CSV texts, the rules kept in the settings,
// every change kept in the week file, and the week sent to the calculator's tape.
#include "calculatorrig.h"
#include "calculatorweektape.h"
#include "filesizelimit.h"
#include "recordingsettingsstore.h"
#include "weekcalendar.h"
#include "weeksettings.h"
#include "weeksheet.h"
#include "weekstore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Qt Test class: QTest runs each private slot as a test, and a slot ending in _data fills the rows
// that the slot of the same name without the suffix then runs once per row, reading them with
// QFETCH or QTEST.
class TestWeekSheet : public QObject
{
    Q_OBJECT

private slots:
    void weekNames_data();
    void weekNames();
    void cellNames();
    void summaryLines_data();
    void summaryLines();
    void cellsShowWhyAndRounding();
    void hundredthsAddUp();
    void generatedWeeksAddUp();
    void nightsAcrossClockChanges_data();
    void nightsAcrossClockChanges();
    void tapeValues_data();
    void tapeValues();
    void copyAndCsvTexts();
    void rulesFromSettings_data();
    void rulesFromSettings();
    void everyEditIsKept();
    void weeksShownApart();
    void damagedFileOpensEmptyWithMessage_data();
    void damagedFileOpensEmptyWithMessage();
    void fullDiskKeepsWeekOnScreen();
    void rulesChangedAreKept();
    void weekKeepsItsRules();
    void oldWeeksTakeTheRulesOfToday();
    void closeWritesWhatWasLeft_data();
    void closeWritesWhatWasLeft();
    void sendsWeekToTape();
    void exportsCsv();
    void calculatorTapeSwitchesToHours_data();
    void calculatorTapeSwitchesToHours();
    void calculatorTapeRefusalIsTold_data();
    void calculatorTapeRefusalIsTold();
};

namespace {

// The Monday of week 51 that the rig's store, its week file path and most tests refer to; the
// rig's clock is set to the Thursday of this week, so the sheet opens here.
const QDate monday(2026, 12, 14);
// The zone handed to weekSheetState, computeWeek and the sheet: a night is counted in real hours
// in this zone, so it lasts 7h or 9h when the clocks change during it.
const QTimeZone paris("Europe/Paris");
// The tape title that weekTapeTitle gives for this week, compared again in the tape tests.
const QString title = QStringLiteral("Semaine 51 du 14/12/2026 au 20/12/2026");

// A week of days worked from 0h00 for these many minutes each.
WeekTimes weekOf(const QList<int> &minutes)
{
    // Days with zero minutes keep an empty DayTimes, so {0, 0, 465} types only the Wednesday, from
    // 0h00 to the end hoursText gives for 465 minutes; four days of 420 make the 28h00 week of
    // summaryLines.
    WeekTimes week;
    for (int d = 0; d < minutes.size(); ++d) {
        if (minutes[d] > 0)
            week[d] = DayTimes{QStringLiteral("0h00"), hoursText(minutes[d]), {}, {}, {}};
    }
    return week;
}

// Counts showWeek calls and keeps the last state: an edit that changes nothing must not raise the
// count, which everyEditIsKept checks.
struct RecordingWeekView : WeekSheetView
{
    int shown = 0;
    WeekSheetState last;
    void showWeek(const WeekSheetState &state) override
    {
        ++shown;
        last = state;
    }
};

// Keeps the title and minute list of each addUp call, so a test can tell an empty send from none
// at all.
struct RecordingTape : WeekTape
{
    QList<QPair<QString, QList<int>>> sent;
    void addUp(const QString &title, const QList<int> &minutes) override { sent.append({title, minutes}); }
};

// A sheet wired to a store in a temporary folder, a fixed clock, recorded settings, scripted
// boxes, the tape and the view. Members are built in declaration order, so the folder and the
// clock exist before the store, and the store before path and sheet, which take them.
struct SheetRig
{
    QTemporaryDir folder;
    FixedClock clock;
    // The store takes the clock: the name a damaged file is set aside under carries the clock's
    // date and time, as the damaged-file rows expect.
    WeekStore store{folder.path(), clock};
    // The file of the Monday's week; the full-disk tests read its size to cap later writes at it.
    QString path = store.weekFilePath(monday);
    RecordingSettingsStore settings;
    ScriptedMessageBoxes boxes;
    RecordingTape tape;
    RecordingWeekView view;
    WeekSheet sheet{store, settings, clock, boxes, tape, paris};

    SheetRig()
    {
        // Thursday 13:05:01: the week of that Thursday is the one the sheet opens on, and these
        // figures appear in the set-aside file names.
        clock.value = QDateTime(QDate(2026, 12, 17), QTime(13, 5, 1));
        // Set before any open, so that open's first showWeek is counted (shown is 1 right after
        // open).
        sheet.setView(view);
    }
    // The week of that Monday as a new run reads it from the file.
    StoredWeek fileWeek(const QDate &which) const
    {
        // A second store on the same folder reads only what reached the disk, not the sheet's
        // memory; this is how the tests tell what is saved apart from what is shown.
        WeekStore reader(folder.path(), clock);
        reader.open(WeekRules());
        return reader.week(which);
    }
    // Day 0 is Monday; the text goes through editCell exactly as typed, with no trimming here.
    void type(int day, WeekCell cell, const char *text) { sheet.editCell(day, cell, QString::fromUtf8(text)); }
};

} // namespace

void TestWeekSheet::weekNames_data()
{
    // Three dates inside week 51 must give the same names; the new year and week 53 rows follow
    // ISO 8601 weeks, where a week may start or end in the other year.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tapeTitle");
    QTest::newRow("a Thursday") << QDate(2026, 12, 17) << "Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026"
                                << title;
    QTest::newRow("its Monday") << QDate(2026, 12, 14) << "Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026"
                                << title;
    QTest::newRow("its Sunday") << QDate(2026, 12, 20) << "Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026"
                                << title;
    QTest::newRow("new year in week 1") << QDate(2026, 1, 1)
                                        << "Semaine 1 : du lundi 29/12/2025 au dimanche 04/01/2026"
                                        << "Semaine 1 du 29/12/2025 au 04/01/2026";
    QTest::newRow("week 53") << QDate(2026, 12, 31) << "Semaine 53 : du lundi 28/12/2026 au dimanche 03/01/2027"
                             << "Semaine 53 du 28/12/2026 au 03/01/2027";
}

void TestWeekSheet::weekNames()
{
    QFETCH(QDate, date);
    // mondayOf brings any date back to its Monday, and both names are built from that Monday
    // alone.
    QTEST(weekHeading(mondayOf(date)), "heading");
    QTEST(weekTapeTitle(mondayOf(date)), "tapeTitle");
}

void TestWeekSheet::cellNames()
{
    // Day index 0 is Lundi and 6 Dimanche; the pause cell has no morning or afternoon in its name.
    QCOMPARE(cellName(0, WeekCell::MorningStart), QStringLiteral("Lundi, matin, début"));
    QCOMPARE(cellName(2, WeekCell::AfternoonEnd), QStringLiteral("Mercredi, après-midi, fin"));
    QCOMPARE(cellName(6, WeekCell::Pause), QStringLiteral("Dimanche, pause"));
}

void TestWeekSheet::summaryLines_data()
{
    // With the default rules (35h reference, first tier of 8h at 25 %, beyond at 50 %): 4×7h
    // leaves 7h missing and no overtime lines; at exactly 35h both tier lines show 0h00 and no
    // missing line; 4×9h + 9h10 = 45h10 splits into 8h at 25 % and 2h10 at 50 %, to pay 35h + 10h
    // + 3h15 = 48h15. The space before % is a non-breaking one.
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("under the reference")
        << QList<int>{420, 420, 420, 420}
        << QStringList{"Total de la semaine 28h00 28,00", "Durée de référence 35h00 35,00",
                       "Heures manquantes 7h00 7,00", "Heures à payer 28h00 28,00"};
    QTest::newRow("at the reference")
        << QList<int>{420, 420, 420, 420, 420}
        << QStringList{"Total de la semaine 35h00 35,00", "Durée de référence 35h00 35,00",
                       "Heures supplémentaires à 25\u00a0% 0h00 0,00", "Heures supplémentaires à 50\u00a0% 0h00 0,00",
                       "Heures à payer 35h00 35,00"};
    QTest::newRow("across both tiers")
        << QList<int>{540, 540, 540, 540, 550}
        << QStringList{"Total de la semaine 45h10 45,17", "Durée de référence 35h00 35,00",
                       "Heures supplémentaires à 25\u00a0% 8h00 8,00", "Heures supplémentaires à 50\u00a0% 2h10 2,17",
                       "Heures à payer 48h15 48,25"};
}

void TestWeekSheet::summaryLines()
{
    QFETCH(QList<int>, days);
    QFETCH(QStringList, lines);
    QStringList shown;
    // Each summary line is joined as label, hours and hundredths with single spaces, so one string
    // per line can be compared.
    for (const SummaryLine &line : weekSheetState(monday, weekOf(days), WeekRules(), paris).summary)
        shown.append(line.label + u' ' + line.hours + u' ' + line.hundredths);
    QCOMPARE(shown, lines);
}

void TestWeekSheet::cellsShowWhyAndRounding()
{
    WeekTimes week;
    // Monday: 8h07 and 12h08 are readable, "830" is refused, 17h00 is fine, and a 5h00 pause is
    // longer than the only counted stretch.
    week[0] = DayTimes{QStringLiteral("8h07"), QStringLiteral("12h08"), QStringLiteral("830"), QStringLiteral("17h00"),
                       QStringLiteral("5h00")};
    WeekRules rules;
    // A step of 15 to the nearest: 8h07 shows "Arrondi : 8h00" and 12h08 shows 12h15, so the
    // morning counts 4h15 = 4,25.
    rules.rounding = Rounding{15, RoundingWay::Nearest};
    const DayView day = weekSheetState(monday, week, rules, paris).days[0];
    QCOMPARE(day.name, QStringLiteral("Lundi"));
    QCOMPARE(day.date, QStringLiteral("14/12/2026"));
    QCOMPARE(day.cells[0].text, QStringLiteral("8h07"));
    QCOMPARE(day.cells[0].rounded, QStringLiteral("Arrondi : 8h00"));
    QCOMPARE(day.cells[1].rounded, QStringLiteral("Arrondi : 12h15"));
    QCOMPARE(day.cells[2].problem, QStringLiteral("Heure illisible : tapez par exemple 8h30, 08:30 ou 8.30"));
    QCOMPARE(day.cells[2].rounded, QString());
    // The afternoon end is readable, but with its start refused the afternoon counts nothing, and
    // the too-long pause gets a problem and is not taken off the 4h15.
    QCOMPARE(day.cells[3].problem, QString());
    QVERIFY(day.cells[4].problem.startsWith(QStringLiteral("Pause plus longue que la journée : ")));
    QCOMPARE(day.total, QStringLiteral("4h15"));
    QCOMPARE(day.hundredths, QStringLiteral("4,25"));
    // A day with nothing typed shows no total; without rounding no cell shows a rounded time.
    QCOMPARE(weekSheetState(monday, week, rules, paris).days[1].total, QString());
    // The default rules have a step of 0, so no cell shows a rounded time.
    QCOMPARE(weekSheetState(monday, week, WeekRules(), paris).days[0].cells[0].rounded, QString());
}

namespace {

int minutesIn(const QString &hours)
{
    // "36h15" gives 36×60 + 15 = 2175; an empty field gives 0, as toInt does on an empty string.
    return hours.section(u'h', 0, 0).toInt() * 60 + hours.section(u'h', 1).toInt();
}

// The hours of a row of the table, beside its hundredths at its end.
QString hoursField(const QStringList &row)
{
    // Every table row ends with hours then hundredths, so the hours are second from the end.
    return row[row.size() - 2];
}

int hundredthsIn(const QString &decimal)
{
    // "36,25" gives 3625; an empty field gives 0.
    return QString(decimal).remove(u',').toInt();
}

// The rows of the table as the copy and the CSV file give them, by their first field.
QMap<QString, QStringList> rowsByName(const QList<QStringList> &table)
{
    // insert replaces an earlier row with the same first field, so rows sharing a label keep only
    // the last one.
    QMap<QString, QStringList> rows;
    for (const QStringList &row : table)
        rows.insert(row.first(), row);
    return rows;
}

} // namespace

// Four days of 8h02 (8,0333 each) and one of 4h07 (4,1167) rounded alone make 36,24 for a week of
// 36,25: the hundredth missing goes to the largest remainder. The hours to pay are rounded once.
void TestWeekSheet::hundredthsAddUp()
{
    // The table rows are the rules line, the headers, then one row per day, so day d (from 1) is
    // table[d + 1].
    const QList<QStringList> table =
        weekTable(weekSheetState(monday, weekOf({482, 482, 482, 482, 247}), WeekRules(), paris));
    QStringList days;
    for (int d = 1; d <= daysPerWeek; ++d)
        days.append(table[d + 1].last());
    // Exact hundredths are 803.33 ×4 and 411.67, summing to 3625. Taking the floor of each gives
    // 3623; the two missing hundredths go to the largest remainders: Friday (.67) gets 412, then
    // Monday, the first of the equal .33 remainders, gets 804.
    QCOMPARE(days, QStringList({"8,04", "8,03", "8,03", "8,03", "4,12", "", ""}));
    const QMap<QString, QStringList> rows = rowsByName(table);
    QCOMPARE(rows["Total de la semaine"].last(2), QStringList({"36h15", "36,25"}));
    // 75 minutes over 35h at 25 % pay 93.75 minutes, so 2193.75 minutes rounds to 36h34 and
    // 36.5625 to 36,56, each rounded once from the exact value.
    QCOMPARE(rows["Heures à payer"].last(2), QStringList({"36h34", "36,56"}));
}

// Weeks typed at random, with random rules, in any week of two years: every column adds up to its
// total, each value within a hundredth of its exact value, the totals and the hours to pay within
// half a hundredth.
void TestWeekSheet::generatedWeeksAddUp()
{
    // A fixed seed gives the same 2000 weeks on every run, so a failure named by where can be
    // replayed.
    QRandomGenerator random(34);
    for (int w = 0; w < 2000; ++w) {
        WeekRules rules;
        // bounded(a, b) excludes b: a reference from 20h up to 45h59, a first tier under 10h,
        // rates of 0–100 and 0–200 %, and a rounding rule half the time.
        rules.referenceMinutes = int(random.bounded(20 * 60, 46 * 60));
        rules.firstTierMinutes = int(random.bounded(0, 10 * 60));
        rules.firstTierRate = int(random.bounded(0, 101));
        rules.secondTierRate = int(random.bounded(0, 201));
        if (random.bounded(2))
            rules.rounding = Rounding{roundingSteps.at(random.bounded(int(roundingSteps.size()))),
                                      random.bounded(2) ? RoundingWay::Nearest : RoundingWay::EmployeeFavour};
        WeekTimes times;
        for (DayTimes &day : times) {
            // About one day in five stays empty; ends wrap past midnight through % 1440, so nights
            // across days, and across clock changes, are generated.
            if (random.bounded(5) == 0)
                continue;
            const int start = int(random.bounded(24 * 60));
            const int end = start + int(random.bounded(1, 11 * 60));
            const int restart = end + int(random.bounded(0, 3 * 60));
            day = DayTimes{hoursText(start % 1440), hoursText(end % 1440), {}, {}, {}};
            if (random.bounded(2)) {
                day[2] = hoursText(restart % 1440);
                day[3] = hoursText((restart + int(random.bounded(1, 6 * 60))) % 1440);
            }
            if (random.bounded(3) == 0)
                day[4] = hoursText(int(random.bounded(0, 90)));
        }
        // Any Monday within two years of the start, mondayOf possibly reaching back into the
        // previous year, so the weeks cover both yearly clock changes.
        const QDate week = mondayOf(QDate(2026, 1, 1).addDays(random.bounded(730)));
        const QList<QStringList> table = weekTable(weekSheetState(week, times, rules, paris));
        const QString where = QStringLiteral("week %1 of %2").arg(w).arg(week.toString(Qt::ISODate));

        int dayMinutes = 0;
        int dayHundredths = 0;
        for (int d = 1; d <= daysPerWeek; ++d) {
            const int minutes = minutesIn(hoursField(table[d + 1]));
            const int hundredths = hundredthsIn(table[d + 1].last());
            // |h×60 − m×100| < 60 means the day's hundredths lie within one hundredth of
            // minutes/60×100; 482 minutes against 804 gives 48240 − 48200 = 40.
            QVERIFY2(std::abs(hundredths * 60 - minutes * 100) < 60, qPrintable(where));
            dayMinutes += minutes;
            dayHundredths += hundredths;
        }
        const QMap<QString, QStringList> rows = rowsByName(table);
        const auto minutes = [&rows](const QString &line) { return minutesIn(hoursField(rows[line])); };
        const auto hundredths = [&rows](const QString &line) { return hundredthsIn(rows[line].last()); };
        const int total = minutes("Total de la semaine");
        // Days must add up exactly, minutes and hundredths alike; the hundredths can only do so if
        // the week's rounding shares the remainders out.
        QCOMPARE(dayMinutes, total);
        QCOMPARE(dayHundredths, hundredths("Total de la semaine"));
        // At most 30 over 60 means the week's hundredths are within half a hundredth of its exact
        // value.
        QVERIFY2(std::abs(hundredths("Total de la semaine") * 60 - total * 100) <= 30, qPrintable(where));
        const QString reference = QStringLiteral("Durée de référence");
        QCOMPARE(minutes(reference), rules.referenceMinutes);
        // Hours to pay, in minutes × 100 so tier rates in percent stay whole; under the reference
        // they are the total itself.
        int paidExact = total * 100;
        if (rows.contains(QStringLiteral("Heures manquantes"))) {
            // The missing-hours line appears only below the reference, where total + missing =
            // reference in minutes and in hundredths alike.
            QCOMPARE(total + minutes("Heures manquantes"), minutes(reference));
            QCOMPARE(hundredths("Total de la semaine") + hundredths("Heures manquantes"), hundredths(reference));
        } else {
            // The two tiers' rows by place: equal rates give them the same label.
            const QStringList firstRow = table[daysPerWeek + 4];
            const QStringList secondRow = table[daysPerWeek + 5];
            QCOMPARE(minutes(reference) + minutesIn(hoursField(firstRow)) + minutesIn(hoursField(secondRow)), total);
            QCOMPARE(hundredths(reference) + hundredthsIn(firstRow.last()) + hundredthsIn(secondRow.last()),
                     hundredths("Total de la semaine"));
            for (const QStringList &tier : {firstRow, secondRow})
                QVERIFY2(std::abs(hundredthsIn(tier.last()) * 60 - minutesIn(hoursField(tier)) * 100) < 60, qPrintable(where));
            // For the across-both-tiers week: 2100×100 + 480×125 + 130×150 = 289500, which is 2895
            // minutes = 48h15.
            paidExact = rules.referenceMinutes * 100 + minutesIn(hoursField(firstRow)) * (100 + rules.firstTierRate)
                        + minutesIn(hoursField(secondRow)) * (100 + rules.secondTierRate);
        }
        // Hours to pay within half a minute (50 over 100) and hundredths within half a hundredth
        // (30 over 60) of the exact amount.
        QVERIFY2(std::abs(minutes("Heures à payer") * 100 - paidExact) <= 50, qPrintable(where));
        QVERIFY2(std::abs(hundredths("Heures à payer") * 60 - paidExact) <= 30, qPrintable(where));
    }
}

// A night counts the hours really worked in the sheet's zone, each day on its date in the week.
void TestWeekSheet::nightsAcrossClockChanges_data()
{
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("total");
    // 22h00 to 6h00 counts 8h; the night into the Sunday the Paris clocks go forward loses an
    // hour, and the one they go back gains one. Day 4 is Friday, 5 Saturday, 6 Sunday.
    QTest::newRow("the Friday before the clocks go forward") << QDate(2026, 3, 23) << 4 << "8h00";
    QTest::newRow("the Saturday the clocks go forward") << QDate(2026, 3, 23) << 5 << "7h00";
    QTest::newRow("the Saturday the clocks go back") << QDate(2026, 10, 19) << 5 << "9h00";
    QTest::newRow("the Sunday after") << QDate(2026, 10, 19) << 6 << "8h00";
}

void TestWeekSheet::nightsAcrossClockChanges()
{
    QFETCH(QDate, monday);
    QFETCH(int, day);
    WeekTimes week;
    week[day] = DayTimes{QStringLiteral("22h00"), QStringLiteral("6h00"), {}, {}, {}};
    const WeekSheetState state = weekSheetState(monday, week, WeekRules(), paris);
    QTEST(state.days[day].total, "total");
    // With one day typed, the week total (summary[0]) equals that night.
    QTEST(state.summary[0].hours, "total");
}

void TestWeekSheet::tapeValues_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QList<int>>("values");
    // Days with no minutes are skipped; a week with one day sends a 0 after it; an empty week
    // sends nothing.
    QTest::newRow("days with hours, in order") << QList<int>{465, 490, 0, 450} << QList<int>{465, 490, 450};
    QTest::newRow("a lone day gets 0h00 after it") << QList<int>{0, 0, 465} << QList<int>{465, 0};
    QTest::newRow("nothing") << QList<int>{} << QList<int>{};
}

void TestWeekSheet::tapeValues()
{
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, values);
    // computeWeek counts the week under the rules; tapeMinutes picks the values sent to the tape.
    QCOMPARE(tapeMinutes(computeWeek(weekOf(days), WeekRules(), monday, paris)), values);
}

// The copy and the CSV give the week's rules in a line, then each clock time as typed and as
// counted (rounded here to 15 minutes).
void TestWeekSheet::copyAndCsvTexts()
{
    WeekTimes week;
    // 13:30 and 17.52 are read as times; 17h52 rounds to 17h45 (7 minutes off rather than 8), so
    // 4h00 + 4h15 − 0h15 = 8h00.
    week[0] = DayTimes{QStringLiteral("8h07"), QStringLiteral("12h00"), QStringLiteral("13:30"),
                       QStringLiteral("17.52"), QStringLiteral("0h15")};
    // Tuesday has a leading space, shown trimmed as "830" and refused, then a text with ';',
    // quotes and a tab that counts nothing, so its total is 0h00.
    week[1] = DayTimes{QStringLiteral(" 830"), QStringLiteral("a;\"b\"\tc"), {}, {}, {}};
    WeekRules rules;
    rules.rounding = Rounding{15, RoundingWay::Nearest};
    const WeekSheetState state = weekSheetState(monday, week, rules, paris);
    const QString rulesLine = QStringLiteral("Règles de la semaine : référence 35h00 ; première tranche d'heures "
                                             "supplémentaires 8h00 majorée de 25\u00a0%, au-delà 50\u00a0% ; "
                                             "pointages arrondis à 15 minutes au plus proche");
    QCOMPARE(state.rulesText, rulesLine);
    const QString tab = weekTabText(state);
    const QStringList lines = tab.split(u'\n');
    // The rules line, the headers, seven days, four summary lines under the reference, then the
    // empty string after the last newline.
    QCOMPARE(lines.size(), 1 + 1 + 7 + 4 + 1);
    QCOMPARE(lines[0], rulesLine);
    QCOMPARE(lines[1], QStringLiteral("Jour\tDate\tMatin début\tMatin début retenu\tMatin fin\tMatin fin retenue\t"
                                      "Après-midi début\tAprès-midi début retenu\tAprès-midi fin\t"
                                      "Après-midi fin retenue\tPause\tTotal\tCentièmes"));
    QCOMPARE(lines[2], QStringLiteral("Lundi\t14/12/2026\t8h07\t8h00\t12h00\t12h00\t13:30\t13h30\t17.52\t17h45\t0h15\t"
                                      "8h00\t8,00"));
    // In the tab text the tab inside a cell becomes a space, so the columns stay aligned.
    QCOMPARE(lines[3], QStringLiteral("Mardi\t15/12/2026\t830\t\ta;\"b\" c\t\t\t\t\t\t\t0h00\t0,00"));
    // An empty Wednesday shows no total and no hundredths, only eleven empty fields after its
    // date.
    QCOMPARE(lines[4], QStringLiteral("Mercredi\t16/12/2026") + QString(11, u'\t'));
    QCOMPARE(lines[9], QStringLiteral("Total de la semaine") + QString(11, u'\t') + QStringLiteral("8h00\t8,00"));
    // 35h − 8h = 27h missing.
    QCOMPARE(lines[11], QStringLiteral("Heures manquantes") + QString(11, u'\t') + QStringLiteral("27h00\t27,00"));
    QCOMPARE(lines[13], QString());

    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(writeWeekCsv(state, csv));
    const QList<QByteArray> rows = csv.data().split('\n');
    // The CSV starts with the UTF-8 byte order mark and quotes the rules line, which holds ';';
    // rows end in \r\n, so splitting on \n leaves the \r.
    QCOMPARE(rows[0], "\xEF\xBB\xBF\"" + rulesLine.toUtf8() + "\"\r");
    QVERIFY(rows[1].startsWith("Jour;Date;Matin début;Matin début retenu;Matin fin;Matin fin retenue;"));
    QCOMPARE(rows[2], QByteArray("Lundi;14/12/2026;8h07;8h00;12h00;12h00;13:30;13h30;17.52;17h45;0h15;8h00;8,00\r"));
    // A field holding ';' or a quote is quoted, its quotes doubled, and the tab is kept inside the
    // quotes.
    QCOMPARE(rows[3], QByteArray("Mardi;15/12/2026;830;;\"a;\"\"b\"\"\tc\";;;;;;;0h00;0,00\r"));
    QCOMPARE(rows[12], "Heures à payer" + QByteArray(11, ';') + "8h00;8,00\r");
    // Thirteen rows plus the empty string after the final newline.
    QCOMPARE(rows.size(), 14);
}

void TestWeekSheet::rulesFromSettings_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value
    QTest::addColumn<QString>("rules");
    // The defaults: 2100 minutes (35h), 480 (8h), 25 %, 50 %, step 0 for no rounding, nearest.
    QTest::newRow("nothing stored") << QStringList{} << "2100 480 25 50 0 nearest";
    QTest::newRow("every rule")
        << QStringList{"Reference=39h00", "FirstTier=4h00", "FirstTierRate=10", "SecondTierRate=20",
                       "RoundingStep=15", "RoundingWay=employee"}
        << "2340 240 10 20 15 employee";
    // A reference without h, a negative tier, a rate of 301, a letter, a step of 7 and an unknown
    // way are each refused, and the default is kept for each.
    QTest::newRow("unreadable values keep the defaults")
        << QStringList{"Reference=39", "FirstTier=-1h00", "FirstTierRate=301", "SecondTierRate=x",
                       "RoundingStep=7", "RoundingWay=up"}
        << "2100 480 25 50 0 nearest";
}

void TestWeekSheet::rulesFromSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, rules);
    RecordingSettingsStore settings;
    for (const QString &pair : stored)
        settings.values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    const WeekRules read = readWeekRules(settings);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(read.referenceMinutes)
                 .arg(read.firstTierMinutes)
                 .arg(read.firstTierRate)
                 .arg(read.secondTierRate)
                 .arg(read.rounding.step)
                 .arg(read.rounding.way == RoundingWay::EmployeeFavour ? "employee" : "nearest"),
             rules);
}

void TestWeekSheet::everyEditIsKept()
{
    SheetRig rig;
    rig.sheet.open();
    // Open shows the week once; three edits make three more shows, whether or not the text reads
    // as a time.
    QCOMPARE(rig.view.shown, 1);
    QCOMPARE(rig.view.last.heading, QStringLiteral("Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026"));
    rig.type(0, WeekCell::MorningStart, "8");
    rig.type(0, WeekCell::MorningStart, "8h");
    rig.type(0, WeekCell::MorningEnd, "12h30");
    QCOMPARE(rig.view.shown, 4);
    QCOMPARE(rig.view.last.days[0].total, QStringLiteral("4h30"));
    QCOMPARE(rig.fileWeek(monday).times[0][1], QStringLiteral("12h30"));
    // The file keeps the text as typed ("8h", not rewritten), and each edit reaches it at once.
    QCOMPARE(rig.fileWeek(monday).times[0][0], QStringLiteral("8h"));
    // The same text again changes nothing.
    rig.type(0, WeekCell::MorningEnd, "12h30");
    // Typing the same text again neither shows the week again nor raises a message.
    QCOMPARE(rig.view.shown, 4);
    QVERIFY(rig.boxes.messages.isEmpty());
}

void TestWeekSheet::weeksShownApart()
{
    SheetRig rig;
    rig.sheet.open();
    rig.type(0, WeekCell::MorningStart, "8h00");
    // Weeks are kept apart: nextWeek and previousWeek move by seven days, and thisWeek goes back
    // to the clock's week.
    rig.sheet.nextWeek();
    QCOMPARE(rig.view.last.monday, QDate(2026, 12, 21));
    QCOMPARE(rig.view.last.days[0].cells[0].text, QString());
    rig.type(0, WeekCell::MorningStart, "9h00");
    rig.sheet.previousWeek();
    rig.sheet.previousWeek();
    QCOMPARE(rig.view.last.monday, QDate(2026, 12, 7));
    QCOMPARE(rig.view.last.days[0].cells[0].text, QString());
    rig.sheet.thisWeek();
    QCOMPARE(rig.view.last.days[0].cells[0].text, QStringLiteral("8h00"));
    QCOMPARE(rig.fileWeek(QDate(2026, 12, 21)).times[0][0], QStringLiteral("9h00"));
    QCOMPARE(rig.fileWeek(monday).times[0][0], QStringLiteral("8h00"));
    // Opened again, the sheet stays on the week left on screen.
    rig.sheet.nextWeek();
    rig.sheet.open();
    // open does not go back to the clock's week once another week is on screen.
    QCOMPARE(rig.view.last.monday, QDate(2026, 12, 21));
}

void TestWeekSheet::damagedFileOpensEmptyWithMessage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("aside");
    // Cut-off JSON in the old single file and in a week's own file inside the semaines folder;
    // each is set aside under a name with "illisible" and the clock's date and time.
    QTest::newRow("the one file of earlier versions")
        << "semaines.json" << QByteArray(R"({"version": 1, "weeks": {"2026-12-14": [)")
        << "semaines.illisible-20261217-130501.json";
    QTest::newRow("the week's file") << "semaines/2026-12-14.json"
                                     << QByteArray(R"({"version": 2, "monday": "2026-12-14", "days": [)")
                                     << "2026-12-14.illisible-20261217-130501.json";
}

void TestWeekSheet::damagedFileOpensEmptyWithMessage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, aside);
    SheetRig rig;
    {
        // The semaines folder is made for both rows, so the week-file row has somewhere to write.
        QDir().mkpath(rig.folder.filePath(QStringLiteral("semaines")));
        QFile damaged(rig.folder.filePath(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The QFile closes at the end of this scope, so the bytes are on disk before open reads
        // them.
        damaged.write(bytes);
    }
    rig.sheet.open();
    QCOMPARE(rig.boxes.messages.size(), 1);
    QVERIFY2(rig.boxes.messages[0].second.contains(aside), qPrintable(rig.boxes.messages[0].second));
    // One message naming the set-aside file, an empty sheet, and still the clock's week.
    QVERIFY(isEmpty(rig.sheet.times()));
    QCOMPARE(rig.view.last.monday, monday);
}

void TestWeekSheet::fullDiskKeepsWeekOnScreen()
{
    SheetRig rig;
    rig.sheet.open();
    rig.type(0, WeekCell::MorningStart, "8h00");
    // Read after the first saved edit, to learn the week file's size.
    const QByteArray before = [&rig] {
        QFile file(rig.path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    {
        // While this object lives, writing the week file past its present size fails, so each of
        // the next three edits fails to save.
        const FileSizeLimit full(rlim_t(before.size()));
        rig.type(0, WeekCell::MorningEnd, "12h00");
        rig.type(1, WeekCell::MorningStart, "8h30");
        rig.type(1, WeekCell::MorningEnd, "12h00");
    }
    // Told once, shown all along, the typing on screen.
    QCOMPARE(rig.boxes.messages.size(), 1);
    // Named by its cause: here the file size limit, as a full disk would be "plus de place sur le disque".
    QCOMPARE(rig.boxes.messages[0].second,
             QStringLiteral("La semaine n'a pas pu être enregistrée (%1 : fichier trop gros (taille des fichiers "
                            "limitée)). Ce qui est tapé reste affiché.")
                 .arg(rig.path));
    QVERIFY(rig.view.last.saveProblem.startsWith(QStringLiteral("Semaine non enregistrée")));
    // 8h30 to 12h00 = 3h30, on screen although not saved.
    QCOMPARE(rig.view.last.days[1].total, QStringLiteral("3h30"));
    // The disk still holds only the first edit.
    QCOMPARE(rig.fileWeek(monday).times[0][1], QString());
    // Going to another week and back still shows it.
    rig.sheet.nextWeek();
    rig.sheet.previousWeek();
    QCOMPARE(rig.view.last.days[0].total, QStringLiteral("4h00"));

    // Any edit after the limit is gone writes the whole week, so Tuesday's earlier unsaved times
    // reach the file and the save problem clears with no new message.
    rig.type(2, WeekCell::Pause, "0h00");
    QCOMPARE(rig.view.last.saveProblem, QString());
    QCOMPARE(rig.fileWeek(monday).times[1][1], QStringLiteral("12h00"));
    QCOMPARE(rig.boxes.messages.size(), 1);
}

void TestWeekSheet::rulesChangedAreKept()
{
    SheetRig rig;
    // Reference comes from the settings when the sheet opens.
    rig.settings.values.insert(QStringLiteral("Reference"), QStringLiteral("39h00"));
    rig.sheet.open();
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("39h00"));
    rig.sheet.setRounding(Rounding{10, RoundingWay::EmployeeFavour});
    QCOMPARE(rig.view.last.rules.rounding.step, 10);
    QCOMPARE(rig.settings.values.value(QStringLiteral("RoundingStep")), QStringLiteral("10"));
    QCOMPARE(rig.settings.values.value(QStringLiteral("RoundingWay")), QStringLiteral("employee"));
    QCOMPARE(rig.settings.values.value(QStringLiteral("Reference")), QStringLiteral("39h00"));
    // setRounding writes the step and the way and keeps the other keys, with a single commit after
    // its writes.
    QCOMPARE(rig.settings.commitsAfterWrites.size(), 1);
    WeekRules rules = rig.view.last.rules;
    rules.firstTierRate = 10;
    rig.sheet.setRules(rules, RulesScope::WeeksToType);
    // The week is empty, so 0h below the raised reference puts the missing-hours line third.
    QCOMPARE(rig.view.last.summary[2].label, QStringLiteral("Heures manquantes"));
    QCOMPARE(rig.settings.values.value(QStringLiteral("FirstTierRate")), QStringLiteral("10"));
    // What setRules writes reads back as the same rules.
    QCOMPARE(readWeekRules(rig.settings), rules);
}

// Each week keeps the rules it was typed under: a change applies to the week on screen and to the
// weeks not typed yet, and says so; a week may have rules of its own (a public holiday's reference).
void TestWeekSheet::weekKeepsItsRules()
{
    SheetRig rig;
    rig.sheet.open();
    rig.type(0, WeekCell::MorningStart, "8h00");
    // 8h00 to 17h07 = 9h07, typed under the default 35h reference.
    rig.type(0, WeekCell::MorningEnd, "17h07");
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("35h00"));
    QCOMPARE(rig.view.last.rulesNote, QString());

    rig.sheet.nextWeek();
    WeekRules rules = rig.view.last.rules;
    rules.referenceMinutes = 39 * 60;
    // The next week is empty, so WeeksToType gives it 39h and writes 39h to the settings.
    rig.sheet.setRules(rules, RulesScope::WeeksToType);
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("39h00"));
    QCOMPARE(rig.view.last.rulesNote, QStringLiteral("Règles appliquées à cette semaine et aux semaines pas encore "
                                                     "tapées ; les semaines déjà tapées gardent les leurs."));
    QCOMPARE(rig.settings.values.value(QStringLiteral("Reference")), QStringLiteral("39h00"));

    rig.sheet.previousWeek();
    // The typed week keeps the 35h it was typed under, and its note says so.
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("35h00"));
    QVERIFY(rig.view.last.rulesText.contains(QStringLiteral("référence 35h00")));
    QVERIFY(rig.view.last.rulesNote.startsWith(QStringLiteral("Règles gardées depuis la saisie de cette semaine")));
    QCOMPARE(rig.view.last.days[0].total, QStringLiteral("9h07"));

    // The rounding changes for this week and the weeks to type; the reference this week keeps stays.
    rig.sheet.setRounding(Rounding{15, RoundingWay::Nearest});
    QCOMPARE(rig.view.last.days[0].cells[1].used, QStringLiteral("17h00"));
    QCOMPARE(rig.view.last.days[0].total, QStringLiteral("9h00"));
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("35h00"));
    QVERIFY(rig.view.last.rulesNote.startsWith(QStringLiteral("Arrondi appliqué à cette semaine et aux semaines pas "
                                                              "encore tapées")));
    rig.sheet.nextWeek();
    QCOMPARE(rig.view.last.rules.referenceMinutes, 39 * 60);
    QCOMPARE(rig.view.last.rules.rounding.step, 15);

    // This week alone: the weeks to type keep the settings' reference.
    rules.referenceMinutes = 28 * 60;
    // ThisWeekOnly gives this week 28h and leaves the settings at 39h, so the week after still
    // shows 39h.
    rig.sheet.setRules(rules, RulesScope::ThisWeekOnly);
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("28h00"));
    QCOMPARE(rig.view.last.rulesNote, QStringLiteral("Règles appliquées à cette semaine seulement ; les autres "
                                                     "semaines gardent les leurs."));
    QCOMPARE(rig.settings.values.value(QStringLiteral("Reference")), QStringLiteral("39h00"));
    rig.sheet.nextWeek();
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("39h00"));

    // A new run finds each week's own rules.
    const StoredWeek typed = rig.fileWeek(monday);
    QCOMPARE(typed.rules->referenceMinutes, 35 * 60);
    QCOMPARE(typed.rules->rounding.step, 15);
    // A week with only its own rules is stored with no times.
    const StoredWeek holiday = rig.fileWeek(monday.addDays(7));
    QCOMPARE(holiday.rules->referenceMinutes, 28 * 60);
    QVERIFY(holiday.ownRules && isEmpty(holiday.times));
    // The third week was only shown, never typed nor given rules, so nothing is stored for it.
    QCOMPARE(rig.fileWeek(monday.addDays(14)), StoredWeek());
    QVERIFY(rig.boxes.messages.isEmpty());
}

// A week file of earlier versions opens; its weeks take the rules of the settings when it is first
// read, and keep them when the rules change afterwards.
void TestWeekSheet::oldWeeksTakeTheRulesOfToday()
{
    SheetRig rig;
    {
        QFile old(rig.folder.filePath(QStringLiteral("semaines.json")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A version 1 file with one week, Monday 8h00 to 17h00 = 9h00.
        old.write(R"({"version": 1, "weeks": {"2026-12-14": [["8h00", "17h00", "", "", ""], ["", "", "", "", ""],)"
                  R"( ["", "", "", "", ""], ["", "", "", "", ""], ["", "", "", "", ""], ["", "", "", "", ""],)"
                  R"( ["", "", "", "", ""]]}})");
    }
    rig.settings.values.insert(QStringLiteral("Reference"), QStringLiteral("39h00"));
    rig.sheet.open();
    QCOMPARE(rig.view.last.days[0].total, QStringLiteral("9h00"));
    // Read for the first time with 39h in the settings, the old week takes 39h.
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("39h00"));
    rig.sheet.nextWeek();
    WeekRules rules = rig.view.last.rules;
    rules.referenceMinutes = 35 * 60;
    rig.sheet.setRules(rules, RulesScope::WeeksToType);
    rig.type(0, WeekCell::MorningStart, "8h00");
    rig.sheet.previousWeek();
    QCOMPARE(rig.view.last.summary[1].hours, QStringLiteral("39h00"));
    QCOMPARE(rig.fileWeek(monday).rules->referenceMinutes, 39 * 60);
    // Changing the rules afterwards for the weeks to type leaves the old week at 39h on screen and
    // on disk.
    QCOMPARE(rig.fileWeek(monday.addDays(7)).rules->referenceMinutes, 35 * 60);
}

// A week typed while its file could not be written, the cause then gone, and nothing typed after:
// the close writes it; when it still cannot, the close says what is lost.
void TestWeekSheet::closeWritesWhatWasLeft_data()
{
    QTest::addColumn<bool>("stillFull");
    QTest::newRow("the disk has room again") << false;
    QTest::newRow("the disk is still full") << true;
}

void TestWeekSheet::closeWritesWhatWasLeft()
{
    QFETCH(bool, stillFull);
    SheetRig rig;
    rig.sheet.open();
    rig.type(0, WeekCell::MorningStart, "8h00");
    const QByteArray before = [&rig] {
        QFile file(rig.path);
        // Empty if the file cannot be read, giving a limit of 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        // The second edit fails to save and is told once.
        const FileSizeLimit full(rlim_t(before.size()));
        rig.type(0, WeekCell::MorningEnd, "12h00");
    }
    QCOMPARE(rig.boxes.messages.size(), 1);
    QString lost;
    {
        // RLIM_INFINITY lifts the limit; otherwise the file stays capped at its size before the
        // failing edit.
        const FileSizeLimit full(rlim_t(stillFull ? before.size() : RLIM_INFINITY));
        lost = rig.sheet.writeBeforeClose();
    }
    if (stillFull) {
        // When the write still fails, writeBeforeClose returns a text naming the cause and ending
        // in "il est perdu.".
        QVERIFY2(lost.contains(QStringLiteral("fichier trop gros")) && lost.endsWith(QStringLiteral("il est perdu.")),
                 qPrintable(lost));
        QCOMPARE(rig.fileWeek(monday).times[0][1], QString());
    } else {
        QCOMPARE(lost, QString());
        QCOMPARE(rig.fileWeek(monday).times[0][1], QStringLiteral("12h00"));
    }
    // Nothing left: nothing to write.
    SheetRig idle;
    idle.sheet.open();
    QCOMPARE(idle.sheet.writeBeforeClose(), QString());
}

void TestWeekSheet::sendsWeekToTape()
{
    SheetRig rig;
    rig.sheet.open();
    // An empty week cannot be sent, and sendToTape then sends nothing.
    QVERIFY(!rig.view.last.canSend);
    rig.sheet.sendToTape();
    QVERIFY(rig.tape.sent.isEmpty());
    rig.type(0, WeekCell::MorningStart, "8h00");
    rig.type(0, WeekCell::MorningEnd, "12h00");
    rig.type(0, WeekCell::AfternoonStart, "13h00");
    // Monday: 4h00 + 3h45 = 7h45 = 465.
    rig.type(0, WeekCell::AfternoonEnd, "16h45");
    rig.type(1, WeekCell::MorningStart, "22h00");
    // Tuesday's night 22h00 to 6h10 = 8h10 = 490, with no clock change in December.
    rig.type(1, WeekCell::MorningEnd, "6h10");
    rig.type(2, WeekCell::MorningStart, "830"); // counts nothing
    QVERIFY(rig.view.last.canSend);
    rig.sheet.sendToTape();
    QCOMPARE(rig.tape.sent.size(), 1);
    QCOMPARE(rig.tape.sent[0].first, title);
    // The refused Wednesday time counts nothing, so two values go, with no 0 after them.
    QCOMPARE(rig.tape.sent[0].second, QList<int>({465, 490}));
}

void TestWeekSheet::exportsCsv()
{
    SheetRig rig;
    rig.sheet.open();
    rig.type(0, WeekCell::MorningStart, "8h00");
    const QString path = rig.folder.filePath(QStringLiteral("semaine.csv"));
    QVERIFY(rig.sheet.exportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exported file opens with the byte order mark and the quoted rules line, like
    // writeWeekCsv.
    QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF\"Règles de la semaine : "));
    QVERIFY(rig.boxes.messages.isEmpty());

    const QString nowhere = rig.folder.filePath(QStringLiteral("absent/semaine.csv"));
    // A path in a folder that does not exist fails, returns false and gives one message naming the
    // path.
    QVERIFY(!rig.sheet.exportCsv(nowhere));
    QCOMPARE(rig.boxes.messages.size(), 1);
    QCOMPARE(rig.boxes.messages[0].second, QStringLiteral("Le fichier CSV %1 n'a pas pu être écrit.").arg(nowhere));
}

// In "Décimal" the sheet says it sends hours and minutes and asks before switching the
// calculator; the tape is never cleared: "Oui" (the default) switches and sends, the decimal lines
// staying above the week; "Non" changes nothing.
void TestWeekSheet::calculatorTapeSwitchesToHours_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("hoursMode");
    const QString asked = QStringLiteral("La feuille de la semaine s'envoie en heures et minutes, et la calculette est en "
                                         "mode « Décimal ». Passer la calculette en mode « Heures, Minutes » et envoyer "
                                         "la semaine ?");
    // 465, 490 and 450 go as a running sum: 7h45 + 8h10 = 15h55, then + 7h30 = 23h25.
    const QString week = title + QStringLiteral(" | 7h45 + 8h10 = 15h55 | 15h55 + 7h30 = 23h25");
    // The question ends by counting the lines the tape keeps: two, one, or nothing said for an
    // empty tape.
    QTest::newRow("Oui, lines kept") << "M1+2=3+4=" << true << asked + QStringLiteral(" La bande garde ses 2 lignes.")
                                     << QStringLiteral("1 + 2 = 3 | 3 + 4 = 7 | ") + week << true;
    QTest::newRow("Oui, one line") << "M1+2=" << true << asked + QStringLiteral(" La bande garde sa ligne.")
                                   << QStringLiteral("1 + 2 = 3 | ") + week << true;
    QTest::newRow("Oui, an empty tape") << "M" << true << asked << week << true;
    // Non leaves the tape as it was and keeps decimal mode.
    QTest::newRow("Non: nothing changes") << "M1+2=3+4=" << false << asked + QStringLiteral(" La bande garde ses 2 lignes.")
                                          << "1 + 2 = 3 | 3 + 4 = 7" << false;
}

void TestWeekSheet::calculatorTapeSwitchesToHours()
{
    QFETCH(QString, before);
    QFETCH(bool, answer);
    CalculatorRig rig;
    rig.run(before);
    // One scripted answer for the one question asked.
    rig.boxes.answers = {answer};
    CalculatorWeekTape tape(rig.calc, rig.boxes);
    tape.addUp(title, {465, 490, 450});
    QCOMPARE(rig.boxes.questions.size(), 1);
    QTEST(rig.boxes.questions[0].second, "question");
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.o().hoursMode(), "hoursMode");
    // In every row, nothing is written to the journal.
    QVERIFY(rig.journal.written.isEmpty());
}

void TestWeekSheet::calculatorTapeRefusalIsTold_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    // Each script leaves the calculator unable to take the week; the message starts with the
    // reason.
    QTest::newRow("error lock") << "9999999999h00x99=" << "La calculette est bloquée";
    QTest::newRow("a division waits") << "5h00/0" << "Une division attend";
    QTest::newRow("the operation in progress would not fit") << "9999999999h00x99" << "Le calcul en cours ne tient pas";
}

void TestWeekSheet::calculatorTapeRefusalIsTold()
{
    QFETCH(QString, before);
    QFETCH(QString, message);
    CalculatorRig rig;
    rig.run(before);
    const QString tapeBefore = rig.tapeText();
    const bool locked = rig.calc.inError();
    CalculatorWeekTape tape(rig.calc, rig.boxes);
    tape.addUp(title, {465, 490});
    // A refusal leaves the tape and the error state as they were, and says why in one message.
    QCOMPARE(rig.tapeText(), tapeBefore);
    QCOMPARE(rig.calc.inError(), locked);
    QCOMPARE(rig.boxes.messages.size(), 1);
    QVERIFY2(rig.boxes.messages[0].second.startsWith(message), qPrintable(rig.boxes.messages[0].second));
}

// A main without a GUI; the .moc include is needed because the Q_OBJECT class is defined in this
// .cpp.
QTEST_GUILESS_MAIN(TestWeekSheet)
#include "tst_weeksheet.moc"
