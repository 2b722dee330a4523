#include "desktoplocale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>

DesktopLocale::DesktopLocale(QApplication &application)
{
    m_loaded = m_qtTranslator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_loaded)
        application.installTranslator(&m_qtTranslator);

    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    // The installed family behind the system's sans-serif font rather than its generic name, which
    // Qt would resolve through fontconfig again for every size the windows ask for.
    const QString sansSerif = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sansSerif, QStringLiteral("Sans Serif")});
}
