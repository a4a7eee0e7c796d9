/*
 * Loads a company's growth data with several requests started together, each held by its own
 * member slot passed to launch, and publishes partial changes as each one finishes. publish merges
 * a change with copyWith, logs the result, rebuilds every section through guarded builders, then
 * hands the state to m_state. Sections are therefore rebuilt before the new state goes out. A
 * successful coverage load starts the price load, so prices depend on coverage. Errors pass
 * through failureOf, which logs, captures and returns the text. The price and competitor loads
 * keep no error field.
 */
#include "app/features/company/company_details/tabs/blocs/company_growth_cubit_v2.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/services/market/market_data_service.h"
#include "app/utils/environment.h"

#include <algorithm>

using CompanyTabTexts::guarded;

namespace
{
// The services below are made in the task's own frame: they call the server again after a resume, when
// the holder may be gone.
QCoro::Task<std::vector<CompetitorData>> fetchGrowthCompetitors(Company company)
{
    CompetitorSelectionServiceV2Simplified service;
    co_return co_await service.getCompetitorsWithFinancialData(std::move(company), false, false, true);
}

QCoro::Task<std::vector<Candle>> fetchCandles(QString ticker, DateTime from)
{
    MarketDataService service;
    co_return co_await service.getCandles(std::move(ticker), from);
}

// What each rebuild of the tab writes to the debug log: the load errors ("null" when there is none),
// whether anything is held and whether anything still loads.
void logGrowthState(const CompanyGrowthState &state)
{
    const AppLog &log = Environment::instance().appLog();
    const auto text = [](const std::optional<QString> &error) { return error.value_or(QStringLiteral("null")); };
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    log.d(QStringLiteral("- estimatesError: ") + text(state.estimatesError));
    log.d(QStringLiteral("- incomeStatementsError: ") + text(state.incomeStatementsError));
    log.d(QStringLiteral("- balanceSheetsError: ") + text(state.balanceSheetsError));
    log.d(QStringLiteral("- coverageError: ") + text(state.coverageError));
    log.d(QStringLiteral("- hasData: ") + flag(state.hasData()));
    log.d(QStringLiteral("- isLoading: ") + flag(state.isLoading()));
}

// Takes the vector by value and moves each element into the QList. Callers pass std::move so
// nothing is copied.
template <typename T> QList<T> listOf(std::vector<T> values)
{
    return QList<T>(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
}
} // namespace

// Sections are built from the initial state so the view has content before any load. This needs
// m_state to be initialised before m_sections, which follows from declaration order.
CompanyGrowthCubitV2::CompanyGrowthCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_sections(buildSections(m_state.get()))
{
}

// A value that holds no company loads nothing.
void CompanyGrowthCubitV2::load(const CompanyValue &company)
{
    if (const CompanyRef &given = company.company())
        loadGrowthData(*given);
}

// Builds a Company from the ticker alone, using the current time for both date arguments and the
// ticker for the remaining text ones.
void CompanyGrowthCubitV2::load(const QString &ticker)
{
    const DateTime now = Clock::now();
    loadGrowthData(Company(ticker, now, now, ticker, ticker));
}

void CompanyGrowthCubitV2::loadGrowthData(const Company &company)
{
    // An empty ticker or a closed holder starts nothing.
    if (company.ticker.isEmpty() || isClosed())
        return;
    Environment::instance().appLog().d(QStringLiteral("Loading growth data for ") + company.ticker);
    // This is stored before the first publish because buildSections reads m_company for the CAGR
    // section.
    m_company = { company.ticker, company.name };
    // Each loader publishes its own loading flag before launching. All six requests then run at
    // once and finish in any order.
    publish({ .hasLoadedData = true });
    loadEstimates(company.ticker);
    loadCoverage(company.ticker);
    loadIncomeStatements(company.ticker);
    loadBalanceSheets(company.ticker);
    loadGrowthMetrics(company.ticker);
    loadCompetitors(company);
}

void CompanyGrowthCubitV2::toggleShowAllPriceTargets()
{
    publish({ .showAllPriceTargets = !state().showAllPriceTargets });
}

// Returns the first sheet as delivered. No sorting happens here or when the sheets are stored.
std::optional<BalanceSheet> CompanyGrowthCubitV2::latestBalanceSheet() const
{
    if (state().balanceSheets.isEmpty())
        return std::nullopt;
    return state().balanceSheets.front();
}

GrowthSection CompanyGrowthCubitV2::buildEpsForecast(const CompanyGrowthState &state) const
{
    return GrowthSections::epsForecast(state);
}

// After close, changes are dropped so late request callbacks cannot publish.
void CompanyGrowthCubitV2::publish(const Changes &changes)
{
    if (isClosed())
        return;
    CompanyGrowthState next = state().copyWith(changes);
    logGrowthState(next);
    // Sections are rebuilt from `next` before publishing, so anyone reacting to the new state
    // reads matching sections.
    m_sections = buildSections(next);
    m_state.publish(std::move(next));
}

CompanyGrowthCubitV2::Sections CompanyGrowthCubitV2::buildSections(const CompanyGrowthState &state) const
{
    using namespace GrowthSections;
    const auto section
        = [](const char *name, auto build) { return guarded<GrowthSection>(QString::fromLatin1(name), build); };
    return {
        .priceTargets = section(priceTargetsName, [&] { return GrowthSections::priceTargets(state); }),
        .earningsRevenueForecast
        = section(earningsRevenueName, [&] { return GrowthSections::earningsRevenueForecast(state); }),
        .epsForecast = section(epsName, [&] { return buildEpsForecast(state); }),
        .yearOverYear = section(yearOverYearName, [&] { return GrowthSections::yearOverYear(state); }),
        .perShare = section(perShareName, [&] { return GrowthSections::perShare(state); }),
        .cagr = section(cagrName, [&] { return GrowthSections::cagr(state, m_company); }),
        .companyVsOthers = section(companyVsOthersName, [&] { return GrowthSections::companyVsOthers(state); }),
        .futureReturnOnEquity = section(futureRoeName, [&] { return GrowthSections::futureReturnOnEquity(state); }),
    };
}

// The returned text is what callers store as a section's error. The price and competitor loaders
// call it only to log and capture.
QString CompanyGrowthCubitV2::failureOf(const char *logLine, std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    Environment &environment = Environment::instance();
    environment.appLog().e(QLatin1String(logLine) + text);
    environment.captureException(error);
    return text;
}

void CompanyGrowthCubitV2::loadEstimates(const QString &ticker)
{
    publish({ .isLoadingEstimates = true });
    launch(
        m_estimates,
        m_analysis.getAnalystEstimates(ticker),
        [this](std::vector<AnalystEstimate> estimates) {
            // Newest report first. The stable sort keeps server order among equal dates.
            std::stable_sort(estimates.begin(), estimates.end(), [](const auto &a, const auto &b) {
                return a.reportDate.isAfter(b.reportDate);
            });
            publish({ .analystEstimates = listOf(std::move(estimates)), .isLoadingEstimates = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingEstimates = false,
                .estimatesError = failureOf("Error loading analyst estimates: ", error) });
        });
}

void CompanyGrowthCubitV2::loadCoverage(const QString &ticker)
{
    publish({ .isLoadingCoverage = true });
    launch(
        m_coverage,
        m_analysis.getAnalystCoverage(ticker),
        [this, ticker](std::vector<AnalystCoverage> coverage) {
            // Sorted newest first, so back() below is the oldest publish date and sets the start
            // of the price window.
            std::stable_sort(coverage.begin(), coverage.end(), [](const auto &a, const auto &b) {
                return a.publishDate.isAfter(b.publishDate);
            });
            // Latest first: the last entry is the oldest.
            const std::optional<DateTime> oldest
                = coverage.empty() ? std::nullopt : std::optional(coverage.back().publishDate);
            // The prices flag turns on in the same change as the coverage, so the view never shows
            // coverage without knowing prices are on the way.
            publish({ .analystCoverage = listOf(std::move(coverage)),
                .isLoadingCoverage = false,
                .isLoadingPrices = oldest.has_value() });
            // Without coverage entries, no price request is made and the prices flag stays false.
            if (oldest)
                loadPrices(ticker, *oldest);
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingCoverage = false, .coverageError = failureOf("Error loading analyst coverage: ", error) });
        });
}

void CompanyGrowthCubitV2::loadPrices(const QString &ticker, const DateTime &oldest)
{
    // The price window starts seven days before the oldest coverage date.
    launch(
        m_prices,
        fetchCandles(ticker, oldest.addDays(-7)),
        [this](std::vector<Candle> candles) {
            QList<DailyClose> closes;
            closes.reserve(qsizetype(candles.size()));
            for (const Candle &candle : candles)
                closes.append({ candle.date, candle.close });
            // Closes are sorted oldest first, the opposite order to coverage.
            std::stable_sort(closes.begin(), closes.end(), [](const DailyClose &a, const DailyClose &b) {
                return a.date.isBefore(b.date);
            });
            publish({ .dailyCloses = std::move(closes), .isLoadingPrices = false });
        },
        [this](std::exception_ptr error) {
            // Without prices every cell reads "—": the targets still show.
            failureOf("Error loading prices: ", error);
            publish({ .isLoadingPrices = false });
        });
}

void CompanyGrowthCubitV2::loadIncomeStatements(const QString &ticker)
{
    publish({ .isLoadingIncomeStatements = true });
    launch(
        m_incomeStatements,
        m_financial.getIncomeStatements(ticker),
        [this](std::vector<IncomeStatement> statements) {
            publish({ .incomeStatements = listOf(std::move(statements)), .isLoadingIncomeStatements = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingIncomeStatements = false,
                .incomeStatementsError = failureOf("Error loading income statements: ", error) });
        });
}

void CompanyGrowthCubitV2::loadBalanceSheets(const QString &ticker)
{
    publish({ .isLoadingBalanceSheets = true });
    launch(
        m_balanceSheets,
        m_financial.getBalanceSheets(ticker),
        [this](std::vector<BalanceSheet> sheets) {
            publish({ .balanceSheets = listOf(std::move(sheets)), .isLoadingBalanceSheets = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingBalanceSheets = false,
                .balanceSheetsError = failureOf("Error loading balance sheets: ", error) });
        });
}

void CompanyGrowthCubitV2::loadGrowthMetrics(const QString &ticker)
{
    publish({ .isLoadingGrowthMetrics = true });
    // Asks for at most five metric records. The growth map is built only from the first record.
    launch(
        m_growthMetrics,
        m_financial.getFinancialMetrics(ticker, FinancialQuery { .limit = 5 }),
        [this](std::vector<FinancialMetrics> metrics) {
            QMap<QString, std::optional<double>> growth;
            if (!metrics.empty()) {
                const FinancialMetrics &first = metrics.front();
                // The order must match CompanyGrowthState::growthMetricNames. The loop runs that
                // list's size over this eight-entry array, so the list must not hold more than
                // eight names.
                const std::optional<double> figures[] = { first.revenueGrowth,
                    first.ebitdaGrowth,
                    first.ebitGrowth,
                    first.netIncomeGrowth,
                    first.epsGrowth,
                    first.operatingCashFlowGrowth,
                    first.freeCashFlowGrowth,
                    first.dividendGrowth };
                for (qsizetype i = 0; i < CompanyGrowthState::growthMetricNames.size(); ++i)
                    growth.insert(CompanyGrowthState::growthMetricNames[i], figures[i]);
            }
            // An empty answer publishes an empty growth map and an empty metrics list, with no
            // error.
            publish({ .growthMetrics = std::move(growth),
                .financialMetrics = listOf(std::move(metrics)),
                .isLoadingGrowthMetrics = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingGrowthMetrics = false,
                .growthMetricsError = failureOf("Error loading growth metrics: ", error) });
        });
}

void CompanyGrowthCubitV2::loadCompetitors(const Company &company)
{
    publish({ .isLoadingCompetitors = true });
    launch(
        m_competitors,
        fetchGrowthCompetitors(company),
        [this](std::vector<CompetitorData> chosen) {
            QList<Company> competitors;
            QList<CompetitorStatements> statements;
            QStringList tickers;
            // Every competitor is kept in the list, but statements are kept only for those with a
            // non-empty income-statement list.
            for (CompetitorData &competitor : chosen) {
                // The ticker is read before competitor.company is moved out below.
                tickers.append(competitor.company.ticker);
                if (competitor.incomeStatements && !competitor.incomeStatements->empty())
                    statements.append({ competitor.company.ticker, listOf(std::move(*competitor.incomeStatements)) });
                competitors.append(std::move(competitor.company));
            }
            Environment::instance().appLog().d(
                QStringLiteral("Loaded %1 competitors: ").arg(competitors.size()) + tickers.join(QStringLiteral(", ")));
            publish({ .competitors = std::move(competitors),
                .competitorIncomeStatements = std::move(statements),
                .isLoadingCompetitors = false });
        },
        [this](std::exception_ptr error) {
            // No error field is set, so the earlier competitors remain in the state.
            failureOf("Error loading competitors: ", error);
            publish({ .isLoadingCompetitors = false });
        });
}
