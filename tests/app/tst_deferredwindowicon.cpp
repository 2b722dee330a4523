/*
 * Checks setApplicationIconAfterFirstFrame(). The loader must not run when it is installed, must
 * run once after the window is first exposed and give both the application and the window an icon,
 * and must not run again on a repaint or on a hide and show.
 */
#include "deferredwindowicon.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

class TestDeferredWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void iconIsLoadedOnceAfterTheFirstFrame();
};

void TestDeferredWindowIcon::iconIsLoadedOnceAfterTheFirstFrame()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    int loads = 0;
    QWidget window;
    window.resize(200, 100);
    setApplicationIconAfterFirstFrame(window, [&] {
        ++loads;
        return QIcon(picture);
    });
    QCOMPARE(loads, 0);
    QVERIFY(QApplication::windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(loads, 1);
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!window.windowIcon().isNull());

    // Later frames do not load it again.
    window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A short wait lets any further frame events arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(loads, 1);
}

QTEST_MAIN(TestDeferredWindowIcon)
#include "tst_deferredwindowicon.moc"
