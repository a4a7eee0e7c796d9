/*
 * Tests CompaniesSorter ordering and CompaniesListWidgetCubit, which turns CompaniesListInputs
 * into rows in a Qt item model. Each update() passes the whole set of inputs; the cubit keeps its
 * row order until the set of tickers changes, while each row's selection mark, trade text, pending
 * flag and error follow every update. QAbstractItemModelTester watches the model throughout, so an
 * inconsistent model change fails the test. A last test covers the adding flag and the
 * addCompanyRequested signal.
 */
#include "app/features/company/blocs/companies_list_widget_cubit.h"

#include "support/await_task.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// Every field is the ticker or one fixed date, so companies differ only by ticker.
CompanyRef companiesListWidgetCompany(const QString &ticker)
{
    const DateTime created = DateTime::local(2026, 3, 2);
    return std::make_shared<const Company>(ticker, created, created, ticker, ticker);
}

QList<CompanyRef> companies(const QStringList &tickers)
{
    QList<CompanyRef> list;
    for (const QString &ticker : tickers)
        list.append(companiesListWidgetCompany(ticker));
    return list;
}

QStringList companiesListWidgetTickersOf(const QList<CompanyRef> &list)
{
    QStringList tickers;
    for (const CompanyRef &c : list)
        tickers.append(c->ticker);
    return tickers;
}

QStringList rowTickers(const CompaniesListWidgetCubit &cubit)
{
    QStringList tickers;
    for (const CompanyRow &row : cubit.rowValues())
        tickers.append(row.company->ticker);
    return tickers;
}

// Throws when no row has the ticker, instead of returning a dangling reference.
const CompanyRow &rowOf(const CompaniesListWidgetCubit &cubit, const QString &ticker)
{
    for (const CompanyRow &row : cubit.rowValues()) {
        if (row.company->ticker == ticker)
            return row;
    }
    throw std::out_of_range("no row");
}
} // namespace

// Finished tickers come first, then selected ones, then the exact match of the query ignoring
// case, then code-unit order, in which lower-case "aapl" sorts after every upper-case ticker.
TEST(CompaniesSorter, FinishedThenSelectedThenTheQueryThenCodeUnits)
{
    struct Case {
        const char *name;
        QStringList finished;
        QString query;
        QStringList selected;
        QStringList expected;
    };
    const QStringList tickers { "aapl", "MSFT", "ZZZ", "AMD", "NVDA", "AAPL" };
    const Case cases[] = {
        { "code units: lower case after every upper-case ticker",
            {},
            {},
            {},
            { "AAPL", "AMD", "MSFT", "NVDA", "ZZZ", "aapl" } },
        { "selected first", {}, {}, { "ZZZ", "aapl" }, { "ZZZ", "aapl", "AAPL", "AMD", "MSFT", "NVDA" } },
        { "the query's exact ticker, ignoring case", {}, "nvda", {}, { "NVDA", "AAPL", "AMD", "MSFT", "ZZZ", "aapl" } },
        { "selected before the query", {}, "nvda", { "MSFT" }, { "MSFT", "NVDA", "AAPL", "AMD", "ZZZ", "aapl" } },
        { "finished before selected", { "ZZZ" }, {}, { "MSFT" }, { "ZZZ", "MSFT", "AAPL", "AMD", "NVDA", "aapl" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<CompanyRef> list = companies(tickers);
        CompaniesSorter::sortCompanies(list, c.finished, c.query, c.selected);
        EXPECT_EQ(companiesListWidgetTickersOf(list), c.expected);
    }
}

TEST(CompaniesListWidgetCubit, RowsCountTradesWaitForTheSearchAndShowItsErrors)
{
    CompaniesListWidgetCubit cubit;
    // Fatal mode stops the test at the first model inconsistency.
    QAbstractItemModelTester tester { cubit.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    CompaniesListInputs inputs;
    inputs.companies = companies({ "MSFT", "AAPL", "TSLA" });
    inputs.showTrades = true;
    inputs.tradeCounts = QHash<QString, int> { { "AAPL", 2 }, { "MSFT", 1 } };
    // Trades are shown and two tickers have counts, but none are finished, so every row is
    // pending.
    cubit.update(inputs);
    // Nothing finished yet: every row waits.
    for (const CompanyRow &row : cubit.rowValues()) {
        EXPECT_TRUE(row.isPending);
        EXPECT_EQ(row.tradesText, "Waiting...");
    }

    inputs.finishedTickers = { "AAPL", "TSLA" };
    inputs.companyErrors = { { "TSLA", "Failed to load option chain" } };
    cubit.update(inputs);
    // AAPL is finished and shows its count; TSLA is finished without a count, so it reads "No
    // trades found" and carries its error; MSFT is still pending.
    EXPECT_EQ(rowOf(cubit, "AAPL").tradesText, "Trades: 2");
    EXPECT_EQ(rowOf(cubit, "TSLA").tradesText, "No trades found");
    EXPECT_EQ(rowOf(cubit, "TSLA").errorText, "Failed to load option chain");
    EXPECT_TRUE(rowOf(cubit, "MSFT").isPending);
    EXPECT_EQ(rowOf(cubit, "AAPL").errorText, "");

    // With a first argument of false, both a missing count and a zero count give "No trades
    // found".
    EXPECT_EQ(TradesStringBuilder::buildTradesString(false, std::nullopt), "No trades found");
    EXPECT_EQ(TradesStringBuilder::buildTradesString(false, 0), "No trades found");
}

TEST(CompaniesListWidgetCubit, TheOrderChangesOnlyWithTheSetOfTickers)
{
    CompaniesListWidgetCubit cubit;
    QAbstractItemModelTester tester { cubit.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    CompaniesListInputs inputs;
    inputs.companies = companies({ "NVDA", "AAPL", "MSFT" });
    inputs.selectedTickers = { "MSFT" };
    cubit.update(inputs);
    // The selected MSFT leads, then AAPL and NVDA in code-unit order.
    EXPECT_EQ(rowTickers(cubit), QStringList({ "MSFT", "AAPL", "NVDA" }));

    // A tick changes the mark, not the place.
    inputs.selectedTickers = { "MSFT", "NVDA" };
    cubit.update(inputs);
    EXPECT_EQ(rowTickers(cubit), QStringList({ "MSFT", "AAPL", "NVDA" }));
    EXPECT_TRUE(rowOf(cubit, "NVDA").isSelected);

    // A new set re-sorts with the selection as it is now.
    inputs.companies = companies({ "NVDA", "AAPL", "MSFT", "AMD" });
    cubit.update(inputs);
    // The new set re-sorts with both selected tickers first, then AAPL before AMD.
    EXPECT_EQ(rowTickers(cubit), QStringList({ "MSFT", "NVDA", "AAPL", "AMD" }));

    // areCompaniesEqual compares tickers without regard to order.
    EXPECT_TRUE(CompaniesListWidgetCubit::areCompaniesEqual(companies({ "A", "B" }), companies({ "B", "A" })));
    EXPECT_FALSE(CompaniesListWidgetCubit::areCompaniesEqual(companies({ "A", "B" }), companies({ "A", "C" })));

    inputs.companies.clear();
    cubit.update(inputs);
    // Emptying the companies leaves the model with no rows.
    EXPECT_EQ(cubit.rows()->rowCount(), 0);
}

TEST(CompaniesListWidgetCubit, AddingShowsForHalfASecondAndAsksTheCaller)
{
    CompaniesListWidgetCubit cubit;
    QSignalSpy asked(&cubit, &CompaniesListWidgetCubit::addCompanyRequested);
    // The flag is set and the ticker is emitted at once exactly as typed, without upper-casing;
    // the wait below returns once the flag clears by itself.
    cubit.tryToAddCompany(QStringLiteral("zzz"));
    EXPECT_TRUE(cubit.state().isAddingCompany);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0], "zzz");
    awaitCondition([&] { return !cubit.state().isAddingCompany; });

    // The caller's flag wins on each update.
    CompaniesListInputs inputs;
    inputs.isAddingCompany = true;
    cubit.update(inputs);
    // Each update takes the flag from the inputs, overriding the cubit's own.
    EXPECT_TRUE(cubit.state().isAddingCompany);
}
