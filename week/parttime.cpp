/*
 * Splits the minutes past a part-time contract into bands at a tenth and at a third of it, and
 * prices the bands in minutes times percent. The week's rounded hundredths are shared over the
 * bands.
 */
#include "parttime.h"

#include "weekrules.h"

#include <algorithm>

std::optional<PartTimeWeek> partTimeWeek(int totalMinutes, int contractMinutes)
{
    if (contractMinutes <= 0 || contractMinutes >= fullTimeMinutes)
        return std::nullopt;
    PartTimeWeek week;
    week.contractMinutes = contractMinutes;
    PartTimeHundredths &hundredths = week.hundredths;
    hundredths.contract = hundredthsOf(contractMinutes);
    const int total = hundredthsOf(totalMinutes);
    const int past = totalMinutes - contractMinutes;
    // Under the contract no band is paid. The contract's hundredths less the missing ones give the
    // total's.
    if (past < 0) {
        week.missingMinutes = -past;
        week.paidExact = totalMinutes * 100;
        hundredths.missing = hundredths.contract - total;
        return week;
    }
    // contract / 10 and contract / 3 truncate. A contract of 24h00 with 30h00 worked leaves 360
    // past it: tenth 144, third min(360, 480) - 144 = 216, beyond 0. The pay is 180000 + 1440 +
    // 5400 = 186840.
    week.tenthMinutes = std::min(past, contractMinutes / 10);
    week.thirdMinutes = std::min(past, contractMinutes / 3) - week.tenthMinutes;
    week.beyondThirdMinutes = past - week.tenthMinutes - week.thirdMinutes;
    week.paidExact = totalMinutes * 100 + week.tenthMinutes * tenthRate
                     + (week.thirdMinutes + week.beyondThirdMinutes) * thirdRate;
    const QList<int> bands =
        sharedHundredths({week.tenthMinutes, week.thirdMinutes, week.beyondThirdMinutes}, total - hundredths.contract);
    hundredths.tenth = bands[0];
    hundredths.third = bands[1];
    hundredths.beyondThird = bands[2];
    return week;
}

QString complementaryLabel(int rate)
{
    return QStringLiteral("Heures complémentaires à %1\u00a0%").arg(rate);
}

QString beyondThirdText()
{
    return QStringLiteral("Heures complémentaires au-delà du tiers du contrat");
}
