// Two running copies of the week sheet on the same week files: this process's sheet and another
// process's (weekcopy), typing in turn. Nothing either types is lost, and each shows what the
// other typed.
#include "fakes.h"
#include "recordingsettingsstore.h"
#include "shownweek.h"
#include "weeksheet.h"
#include "weekstore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestWeekCopies : public QObject
{
    Q_OBJECT

private slots:
    void editsInTurnAreAllKept_data();
    void editsInTurnAreAllKept();
    void cellBeingTypedIsKept();
};

namespace {

const QDate monday(2026, 12, 14);
const QTimeZone paris("Europe/Paris");

struct LastWeekView : WeekSheetView
{
    WeekSheetState last;
    void showWeek(const WeekSheetState &state) override { last = state; }
};

QString cellsOf(const WeekTimes &times)
{
    QStringList cells;
    for (const DayTimes &day : times) {
        for (const QString &cell : day)
            cells.append(cell);
    }
    return cells.join(u'|');
}

// "DAY:CELL=TEXT" for each cell typed, as cellsShown() gives the week.
QString cellsOf(const QStringList &typed)
{
    WeekTimes times;
    for (const QString &one : typed)
        times[one.section(u':', 0, 0).toInt()][one.section(u':', 1).section(u'=', 0, 0).toInt()] = one.section(u'=', 1);
    return cellsOf(times);
}

// The other copy, a process of its own.
class OtherCopy
{
public:
    explicit OtherCopy(const QString &folder)
    {
        m_process.setProgram(QStringLiteral(WEEK_COPY_PROGRAM));
        m_process.setArguments({folder});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~OtherCopy()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool started() { return m_process.waitForStarted(); }
    // The answer line to a command line.
    QString ask(const QString &line)
    {
        m_process.write((line + u'\n').toUtf8());
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QStringLiteral("<no answer>");
        }
        return QString::fromUtf8(m_process.readLine()).chopped(1);
    }

private:
    QProcess m_process;
};

} // namespace

void TestWeekCopies::editsInTurnAreAllKept_data()
{
    QTest::addColumn<QStringList>("steps");      // "A DAY:CELL=TEXT" typed by this copy, "B ..." by the other
    QTest::addColumn<QStringList>("thisWeek");   // what the file keeps of this week, as typed
    QTest::addColumn<QStringList>("nextWeek");
    QTest::newRow("one week, a day each in turn")
        << QStringList{"A 0:0=8h00", "B 1:0=8h30", "A 2:0=9h00", "B 3:0=9h30"}
        << QStringList{"0:0=8h00", "1:0=8h30", "2:0=9h00", "3:0=9h30"} << QStringList{};
    QTest::newRow("one day, a cell each in turn")
        << QStringList{"A 0:0=8h00", "B 0:1=12h00", "A 0:2=13h00", "B 0:3=17h00", "A 0:4=0h15"}
        << QStringList{"0:0=8h00", "0:1=12h00", "0:2=13h00", "0:3=17h00", "0:4=0h15"} << QStringList{};
    QTest::newRow("the same cell: the last typed")
        << QStringList{"A 0:0=8h00", "A leave", "B 0:0=7h45"} << QStringList{"0:0=7h45"} << QStringList{};
    QTest::newRow("two weeks")
        << QStringList{"A 0:0=8h00", "B next", "B 0:0=10h00", "A 1:0=11h00"}
        << QStringList{"0:0=8h00", "1:0=11h00"} << QStringList{"0:0=10h00"};
}

namespace {

// This copy's sheet, the other copy, and a reader of the files as a new run finds them.
struct TwoCopies
{
    QTemporaryDir folder;
    FixedClock clock;
    WeekStore store{folder.path(), clock};
    RecordingSettingsStore settings;
    ScriptedMessageBoxes boxes;
    NoTape tape;
    LastWeekView view;
    WeekSheet sheet{store, settings, clock, boxes, tape, paris};
    OtherCopy other{folder.path()};

    TwoCopies()
    {
        clock.value = QDateTime(QDate(2026, 12, 17), QTime(13, 5, 1));
        sheet.setView(view);
        sheet.open();
    }
    void type(const QString &what)
    {
        sheet.editCell(what.section(u':', 0, 0).toInt(), WeekCell(what.section(u':', 1).section(u'=', 0, 0).toInt()),
                       what.section(u'=', 1));
    }
    QString otherTypes(const QString &what)
    {
        return other.ask(QStringLiteral("type %1 %2 %3")
                             .arg(what.section(u':', 0, 0), what.section(u':', 1).section(u'=', 0, 0),
                                  what.section(u'=', 1)));
    }
    QString fileWeek(const QDate &which) const
    {
        WeekStore reader(folder.path(), clock);
        reader.open(WeekRules());
        return cellsOf(reader.week(which).times);
    }
};

} // namespace

void TestWeekCopies::editsInTurnAreAllKept()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, thisWeek);
    QFETCH(QStringList, nextWeek);
    TwoCopies copies;
    QVERIFY(copies.other.started());
    bool otherOnNextWeek = false;
    for (const QString &step : steps) {
        const QString what = step.mid(2);
        if (step == QStringLiteral("A leave")) {
            copies.sheet.leaveCell();
        } else if (step.startsWith(u'A')) {
            copies.type(what);
        } else if (what == QStringLiteral("next")) {
            QCOMPARE(copies.other.ask(QStringLiteral("next")), QStringLiteral("ok"));
            otherOnNextWeek = true;
        } else {
            QCOMPARE(copies.otherTypes(what), QStringLiteral("ok"));
        }
    }
    QCOMPARE(copies.fileWeek(monday), cellsOf(thisWeek));
    QCOMPARE(copies.fileWeek(monday.addDays(7)), cellsOf(nextWeek));
    // Each shows the other's edits of its week.
    QTRY_COMPARE(cellsShown(copies.view.last), cellsOf(thisWeek));
    const QString otherShows = cellsOf(otherOnNextWeek ? nextWeek : thisWeek);
    QTRY_COMPARE(copies.other.ask(QStringLiteral("cells")), otherShows);
    QVERIFY(copies.boxes.messages.isEmpty());
}

// The other copy's change of the cell this copy is typing in does not take the text from under
// the caret: typing on keeps what is typed; once the cell is left, the file's text shows.
void TestWeekCopies::cellBeingTypedIsKept()
{
    TwoCopies copies;
    QVERIFY(copies.other.started());
    copies.type(QStringLiteral("0:0=8"));
    QCOMPARE(copies.otherTypes(QStringLiteral("0:0=7h45")), QStringLiteral("ok"));
    QCOMPARE(copies.otherTypes(QStringLiteral("0:1=12h00")), QStringLiteral("ok"));
    // The other copy's change of another cell shows: the week was read again.
    QTRY_COMPARE(cellsShown(copies.view.last), cellsOf(QStringList{"0:0=8", "0:1=12h00"}));
    copies.type(QStringLiteral("0:0=8h"));
    QCOMPARE(copies.fileWeek(monday), cellsOf(QStringList{"0:0=8h", "0:1=12h00"}));
    QCOMPARE(copies.otherTypes(QStringLiteral("0:0=9h00")), QStringLiteral("ok"));
    QTest::qWait(200);
    QCOMPARE(cellsShown(copies.view.last), cellsOf(QStringList{"0:0=8h", "0:1=12h00"}));
    copies.sheet.leaveCell();
    QCOMPARE(cellsShown(copies.view.last), cellsOf(QStringList{"0:0=9h00", "0:1=12h00"}));
    QCOMPARE(copies.fileWeek(monday), cellsOf(QStringList{"0:0=9h00", "0:1=12h00"}));
}

QTEST_GUILESS_MAIN(TestWeekCopies)
#include "tst_weekcopies.moc"
