/*
 * Loads and holds a company's details screen. initialize publishes the given company and starts a
 * fixed chain: the user's profile sets the favorite mark, the market quote then refreshes prices,
 * and the extended profile then replaces the company. The chain goes on past a failed profile, a
 * missing or malformed quote and a failed extended profile. Its last step starts the candle,
 * market candle, history, average and competitor loaders on the best company then known. Every
 * change passes through publish as a partial set of fields; tab switches and the description
 * toggle act at once, and a favorite toggle is ignored while one runs.
 */
#include "app/features/company/company_details/blocs/company_details_cubit.h"

#include "app/features/company/company_details/blocs/company_details_arguments.h"
#include "app/features/company/company_details/blocs/company_details_tabs.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/company/company_service.h"
#include "app/services/user/user_service.h"
#include "app/utils/environment.h"

#include <QVariantMap>
#include <memory>

namespace
{
// The cap on peers loaded, applied in the order the server lists them.
const std::size_t peerLimit = 5;

// The current company with the quote's figures: "price" as both price and mid, "changePercent" and
// "volume", stamped now. Every other field stays, so a failing profile later leaves beta, bid and ask,
// the 52-week range and the averages as they were. Throws TypeError when a figure is not a number.
Company withQuote(const Company &company, const Json &quote)
{
    Company next = company;
    next.currentPrice = JsonField::optionalNumber(quote, "price");
    next.currentMid = next.currentPrice;
    next.changePercent = JsonField::optionalNumber(quote, "changePercent");
    next.volume = JsonField::optionalNumber(quote, "volume");
    next.lastUpdated = Clock::now();
    return next;
}

// One history request whose failure is logged and stands as an empty list.
template <typename Record>
QCoro::Task<std::vector<Record>> orEmpty(QCoro::Task<std::vector<Record>> request, const char *failureText)
{
    try {
        // Any failure, whatever its type, is logged and replaced by an empty list, so one failing
        // request never fails the whole history.
        co_return co_await std::move(request);
    } catch (...) {
        appLog().e(QLatin1String(failureText) + QString::fromStdString(errorText(std::current_exception())));
    }
    co_return std::vector<Record> {};
}

template <typename Record> QString describe(int position, const char *type, const std::vector<Record> &records)
{
    // Example: position 0, type FinancialMetrics and three records give "History result 0: list of
    // FinancialMetrics (3)".
    return QStringLiteral("History result %1: list of %2 (%3)")
        .arg(position)
        .arg(QLatin1String(type))
        .arg(records.size());
}

// The thirteen history requests, all in flight before any is awaited; the results only feed the log.
// The services are copies: nothing of the holder is read after a resume.
QCoro::Task<QStringList> historyOf(
    FinancialService financial, AnalysisService analysis, CompanyService &companies, QString ticker)
{
    // Metrics, ratios and balance sheets take this query; the other requests take their limit as a
    // plain count.
    const FinancialQuery twenty { .limit = 20 };
    auto metrics = orEmpty(financial.getFinancialMetrics(ticker, twenty), "Error loading financial metrics: ");
    auto ratios = orEmpty(financial.getFinancialRatios(ticker, twenty), "Error loading financial ratios: ");
    auto balanceSheets = orEmpty(financial.getBalanceSheets(ticker, twenty), "Error loading balance sheets: ");
    auto incomeStatements = orEmpty(financial.getIncomeStatements(ticker, 20), "Error loading income statements: ");
    auto cashFlows = orEmpty(financial.getCashFlowStatements(ticker, 20), "Error loading cash flow statements: ");
    auto estimates = orEmpty(analysis.getAnalystEstimates(ticker, 10), "Error loading analyst estimates: ");
    auto coverage = orEmpty(analysis.getAnalystCoverage(ticker, 20), "Error loading analyst coverage: ");
    auto dcf = orEmpty(analysis.getDCFAnalyses(ticker), "Error loading DCF analyses: ");
    auto insiders = orEmpty(analysis.getInsiderTrading(ticker, 100), "Error loading insider trading: ");
    auto congress = orEmpty(analysis.getCongressionalTrading(ticker, 100), "Error loading congressional trading: ");
    auto employees = orEmpty(companies.getEmployeeCount(ticker), "Error loading employee count: ");
    auto executives = orEmpty(companies.getExecutives(ticker), "Error loading executives: ");
    auto compensation = orEmpty(companies.getExecutiveCompensation(ticker), "Error loading executive compensation: ");
    // Awaited one by one into named values: GCC 12 mishandles co_await inside an initializer list.
    QStringList lines;
    // Awaiting in a fixed order keeps the lines in positions 0 to 12 whatever order the requests
    // finish in, and every request yields a line, a failed one counting 0.
    const auto metricsDone = co_await std::move(metrics);
    lines.append(describe(0, "FinancialMetrics", metricsDone));
    const auto ratiosDone = co_await std::move(ratios);
    lines.append(describe(1, "FinancialRatios", ratiosDone));
    const auto balanceSheetsDone = co_await std::move(balanceSheets);
    lines.append(describe(2, "BalanceSheet", balanceSheetsDone));
    const auto incomeStatementsDone = co_await std::move(incomeStatements);
    lines.append(describe(3, "IncomeStatement", incomeStatementsDone));
    const auto cashFlowsDone = co_await std::move(cashFlows);
    lines.append(describe(4, "CashFlowStatement", cashFlowsDone));
    const auto estimatesDone = co_await std::move(estimates);
    lines.append(describe(5, "AnalystEstimate", estimatesDone));
    const auto coverageDone = co_await std::move(coverage);
    lines.append(describe(6, "AnalystCoverage", coverageDone));
    const auto dcfDone = co_await std::move(dcf);
    lines.append(describe(7, "DCFAnalysis", dcfDone));
    const auto insidersDone = co_await std::move(insiders);
    lines.append(describe(8, "InsiderTrading", insidersDone));
    const auto congressDone = co_await std::move(congress);
    lines.append(describe(9, "CongressionalTrading", congressDone));
    const auto employeesDone = co_await std::move(employees);
    lines.append(describe(10, "EmployeeCount", employeesDone));
    const auto executivesDone = co_await std::move(executives);
    lines.append(describe(11, "Executive", executivesDone));
    const auto compensationDone = co_await std::move(compensation);
    lines.append(describe(12, "ExecutiveCompensation", compensationDone));
    co_return lines;
}

// The latest metrics and ratios of the first five peers, one peer after the other; a peer that fails is
// left out. Nothing when the company has no peers.
QCoro::Task<std::optional<CompetitorFinancials>> competitorsOf(
    CompanyService &companies, FinancialService financial, QString ticker)
{
    // A failure of the peers request itself is not caught here, so it reaches the caller's error
    // path.
    const std::vector<QString> peers = co_await companies.getCompanyPeers(ticker);
    if (peers.empty())
        co_return std::nullopt;
    CompetitorFinancials competitors;
    // Example: eight peers load the first five; three peers load all three.
    for (std::size_t i = 0; i < peers.size() && i < peerLimit; ++i) {
        const QString &peer = peers[i];
        try {
            // Each peer's request waits for the previous one to end.
            competitors.insert(peer, co_await financial.getMetricsAndRatios(peer, 1));
        } catch (...) {
            appLog().w(QStringLiteral("Failed to load competitor data for ") + peer);
        }
    }
    // Even when every peer failed, an empty set is returned rather than nothing, and the caller
    // publishes it.
    co_return competitors;
}

// Adds the ticker (and registers the company on the server) or removes it; the watchlist as the server
// now holds it.
QCoro::Task<QStringList> changeWatchlist(QString ticker, bool remove)
{
    if (remove)
        co_return co_await UserService::instance().removeFromWatchlist(ticker);
    // The watchlist change comes first; a failure of the company call after it fails the whole
    // task, and the caller then keeps the old mark.
    QStringList watchlist = co_await UserService::instance().addToWatchlist(ticker);
    co_await CompanyService::instance().tryToAddCompany(ticker);
    co_return watchlist;
}
} // namespace

CompanyDetailsCubit::CompanyDetailsCubit(QObject *parent)
    : StateHolder(parent)
{
}

void CompanyDetailsCubit::publish(Changes changes)
{
    // Each partial change is merged into a copy of the current state and published whole.
    m_state.publish(state().copyWith(std::move(changes)));
}

void CompanyDetailsCubit::initialize(Company company)
{
    // A closed holder publishes, tracks and loads nothing.
    if (isClosed())
        return;
    // The ticker and the price text are taken before the company is moved into the state.
    const QString ticker = company.ticker;
    const QString price = CompanyDetailsState::priceText(company.currentMid);
    publish({ .company = std::make_shared<const Company>(std::move(company)), .underlyingPrice = price });

    // The same ticker goes out as the screen's ticker and as its action.
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Company Details") },
        { QStringLiteral("ticker"), ticker },
        { QStringLiteral("matomoName"), QStringLiteral("Company Details") },
        { QStringLiteral("matomoAction"), ticker } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);

    loadFavorite(ticker);
}

bool CompanyDetailsCubit::open(const QString &pathTicker, const QVariant &extra)
{
    const CompanyDetailsArguments arguments = CompanyDetailsArguments::read(pathTicker, extra);
    if (arguments.ticker.isEmpty() || isClosed())
        return false;
    // The route's tab is set first; initialize never changes it.
    publish({ .currentTab = arguments.tab });
    // read fills in a placeholder whenever the ticker is non-empty and the extra holds no company,
    // so there is a company to dereference.
    initialize(*arguments.company.company());
    return true;
}

// A failing profile request leaves the mark false; the quote, profile and loaders still follow.
void CompanyDetailsCubit::loadFavorite(const QString &ticker)
{
    launch(
        m_user,
        UserService::instance().getMe(),
        [this, ticker](User user) {
            // The match is case-sensitive: "aapl" in the watchlist leaves "AAPL" unmarked.
            publish({ .isFavorite = user.watchlist.contains(ticker, Qt::CaseSensitive) });
            // Success and failure both go on to the quote.
            loadQuote(ticker);
        },
        [this, ticker](std::exception_ptr error) {
            appLog().e(QStringLiteral("Error loading user profile: ") + QString::fromStdString(errorText(error)));
            Environment::instance().captureException(error);
            loadQuote(ticker);
        });
}

void CompanyDetailsCubit::loadQuote(const QString &ticker)
{
    launch(m_quote, m_marketService.getQuote(ticker), [this, ticker](std::optional<Json> quote) {
        // No quote, or no company yet, skips the update; the profile still loads.
        if (quote && state().company) {
            try {
                Company refreshed = withQuote(*state().company, *quote);
                const QString price = CompanyDetailsState::priceText(refreshed.currentMid);
                publish({ .company = std::make_shared<const Company>(std::move(refreshed)), .underlyingPrice = price });
            } catch (...) {
                appLog().e(QStringLiteral("Error loading market quote: ")
                    + QString::fromStdString(errorText(std::current_exception())));
            }
        }
        // Runs after the quote on every path, including a skipped or failed update.
        loadProfile(ticker);
    });
}

void CompanyDetailsCubit::loadProfile(const QString &ticker)
{
    launch(
        m_profile,
        CompanyService::instance().getExtendedCompanyDataWithMetadata(ticker),
        [this](Company extended) {
            // The extended company replaces the current one as a whole; its own fields decide what
            // remains of the quote's figures.
            publish({ .company = std::make_shared<const Company>(std::move(extended)) });
            startLoaders();
        },
        [this](std::exception_ptr error) {
            appLog().e(
                QStringLiteral("Error loading extended company data: ") + QString::fromStdString(errorText(error)));
            Environment::instance().captureException(error);
            // Loaders start even so, with the quoted or given company.
            startLoaders();
        });
}

void CompanyDetailsCubit::startLoaders()
{
    // The best company known now: the extended one, else the quoted one, else the given one.
    const CompanyRef company = state().company;
    // initialize published a company before the chain began, so this is not null.
    _loadCandles(company->ticker);
    _loadMarketCandles();
    _loadHistoricalData(company->ticker);
    _loadAverageData();
    _loadCompetitors(*company);
}

void CompanyDetailsCubit::_loadCandles(const QString &ticker)
{
    // Raised before the request and lowered on either outcome.
    publish({ .isLoadingCandles = true });
    launch(
        m_candles,
        m_marketService.getCandles(ticker),
        [this](std::vector<Candle> candles) {
            publish({ .candles = QList<Candle>(candles.begin(), candles.end()), .isLoadingCandles = false });
        },
        [this](std::exception_ptr error) {
            appLog().e(QStringLiteral("Error loading candles: ") + QString::fromStdString(errorText(error)));
            // On failure the earlier candles are kept.
            publish({ .isLoadingCandles = false });
        });
}

void CompanyDetailsCubit::_loadMarketCandles()
{
    // Only a success callback is given here; the market candles carry no loading flag.
    launch(m_marketCandles, m_marketService.getMarketCandles(), [this](std::vector<Candle> candles) {
        publish({ .marketCandles = QList<Candle>(candles.begin(), candles.end()) });
    });
}

void CompanyDetailsCubit::_loadHistoricalData(const QString &ticker)
{
    publish({ .isLoadingHistoricalData = true });
    launch(
        m_history,
        historyOf(m_financialService, m_analysisService, CompanyService::instance(), ticker),
        [this](const QStringList &results) {
            for (const QString &line : results)
                appLog().d(line);
            // The screen's historical data becomes an empty value; the results reach only the
            // debug log.
            publish({ .historicalData = CompanyHistoricalData {}, .isLoadingHistoricalData = false });
        },
        [this](std::exception_ptr error) {
            appLog().e(QStringLiteral("Error loading historical data: ") + QString::fromStdString(errorText(error)));
            // On failure the earlier historical data is kept; only the flag drops.
            publish({ .isLoadingHistoricalData = false });
        });
}

// The averages have no source yet: the step only raises and lowers its flag.
void CompanyDetailsCubit::_loadAverageData()
{
    publish({ .isLoadingAverageData = true });
    publish({ .isLoadingAverageData = false });
}

void CompanyDetailsCubit::_loadCompetitors(const Company &company)
{
    publish({ .isLoadingCompetitors = true });
    launch(
        m_competitors,
        competitorsOf(CompanyService::instance(), m_financialService, company.ticker),
        [this](std::optional<CompetitorFinancials> competitors) {
            // No peers: only the flag drops, and earlier competitor data stays.
            if (!competitors) {
                publish({ .isLoadingCompetitors = false });
                return;
            }
            // Every loaded peer goes to the industry set; the sector set is cleared.
            publish({ .industryCompetitors = std::move(*competitors),
                .sectorCompetitors = CompetitorFinancials {},
                .isLoadingCompetitors = false });
        },
        [this](std::exception_ptr error) {
            // A failure here comes from the peers request, since each peer's own failure is caught
            // inside.
            appLog().e(QStringLiteral("Error loading competitors: ") + QString::fromStdString(errorText(error)));
            publish({ .isLoadingCompetitors = false });
        });
}

void CompanyDetailsCubit::handleEvent(const CompanyDetailsEvent &event)
{
    // Any event other than a tab switch or a description toggle is taken as a favorite toggle.
    if (const auto *tab = std::get_if<SwitchTabEvent>(&event))
        publish({ .currentTab = tab->tabIndex });
    else if (std::holds_alternative<ToggleDescriptionEvent>(event))
        publish({ .showFullDescription = !state().showFullDescription });
    else
        _toggleFavorite();
}

void CompanyDetailsCubit::tapTab(int tabIndex)
{
    // Both tab entry points differ only in the tracked event name.
    selectTab(QStringLiteral("Company Profile Tab Selected (mob)"), tabIndex);
}

void CompanyDetailsCubit::followTabIndex(int tabIndex)
{
    selectTab(QStringLiteral("Company Profile Tab Selected (desktop)"), tabIndex);
}

void CompanyDetailsCubit::selectTab(const QString &event, int tabIndex)
{
    // The tab's title names the screen in the tracked properties; the action is left empty.
    const QString title = QString::fromUtf8(CompanyDetailsTabTable::at(tabIndex).title);
    QVariantMap properties { { QStringLiteral("screen"), title },
        { QStringLiteral("matomoName"), title },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(event, properties);
    // Tracked before the tab changes.
    handleEvent(SwitchTabEvent { tabIndex });
}

void CompanyDetailsCubit::_toggleFavorite()
{
    // A toggle while one runs is ignored, so a double tap sends a single request.
    if (isClosed() || !state().company || m_togglingFavorite)
        return;
    // Ticker and name are copied now, since the callbacks run after the state may have changed.
    const QString ticker = state().company->ticker;
    const QString name = state().company->name;
    // The direction comes from the current mark: a favorite is removed, anything else is added.
    const bool remove = state().isFavorite;
    m_togglingFavorite = true;
    launch(
        m_favorite,
        changeWatchlist(ticker, remove),
        [this, ticker, name, remove](const QStringList &watchlist) {
            // Cleared first on both outcomes so the next toggle can run.
            m_togglingFavorite = false;
            // The mark follows the list the server returned, not the direction of the request.
            publish({ .isFavorite = watchlist.contains(ticker, Qt::CaseSensitive) });
            QVariantMap properties { { QStringLiteral("ticker"), ticker }, { QStringLiteral("company_name"), name } };
            // The event names the direction asked for, whatever the returned list holds.
            Environment::instance().mixpanelTrack(remove ? QStringLiteral("Company Removed from Favorites")
                                                         : QStringLiteral("Company Added to Favorites"),
                properties);
        },
        [this](std::exception_ptr error) {
            // On failure the mark is left as it was.
            m_togglingFavorite = false;
            appLog().e(QStringLiteral("Error toggling favorite: ") + QString::fromStdString(errorText(error)));
            Environment::instance().captureException(error);
        });
}
