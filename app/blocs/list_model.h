#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

// The base of the list models that holders own for their growing lists and expose as CONSTANT
// properties. Rows change by inserts, removals and dataChanged, so a view keeps its place, its
// selection and its delegates; the model resets only when rows that stay change their order. `count`
// follows the rows.
class ListModelBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a holder")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return rowCount(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    // The roles in order, the first being Qt::UserRole + 1.
    ListModelBase(const QList<QByteArray> &roleNames, QObject *parent);

    virtual int size() const = 0;
    // The value of a row (within size()) for the role at roleIndex of the names.
    virtual QVariant value(int row, int roleIndex) const = 0;

    // Makes rows equal to next. Rows are told apart by keyOf (unique keys); a row of next whose key is
    // already there replaces it (dataChanged when it differs), the others are inserted, and rows whose
    // key is gone are removed.
    template <typename Row, typename KeyOf> void replaceRows(QList<Row> &rows, QList<Row> next, KeyOf keyOf);
    template <typename Row> void insertRowsAt(QList<Row> &rows, qsizetype at, QList<Row> added);
    template <typename Row> void removeRowsAt(QList<Row> &rows, qsizetype first, qsizetype count);
    template <typename Row> void updateRow(QList<Row> &rows, qsizetype row, Row value);

    // dataChanged for rows first to last, every role.
    void rowsChanged(qsizetype first, qsizetype last);

private:
    QHash<int, QByteArray> m_roleNames;
};

template <typename Row, typename KeyOf> void ListModelBase::replaceRows(QList<Row> &rows, QList<Row> next, KeyOf keyOf)
{
    QHash<QString, qsizetype> nextRow;
    nextRow.reserve(next.size());
    for (qsizetype i = 0; i < next.size(); ++i)
        nextRow.insert(keyOf(next[i]), i);
    // Runs of rows whose key is gone, from the end so that the rows before keep their place.
    for (qsizetype last = rows.size() - 1; last >= 0;) {
        if (nextRow.contains(keyOf(rows[last]))) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !nextRow.contains(keyOf(rows[first - 1])))
            --first;
        removeRowsAt(rows, first, last - first + 1);
        last = first - 1;
    }
    // The rows that stay must already be in next's order, and keys unique; otherwise start afresh.
    bool inOrder = nextRow.size() == next.size();
    for (qsizetype i = 1; inOrder && i < rows.size(); ++i)
        inOrder = nextRow.value(keyOf(rows[i - 1])) < nextRow.value(keyOf(rows[i]));
    if (!inOrder) {
        beginResetModel();
        rows = std::move(next);
        endResetModel();
        return;
    }
    qsizetype at = 0;
    qsizetype changedFrom = -1;
    const auto flushChanged = [&] {
        if (changedFrom >= 0)
            rowsChanged(changedFrom, at - 1);
        changedFrom = -1;
    };
    for (qsizetype i = 0; i < next.size();) {
        const qsizetype kept = at < rows.size() ? nextRow.value(keyOf(rows[at])) : next.size();
        if (kept == i) {
            if (!(rows[at] == next[i])) {
                rows[at] = std::move(next[i]);
                if (changedFrom < 0)
                    changedFrom = at;
            } else {
                flushChanged();
            }
            ++at;
            ++i;
            continue;
        }
        // The new rows up to the next row that stays.
        flushChanged();
        insertRowsAt(rows,
            at,
            QList<Row>(std::make_move_iterator(next.begin() + i), std::make_move_iterator(next.begin() + kept)));
        at += kept - i;
        i = kept;
    }
    flushChanged();
}

template <typename Row> void ListModelBase::insertRowsAt(QList<Row> &rows, qsizetype at, QList<Row> added)
{
    if (added.isEmpty())
        return;
    beginInsertRows({}, int(at), int(at + added.size() - 1));
    // The rows after `at` move once, however many come: inserted one by one, thousands of rows before the
    // end of a long list held the UI thread for tens of milliseconds.
    QList<Row> joined;
    joined.reserve(rows.size() + added.size());
    std::move(rows.begin(), rows.begin() + at, std::back_inserter(joined));
    std::move(added.begin(), added.end(), std::back_inserter(joined));
    std::move(rows.begin() + at, rows.end(), std::back_inserter(joined));
    rows = std::move(joined);
    endInsertRows();
}

template <typename Row> void ListModelBase::removeRowsAt(QList<Row> &rows, qsizetype first, qsizetype count)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, int(first), int(first + count - 1));
    rows.remove(first, count);
    endRemoveRows();
}

template <typename Row> void ListModelBase::updateRow(QList<Row> &rows, qsizetype row, Row value)
{
    if (rows[row] == value)
        return;
    rows[row] = std::move(value);
    rowsChanged(row, row);
}

// One role of a row: its name in QML and its value.
template <typename Row> struct RowRole {
    const char *name;
    QVariant (*value)(const Row &row);
};

// A list model of plain rows (values with operator==) whose roles come from a table and which are told
// apart by a key (an id):
//   constexpr RowRole<Quote> quoteRoles[] = { { "ticker", [](const Quote &q) -> QVariant { return q.ticker; } }, ... };
//   RowListModel<Quote> m_quotes { quoteRoles, [](const Quote &q) { return q.ticker; } };
// A holder exposes it as Q_PROPERTY(ListModelBase *quotes READ quotes CONSTANT).
template <typename Row> class RowListModel : public ListModelBase
{
public:
    using KeyOf = QString (*)(const Row &row);

    RowListModel(std::span<const RowRole<Row>> roles, KeyOf keyOf, QObject *parent = nullptr)
        : ListModelBase(names(roles), parent)
        , m_roles(roles)
        , m_keyOf(keyOf)
    {
    }

    const QList<Row> &rows() const { return m_rows; }
    // The list becomes next: removals, inserts and dataChanged (see replaceRows).
    void replace(QList<Row> next) { replaceRows(m_rows, std::move(next), m_keyOf); }
    // A further page at the end.
    void append(QList<Row> added) { insertRowsAt(m_rows, m_rows.size(), std::move(added)); }
    void insert(qsizetype at, Row row) { insertRowsAt(m_rows, at, QList<Row> { std::move(row) }); }
    void remove(qsizetype first, qsizetype count = 1) { removeRowsAt(m_rows, first, count); }
    void set(qsizetype row, Row value) { updateRow(m_rows, row, std::move(value)); }
    // The row with this key, or -1.
    qsizetype indexOf(const QString &key) const
    {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (m_keyOf(m_rows[row]) == key)
                return row;
        }
        return -1;
    }

protected:
    int size() const override { return int(m_rows.size()); }
    QVariant value(int row, int roleIndex) const override { return m_roles[size_t(roleIndex)].value(m_rows[row]); }

private:
    static QList<QByteArray> names(std::span<const RowRole<Row>> roles)
    {
        QList<QByteArray> result;
        for (const RowRole<Row> &role : roles)
            result.append(role.name);
        return result;
    }

    std::span<const RowRole<Row>> m_roles;
    KeyOf m_keyOf;
    QList<Row> m_rows;
};
