/*
 * Tests RowListModel by attaching Qt's model tester, which stops at the first consistency failure,
 * and recording every row signal as a short text. The parameterised cases replace one list with
 * another and compare the recorded inserts, removals, changes and resets, the rows read back
 * through role names, and rows(). The other tests cover single-row edits, lookup by key,
 * countChanged and roles outside the table.
 */
#include "app/blocs/list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{
struct Row {
    QString id;
    int value = 0;

    friend bool operator==(const Row &, const Row &) = default;
};

// The role table maps each role name to a function that reads the field from a row; keyOf makes id
// the identity replace uses to match rows.
constexpr RowRole<Row> roles[] = {
    { "id", [](const Row &row) -> QVariant { return row.id; } },
    { "value", [](const Row &row) -> QVariant { return row.value; } },
};

QString keyOf(const Row &row)
{
    return row.id;
}

// Rows from "a1 b2": an id and a value each.
QList<Row> rows(const QString &text)
{
    QList<Row> result;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        result.append({ word.left(1), word.mid(1).toInt() });
    return result;
}

// A model under Qt's model checker whose changes are written down as "insert 0-1", "remove 2-2",
// "change 1-1" and "reset".
struct CheckedModel {
    RowListModel<Row> model { roles, &keyOf };
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    QStringList changes;

    // The initial rows are loaded before any signal is connected, so setup never shows up in
    // changes.
    explicit CheckedModel(const QString &initial = {})
    {
        model.replace(rows(initial));
        const auto note = [this](const char *what) {
            return [this, what](const QModelIndex &, int first, int last) {
                changes.append(QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last));
            };
        };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, note("insert"));
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model, note("remove"));
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, &model, [this](const QModelIndex &from, const QModelIndex &to) {
                changes.append(QStringLiteral("change %1-%2").arg(from.row()).arg(to.row()));
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { changes.append("reset"); });
    }

    // The rows as the view reads them, through the role names.
    QString shown() const
    {
        const QHash<int, QByteArray> names = model.roleNames();
        QStringList words;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            // Role numbers are looked up by name from roleNames, so the test depends on the names
            // rather than on the numbers.
            words.append(model.data(index, names.key("id")).toString()
                + QString::number(model.data(index, names.key("value")).toInt()));
        }
        return words.join(u' ');
    }
};

struct ReplaceCase {
    const char *name;
    QString before;
    QString after;
    QStringList changes;
};

class ReplaceRows : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceRows, TurnsTheNewListIntoInsertsRemovalsAndChanges)
{
    const ReplaceCase &c = GetParam();
    CheckedModel checked(c.before);
    checked.model.replace(rows(c.after));
    EXPECT_EQ(checked.changes.join(", ").toStdString(), c.changes.join(", ").toStdString());
    EXPECT_EQ(checked.shown().toStdString(), c.after.toStdString());
    EXPECT_EQ(checked.model.rows(), rows(c.after));
}

// RowsGoneInRuns expects removals from the end first, so the indexes of earlier runs stay valid.
// AllAtOnce expects removals before inserts and changes, which then follow the new order: x at 0,
// c at 2, y at 3.
INSTANTIATE_TEST_SUITE_P(ListModel,
    ReplaceRows,
    testing::Values(ReplaceCase { "FirstPage", "", "a1 b1 c1", { "insert 0-2" } },
        ReplaceCase { "Emptied", "a1 b1 c1", "", { "remove 0-2" } },
        ReplaceCase { "Unchanged", "a1 b1 c1", "a1 b1 c1", {} },
        ReplaceCase { "RowsGoneInRuns", "a1 b1 c1 d1 e1", "a1 d1", { "remove 4-4", "remove 1-2" } },
        ReplaceCase { "RowsAddedInRuns", "a1 d1", "a1 b1 c1 d1 e1", { "insert 1-2", "insert 4-4" } },
        ReplaceCase { "ChangedRowsInRuns", "a1 b1 c1 d1", "a2 b2 c1 d3", { "change 0-1", "change 3-3" } },
        ReplaceCase {
            "AllAtOnce", "a1 b1 c1", "x1 a1 c2 y1", { "remove 1-1", "insert 0-0", "change 2-2", "insert 3-3" } },
        ReplaceCase { "KeptRowsReordered", "a1 b1 c1", "c1 a1", { "remove 1-1", "reset" } },
        ReplaceCase { "RepeatedKeys", "a1", "a1 b1 b2", { "reset" } }),
    [](const testing::TestParamInfo<ReplaceCase> &info) { return info.param.name; });

TEST(ListModel, SingleRowEditsAndPages)
{
    CheckedModel checked("a1 b1");
    checked.model.append(rows("c1 d1"));
    // After appending, the rows are a1 b1 c1 d1, so inserting x5 at 0 shifts everything down by
    // one.
    checked.model.insert(0, { "x", 5 });
    // This records "remove 1-2", dropping a1 and b1 and leaving x5 c1 d1.
    checked.model.remove(1, 2);
    checked.model.set(1, { "c", 7 });
    // Setting an equal row again must not emit dataChanged, so only one "change 1-1" is expected.
    checked.model.set(1, { "c", 7 });
    EXPECT_EQ(checked.changes.join(", ").toStdString(), "insert 2-3, insert 0-0, remove 1-2, change 1-1");
    EXPECT_EQ(checked.shown().toStdString(), "x5 c7 d1");
    EXPECT_EQ(checked.model.indexOf("d"), 2);
    EXPECT_EQ(checked.model.indexOf("a"), -1);
}

TEST(ListModel, CountFollowsTheRowsAndUnknownRolesAreEmpty)
{
    CheckedModel checked("a1");
    QSignalSpy counted(&checked.model, &ListModelBase::countChanged);
    checked.model.append(rows("b1"));
    checked.model.set(0, { "a", 2 });
    checked.model.replace(rows("b1 a2"));
    checked.model.replace({});
    // Setting one row never changes the count, so only the calls that change the number of rows
    // count here.
    EXPECT_EQ(counted.count(), 3);
    EXPECT_EQ(checked.model.property("count").toInt(), 0);

    checked.model.append(rows("a1"));
    // Roles outside the table, display included, give an invalid QVariant.
    EXPECT_FALSE(checked.model.data(checked.model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(checked.model.data(checked.model.index(0), Qt::UserRole + 3).isValid());
}
} // namespace
