#include "deferredwindowicon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Watches the window for its first paint, then sets the icon from the event loop, after the frame
// has reached the screen, and goes away.
class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher(QWidget &window, std::function<QIcon()> loadIcon)
        : QObject(&window), m_loadIcon(std::move(loadIcon))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(m_loadIcon());
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<QIcon()> m_loadIcon;
};

} // namespace

void setApplicationIconAfterFirstFrame(QWidget &window, std::function<QIcon()> loadIcon)
{
    new FirstFrameWatcher(window, std::move(loadIcon));
}
