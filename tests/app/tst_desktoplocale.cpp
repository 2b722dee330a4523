#include "desktoplocale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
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
            << "MS Sans Serif" << QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
    }
    void missingFontsFallBack()
    {
        QFETCH(QString, family);
        const DesktopLocale locale(*qApp);
        QFont font(family);
        font.setPointSizeF(13.5);
        if (QFontInfo(font).family() == family)
            QSKIP("the font itself is installed");
        QTEST(QFontInfo(font).family(), "expected");
        QCOMPARE(QFontInfo(font).pointSizeF(), 13.5);
    }
};

QTEST_MAIN(TestDesktopLocale)
#include "tst_desktoplocale.moc"
