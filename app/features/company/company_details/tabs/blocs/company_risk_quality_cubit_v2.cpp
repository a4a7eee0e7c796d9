/*
 * Drives the Risk & Quality tab: show either starts the first load or only refreshes the company
 * inputs, and loadRiskQualityData starts five independent requests. Each completion calls publish
 * with a partial change, which copies the current state, drops the change when nothing differs,
 * and rebuilds the sections before the new state goes out. The average-metrics load writes
 * m_inputs instead and calls republish, since those values live outside the state. buildSections
 * gives one spinner while the state reports loading, one error when it holds one, else four
 * sections each built through guarded.
 */
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_cubit_v2.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/utils/environment.h"
#include "app/widgets/feedback/screen_status.h"

#include <algorithm>

using CompanyTabTexts::guarded;

namespace
{
// The service lives in the coroutine: it reads itself between its requests.
QCoro::Task<std::vector<CompetitorData>> fetchRiskCompetitors(Company company)
{
    CompetitorSelectionServiceV2Simplified service;
    // The company arrives by value, so the coroutine frame owns it while suspended; it is moved on
    // because nothing here reads it again.
    co_return co_await service.getCompetitorsWithFinancialData(std::move(company), true, false);
}

} // namespace

// The sections are built from the initial state here, so status is valid before any load; this
// needs m_state and m_inputs declared before m_sections, as the header orders them.
CompanyRiskQualityCubitV2::CompanyRiskQualityCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_sections(buildSections(m_state.get()))
{
}

void CompanyRiskQualityCubitV2::show(const CompanyValue &company)
{
    if (!company.company())
        return;
    // hasLoadedData is published when loading starts, not when it ends, so a second show while
    // requests run takes the refresh path instead of starting them again.
    if (!state().hasLoadedData) {
        loadRiskQualityData(*company.company());
        return;
    }
    // Refresh path: no request is sent and the state does not change, so republish, not publish,
    // is what rebuilds the sections with the new ticker and beta.
    m_inputs.ticker = company.ticker();
    m_inputs.beta = company.company()->beta;
    republish();
}

void CompanyRiskQualityCubitV2::loadRiskQualityData(const Company &company)
{
    const QString &ticker = company.ticker;
    if (ticker.isEmpty())
        return;
    m_inputs.ticker = ticker;
    m_inputs.beta = company.beta;
    appLog().d(QStringLiteral("Loading risk & quality data for ticker: ") + ticker);
    publish({ .hasLoadedData = true });
    loadFinancialMetrics(ticker);
    loadFinancialRatios(ticker);
    loadVolatilityData(ticker);
    loadAverageMetrics(ticker);
    loadCompetitors(company);
}

QList<FinancialRatios> CompanyRiskQualityCubitV2::newestFirst(std::vector<FinancialRatios> ratios)
{
    // Undated records sort as if dated 1 January 1900; stable_sort keeps equal dates, all undated
    // ones included, in the service's order. Example: 2022, none, 2023 become 2023, 2022, none.
    const DateTime undated = DateTime::local(1900, 1, 1);
    std::stable_sort(ratios.begin(), ratios.end(), [&](const FinancialRatios &a, const FinancialRatios &b) {
        return a.date.value_or(undated).isAfter(b.date.value_or(undated));
    });
    return QList<FinancialRatios>(ratios.begin(), ratios.end());
}

void CompanyRiskQualityCubitV2::publish(const Changes &changes)
{
    if (isClosed())
        return;
    CompanyRiskQualityState next = state().copyWith(changes);
    // An equal state is neither published nor rebuilt, so setting a flag to the value it already
    // has sends no signal.
    if (next == state())
        return;
    // The sections are made before the state goes out, so a view reads them together.
    m_sections = buildSections(next);
    m_state.publish(std::move(next));
}

void CompanyRiskQualityCubitV2::republish()
{
    if (isClosed())
        return;
    m_sections = buildSections(state());
    Q_EMIT stateChanged();
}

CompanyRiskQualityCubitV2::Sections CompanyRiskQualityCubitV2::buildSections(const CompanyRiskQualityState &state) const
{
    Sections sections;
    // While loading, the four sections stay default-built and only status is set.
    if (state.isLoading()) {
        sections.status = int(ScreenStatus::Loading);
        return sections;
    }
    // Volatility and average failures store no error field, so they never turn the whole tab to
    // Error.
    if (const std::optional<QString> error = state.firstError()) {
        sections.status = int(ScreenStatus::Error);
        sections.message = QStringLiteral("Error loading risk & quality data: ") + *error;
        return sections;
    }
    using Section = RiskQualitySection;
    sections.status = int(ScreenStatus::Content);
    sections.qualityScores = guarded<Section>(QStringLiteral("Financial Quality Scores"),
        [&] { return RiskQualitySections::qualityScores(state, m_inputs); });
    sections.riskMetrics = guarded<Section>(
        QStringLiteral("Risk Metrics"), [&] { return RiskQualitySections::riskMetrics(state, m_inputs); });
    sections.volatility = guarded<Section>(
        QStringLiteral("Volatility Analysis"), [&] { return RiskQualitySections::volatility(state, m_inputs); });
    sections.history = guarded<Section>(
        QStringLiteral("Quality Score History"), [&] { return RiskQualitySections::history(state); });
    return sections;
}

QString CompanyRiskQualityCubitV2::failureOf(const char *logLine, std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    appLog().e(QLatin1String(logLine) + text);
    Environment::instance().captureException(error);
    return text;
}

void CompanyRiskQualityCubitV2::loadFinancialMetrics(const QString &ticker)
{
    publish({ .isLoadingMetrics = true });
    appLog().d(QStringLiteral("Loading financial metrics for ticker: ") + ticker);
    launch(
        m_metrics,
        m_financialService.getFinancialMetrics(ticker, FinancialQuery { .limit = historyLimit }),
        [this](std::vector<FinancialMetrics> metrics) {
            appLog().d(QStringLiteral("Loaded %1 financial metrics").arg(metrics.size()));
            // The result and the cleared flag go out in one change, so the view never sees the
            // flag off without the data.
            publish({ .financialMetrics = QList<FinancialMetrics>(metrics.begin(), metrics.end()),
                .isLoadingMetrics = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingMetrics = false, .metricsError = failureOf("Error loading financial metrics: ", error) });
        });
}

void CompanyRiskQualityCubitV2::loadFinancialRatios(const QString &ticker)
{
    publish({ .isLoadingRatios = true });
    appLog().d(QStringLiteral("Loading financial ratios for ticker: ") + ticker);
    launch(
        m_ratios,
        m_financialService.getFinancialRatios(ticker, FinancialQuery { .limit = historyLimit }),
        [this](std::vector<FinancialRatios> ratios) {
            appLog().d(QStringLiteral("Loaded %1 financial ratios").arg(ratios.size()));
            publish({ .financialRatios = newestFirst(std::move(ratios)), .isLoadingRatios = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingRatios = false, .ratiosError = failureOf("Error loading financial ratios: ", error) });
        });
}

void CompanyRiskQualityCubitV2::loadVolatilityData(const QString &ticker)
{
    publish({ .isLoadingVolatility = true });
    appLog().d(QStringLiteral("Loading volatility data for ticker: ") + ticker);
    // One instant is read, so both ends of the 365-day window agree.
    const DateTime now = Clock::now();
    launch(
        m_volatility,
        m_marketData.getCandles(ticker, now.addDays(-365), now),
        [this](std::vector<Candle> candles) {
            const std::vector<CompanyVolatility::Point> points = CompanyVolatility::monthly(std::move(candles));
            Changes changes { .historicalVolatility = QList<CompanyVolatility::Point>(points.begin(), points.end()),
                .isLoadingVolatility = false };
            // With no points the change leaves currentVolatility out and its previous value stays.
            if (!points.empty())
                changes.currentVolatility = points.back().value;
            publish(changes);
        },
        [this](std::exception_ptr error) {
            // Without candles the section says it has no data; the rest of the tab still shows.
            failureOf("Error loading volatility data: ", error);
            publish({ .isLoadingVolatility = false });
        });
}

void CompanyRiskQualityCubitV2::loadAverageMetrics(const QString &ticker)
{
    // This load sets no loading flag and no error, so it never holds the tab in Loading or Error;
    // on failure the averages stay as they were.
    appLog().d(QStringLiteral("Loading average metrics for ticker: ") + ticker);
    launch(
        m_averages,
        m_financialService.getCompanyAverageMetrics(ticker, QStringLiteral("annual")),
        [this](PeerAverages<FinancialMetrics> averages) {
            // The averages sit in m_inputs, where publish's equality check would not see them,
            // hence republish below.
            m_inputs.marketAverage = std::move(averages.market);
            m_inputs.sectorAverage = std::move(averages.sector);
            m_inputs.industryAverage = std::move(averages.industry);
            const auto present = [](const std::optional<FinancialMetrics> &average) {
                return average ? QStringLiteral("true") : QStringLiteral("false");
            };
            appLog().d(QStringLiteral("Loaded average metrics - Market: ") + present(m_inputs.marketAverage)
                + QStringLiteral(", Sector: ") + present(m_inputs.sectorAverage) + QStringLiteral(", Industry: ")
                + present(m_inputs.industryAverage));
            republish();
        },
        [this](std::exception_ptr error) { failureOf("Error loading average metrics: ", error); });
}

void CompanyRiskQualityCubitV2::loadCompetitors(const Company &company)
{
    publish({ .isLoadingCompetitors = true });
    appLog().d(QStringLiteral("Loading competitors for: ") + company.ticker);
    launch(
        m_competitors,
        fetchRiskCompetitors(company),
        [this](std::vector<CompetitorData> found) {
            appLog().d(QStringLiteral("Found %1 competitors with valid financial data").arg(found.size()));
            QList<CompanyRef> competitors;
            QMap<QString, FinancialMetrics> metrics;
            QStringList tickers;
            for (CompetitorData &data : found) {
                // A competitor without metrics, or with an empty list, is still listed but gets no
                // map entry; the map is keyed by ticker, so a repeated ticker keeps the later
                // record's metrics.
                if (data.metrics && !data.metrics->empty())
                    metrics.insert(data.company.ticker, data.metrics->front());
                // The ticker is copied before data.company is moved from; after the move only the
                // shared pointer holds the company.
                tickers.append(data.company.ticker);
                competitors.append(std::make_shared<const Company>(std::move(data.company)));
            }
            appLog().d(QStringLiteral("Loaded %1 competitors with metrics").arg(competitors.size()));
            appLog().d(QStringLiteral("Competitors: ") + tickers.join(QStringLiteral(", ")));
            publish({ .competitors = std::move(competitors),
                .competitorMetrics = std::move(metrics),
                .isLoadingCompetitors = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingCompetitors = false, .competitorsError = failureOf("Error loading competitors: ", error) });
        });
}
