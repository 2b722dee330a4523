// The yardstick for the calculator's start-up: the smallest Qt Widgets program with the same kinds of
// controls (a line edit, twenty buttons and a list) in one window.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *grid = new QGridLayout(&window);
    grid->addWidget(new QLineEdit(&window), 0, 0, 1, 4);
    for (int i = 0; i < 20; ++i)
        grid->addWidget(new QPushButton(QString::number(i), &window), 1 + i / 4, i % 4);
    grid->addWidget(new QListWidget(&window), 0, 4, 6, 1);
    window.show();
    return application.exec();
}
