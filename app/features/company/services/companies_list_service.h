#pragma once

#include "app/models/company/company.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The companies screen's server work and list rules: the active companies, the signed-in user's
// watchlist and its saving as additions and removals, requests for missing tickers, the search filter,
// the popular and the recently added companies, and the screen's analytics. Keeps nothing between calls.
class CompaniesListService
{
public:
    // The active companies in the server's order (a failed listing is an empty list).
    static QCoro::Task<QList<CompanyRef>> getAllCompanies();
    // A copy of the user's watchlist; the user service's failures pass (logged, reported).
    static QCoro::Task<QStringList> getUserWatchlistTickers();
    // True when the server took the request; any failure is false (logged, reported).
    static QCoro::Task<bool> tryToAddCompany(QString ticker);
    // Makes the server's watchlist `tickers`: the additions (in the wanted order) and then the removals
    // (in the server's order), one call each; "Watchlist Bulk Update" when anything changed. A failure
    // passes (logged, reported); what was done before it stays done.
    static QCoro::Task<void> saveWatchlist(QStringList tickers);
    static QCoro::Task<void> addToWatchlist(QString ticker);
    static QCoro::Task<void> removeFromWatchlist(QString ticker);

    // Five passes over the companies, each appending those not yet listed, in input order: the lower-cased
    // ticker equals the lower-cased query, starts with it, the lower-cased name starts with it, the ticker
    // contains it, the name contains it. An empty query gives the input itself.
    static QList<CompanyRef> filterCompanies(const QList<CompanyRef> &companies, const QString &query);
    // The companies among the 22 popular tickers, in that list's order.
    static QList<CompanyRef> getPopularCompanies(const QList<CompanyRef> &companies);
    // The companies created in the last 30 days (Clock::now()), newest first.
    static QList<CompanyRef> getRecentlyAddedCompanies(const QList<CompanyRef> &companies);
    static const QStringList popularTickers;

    // "correlation", "search_settings" or "normal".
    static void trackScreenOpen(bool isCorrelationMode, bool isSearchSettingsMode);
    static void trackCompanySearch(const QString &query);
    static void trackCompanyAdded(const QString &ticker);
    static void trackWatchlistAdd(const QString &ticker);
    static void trackWatchlistRemove(const QString &ticker);
    static void trackWatchlistBulkUpdate(int additions, int removals);
};
