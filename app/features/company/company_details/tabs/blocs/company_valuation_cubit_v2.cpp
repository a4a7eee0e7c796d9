/*
 * Builds the Valuation tab's sections and runs its four loads. sectionTable pairs each section key
 * with a builder from ValuationSections, and TabSections turns that table into the sections map
 * from the current state and company. Each loader publishes its loading flag, then hands a
 * coroutine to launch with its own Request member and publishes either the answer or the failure
 * text. Every publish copies the current state, stores it and rebuilds all sections, so the view
 * follows both the state and the company last given.
 */
#include "app/features/company/company_details/tabs/blocs/company_valuation_cubit_v2.h"

#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/blocs/company_valuation_sections.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/utils/environment.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace
{
using Sections = TabSections<CompanyValuationState, CompanyRef>;
using ValuationSections::CardSection;
using ValuationSections::Multiple;

// Gives an empty ticker when no company is set, so the builders can run before the first load, as
// the constructor's first rebuild does.
QString tickerOf(const CompanyRef &company)
{
    return company ? company->ticker : QString();
}

// Each multiple gives three sections keyed by its lowercased code plus a suffix; PE, for example,
// gives "peOverview", "peHistory" and "peCompetitors". Then come the three card sections and
// "fairValue". The lambdas capture only enum values, so the table holds nothing of the holder.
std::vector<Sections::Section> sectionTable()
{
    std::vector<Sections::Section> table;
    const std::array<std::pair<Multiple, const char *>, 3> multiples { {
        { Multiple::PE, "Price to Earnings Ratio (P/E)" },
        { Multiple::PB, "Price to Book Ratio (P/B)" },
        { Multiple::PS, "Price to Sales Ratio (P/S)" },
    } };
    for (const auto &[multiple, title] : multiples) {
        const QString code = ValuationSections::code(multiple).toLower();
        const QString label = ValuationSections::label(multiple);
        table.push_back({ code + QStringLiteral("Overview"),
            QString::fromUtf8(title),
            QStringLiteral("valuation data"),
            false,
            {},
            [multiple](const CompanyValuationState &state, const CompanyRef &company) {
                return ValuationSections::overview(multiple, state, tickerOf(company));
            } });
        table.push_back({ code + QStringLiteral("History"),
            QStringLiteral("Historical ") + label,
            QStringLiteral("historical data"),
            false,
            {},
            [multiple](const CompanyValuationState &state, const CompanyRef &) {
                return ValuationSections::history(multiple, state);
            } });
        table.push_back({ code + QStringLiteral("Competitors"),
            label + QStringLiteral(" vs Competitors"),
            QStringLiteral("competitor comparison"),
            false,
            {},
            [multiple](const CompanyValuationState &state, const CompanyRef &company) {
                return ValuationSections::competitors(multiple, state, tickerOf(company));
            } });
    }
    // The card sections reuse their title as the third text, where the multiples' sections give a
    // short noun such as "valuation data".
    const std::array<std::tuple<const char *, const char *, CardSection>, 3> cardSections { {
        { "enterpriseValue", "Enterprise Value Ratios", CardSection::EnterpriseValue },
        { "cashFlow", "Cash Flow Multiples", CardSection::CashFlow },
        { "yield", "Yield Metrics", CardSection::Yield },
    } };
    for (const auto &[key, title, section] : cardSections)
        table.push_back({ QString::fromUtf8(key),
            QString::fromUtf8(title),
            QString::fromUtf8(title),
            false,
            {},
            [section](const CompanyValuationState &state, const CompanyRef &company) {
                return ValuationSections::cardSection(section, state, tickerOf(company));
            } });
    table.push_back({ QStringLiteral("fairValue"),
        QStringLiteral("Fair Value vs Share Price"),
        QStringLiteral("DCF analysis"),
        false,
        {},
        [](const CompanyValuationState &state, const CompanyRef &company) {
            // The verdict compares the fair price with the company's current mid price; there is
            // no price when no company is set.
            return ValuationSections::fairValue(state, company ? company->currentMid : std::nullopt);
        } });
    return table;
}

// The services below are made in the task's own frame, so nothing of the holder is read after a resume.
QCoro::Task<std::vector<CompetitorData>> competitorsWithRatios(Company company)
{
    CompetitorSelectionServiceV2Simplified service;
    co_return co_await service.getCompetitorsWithFinancialData(std::move(company), false, true);
}

// The latest valuation as a one-element list, else the whole history. A failing latest request fails
// the task; a failing history request gives an empty list.
QCoro::Task<std::vector<DCFAnalysis>> latestOrHistoricalDcf(QString ticker)
{
    AnalysisService service;
    std::optional<DCFAnalysis> latest = co_await service.getLatestDCF(ticker);
    if (latest)
        co_return std::vector<DCFAnalysis> { std::move(*latest) };
    std::vector<DCFAnalysis> history;
    try {
        // Only this request is caught. An exception from getLatestDCF leaves the task and reaches
        // _loadDcf's error handler, which sets dcfError.
        history = co_await service.getDCFAnalyses(ticker);
    } catch (...) {
        history.clear();
    }
    co_return history;
}

struct Averages {
    PeerAverages<FinancialMetrics> metrics;
    PeerAverages<FinancialRatios> ratios;
};

// Both requests run together; each gives three empty groups on its own failure.
QCoro::Task<Averages> peerAverages(QString ticker)
{
    FinancialService service;
    auto metrics = service.getCompanyAverageMetrics(ticker, QStringLiteral("annual"));
    auto ratios = service.getCompanyAverageRatios(ticker);
    Averages averages;
    // Both tasks already exist, so awaiting them in this order still resumes only after both
    // answers, whichever arrives first.
    averages.metrics = co_await std::move(metrics);
    averages.ratios = co_await std::move(ratios);
    co_return averages;
}
} // namespace

CompanyValuationCubitV2::CompanyValuationCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_tabSections(sectionTable())
{
    // The first rebuild gives the view a full sections map from the default state and a null
    // company before any load starts.
    rebuildSections();
}

void CompanyValuationCubitV2::loadValuationData(CompanyRef company)
{
    // Expects a non-null company, because its ticker is read right away. The sections are rebuilt
    // first so they name the new company even before any loader answers.
    m_company = std::move(company);
    rebuildSections();
    const QString ticker = m_company->ticker;
    _loadKeyMetrics(ticker);
    _loadDcf(ticker);
    // fetchCompetitors takes the company by value, so the task keeps its own copy.
    _loadCompetitors(*m_company);
    _loadIndustryAverages(ticker);
}

void CompanyValuationCubitV2::loadValuationData(const CompanyValue &company)
{
    // Only a value that holds a company is passed on, since the other overload reads the ticker at
    // once.
    if (company.company())
        loadValuationData(company.company());
}

void CompanyValuationCubitV2::setCompany(const CompanyValue &company)
{
    // Pointer equality: only the very same object is skipped. Another object, even one with the
    // same ticker, replaces m_company and rebuilds the sections. No loader runs, so the state
    // keeps the data loaded earlier.
    if (isClosed() || !company.company() || company.company() == m_company)
        return;
    m_company = company.company();
    rebuildSections();
}

void CompanyValuationCubitV2::toggleShowMore(const QString &key)
{
    // The whole map is copied and replaced through publish, so the toggle goes out as a new state
    // and rebuilds the sections. The stored value is the opposite of what isOpen reports now, so a
    // key absent from the map still flips.
    QMap<QString, bool> showMore = state().showMore;
    showMore.insert(key, !state().isOpen(key));
    publish({ .showMore = std::move(showMore) });
}

QCoro::Task<std::vector<CompetitorData>> CompanyValuationCubitV2::fetchCompetitors(Company company) const
{
    return competitorsWithRatios(std::move(company));
}

void CompanyValuationCubitV2::publish(const Changes &changes)
{
    // After close nothing is stored or rebuilt, so answers that arrive late are dropped.
    if (isClosed())
        return;
    m_state.publish(state().copyWith(changes));
    // Every publish, including a flag change alone, rebuilds all sections and emits
    // sectionsChanged.
    rebuildSections();
}

void CompanyValuationCubitV2::rebuildSections()
{
    m_sections = m_tabSections.build(state(), m_company);
    Q_EMIT sectionsChanged();
}

QString CompanyValuationCubitV2::failureOf(const char *logLine, std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    Environment &environment = Environment::instance();
    environment.appLog().e(QLatin1String(logLine) + text);
    environment.captureException(error);
    return text;
}

void CompanyValuationCubitV2::_loadKeyMetrics(const QString &ticker)
{
    publish({ .isLoadingKeyMetrics = true });
    launch(
        m_keyMetrics,
        m_financialService.getMetricsAndRatios(ticker, 5, QStringLiteral("annual")),
        [this](MetricsAndRatios answer) {
            // Metrics, ratios and the cleared flag go out in one publish, so no section sees the
            // new ratios while it still shows loading.
            publish({ .financialMetrics = std::move(answer.metrics),
                .financialRatios = std::move(answer.ratios),
                .isLoadingKeyMetrics = false });
        },
        [this](std::exception_ptr error) {
            // Only the flag and the error are set, so the metrics and ratios of an earlier load
            // stay.
            publish({ .isLoadingKeyMetrics = false,
                .keyMetricsError = failureOf("Error loading financial data: ", error) });
        });
}

void CompanyValuationCubitV2::_loadDcf(const QString &ticker)
{
    publish({ .isLoadingDcf = true });
    launch(
        m_dcf,
        latestOrHistoricalDcf(ticker),
        [this](std::vector<DCFAnalysis> dcf) {
            // An empty answer only clears the flag. copyWith keeps the previous dcf list, so a
            // reload that finds nothing leaves the earlier valuation shown, while a first load
            // shows "No DCF analysis available".
            if (dcf.empty())
                publish({ .isLoadingDcf = false });
            else
                publish({ .dcf = std::move(dcf), .isLoadingDcf = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingDcf = false, .dcfError = failureOf("Error loading DCF: ", error) });
        });
}

void CompanyValuationCubitV2::_loadCompetitors(const Company &company)
{
    publish({ .isLoadingCompetitors = true });
    launch(
        m_competitors,
        fetchCompetitors(company),
        [this](std::vector<CompetitorData> records) {
            std::vector<CompanyRef> competitors;
            std::map<QString, std::vector<FinancialRatios>> ratios;
            for (CompetitorData &record : records) {
                // Ratios are kept only when there are some, and emplace keeps the first list when
                // two records share a ticker. Every competitor joins the list even without ratios;
                // the sections skip those that have none.
                if (record.ratios && !record.ratios->empty())
                    ratios.emplace(record.company.ticker, std::move(*record.ratios));
                competitors.push_back(std::make_shared<const Company>(std::move(record.company)));
            }
            // Largest market cap first, an absent one counting as 0; equal ones keep the server's order.
            const auto capOf = [](const CompanyRef &company) { return company->marketCap.value_or(BigInt(0)); };
            // For example, caps of 5, none and 8 come out as 8, 5, none.
            std::stable_sort(competitors.begin(), competitors.end(), [&](const CompanyRef &a, const CompanyRef &b) {
                return capOf(a) > capOf(b);
            });
            publish({ .competitors = std::move(competitors),
                .competitorRatios = std::move(ratios),
                .isLoadingCompetitors = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingCompetitors = false, .competitorsError = failureOf("Error loading competitors: ", error) });
        });
}

void CompanyValuationCubitV2::_loadIndustryAverages(const QString &ticker)
{
    publish({ .isLoadingAverages = true });
    launch(
        m_averages,
        peerAverages(ticker),
        [this](Averages averages) {
            // An absent group stays absent: copyWith sets optional fields, it never clears them.
            PeerAverages<FinancialRatios> &ratios = averages.ratios;
            // The ratio groups are copied rather than moved because each one fills two fields. The
            // sector ratios fill only sectorAvgRatios.
            publish({ .marketAvgMetrics = std::move(averages.metrics.market),
                .marketAvgRatios = ratios.market,
                .marketAvgFinancialRatios = ratios.market,
                .industryAvgMetrics = std::move(averages.metrics.industry),
                .industryAvgRatios = ratios.industry,
                .industryAvgFinancialRatios = ratios.industry,
                .sectorAvgMetrics = std::move(averages.metrics.sector),
                .sectorAvgRatios = ratios.sector,
                .isLoadingAverages = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingAverages = false, .averagesError = failureOf("Error loading averages: ", error) });
        });
}
