#include "tapemodel.h"

#include "calculator.h"

#include <QFont>

#include <algorithm>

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
    if (role == Qt::FontRole && m_calculator.tapeLineIsTitle(index.row())) {
        // Titles stand out in bold, as in the printed report; only the weight is set, the rest is the list's.
        QFont title;
        title.setBold(true);
        return title;
    }
    return QVariant();
}

// Lines that changed in place stay rows of the view (with their selection and scroll); only the
// rows that really came or went are inserted or removed. A tape emptied at once is a reset.
void TapeModel::tapeChanged(const TapeChange &change)
{
    if (change.removed > 0 && change.removed == m_rows && change.inserted == 0) {
        beginResetModel();
        m_rows = 0;
        endResetModel();
    } else {
        const int changed = std::min(change.removed, change.inserted);
        if (changed > 0)
            emit dataChanged(index(change.first), index(change.first + changed - 1), {Qt::DisplayRole, Qt::FontRole});
        const int from = change.first + changed;
        if (change.removed > changed) {
            beginRemoveRows(QModelIndex(), from, change.first + change.removed - 1);
            m_rows -= change.removed - changed;
            endRemoveRows();
        }
        if (change.inserted > changed) {
            beginInsertRows(QModelIndex(), from, change.first + change.inserted - 1);
            m_rows += change.inserted - changed;
            endInsertRows();
        }
    }
    emit lineSelected(change.selected);
    if (change.selected < 0 && change.inserted > change.removed && change.first + change.inserted == m_rows)
        emit linesAddedAtEnd();
}
