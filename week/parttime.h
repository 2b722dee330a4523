#pragma once

#include <QString>

#include <optional>

// A part-time week: the hours past the contract are complementary hours, the first tenth of the
// contract at +10 %, then up to a third of it at +25 %; past a third the contract allows no more
// (they are paid at +25 % and told). They take the place of the overtime tiers.
//
// Example: a contract of 24h00 and 30h00 worked: 2h24 at +10 % (a tenth), 3h36 at +25 % (up to
// 32h00, a third), nothing past a third; 24h00 + 2h38.4 + 4h30 makes 31h08 to pay.

// The legal full-time week: a contract below it is part time.
constexpr int fullTimeMinutes = 35 * 60;
constexpr int tenthRate = 10;
constexpr int thirdRate = 25;

struct PartTimeHundredths
{
    int contract = 0;
    int missing = 0;
    int tenth = 0;
    int third = 0;
    int beyondThird = 0;
};

struct PartTimeWeek
{
    int contractMinutes = 0;
    int missingMinutes = 0;     // under the contract
    int tenthMinutes = 0;       // up to a tenth of the contract past it
    int thirdMinutes = 0;       // then up to a third
    int beyondThirdMinutes = 0; // then beyond: told
    // The hours to pay exactly, in minutes times percent, as the overtime's.
    int paidExact = 0;
    // The contract and the bands, or the contract less the hours missing, add up to the week's
    // total in hundredths as they do in minutes.
    PartTimeHundredths hundredths;
};

// The week of that total under a part-time contract; nothing when the contract is not below full
// time or holds no hour. A band's edge is reached when the minutes past the contract, times ten (or
// three), reach the contract: a contract of 24h05 has its tenth at 2h24, the half minute left going
// to the band above.
std::optional<PartTimeWeek> partTimeWeek(int totalMinutes, int contractMinutes);

// "Heures complémentaires à 10 %".
QString complementaryLabel(int rate);
// What the hours past a third are told by: "Heures complémentaires au-delà du tiers du contrat".
QString beyondThirdText();
