#include "app/features/trading/widgets/journal_page_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
QList<TradeLogRow> journalPageEntries(int count, const QString &prefix = QStringLiteral("e"))
{
    QList<TradeLogRow> rows;
    for (int i = 0; i < count; ++i) {
        TradeLogRow row;
        row.id = prefix + QString::number(i);
        row.ticker = QStringLiteral("AAPL");
        rows.append(row);
    }
    return rows;
}

QList<JournalTradeRow> journalPageTrades(int count)
{
    QList<JournalTradeRow> rows;
    for (int i = 0; i < count; ++i) {
        JournalTradeRow row;
        row.id = QStringLiteral("t") + QString::number(i);
        row.title = QStringLiteral("Short Put");
        rows.append(row);
    }
    return rows;
}

// The page as "kind text" lines, cards as "kind first+count".
QStringList journalPageLines(const JournalPageModel &page)
{
    QStringList lines;
    for (int row = 0; row < page.rowCount(); ++row) {
        const QModelIndex index = page.index(row);
        const QString kind = page.data(index, Qt::UserRole + 1).toString();
        const QString text = page.data(index, Qt::UserRole + 3).toString();
        const int cards = int(page.data(index, Qt::UserRole + 6).toList().size());
        QString line = kind;
        if (!text.isEmpty())
            line += QLatin1Char(' ') + text;
        if (page.data(index, Qt::UserRole + 4).toBool())
            line += QStringLiteral(" (reading)");
        if (cards > 0)
            line += QLatin1Char(' ') + QString::number(page.data(index, Qt::UserRole + 5).toInt()) + QLatin1Char('+')
                + QString::number(cards);
        lines.append(line);
    }
    return lines;
}
} // namespace

TEST(JournalPageModel, EachSectionShowsWhatItHas)
{
    JournalPageModel page;
    QAbstractItemModelTester tester(&page, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(journalPageLines(page), (QStringList { "title Trades", "loading", "title Buys & Sells", "loading" }));

    page.setColumns(2);
    page.showTrades(journalPageTrades(3));
    page.failed(JournalPageModel::Section::Executions, QStringLiteral("ApiException: [INTERNAL] down (HTTP 500)"));
    EXPECT_EQ(journalPageLines(page),
        (QStringList { "title Trades",
            "trades 0+2",
            "trades 2+1",
            "title Buys & Sells",
            "error Error: ApiException: [INTERNAL] down (HTTP 500)" }));

    // Read again: the cards stay, their title says so; an empty answer says there are none.
    page.loading(JournalPageModel::Section::Trades);
    page.showEntries({});
    EXPECT_EQ(journalPageLines(page),
        (QStringList { "title Trades (reading)",
            "trades 0+2",
            "trades 2+1",
            "title Buys & Sells",
            "none No buys or sells recorded yet" }));

    // A failed read shows its error in place of the cards it had.
    page.failed(JournalPageModel::Section::Trades, QStringLiteral("TypeError"));
    page.showEntries(journalPageEntries(1));
    EXPECT_EQ(journalPageLines(page),
        (QStringList { "title Trades", "error Error: TypeError", "title Buys & Sells", "executions 0+1" }));
    page.showTrades({});
    EXPECT_EQ(journalPageLines(page).mid(0, 2), (QStringList { "title Trades", "none No trades in your journal yet" }));

    // The keyboard goes from the trades' cards to an error's "Retry", past the rows of buys and sells.
    page.failed(JournalPageModel::Section::Trades, QStringLiteral("TypeError"));
    EXPECT_EQ(page.focusRowFrom(0, true), 1);
    EXPECT_EQ(page.focusRowFrom(1, true), -1);
    EXPECT_EQ(page.focusRowFrom(3, false), 1);
    page.showTrades(journalPageTrades(4));
    EXPECT_EQ(page.focusRowFrom(1, true), 2);
    EXPECT_EQ(page.focusRowFrom(2, true), -1);
    page.showTrades({});

    // A card's roles, with what it is.
    const QVariantMap card = page.data(page.index(3), Qt::UserRole + 6).toList().first().toMap();
    EXPECT_EQ(card.value("card"), "entry");
    EXPECT_EQ(card.value("entryId"), "e0");
    EXPECT_EQ(card.value("ticker"), "AAPL");
}

// Rows are known by their place: a card added at the top changes the rows in sight and adds one at the
// end, without making every row anew; a new width regroups the same cards.
TEST(JournalPageModel, NewCardsChangeRowsInPlace)
{
    JournalPageModel page;
    QAbstractItemModelTester tester(&page, QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.setColumns(3);
    page.showTrades({});
    page.showEntries(journalPageEntries(300));
    ASSERT_EQ(page.rowCount(), 3 + 100); // two titles, the trades' none text, the rows of cards

    QSignalSpy inserted(&page, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&page, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&page, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&page, &QAbstractItemModel::dataChanged);
    QList<TradeLogRow> more = journalPageEntries(1, QStringLiteral("new"));
    more.append(journalPageEntries(300));
    page.showEntries(more);
    EXPECT_EQ(page.rowCount(), 3 + 101);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 3);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 102);
    EXPECT_EQ(page.pageRows()[3].entries.first().id, "new0");
    EXPECT_EQ(page.entries().size(), 301);

    // The same answer again changes nothing.
    changed.clear();
    page.showEntries(more);
    EXPECT_EQ(changed.count(), 0);

    QSignalSpy columns(&page, &JournalPageModel::columnsChanged);
    page.setColumns(1);
    page.setColumns(0); // at least one
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(page.rowCount(), 3 + 301);
    EXPECT_EQ(page.pageRows().last().entries.first().id, "e299");
}
