#include "app/core/clock.h"
#include "app/features/company/blocs/companies_list_cubit.h"
#include "app/features/options/services/search_results_service.h"
#include "app/services/trading/trading_service.h"
#include "app/services/user/user_service.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "tools/demo_fixture.h"
#include "tools/demo_server/routes/demo_accounts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

// The search a new user starts first: the demo user's watchlist, the kinds their filter sets enable and
// those sets, against the demo market's chains. The chains are a market worth searching: most companies
// give a candidate that passes every check of its kind.
TEST(DemoWatchlistSearch, MostCompaniesGiveAnOkCandidate)
{
    DemoFixture demo;
    ConsoleCapture console;
    ASSERT_TRUE(
        signInToDemo(QString::fromLatin1(DemoAccounts::demoPhone), QString::fromLatin1(DemoAccounts::demoCode)));
    const User user = awaitTask(UserService::instance().getMe());
    QStringList kinds;
    for (const StrategyFilter &filter : awaitTask(TradingService().getStrategyFilters()))
        if (filter.enabled)
            kinds.append(filter.strategyType);
    SearchResultsService &search = SearchResultsService::instance();
    const auto filters = awaitTask(search.getStrategyFilterOptions());
    ASSERT_GE(user.watchlist.size(), 4);
    ASSERT_GE(kinds.size(), 3);

    std::map<QString, std::set<QString>> okKindsByCompany;
    std::map<QString, int> okCompaniesByKind;
    for (const QString &ticker : user.watchlist) {
        const DateTime now = Clock::now();
        const SearchResult result
            = awaitTask(search.searchTradesForCompany(Company(ticker, now, now, ticker, ticker), {}, kinds, filters));
        EXPECT_FALSE(result.error) << ticker.toStdString() << ": " << result.error.value_or(QString()).toStdString();
        std::set<QString> &okKinds = okKindsByCompany[ticker];
        for (const Trade &trade : result.trades)
            if (trade.isOK.value_or(false))
                okKinds.insert(trade.strategyType.value_or(QString()));
        for (const QString &kind : okKinds)
            ++okCompaniesByKind[kind];
    }
    // The measure behind the expectation, per kind.
    for (const QString &kind : kinds)
        std::printf("%-20s OK candidates on %d of %d companies\n",
            qPrintable(kind),
            okCompaniesByKind[kind],
            int(user.watchlist.size()));
    const auto withOk = std::count_if(
        okKindsByCompany.begin(), okKindsByCompany.end(), [](const auto &entry) { return !entry.second.empty(); });
    EXPECT_GT(withOk * 2, qsizetype(okKindsByCompany.size()));
}

// The index funds that the journal, the feed and Home trade are among the companies a new user picks
// for the watchlist, and the search finds trades on them.
TEST(DemoWatchlistSearch, ANewUserPicksIndexFundsAndSearchesThem)
{
    DemoFixture demo;
    ConsoleCapture console;
    // A number that asks for a code may use any six digits: a new, empty account.
    ASSERT_TRUE(signInToDemo(QStringLiteral("+15555550142"), QStringLiteral("424242")));
    CompaniesListCubit companies;
    companies.initialize(false, true);
    awaitCondition([&] { return companies.state().isLoaded() || companies.state().isError(); });
    ASSERT_TRUE(companies.state().isLoaded());
    ASSERT_TRUE(companies.state().userWatchlistTickers.isEmpty());

    const QStringList funds { QStringLiteral("SPY"), QStringLiteral("QQQ") };
    for (const QString &ticker : funds) {
        companies.filterCompanies(ticker.toLower());
        awaitCondition([&] { return companies.state().searchQuery == ticker.toLower(); });
        const QList<CompanyRef> &shown = companies.state().filteredCompanies;
        ASSERT_FALSE(shown.isEmpty()) << ticker.toStdString();
        EXPECT_EQ(shown.first()->ticker, ticker);
        companies.setTickerSelected(ticker, true);
        awaitCondition([&] { return !companies.state().isSavingWatchlist; });
    }
    const User user = awaitTask(UserService::instance().getMe());
    EXPECT_EQ(user.watchlist, funds);

    // The kinds the user then enables, as the strategies list saves them.
    const QStringList picked {
        QStringLiteral("SHORT_PUT"), QStringLiteral("CREDIT_PUT_SPREAD"), QStringLiteral("SHORT_IRON_CONDOR")
    };
    awaitTask(UserService::instance().setUserStrategies(picked));
    QStringList kinds;
    for (const StrategyFilter &filter : awaitTask(TradingService().getStrategyFilters()))
        if (filter.enabled)
            kinds.append(filter.strategyType);
    ASSERT_EQ(kinds.size(), picked.size());
    SearchResultsService &search = SearchResultsService::instance();
    const auto filters = awaitTask(search.getStrategyFilterOptions());
    // Each fund's chain is searched; with these kinds' default filters not every fund yields a candidate.
    size_t found = 0;
    for (const QString &ticker : user.watchlist) {
        const DateTime now = Clock::now();
        const SearchResult result
            = awaitTask(search.searchTradesForCompany(Company(ticker, now, now, ticker, ticker), {}, kinds, filters));
        EXPECT_FALSE(result.error) << ticker.toStdString();
        found += result.trades.size();
    }
    EXPECT_GT(found, 0u);
}
