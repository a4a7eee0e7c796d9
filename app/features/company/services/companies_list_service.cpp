/*
 * Wraps the company and user services for the companies screen and applies its list rules in
 * memory. Each server call logs and reports its failure through reportServiceFailure.
 * getAllCompanies, getUserWatchlistTickers and the two watchlist edits then rethrow the failure,
 * while tryToAddCompany turns it into false. saveWatchlist reads the current watchlist, compares
 * it with the wanted one, and sends one add or remove call per difference. The filter, popular and
 * recent helpers work only on the list they are given, and every analytics event goes through
 * trackCompanies, which stamps the screen name.
 */
#include "app/features/company/services/companies_list_service.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/services/company/company_service.h"
#include "app/services/user/user_service.h"
#include "app/utils/environment.h"

#include <algorithm>
#include <array>
#include <functional>

namespace
{
const QString screenName = QStringLiteral("Companies List");

void trackCompanies(const QString &event, QVariantMap properties)
{
    // The properties arrive by value, so this insert overwrites any "screen" key a caller passed
    // without touching the caller's map.
    properties.insert(QStringLiteral("screen"), screenName);
    Environment::instance().mixpanelTrack(event, properties);
}

// Logs and reports a failure that passes on to the caller.
void reportServiceFailure(const QString &what, std::exception_ptr error)
{
    // This only logs and reports; each caller decides whether to rethrow or to turn the failure
    // into a result.
    Environment &environment = Environment::instance();
    environment.appLog().e(what + QStringLiteral(": ") + QString::fromStdString(errorText(error)));
    environment.captureException(error);
}
} // namespace

const QStringList CompaniesListService::popularTickers = { "AAPL",
    "MSFT",
    "GOOGL",
    "AMZN",
    "TSLA",
    "META",
    "NVDA",
    "JPM",
    "V",
    "JNJ",
    "WMT",
    "PG",
    "MA",
    "UNH",
    "DIS",
    "HD",
    "BAC",
    "NFLX",
    "PYPL",
    "ADBE",
    "CRM",
    "NKE" };

QCoro::Task<QList<CompanyRef>> CompaniesListService::getAllCompanies()
{
    QList<CompanyRef> active;
    try {
        std::vector<Company> companies = co_await CompanyService::instance().getAllCompanies();
        for (Company &company : companies) {
            // Inactive companies are dropped here, so no later helper ever sees them. The others
            // are moved into shared const refs in the server's order.
            if (company.isActive)
                active.append(std::make_shared<const Company>(std::move(company)));
        }
    } catch (...) {
        reportServiceFailure(QStringLiteral("Failed to load companies"), std::current_exception());
        // The failure reaches the caller after being reported, so a listing failure is not an
        // empty list.
        throw;
    }
    co_return active;
}

QCoro::Task<QStringList> CompaniesListService::getUserWatchlistTickers()
{
    try {
        const User user = co_await UserService::instance().getMe();
        co_return user.watchlist;
    } catch (...) {
        reportServiceFailure(QStringLiteral("Failed to load the watchlist"), std::current_exception());
        throw;
    }
}

QCoro::Task<bool> CompaniesListService::tryToAddCompany(QString ticker)
{
    try {
        const bool added = co_await CompanyService::instance().tryToAddCompany(ticker);
        // "Company Added" is tracked only when the server accepted the request, not on a false
        // answer.
        if (added)
            trackCompanyAdded(ticker);
        co_return added;
    } catch (...) {
        reportServiceFailure(QStringLiteral("Failed to add company ") + ticker, std::current_exception());
        co_return false;
    }
}

QCoro::Task<void> CompaniesListService::saveWatchlist(QStringList tickers)
{
    // If reading the watchlist fails, the error propagates before any change is sent.
    const QStringList current = co_await getUserWatchlistTickers();
    QStringList additions;
    // Membership is exact and case-sensitive. For example, wanted [A, B] against current [B, C]
    // gives additions [A] and removals [C].
    for (const QString &ticker : tickers) {
        if (!current.contains(ticker))
            additions.append(ticker);
    }
    QStringList removals;
    for (const QString &ticker : current) {
        if (!tickers.contains(ticker))
            removals.append(ticker);
    }
    // Calls run one at a time in sequence. A failing add or remove rethrows from its own helper,
    // which ends the save there and skips the bulk event.
    for (const QString &ticker : additions)
        co_await addToWatchlist(ticker);
    for (const QString &ticker : removals)
        co_await removeFromWatchlist(ticker);
    // Saving an unchanged list sends no calls and tracks nothing.
    if (!additions.isEmpty() || !removals.isEmpty())
        trackWatchlistBulkUpdate(int(additions.size()), int(removals.size()));
}

QCoro::Task<void> CompaniesListService::addToWatchlist(QString ticker)
{
    try {
        co_await UserService::instance().addToWatchlist(ticker);
    } catch (...) {
        reportServiceFailure(
            QStringLiteral("Failed to add ") + LogExcerpt::of(ticker) + QStringLiteral(" to watchlist"),
            std::current_exception());
        throw;
    }
    // Tracked only after the server call returned without throwing.
    trackWatchlistAdd(ticker);
}

QCoro::Task<void> CompaniesListService::removeFromWatchlist(QString ticker)
{
    try {
        co_await UserService::instance().removeFromWatchlist(ticker);
    } catch (...) {
        reportServiceFailure(
            QStringLiteral("Failed to remove ") + LogExcerpt::of(ticker) + QStringLiteral(" from watchlist"),
            std::current_exception());
        throw;
    }
    // Tracked only after the server call returned without throwing.
    trackWatchlistRemove(ticker);
}

QList<CompanyRef> CompaniesListService::filterCompanies(const QList<CompanyRef> &companies, const QString &query)
{
    if (query.isEmpty())
        return companies;
    // Lower-casing both sides makes every pass case-insensitive. The lambdas capture q by
    // reference, which holds because they are used only inside this function.
    const QString q = query.toLower();
    using Test = std::function<bool(const Company &)>;
    const std::array<Test, 5> passes { [&](const Company &c) { return c.ticker.toLower() == q; },
        [&](const Company &c) { return c.ticker.toLower().startsWith(q); },
        [&](const Company &c) { return c.name.toLower().startsWith(q); },
        [&](const Company &c) { return c.ticker.toLower().contains(q); },
        [&](const Company &c) { return c.name.toLower().contains(q); } };
    QList<CompanyRef> result;
    // listed[i] marks a company already placed, so a company matching several passes appears once,
    // at its earliest pass.
    QList<bool> listed(companies.size(), false);
    // Example with query "ap" over [SNAP/Snap, AAPL/Apple, AP/Alpha]. Pass one takes AP. Pass two
    // takes nothing, because "aapl" does not start with "ap". Pass three takes AAPL through
    // "apple". Pass four takes SNAP. The result is [AP, AAPL, SNAP].
    for (const Test &test : passes) {
        for (qsizetype i = 0; i < companies.size(); ++i) {
            if (!listed[i] && test(*companies[i])) {
                listed[i] = true;
                result.append(companies[i]);
            }
        }
    }
    return result;
}

QList<CompanyRef> CompaniesListService::getPopularCompanies(const QList<CompanyRef> &companies)
{
    QList<CompanyRef> popular;
    for (const CompanyRef &company : companies) {
        // The ticker must match a popular entry exactly, case included.
        if (popularTickers.contains(company->ticker))
            popular.append(company);
    }
    // Order comes from each ticker's position in popularTickers. The stable sort keeps input order
    // among companies that share a ticker.
    std::stable_sort(popular.begin(), popular.end(), [](const CompanyRef &a, const CompanyRef &b) {
        return popularTickers.indexOf(a->ticker) < popularTickers.indexOf(b->ticker);
    });
    return popular;
}

QList<CompanyRef> CompaniesListService::getRecentlyAddedCompanies(const QList<CompanyRef> &companies)
{
    // 2,592,000 seconds is 30 days, multiplied by 1,000,000 to reach microseconds.
    const int64_t since = Clock::now().microsecondsSinceEpoch() - 2'592'000LL * 1'000'000;
    const auto createdAt
        = [](const Company &company) { return company.createdAt ? company.createdAt->microsecondsSinceEpoch() : 0; };
    QList<CompanyRef> recent;
    for (const CompanyRef &company : companies) {
        // Companies without createdAt are left out, so the lambda's 0 fallback never decides
        // membership. Only creation times strictly after the cut-off count.
        if (company->createdAt && createdAt(*company) > since)
            recent.append(company);
    }
    // Newest first. The stable sort keeps input order for equal creation times.
    std::stable_sort(recent.begin(), recent.end(), [&](const CompanyRef &a, const CompanyRef &b) {
        return createdAt(*a) > createdAt(*b);
    });
    return recent;
}

void CompaniesListService::trackScreenOpen(bool isCorrelationMode, bool isSearchSettingsMode)
{
    // Correlation mode wins when both flags are set.
    const QString mode = isCorrelationMode ? QStringLiteral("correlation")
        : isSearchSettingsMode             ? QStringLiteral("search_settings")
                                           : QStringLiteral("normal");
    trackCompanies(QStringLiteral("Screen Open"),
        { { QStringLiteral("mode"), mode },
            { QStringLiteral("matomoName"), screenName },
            { QStringLiteral("matomoAction"), mode } });
}

void CompaniesListService::trackCompanySearch(const QString &query)
{
    trackCompanies(QStringLiteral("Company Search"),
        { { QStringLiteral("query"), query },
            { QStringLiteral("query_length"), int(query.size()) },
            { QStringLiteral("matomoName"), QStringLiteral("Company Search") },
            { QStringLiteral("matomoAction"), QStringLiteral("search") } });
}

void CompaniesListService::trackCompanyAdded(const QString &ticker)
{
    trackCompanies(QStringLiteral("Company Added"),
        { { QStringLiteral("ticker"), ticker },
            { QStringLiteral("matomoName"), QStringLiteral("Company Added") },
            { QStringLiteral("matomoAction"), ticker } });
}

void CompaniesListService::trackWatchlistAdd(const QString &ticker)
{
    trackCompanies(QStringLiteral("Watchlist Add"),
        { { QStringLiteral("ticker"), ticker },
            { QStringLiteral("matomoName"), QStringLiteral("Watchlist Add") },
            { QStringLiteral("matomoAction"), ticker } });
}

void CompaniesListService::trackWatchlistRemove(const QString &ticker)
{
    trackCompanies(QStringLiteral("Watchlist Remove"),
        { { QStringLiteral("ticker"), ticker },
            { QStringLiteral("matomoName"), QStringLiteral("Watchlist Remove") },
            { QStringLiteral("matomoAction"), ticker } });
}

void CompaniesListService::trackWatchlistBulkUpdate(int additions, int removals)
{
    trackCompanies(QStringLiteral("Watchlist Bulk Update"),
        { { QStringLiteral("additions"), additions },
            { QStringLiteral("removals"), removals },
            { QStringLiteral("total_changes"), additions + removals },
            { QStringLiteral("matomoName"), QStringLiteral("Watchlist Bulk Update") },
            { QStringLiteral("matomoAction"), QStringLiteral("save") } });
}
