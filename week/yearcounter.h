#pragma once

#include "weekfigures.h"
#include "weeksheetstate.h"

#include <QDate>
#include <QList>
#include <QMap>

// The year's counters from 1 January to a date, from the figures of the weeks: the overtime
// against the yearly quota, the compensatory rest it earns beyond the quota, the rest taken and its
// balance, and with annualisation the hours worked against the yearly reference. A week counts in
// the year of its Sunday, where it ends, as its overtime counts in the month of its Sunday; rest
// taken counts on its date.
//
// Example: with a quota of 220h00, 230h00 of overtime by 31 December earn 5h00 of rest in a company
// of at most 20 employees (10h00 at 50 %), 10h00 above 20; 2h00 taken leave a balance of 3h00.

enum class CompanySize {
    AtMostTwenty,   // the rest beyond the quota is half the overtime
    MoreThanTwenty, // it is the whole overtime
};

// The percent of the overtime beyond the quota earned as rest: 50 or 100.
int restRate(CompanySize size);

struct YearRules
{
    int overtimeQuotaMinutes = 220 * 60;
    CompanySize companySize = CompanySize::AtMostTwenty;
    bool annualisation = false;
    int annualReferenceMinutes = 1607 * 60;

    friend bool operator==(const YearRules &, const YearRules &) = default;
};

// Minutes of rest taken on each date.
using RestTaken = QMap<QDate, int>;

enum class QuotaLevel {
    Under,  // below 90 % of the quota
    Near,   // from 90 % up to the quota itself
    Beyond, // past it: the overtime beyond earns rest
};

// Each value rounded once; the balance and the counter are what the values they are made of add
// up to, as shown, so that the lines add up.
struct YearHundredths
{
    int overtime = 0;
    int quota = 0;
    int restEarned = 0;
    int restCarried = 0;
    int restTaken = 0;
    int restBalance = 0;
    int worked = 0;
    int reference = 0;
    int counter = 0;
};

struct YearCounter
{
    QDate until;             // the counters run from 1 January of its year to it
    int overtimeMinutes = 0; // "Contingent utilisé": the overtime of the weeks since 1 January
    QuotaLevel level = QuotaLevel::Under;
    int beyondQuotaMinutes = 0;
    // The rest earned by the overtime beyond the quota, in minutes times percent; the minutes and
    // the hundredths are each rounded once from it, half up.
    int restEarnedExact = 0;
    int restEarnedMinutes = 0;
    // The balance left at the end of the years before (earned less taken, as each year shows it).
    int restCarriedMinutes = 0;
    int restTakenMinutes = 0;
    int restBalanceMinutes = 0; // carried + earned - taken; below 0 when rest was taken in advance
    // Annualisation: the weeks' totals since 1 January against the share of the yearly reference
    // of those weeks; "Compteur d'heures" is the difference, carried from week to week.
    int workedMinutes = 0;
    int referenceMinutes = 0;
    int counterMinutes = 0;
    YearHundredths hundredths;
};

// The share of the yearly reference due by the weeks that end from 1 January to until. The
// reference is spread evenly over every week that ends in the year (52, or 53 when the year has
// 53 Sundays), worked or not, so that weeks of leave lower the counter and the year's last week
// brings the due share to the whole reference: the first k of n weeks are due reference × k / n,
// rounded down to the minute, each week within a minute of the others. 1607h00 over the 52 weeks
// of 2026 is 30h54 or 30h55 a week.
int annualReferenceDue(const QDate &until, int annualReferenceMinutes);

YearCounter yearCounter(const QDate &until, const FiguresByMonday &weeks, const RestTaken &rest,
                        const YearRules &rules);

// "Contingent utilisé", "Repos compensateur acquis", "Repos reporté", "Repos pris", "Solde de
// repos", then with annualisation "Heures depuis le 1er janvier", "Référence depuis le 1er
// janvier" and "Compteur d'heures".
QList<SummaryLine> yearSummary(const YearCounter &year, const YearRules &rules);
