/*
 * Implements the Qt side of ListModelBase: role numbers come from the constructor's name list,
 * data() turns a role back into a position for the subclass's value(), and count follows row
 * changes through the model's own signals.
 */
#include "app/blocs/list_model.h"

ListModelBase::ListModelBase(const QList<QByteArray> &roleNames, QObject *parent)
    : QAbstractListModel(parent)
{
    // Names {"ticker", "price"} become roles Qt::UserRole + 1 and + 2, and data() maps them back
    // to positions 0 and 1.
    for (qsizetype i = 0; i < roleNames.size(); ++i)
        m_roleNames.insert(Qt::UserRole + 1 + int(i), roleNames[i]);
    connect(this, &QAbstractItemModel::rowsInserted, this, &ListModelBase::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ListModelBase::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ListModelBase::countChanged);
}

int ListModelBase::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant ListModelBase::data(const QModelIndex &index, int role) const
{
    const int roleIndex = role - Qt::UserRole - 1;
    // A role outside the names, such as Qt::DisplayRole, gives a negative or too large roleIndex
    // and an empty variant, so value() only sees a valid top-level row and a listed role.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || roleIndex < 0
        || roleIndex >= m_roleNames.size())
        return {};
    return value(index.row(), roleIndex);
}

QHash<int, QByteArray> ListModelBase::roleNames() const
{
    return m_roleNames;
}

void ListModelBase::rowsChanged(qsizetype first, qsizetype last)
{
    Q_EMIT dataChanged(index(int(first)), index(int(last)));
}
