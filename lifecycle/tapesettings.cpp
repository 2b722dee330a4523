/*
 * Keeps both tape options in one store, under the same keys and with the same readings as
 * KeepTapeSetting and RoundingWaySetting. Each read trims the text and matches it exactly, falling
 * back to not kept and to the nearest; each write is committed at once.
 */
#include "tapesettings.h"

#include "settingsstore.h"

#include <utility>

namespace {

const QString keepKey = QStringLiteral("KeepAtClose");
const QString towardsKey = QStringLiteral("RoundTowards");

constexpr std::pair<RoundTowards, const char *> towardsNames[] = {
    {RoundTowards::Nearest, "nearest"}, {RoundTowards::Down, "down"}, {RoundTowards::Up, "up"}};

} // namespace

bool TapeSettings::keepAtClose() const
{
    // Case matters: "True" or "1" reads as not kept.
    return m_store.readText(keepKey).value_or(QString()).trimmed() == u"true";
}

bool TapeSettings::setKeepAtClose(bool keep)
{
    m_store.writeText(keepKey, keep ? QStringLiteral("true") : QStringLiteral("false"));
    return m_store.commit();
}

RoundTowards TapeSettings::roundTowards() const
{
    const QString text = m_store.readText(towardsKey).value_or(QString()).trimmed();
    for (const auto &[towards, name] : towardsNames) {
        if (text == QLatin1StringView(name))
            return towards;
    }
    return RoundTowards::Nearest;
}

bool TapeSettings::setRoundTowards(RoundTowards towards)
{
    for (const auto &[value, name] : towardsNames) {
        // A value outside the table writes nothing, but the commit still runs.
        if (value == towards)
            m_store.writeText(towardsKey, QString::fromLatin1(name));
    }
    return m_store.commit();
}
