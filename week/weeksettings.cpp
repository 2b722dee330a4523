/*
 * Loads and stores the week rules as texts under fixed keys of a settings store. Each read goes
 * through a parser that returns nothing for bad text, so a missing or refused value keeps the
 * default from WeekRules. Writing puts every rule as text and then commits them together.
 */
#include "weeksettings.h"

#include "settingsstore.h"

#include <algorithm>

namespace {

const QString referenceKey = QStringLiteral("Reference");
const QString firstTierKey = QStringLiteral("FirstTier");
const QString firstTierRateKey = QStringLiteral("FirstTierRate");
const QString secondTierRateKey = QStringLiteral("SecondTierRate");
const QString roundingStepKey = QStringLiteral("RoundingStep");
const QString roundingWayKey = QStringLiteral("RoundingWay");
const QString nearest = QStringLiteral("nearest");
const QString employee = QStringLiteral("employee");

// The rule changes only when the key holds text and read accepts it; otherwise it keeps the value
// it came in with.
template <typename Read> void readInto(const SettingsStore &store, const QString &key, int &rule, Read read)
{
    if (const std::optional<QString> text = store.readText(key)) {
        if (const std::optional<int> value = read(*text))
            rule = *value;
    }
}

std::optional<int> readStep(const QString &text)
{
    bool ok = false;
    // Any integer other than 0 or one of roundingSteps is refused, so "7" leaves the step at its
    // default.
    const int step = text.trimmed().toInt(&ok);
    return ok && isWeekRoundingStep(step) ? std::optional(step) : std::nullopt;
}

} // namespace

std::optional<int> readRate(const QString &text)
{
    bool ok = false;
    const int rate = text.trimmed().toInt(&ok);
    // Whole numbers only: "25 %" or "12.5" fail toInt and are refused.
    return ok && rate >= 0 && rate <= maxRate ? std::optional(rate) : std::nullopt;
}

bool isWeekRoundingStep(int step)
{
    return step == 0 || std::find(roundingSteps.begin(), roundingSteps.end(), step) != roundingSteps.end();
}

QString roundingWayName(RoundingWay way)
{
    // Every way but EmployeeFavour is written as nearest.
    return way == RoundingWay::EmployeeFavour ? employee : nearest;
}

std::optional<RoundingWay> roundingWayNamed(const QString &name)
{
    // Names match exactly, letter case included.
    if (name == nearest)
        return RoundingWay::Nearest;
    if (name == employee)
        return RoundingWay::EmployeeFavour;
    return std::nullopt;
}

WeekRules readWeekRules(const SettingsStore &store)
{
    WeekRules rules;
    const auto duration = [](const QString &text) { return readDuration(text); };
    readInto(store, referenceKey, rules.referenceMinutes, duration);
    readInto(store, firstTierKey, rules.firstTierMinutes, duration);
    readInto(store, firstTierRateKey, rules.firstTierRate, readRate);
    readInto(store, secondTierRateKey, rules.secondTierRate, readRate);
    readInto(store, roundingStepKey, rules.rounding.step, readStep);
    // A missing way reads as nearest, and an unknown name falls back to Nearest; the stored text
    // is trimmed before matching.
    rules.rounding.way = roundingWayNamed(store.readText(roundingWayKey).value_or(nearest).trimmed())
                             .value_or(RoundingWay::Nearest);
    return rules;
}

bool writeWeekRules(SettingsStore &store, const WeekRules &rules)
{
    store.writeText(referenceKey, hoursText(rules.referenceMinutes));
    store.writeText(firstTierKey, hoursText(rules.firstTierMinutes));
    store.writeText(firstTierRateKey, QString::number(rules.firstTierRate));
    store.writeText(secondTierRateKey, QString::number(rules.secondTierRate));
    store.writeText(roundingStepKey, QString::number(rules.rounding.step));
    store.writeText(roundingWayKey, roundingWayName(rules.rounding.way));
    // The individual writes report nothing; success rests on commit alone.
    return store.commit();
}
