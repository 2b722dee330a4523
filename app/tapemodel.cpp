#include "tapemodel.h"

#include "calculator.h"

TapeModel::TapeModel(const Calculator &calculator, QObject *parent)
    : QAbstractListModel(parent), m_calculator(calculator), m_rows(calculator.tapeLineCount())
{
}

int TapeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant TapeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_calculator.tapeLineCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_calculator.tapeLine(index.row());
    return QVariant();
}

void TapeModel::tapeLineInserted(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    ++m_rows;
    endInsertRows();
}

void TapeModel::tapeLineRemoved(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    --m_rows;
    endRemoveRows();
}

void TapeModel::tapeLineChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void TapeModel::tapeReset()
{
    beginResetModel();
    m_rows = m_calculator.tapeLineCount();
    endResetModel();
}

void TapeModel::tapeSelectionChanged(int row)
{
    emit lineSelected(row);
}

void TapeModel::tapeLinesInserted(int first, int count)
{
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void TapeModel::tapeLinesRemoved(int first, int count)
{
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}
