/*
 * Builds a DesktopLocale on the running application. It then checks that Qt's own button texts
 * come out in French and that substitutes for missing font families are installed and keep the
 * font's size.
 */
#include "desktoplocale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestDesktopLocale : public QObject
{
    Q_OBJECT

private slots:
    void qtSpeaksFrench()
    {
        const DesktopLocale locale(*qApp);
        QVERIFY(locale.translationsLoaded());
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
        QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    }

    void missingFontsFallBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Calibri gives Carlito, of the same metrics") << "Calibri" << "Carlito";
        QTest::newRow("MS Sans Serif gives the system's sans-serif")
            << "MS Sans Serif" << QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    }
    // The substitution is installed as such, whatever fontconfig would have chosen without it;
    // and the font then shows at its size.
    void missingFontsFallBack()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        // Substitutions left by an earlier row are removed first, so only the one DesktopLocale
        // installs is seen.
        QFont::removeSubstitutions(family);
        const DesktopLocale locale(*qApp);
        QCOMPARE(QFont::substitutes(family).value(0), expected.toLower()); // kept in lower case
        QFont font(family);
        font.setPointSizeF(13.5);
        // When the family itself is installed no substitution takes place, so the row cannot be
        // checked.
        if (QFontInfo(font).family() == family)
            QSKIP("the font itself is installed");
        QTEST(QFontInfo(font).family(), "expected");
        // 13.5 points checks that a fractional size survives the substitution.
        QCOMPARE(QFontInfo(font).pointSizeF(), 13.5);
    }
};

QTEST_MAIN(TestDesktopLocale)
#include "tst_desktoplocale.moc"
