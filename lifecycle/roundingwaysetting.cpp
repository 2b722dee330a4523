/*
 * Turns the stored rounding way into a RoundTowards and back through one table of names, so
 * reading and writing use the same three texts.
 */
#include "roundingwaysetting.h"

#include "settingsstore.h"

#include <utility>

namespace {

const QString towardsKey = QStringLiteral("RoundTowards");

constexpr std::pair<RoundTowards, const char *> towardsNames[] = {
    {RoundTowards::Nearest, "nearest"}, {RoundTowards::Down, "down"}, {RoundTowards::Up, "up"}};

} // namespace

RoundTowards RoundingWaySetting::roundTowards() const
{
    // Trimmed, then matched exactly: " down " reads as down, while "Down" reads as to the nearest.
    const QString text = m_store.readText(towardsKey).value_or(QString()).trimmed();
    for (const auto &[towards, name] : towardsNames) {
        if (text == QLatin1StringView(name))
            return towards;
    }
    return RoundTowards::Nearest;
}

bool RoundingWaySetting::setRoundTowards(RoundTowards towards)
{
    // A value outside the table writes nothing, but the commit still runs and its result is
    // returned.
    for (const auto &[value, name] : towardsNames) {
        if (value == towards)
            m_store.writeText(towardsKey, QString::fromLatin1(name));
    }
    return m_store.commit();
}
