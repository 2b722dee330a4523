#pragma once
// The yardstick window for the calculator's start-up and memory: the smallest Qt Widgets window with
// the same kinds of controls (a line edit, twenty buttons and a list). bench_minimalwidgets starts
// it; bench_tapememory fills its list.
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

// Fills `window` with the controls and returns its list.
inline QListWidget *buildMinimalWindow(QWidget &window)
{
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *grid = new QGridLayout(&window);
    grid->addWidget(new QLineEdit(&window), 0, 0, 1, 4);
    for (int i = 0; i < 20; ++i)
        grid->addWidget(new QPushButton(QString::number(i), &window), 1 + i / 4, i % 4);
    auto *list = new QListWidget(&window);
    grid->addWidget(list, 0, 4, 6, 1);
    return list;
}
