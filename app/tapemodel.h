#pragma once

#include "tapelistener.h"

#include <QAbstractListModel>

class Calculator;

// The tape's lines as a list model for the list on screen. It stores nothing but the number of
// rows the view knows of: texts are read from the calculator, and a command's change costs the
// rows it touched, whatever the length of the tape. The calculator reports a command's change
// after making it, so the model keeps its own row count between the begin and end of each step.
class TapeModel : public QAbstractListModel, public TapeListener
{
    Q_OBJECT

public:
    explicit TapeModel(const Calculator &calculator, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void tapeChanged(const TapeChange &change) override;

signals:
    // The calculator selected this line (-1: none); the view shows it selected.
    void lineSelected(int row);
    // Lines came at the end of the tape and none is selected (a tape taken back, an undone Clear):
    // the view shows the newest one, as it does when a line is typed.
    void linesAddedAtEnd();

private:
    const Calculator &m_calculator;
    int m_rows = 0;
};
