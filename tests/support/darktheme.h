#pragma once

#include <QApplication>
#include <QPalette>

// A dark desktop theme as a platform theme gives it (GTK's Adwaita dark, KDE's Breeze dark): light
// text on dark grounds, for the whole application and for the kinds of controls that themes
// colour on their own (item views, text fields, buttons). It is the application's while the
// object lives; the palette it had before comes back after, even when a test fails.
class DarkTheme
{
public:
    DarkTheme() { set(palette()); }
    ~DarkTheme() { set(m_before); }
    DarkTheme(const DarkTheme &) = delete;
    DarkTheme &operator=(const DarkTheme &) = delete;

    static QPalette palette()
    {
        QPalette dark(QColor(220, 220, 220), QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(42, 42, 42));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(100, 100, 100));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(100, 100, 100));
        return dark;
    }

private:
    static void set(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        for (const char *kind : {"QAbstractItemView", "QLineEdit", "QAbstractButton"})
            QApplication::setPalette(palette, kind);
    }

    QPalette m_before = QApplication::palette();
};
