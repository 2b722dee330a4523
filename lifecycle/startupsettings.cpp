/*
 * Reads the stored window geometry, journal path and help host as text and turns the geometry into
 * a start-up placement, with small rectangle helpers that judge whether a frame is visible and
 * move it onto one screen. restoredPlacement() lays the stored numbers over the loaded frame, then
 * takes one of three ways: the reference size at 0,0, the size fitted alone, or the whole frame
 * fitted. save() and saveJournalPath() write texts back and commit. Every stored number goes
 * through readNumber(), so a bad or huge value counts as missing.
 */
#include "startupsettings.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a stored coordinate cannot come from a real screen, and turning it into pixels
// would overflow.
constexpr double largestCoordinate = 10'000'000;

bool outsideEveryScreen(const QRectF &frame, const QList<QRectF> &screens)
{
    if (screens.isEmpty())
        return false; // nothing to compare with: keep the stored position
    for (const QRectF &screen : screens) {
        if (frame.intersects(screen))
            return false;
    }
    return true;
}

// A window wider or taller than all the screens together cannot be shown whole, and one of
// hundreds of thousands of pixels takes seconds and gigabytes to paint.
bool largerThanDesktop(const QRectF &frame, const QList<QRectF> &screens)
{
    if (screens.isEmpty())
        return false;
    // Starts null, so the first united() yields that screen. The result is the bounding box with
    // any gaps between screens included: screens 0 to 1000 and 1000 to 2000 wide give a desktop
    // 2000 wide, so a frame 2500 wide is larger.
    QRectF desktop;
    for (const QRectF &screen : screens)
        desktop = desktop.united(screen);
    return frame.width() > desktop.width() || frame.height() > desktop.height();
}

double area(const QRectF &rect)
{
    // An empty intersection comes back invalid and counts as zero overlap.
    return rect.isValid() ? rect.width() * rect.height() : 0;
}

double distanceBetween(const QRectF &a, const QRectF &b)
{
    // The gap along each axis, zero when the rectangles overlap on it: a right edge at 100 and a
    // left edge at 130 give dx 30; with dy 40 the distance is 50.
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

const QRectF &nearestScreen(const QRectF &frame, const QList<QRectF> &screens)
{
    const auto closer = [&frame](const QRectF &a, const QRectF &b) {
        const double shareA = area(a.intersected(frame));
        const double shareB = area(b.intersected(frame));
        if (shareA != shareB)
            return shareA > shareB;
        return distanceBetween(a, frame) < distanceBetween(b, frame);
    };
    // min_element keeps the first screen that no other beats. The most overlap wins, equal overlap
    // goes to the shorter distance, and a full tie goes to the earlier screen. The caller has
    // already checked that screens is not empty.
    return *std::min_element(screens.begin(), screens.end(), closer);
}

} // namespace

QRectF fitOnOneScreen(const QRectF &frame, const QList<QRectF> &screens)
{
    for (const QRectF &screen : screens) {
        if (screen.contains(frame))
            return frame;
    }
    if (screens.isEmpty())
        return frame;
    const QRectF &screen = nearestScreen(frame, screens);
    const double width = std::min(frame.width(), screen.width());
    const double height = std::min(frame.height(), screen.height());
    // The width is at most the screen's, so the clamp range is never inverted: a frame 300 wide at
    // left 900 on a screen from 0 to 1000 moves to left 700.
    const double left = std::clamp(frame.left(), screen.left(), screen.right() - width);
    const double top = std::clamp(frame.top(), screen.top(), screen.bottom() - height);
    return QRectF(left, top, width, height);
}

std::optional<double> StartUpSettings::readNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The C locale reads "7050.5" first; the French locale then reads "7050,5".
    double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale(QLocale::French).toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > largestCoordinate)
        return std::nullopt;
    return value;
}

std::optional<double> StartUpSettings::number(const QString &key) const
{
    const std::optional<QString> text = m_store.readText(key);
    // A missing key and unreadable text both leave the loaded value in place.
    if (!text)
        return std::nullopt;
    return readNumber(*text);
}

StartUpSettings::Placement StartUpSettings::restoredPlacement(const WindowFrame &loaded,
                                                              const QList<QRectF> &screens) const
{
    WindowFrame frame = loaded;
    const std::optional<double> width = number(QStringLiteral("Width"));
    const std::optional<double> height = number(QStringLiteral("Height"));
    const std::optional<double> top = number(QStringLiteral("Top"));
    const std::optional<double> left = number(QStringLiteral("Left"));
    frame.width = width.value_or(frame.width);
    frame.height = height.value_or(frame.height);
    frame.top = top.value_or(frame.top);
    frame.left = left.value_or(frame.left);

    // Either coordinate alone counts as a stored position.
    const bool positionStored = top || left;
    const QRectF area(frame.left, frame.top, frame.width, frame.height);
    // The negative check also applies to the loaded frame when nothing was stored.
    if (frame.top < 0 || frame.left < 0 || (positionStored && outsideEveryScreen(area, screens))
        || largerThanDesktop(area, screens)) {
        // The reference frame is fitted too, so on a screen smaller than 7050 × 4635 twips it is
        // shrunk onto the screen that holds most of it.
        const QRectF fitted = fitOnOneScreen(QRectF(0, 0, referenceWidth, referenceHeight), screens);
        return Placement{fitted.size(), fitted.topLeft()};
    }
    if (!positionStored) {
        // The system places the window: only its size can be made to fit, on the first screen.
        const QRectF fitted = fitOnOneScreen(QRectF(screens.value(0).topLeft(), area.size()), screens.mid(0, 1));
        return Placement{fitted.size(), std::nullopt};
    }
    const QRectF fitted = fitOnOneScreen(area, screens);
    return Placement{fitted.size(), fitted.topLeft()};
}

QString StartUpSettings::journalPath() const
{
    // Taken as stored, not trimmed. A missing key gives an empty path, which is also what
    // toggleJournal() writes when the journal is off.
    return m_store.readText(QStringLiteral("Log")).value_or(QString());
}

QString StartUpSettings::helpHost() const
{
    return m_store.readText(QStringLiteral("HelpHost")).value_or(QString()).trimmed();
}

bool StartUpSettings::saveJournalPath(const QString &journalPath)
{
    m_store.writeText(QStringLiteral("Log"), journalPath);
    return m_store.commit();
}

bool StartUpSettings::save(const WindowFrame &frame, const QString &journalPath)
{
    // Rounded to whole twips, with halves going away from zero: 7050.5 is stored as "7051".
    const auto text = [](double twips) { return QString::number(std::lround(twips)); };
    m_store.writeText(QStringLiteral("Width"), text(frame.width));
    m_store.writeText(QStringLiteral("Height"), text(frame.height));
    m_store.writeText(QStringLiteral("Top"), text(frame.top));
    m_store.writeText(QStringLiteral("Left"), text(frame.left));
    m_store.writeText(QStringLiteral("Log"), journalPath);
    return m_store.commit();
}
