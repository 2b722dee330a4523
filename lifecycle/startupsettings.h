#pragma once

#include "settingsstore.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The main window's outer frame in twips: the frame's position and the outer size.
struct WindowFrame
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What the program keeps between runs in the settings store: the main window's outer geometry
// ("Width", "Height", "Top", "Left", in twips, as text), the journal path ("Log") and the help
// host ("HelpHost"). It reads and writes texts; it does not move or size any window.
// The frame moved, and shrunk if it is larger, to stand whole on the screen that holds the most
// of it, or the nearest one when it is on none; unchanged when it already stands whole on one
// screen or when there is no screen.
QRectF fitOnOneScreen(const QRectF &frame, const QList<QRectF> &screens);

class StartUpSettings
{
public:
    // Where the window starts. No position means "wherever the system places it".
    struct Placement
    {
        QSizeF size;
        std::optional<QPointF> position;
    };

    static constexpr double referenceWidth = 7050;
    static constexpr double referenceHeight = 4635;

    explicit StartUpSettings(SettingsStore &store) : m_store(store) {}

    // Reads "Width", "Height", "Top" and "Left" in this order over the window's frame as loaded;
    // a value that is missing or cannot be read leaves that property as it was. A negative top or
    // left, a stored position that puts the frame outside every screen, or a size larger than all
    // the screens together, starts the window at 0,0 with the reference size. Then a window that
    // would not stand whole on one screen is moved onto the nearest one, and shrunk if it is larger.
    // screens are the screens' available areas in twips.
    Placement restoredPlacement(const WindowFrame &loaded, const QList<QRectF> &screens) const;

    QString journalPath() const;
    QString helpHost() const;

    // Writes "Width", "Height", "Top", "Left" and "Log", in this order, then commits them once.
    // False when the store could not keep them.
    bool save(const WindowFrame &frame, const QString &journalPath);
    // Writes "Log" alone and commits it (the journal switched on or off, or moved, during a run).
    bool saveJournalPath(const QString &journalPath);

    // A stored number: "7050", " 7050 " and the French "7050,5" are read; anything else, and
    // values too large for any screen, are not.
    static std::optional<double> readNumber(const QString &text);

private:
    std::optional<double> number(const QString &key) const;

    SettingsStore &m_store;
};
