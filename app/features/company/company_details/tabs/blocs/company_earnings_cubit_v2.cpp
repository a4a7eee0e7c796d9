/*
 * Runs the Earnings tab. A single load call starts four independent loads, and every flag, result
 * or error goes through `publish`. `publish` applies the change to a copy of the current state,
 * rebuilds all five sections from that copy, and only then hands the state out. Each section is
 * built through `guarded`, so a section that throws shows its failure text without stopping the
 * others. Once the holder is closed, `publish` and the toggle do nothing, so a late load result is
 * dropped.
 */
#include "app/features/company/company_details/tabs/blocs/company_earnings_cubit_v2.h"

using CompanyTabTexts::guarded;
using CompanyTabTexts::loadFailure;

// The sections are built from the default state so the getters hold a value before any load.
CompanyEarningsCubitV2::CompanyEarningsCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_sections(buildSections(m_state.get()))
{
}

void CompanyEarningsCubitV2::loadFinancialMetrics(const QString &ticker)
{
    if (ticker.isEmpty())
        return;
    // The tab is marked as loaded before the four loads begin; each load then publishes its own
    // flag, so they can finish in any order.
    publish({ .hasLoadedData = true });
    loadMetrics(ticker);
    loadAverages(ticker);
    loadEfficiency(ticker);
    loadComprehensive(ticker);
}

void CompanyEarningsCubitV2::toggleShowMore(const QString &key)
{
    if (isClosed())
        return;
    // The map is copied and a whole new one is published, so the state stays a value compared as a
    // whole. A key never toggled reads as closed, so the first tap opens it.
    QMap<QString, bool> showMore = state().showMore;
    showMore.insert(key, !state().isOpen(key));
    publish({ .showMore = std::move(showMore) });
}

// This is the virtual hook that buildSections calls inside `guarded` for each of the three return
// figures.
EarningsComparisonSection CompanyEarningsCubitV2::buildComparison(
    ReturnFigure figure, const CompanyEarningsState &state) const
{
    return EarningsSections::comparison(figure, state);
}

void CompanyEarningsCubitV2::publish(const Changes &changes)
{
    if (isClosed())
        return;
    // The change is applied to the state current now, not the state from when the load began, so
    // results already published by other loads are kept.
    CompanyEarningsState next = state().copyWith(changes);
    // m_sections is assigned before m_state publishes; in the reverse order, anything reacting to
    // the new state would still read the previous sections.
    m_sections = buildSections(next);
    m_state.publish(std::move(next));
}

CompanyEarningsCubitV2::Sections CompanyEarningsCubitV2::buildSections(const CompanyEarningsState &state) const
{
    using Comparison = EarningsComparisonSection;
    using Table = EarningsTableSection;
    // Each comparison gets its own guard, so one failing figure leaves the other two sections
    // intact.
    const auto comparison = [&](ReturnFigure figure) {
        return guarded<Comparison>(
            EarningsSections::comparisonName(figure), [&] { return buildComparison(figure, state); });
    };
    return {
        .returnOnEquity = comparison(ReturnFigure::Equity),
        .returnOnAssets = comparison(ReturnFigure::Assets),
        .returnOnCapital = comparison(ReturnFigure::Capital),
        .profitMargins
        = guarded<Table>(QStringLiteral("Profit Margins"), [&] { return EarningsSections::profitMargins(state); }),
        .operationalEfficiency = guarded<Table>(
            QStringLiteral("Operational Efficiency"), [&] { return EarningsSections::operationalEfficiency(state); }),
    };
}

void CompanyEarningsCubitV2::loadMetrics(const QString &ticker)
{
    publish({ .isLoadingMetrics = true });
    launch(
        m_metrics,
        m_service.getFinancialMetrics(ticker, FinancialQuery { .limit = 1 }),
        [this](std::vector<FinancialMetrics> metrics) {
            // The query asks for one record. An empty reply becomes a metrics error with the
            // state's no-metrics text rather than an empty section.
            if (metrics.empty())
                publish({ .isLoadingMetrics = false, .metricsError = CompanyEarningsState::noMetricsText });
            else
                publish({ .companyMetrics = std::move(metrics.front()), .isLoadingMetrics = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingMetrics = false, .metricsError = loadFailure("Error loading financial metrics: ", error) });
        });
}

void CompanyEarningsCubitV2::loadAverages(const QString &ticker)
{
    publish({ .isLoadingAverages = true });
    launch(
        m_averages,
        m_service.getCompanyAverageMetrics(ticker),
        [this](PeerAverages<FinancialMetrics> averages) {
            // An absent group stays as it was: copyWith sets optional fields, it never clears them.
            publish({ .marketMetrics = std::move(averages.market),
                .sectorMetrics = std::move(averages.sector),
                .industryMetrics = std::move(averages.industry),
                .isLoadingAverages = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingAverages = false, .averagesError = loadFailure("Error loading average metrics: ", error) });
        });
}

void CompanyEarningsCubitV2::loadEfficiency(const QString &ticker)
{
    publish({ .isLoadingEfficiency = true });
    launch(
        m_efficiency,
        m_service.getEfficiencyMetrics(ticker),
        [this](std::vector<FinancialMetrics> metrics) {
            // The efficiency list replaces the previous one whole, even when the reply is empty.
            publish({ .efficiencyMetrics = QList<FinancialMetrics>(metrics.begin(), metrics.end()),
                .isLoadingEfficiency = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingEfficiency = false,
                .efficiencyError = loadFailure("Error loading efficiency metrics: ", error) });
        });
}

void CompanyEarningsCubitV2::loadComprehensive(const QString &ticker)
{
    publish({ .isLoadingComprehensive = true });
    launch(
        m_comprehensive,
        m_service.getFinancialRatios(ticker, FinancialQuery { .limit = 1 }),
        [this](std::vector<FinancialRatios> ratios) {
            // The ratios, requested with a limit of 1, are stored as a list in the order they
            // came.
            publish({ .comprehensiveMetrics = QList<FinancialRatios>(ratios.begin(), ratios.end()),
                .isLoadingComprehensive = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingComprehensive = false,
                .comprehensiveError = loadFailure("Error loading comprehensive metrics: ", error) });
        });
}
