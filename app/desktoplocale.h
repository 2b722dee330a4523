#pragma once

#include <QTranslator>

class QApplication;

// Makes Qt's own texts French (the standard buttons and dialogs, from Qt's French translations)
// and the fonts of the layout tables available: "Calibri" falls back to the metric-compatible
// Carlito, "MS Sans Serif" to the system's sans-serif font. Lives as long as the application.
class DesktopLocale
{
public:
    explicit DesktopLocale(QApplication &application);

    bool translationsLoaded() const { return m_loaded; }

private:
    QTranslator m_qtTranslator;
    bool m_loaded = false;
};
