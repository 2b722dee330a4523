#include "desktoplocale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>

DesktopLocale::DesktopLocale(QApplication &application)
{
    m_loaded = m_qtTranslator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_loaded)
        application.installTranslator(&m_qtTranslator);

    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    const QString sansSerif = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sansSerif, QStringLiteral("Sans Serif")});
}
