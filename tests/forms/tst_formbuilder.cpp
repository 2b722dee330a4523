/*
 * Widget tests for FormBuilder and its helper installedFamily. They check how an installed font
 * family is chosen for a designed one, that a built control's font matches the family Qt's own
 * substitution resolves to, and that each built control keeps the design colours whether a
 * DarkTheme is installed before the controls are built or after the window is shown. Controls are
 * made with build from ControlLayout rows and found again by name with control, and the window's
 * colours come from dressWindow. QTEST_MAIN provides a full QApplication, which the tests need
 * because they create and show widgets.
 */
#include "darktheme.h"
#include "formbuilder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include <optional>

class TestFormBuilder : public QObject
{
    Q_OBJECT

private slots:
    void installedFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("standIns");
        QTest::addColumn<QString>("expected");
        // Checked against the two-family installed list in installedFamily, the rows set the
        // rules. An installed family comes back as asked, with its case kept, whatever the
        // standIns list holds. A missing family gives the first listed family that is installed,
        // in list order. If none is installed, the name comes back unchanged for Qt's fallbacks to
        // resolve.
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
        // The check needs a family that is not installed, or there is no substitution to exercise.
        if (QFontDatabase::hasFamily(QStringLiteral("Vexaro Missing Family")))
            QSKIP("the family is installed");
        // The substitution applies to the whole process, which is why it is removed once the
        // checks are done.
        QFont::insertSubstitution(QStringLiteral("Vexaro Missing Family"), QStringLiteral("DejaVu Sans"));
        QWidget window;
        FormBuilder builder(&window);
        const ControlFont design{QStringLiteral("Vexaro Missing Family"), 12, true};
        QWidget *control = builder.build(ControlLayout{.name = QStringLiteral("Key"), .kind = ControlKind::Button,
                                                       .font = design});
        // Qt resolves this font through the same substitution, which gives the family the built
        // control must match.
        QFont byQt(design.family);
        byQt.setPointSizeF(design.points);
        byQt.setBold(true);
        // QFontInfo reports the family actually matched rather than the one asked for, so both
        // sides are compared after resolution.
        const QFontInfo built(control->font());
        QCOMPARE(built.family(), QFontInfo(byQt).family());
        QCOMPARE(built.pointSizeF(), 12.0);
        QVERIFY(built.bold());
        QFont::removeSubstitutions(QStringLiteral("Vexaro Missing Family"));
    }

    // Whatever the theme, and whenever it changes, each designed control shows the design's
    // colours: its own text and ground when its row has them, the design's otherwise.
    void designColoursUnderADarkTheme_data()
    {
        QTest::addColumn<bool>("themeFirst");
        QTest::newRow("a dark theme at the start") << true;
        QTest::newRow("a dark theme chosen while the window is open") << false;
    }
    void designColoursUnderADarkTheme()
    {
        QFETCH(bool, themeFirst);
        // Holding the theme in an optional lets one test install it either before anything is
        // built or after the window is shown.
        std::optional<DarkTheme> dark;
        if (themeFirst)
            dark.emplace();
        using K = ControlKind;
        const QColor grey(192, 192, 192);
        const QColor field(236, 244, 255);
        const QColor darkRed(128, 0, 0);
        QWidget window;
        FormBuilder builder(&window);
        // The grey given here becomes the Window colour of every control whose row sets no
        // background.
        builder.dressWindow(WindowLayout{QStringLiteral("w"), QStringLiteral("w"), QSize(3000, 3000), grey, {}});
        // Frame sets a foreground, yet InFrame inside it is still expected to show black text, so
        // a container's text colour does not reach its children. Text and Tape set a background,
        // and that colour then fills both Window and Base.
        const QList<ControlLayout> rows{
            {.name = "Frame", .kind = K::Frame, .caption = "Cadre", .foreground = darkRed},
            {.name = "InFrame", .kind = K::Label, .container = "Frame", .caption = "dans le cadre"},
            {.name = "Text", .kind = K::TextBox, .background = field, .foreground = QColor(64, 64, 64)},
            {.name = "Tape", .kind = K::ListBox, .background = field},
            {.name = "Key", .kind = K::Button, .caption = "7"},
            {.name = "Mode", .kind = K::OptionButton, .caption = "Décimal"},
            {.name = "Box", .kind = K::CheckBox},
            {.name = "Label", .kind = K::Label, .caption = "Journal"},
        };
        for (const ControlLayout &row : rows)
            builder.build(row);
        window.show();
        if (!themeFirst)
            dark.emplace();

        // Button face, button text, highlight and disabled button text must be the same on every
        // control, whatever the theme.
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        const QColor face(239, 239, 239);
        const struct
        {
            const char *name;
            QColor text;   // Text and WindowText
            QColor ground; // Window
            QColor base;
        } expected[] = {{"Frame", darkRed, grey, white},  {"InFrame", black, grey, white},
                        {"Text", QColor(64, 64, 64), field, field}, {"Tape", black, field, field},
                        {"Key", black, grey, white},       {"Mode", black, grey, white},
                        {"Box", black, grey, white},       {"Label", black, grey, white}};
        for (const auto &control : expected) {
            const QPalette palette = builder.control(QString::fromLatin1(control.name))->palette();
            const QString name = QString::fromLatin1(control.name);
            // Text is checked in the Active group and WindowText in the Inactive group, so both
            // groups must carry the design colour.
            QVERIFY2(palette.color(QPalette::Active, QPalette::Text) == control.text, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Inactive, QPalette::WindowText) == control.text, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Window) == control.ground, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Base) == control.base, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Button) == face, qPrintable(name));
            QVERIFY2(palette.color(QPalette::ButtonText) == black, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Highlight) == QColor(48, 140, 198), qPrintable(name));
            QVERIFY2(palette.color(QPalette::HighlightedText) == white, qPrintable(name));
            QVERIFY2(palette.color(QPalette::Disabled, QPalette::ButtonText) == QColor(128, 128, 128), qPrintable(name));
        }
        // What an item view paints its lines with.
        auto *tape = builder.control(QStringLiteral("Tape"));
        // qt_scrollarea_viewport is the object name Qt gives a scroll area's viewport, and its own
        // palette is checked separately from the list box's.
        const QPalette viewport = tape->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))->palette();
        QCOMPARE(viewport.color(QPalette::Text), black);
        QCOMPARE(viewport.color(QPalette::Base), field);
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
