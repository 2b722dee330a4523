#pragma once

#include <QAbstractListModel>

class Calculator;

// The tape's lines as a list model for List1. It stores nothing but the number of rows the view
// knows of: texts are read from the calculator, and each inserted, removed or changed line costs
// the same whatever the length of the tape. The calculator reports a change after making it, so
// the model keeps its own row count between the begin and end of each change.
class TapeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TapeModel(const Calculator &calculator, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void lineInserted(int row);
    void lineRemoved(int row);
    void lineChanged(int row);
    void reset();

private:
    const Calculator &m_calculator;
    int m_rows = 0;
};
