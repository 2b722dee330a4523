#include "formbuilder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

class TestFormBuilder : public QObject
{
    Q_OBJECT

private slots:
    void installedFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("standIns");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed, whatever stands in for it") << "DejaVu Sans" << QStringList{"Carlito"} << "DejaVu Sans";
        QTest::newRow("installed, in another case") << "dejavu sans" << QStringList{} << "dejavu sans";
        QTest::newRow("missing, its stand-in") << "Calibri" << QStringList{"Carlito"} << "Carlito";
        QTest::newRow("missing, the first stand-in installed")
            << "MS Sans Serif" << QStringList{"Geneva", "DejaVu Sans", "Carlito"} << "DejaVu Sans";
        QTest::newRow("missing, no stand-in installed: Qt's fallbacks") << "Calibri" << QStringList{"Geneva"} << "Calibri";
        QTest::newRow("missing, none named") << "Calibri" << QStringList{} << "Calibri";
    }
    void installedFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, standIns);
        const QStringList installed{QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")};
        QTEST(::installedFamily(family, installed, standIns), "expected");
    }

    // Asked for by its stand-in, a missing design family gives the same font as when Qt resolves
    // the substitution itself.
    void controlFontIsTheSubstitutedOne()
    {
        if (QFontDatabase::hasFamily(QStringLiteral("Vexaro Missing Family")))
            QSKIP("the family is installed");
        QFont::insertSubstitution(QStringLiteral("Vexaro Missing Family"), QStringLiteral("DejaVu Sans"));
        QWidget window;
        FormBuilder builder(&window);
        const ControlFont design{QStringLiteral("Vexaro Missing Family"), 12, true};
        QWidget *control = builder.build(ControlLayout{.name = QStringLiteral("Key"), .kind = ControlKind::Button,
                                                       .font = design});
        QFont byQt(design.family);
        byQt.setPointSizeF(design.points);
        byQt.setBold(true);
        const QFontInfo built(control->font());
        QCOMPARE(built.family(), QFontInfo(byQt).family());
        QCOMPARE(built.pointSizeF(), 12.0);
        QVERIFY(built.bold());
        QFont::removeSubstitutions(QStringLiteral("Vexaro Missing Family"));
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
