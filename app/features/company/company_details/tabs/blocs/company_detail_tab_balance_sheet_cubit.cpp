/*
 * Runs the balance sheet tab's load as a chain and builds its sections from the result. Annual
 * balance sheets are fetched or taken as given, and the first one is checked and analysed by the
 * tab service. Then the latest metrics, ratios and peer averages load together, then the
 * competitors, and only then is the analysis published. A failure to fetch or analyse the history
 * ends the chain with an error message; a failure of the figures or competitors is logged and the
 * chain goes on. Each publication reruns rebuildSections, which builds sections from the loaded
 * state and the figures held in members.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_cubit.h"

#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/services/company_detail_tab_balance_sheet_service.h"
#include "app/services/company/balance_sheet_service.h"
#include "app/services/company/competitor_selection_service_v2_simplified.h"
#include "app/utils/environment.h"

#include <algorithm>

// The tab service's results for one history, computed once in analyse and carried by value through
// the figures and competitor loads. The state sees none of it until finish.
struct CompanyDetailTabBalanceSheetCubit::Analysis {
    QVariantMap financialPositionData;
    QVariantMap financialPositionSummary;
    QVariantList debtToEquityData;
    QVariantList balanceSheetAssetsData;
    QVariantList balanceSheetLiabilitiesData;
    QString financialPositionAIQuestion;
    QString debtToEquityAIQuestion;
    QString balanceSheetAssetsAIQuestion;
    QString balanceSheetLiabilitiesAIQuestion;
};

namespace
{
using State = CompanyDetailTabBalanceSheetState;

// What awaitAll hands on when all three requests succeed.
struct LatestFigures {
    std::vector<FinancialMetrics> metrics;
    std::vector<FinancialRatios> ratios;
    PeerAverages<FinancialRatios> averages;
};

// The services below are made in the task's own frame, so nothing of the holder is read after a resume.
QCoro::Task<std::vector<BalanceSheet>> fetchHistory(QString ticker)
{
    BalanceSheetService service;
    co_return co_await service.getHistoricalAnnual(std::move(ticker));
}

QCoro::Task<std::vector<CompetitorData>> fetchBalanceSheetCompetitors(Company company)
{
    CompetitorSelectionServiceV2Simplified service;
    co_return co_await service.getCompetitorsWithFinancialData(std::move(company), false, true);
}

// The three requests run together (they were started by the caller); every one is awaited before the
// first failure, if any, passes on.
QCoro::Task<LatestFigures> awaitAll(QCoro::Task<std::vector<FinancialMetrics>> metrics,
    QCoro::Task<std::vector<FinancialRatios>> ratios,
    QCoro::Task<PeerAverages<FinancialRatios>> averages)
{
    LatestFigures figures;
    std::exception_ptr failure;
    // Each await is caught on its own, so a failed request cannot leave a later one unawaited.
    try {
        figures.metrics = co_await std::move(metrics);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        figures.ratios = co_await std::move(ratios);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    try {
        figures.averages = co_await std::move(averages);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    // Only the first failure, in the order metrics, ratios, averages, is rethrown. When ratios and
    // averages both fail, the ratios' error passes on, and any figures that did arrive are
    // dropped.
    if (failure)
        std::rethrow_exception(failure);
    co_return figures;
}

// One of the seven key amounts is enough to show the tab.
bool hasKeyAmount(const BalanceSheet &sheet)
{
    return sheet.totalCurrentAssets || sheet.totalCurrentLiabilities || sheet.totalNonCurrentAssets
        || sheet.totalNonCurrentLiabilities || sheet.shortTermDebt || sheet.longTermDebt || sheet.totalEquity;
}

QString yesNo(const std::optional<FinancialRatios> &part)
{
    // Whether an average arrived, as text for the success log line.
    return part ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

CompanyDetailTabBalanceSheetCubit::CompanyDetailTabBalanceSheetCubit(QObject *parent)
    : StateHolder(parent)
{
    // Every publication of the state reruns rebuildSections, so the sections follow each step of
    // the load.
    connect(this, &StateHolder::stateChanged, this, &CompanyDetailTabBalanceSheetCubit::rebuildSections);
}

void CompanyDetailTabBalanceSheetCubit::load(const CompanyValue &company)
{
    // An empty company value starts nothing. A given one starts with no statements, so the history
    // is fetched.
    if (const CompanyRef &given = company.company())
        initialize(*given, {});
}

void CompanyDetailTabBalanceSheetCubit::initialize(Company company, std::vector<BalanceSheet> statements)
{
    // The company and statements are published with isProcessing set before any work, so the view
    // shows the loading state from the first step.
    m_state.publish(
        state().copyWith({ .company = company, .historicalBalanceSheet = statements, .isProcessing = true }));
    // Statements already in hand are analysed at once, with no fetch.
    if (!statements.empty()) {
        analyse(std::move(company), std::move(statements));
        return;
    }
    launch(
        m_load,
        fetchHistory(company.ticker),
        [this, company](std::vector<BalanceSheet> history) {
            // Republishes the fetched history while still processing; the analysis follows in the
            // same callback.
            m_state.publish(state().copyWith({ .historicalBalanceSheet = history, .isProcessing = true }));
            analyse(company, std::move(history));
        },
        [this](std::exception_ptr error) { fail(error); });
}

void CompanyDetailTabBalanceSheetCubit::analyse(Company company, std::vector<BalanceSheet> history)
{
    // Only the first sheet is tested and treated as the latest. An empty history, or a first sheet
    // with none of the seven key amounts, ends the load here with an error message and no further
    // requests.
    if (history.empty() || !hasKeyAmount(history.front())) {
        m_state.publish(state().copyWith(
            { .isProcessing = false, .errorMessage = QStringLiteral("No balance sheet data available") }));
        return;
    }
    const auto &service = CompanyDetailTabBalanceSheetService::instance();
    const BalanceSheet &latest = history.front();
    Analysis analysis;
    // Any exception from the service's calls goes to fail, and no partial analysis is kept. The
    // values are listed in the field order of Analysis.
    try {
        analysis = Analysis {
            service.prepareFinancialPositionData(latest),
            service.generateFinancialPositionSummary(latest),
            service.prepareDebtToEquityHistoryData(history),
            service.prepareBalanceSheetAssetsData(latest),
            service.prepareBalanceSheetLiabilitiesData(latest),
            service.generateFinancialPositionAIQuestion(company, latest),
            service.generateDebtToEquityAIQuestion(history),
            service.generateBalanceSheetAssetsAIQuestion(company, latest),
            service.generateBalanceSheetLiabilitiesAIQuestion(company, latest),
        };
    } catch (...) {
        fail(std::current_exception());
        return;
    }
    loadComprehensiveMetrics(std::move(company), std::move(analysis));
}

void CompanyDetailTabBalanceSheetCubit::loadComprehensiveMetrics(Company company, Analysis analysis)
{
    const QString ticker = company.ticker;
    // store runs on success and on failure alike, so the competitors always load next. On failure
    // it sets all five members to none, clearing the figures of any earlier load.
    auto store = [this, company, analysis](std::optional<LatestFigures> figures) {
        m_latestKeyMetrics = figures ? std::optional(figures->metrics) : std::nullopt;
        m_latestRatios = figures ? std::optional(figures->ratios) : std::nullopt;
        m_marketAverageRatios = figures ? figures->averages.market : std::nullopt;
        m_industryAverageRatios = figures ? figures->averages.industry : std::nullopt;
        m_sectorAverageRatios = figures ? figures->averages.sector : std::nullopt;
        loadCompetitorData(company, analysis);
    };
    // The three requests are made in this call and awaited together by awaitAll. The success log
    // shows which of the market, industry and sector averages arrived.
    launch(
        m_load,
        awaitAll(m_financialService.getFinancialMetrics(ticker, { 1 }),
            m_financialService.getFinancialRatios(ticker, { 1 }),
            m_financialService.getCompanyAverageRatios(ticker)),
        [store](LatestFigures figures) {
            Environment::instance().appLog().d(QStringLiteral("Loaded average ratios - Market: ")
                + yesNo(figures.averages.market) + QStringLiteral(", Industry: ") + yesNo(figures.averages.industry)
                + QStringLiteral(", Sector: ") + yesNo(figures.averages.sector));
            store(std::move(figures));
        },
        [store](std::exception_ptr error) {
            // The tab still loads, without the latest figures: what did arrive is dropped too.
            Environment::instance().appLog().e(QStringLiteral("Error loading financial metrics and ratios: ")
                + QString::fromStdString(errorText(error)));
            Environment::instance().captureException(error);
            store(std::nullopt);
        });
}

void CompanyDetailTabBalanceSheetCubit::loadCompetitorData(Company company, Analysis analysis)
{
    const AppLog &log = Environment::instance().appLog();
    log.d(QStringLiteral("=== BALANCE SHEET: Starting competitor data load for ") + company.ticker
        + QStringLiteral(" ==="));
    // The flag goes up before the request, so the view can show competitors loading while the
    // analysis is still unpublished.
    m_state.publish(state().copyWith({ .isLoadingCompetitors = true }));
    launch(
        m_load,
        fetchBalanceSheetCompetitors(std::move(company)),
        [this, analysis](std::vector<CompetitorData> records) {
            std::vector<CompanyRef> competitors;
            std::map<QString, std::vector<FinancialRatios>> ratios;
            QStringList tickers;
            // Every record becomes a competitor, but only those with a non-empty ratio list get an
            // entry in ratios. A ticker met twice keeps its first ratios, since emplace does not
            // replace.
            for (CompetitorData &record : records) {
                if (record.ratios && !record.ratios->empty())
                    ratios.emplace(record.company.ticker, *record.ratios);
                competitors.push_back(std::make_shared<const Company>(std::move(record.company)));
            }
            // A company without a market cap counts as 0 and sorts last, and the stable sort keeps
            // the service's order among equal caps. Example: caps 5, none, 8 give 8, 5, none.
            const auto capOf = [](const CompanyRef &company) { return company->marketCap.value_or(BigInt(0)); };
            std::stable_sort(competitors.begin(), competitors.end(), [&](const CompanyRef &a, const CompanyRef &b) {
                return capOf(a) > capOf(b);
            });
            for (const CompanyRef &competitor : competitors)
                tickers.append(competitor->ticker);
            const AppLog &log = Environment::instance().appLog();
            log.d(QStringLiteral("Total competitors with valid data: ") + QString::number(competitors.size()));
            log.d(QStringLiteral("Competitors: ") + tickers.join(QStringLiteral(", ")));
            // Competitors and their ratios are published with the flag down; the analysis follows
            // in a separate publication.
            m_state.publish(state().copyWith({ .competitors = std::move(competitors),
                .competitorRatios = std::move(ratios),
                .isLoadingCompetitors = false }));
            finish(analysis);
        },
        [this, analysis](std::exception_ptr error) {
            Environment::instance().appLog().e(
                QStringLiteral("Error loading competitor data: ") + QString::fromStdString(errorText(error)));
            Environment::instance().captureException(error);
            // The failure is kept in competitorsError and errorMessage is left alone. finish still
            // runs, so the tab shows its analysis without peers.
            m_state.publish(state().copyWith(
                { .isLoadingCompetitors = false, .competitorsError = QString::fromStdString(errorText(error)) }));
            finish(analysis);
        });
}

void CompanyDetailTabBalanceSheetCubit::finish(const Analysis &analysis)
{
    // Ends processing and publishes the analysis in one step. After this publication,
    // rebuildSections can build sections, given no error and valid data.
    m_state.publish(state().copyWith({ .isProcessing = false,
        .financialPositionData = analysis.financialPositionData,
        .financialPositionSummary = analysis.financialPositionSummary,
        .debtToEquityData = analysis.debtToEquityData,
        .balanceSheetAssetsData = analysis.balanceSheetAssetsData,
        .balanceSheetLiabilitiesData = analysis.balanceSheetLiabilitiesData,
        .financialPositionAIQuestion = std::optional(analysis.financialPositionAIQuestion),
        .debtToEquityAIQuestion = std::optional(analysis.debtToEquityAIQuestion),
        .balanceSheetAssetsAIQuestion = std::optional(analysis.balanceSheetAssetsAIQuestion),
        .balanceSheetLiabilitiesAIQuestion = std::optional(analysis.balanceSheetLiabilitiesAIQuestion) }));
}

void CompanyDetailTabBalanceSheetCubit::fail(std::exception_ptr error)
{
    // Reports the error, then ends processing with its text. Callers return right after, so no
    // later step starts.
    Environment::instance().captureException(error);
    m_state.publish(
        state().copyWith({ .isProcessing = false, .errorMessage = QString::fromStdString(errorText(error)) }));
}

void CompanyDetailTabBalanceSheetCubit::toggleShowMore(const QString &key)
{
    // Filled member by member: GCC 12 misreports a designated initializer of this struct as incomplete.
    CompanyDetailTabBalanceSheetState::Changes changes;
    // The whole map is copied and one key flipped against isShowingMore, so a key not yet in the
    // map takes the opposite of that method's answer.
    changes.showMore = state().showMore;
    (*changes.showMore)[key] = !state().isShowingMore(key);
    m_state.publish(state().copyWith(std::move(changes)));
}

std::optional<QString> CompanyDetailTabBalanceSheetCubit::getAIQuestion(const QString &title) const
{
    const State &current = state();
    // Titles are matched exactly against the four section titles. An unknown title gives none; a
    // known one gives its field, which stays none until finish has published it.
    const std::pair<const char *, const std::optional<QString> *> questions[] = {
        { "Short and Long Term Financial Position", &current.financialPositionAIQuestion },
        { "Debt to Equity History", &current.debtToEquityAIQuestion },
        { "Balance Sheet Assets", &current.balanceSheetAssetsAIQuestion },
        { "Balance Sheet Liabilities and Equity", &current.balanceSheetLiabilitiesAIQuestion },
    };
    for (const auto &[sectionTitle, question] : questions) {
        if (title == QLatin1String(sectionTitle))
            return *question;
    }
    return std::nullopt;
}

void CompanyDetailTabBalanceSheetCubit::clearError()
{
    m_state.publish(state().copyWith({}));
}

void CompanyDetailTabBalanceSheetCubit::askAI(const QString &title)
{
    // chatRequested is emitted only when askAIArguments yields arguments for the title and its
    // question.
    if (const std::optional<QVariantMap> arguments = askAIArguments(title, getAIQuestion(title)))
        Q_EMIT chatRequested(*arguments);
}

void CompanyDetailTabBalanceSheetCubit::rebuildSections()
{
    const State &current = state();
    // Only the loaded view shows sections.
    if (current.isProcessing || current.hasError() || !current.hasValidData())
        return;
    // The ratio figures live in members rather than in the state, so they are copied into the
    // builder's inputs beside the state's competitors.
    BalanceSheetRatioInputs ratios;
    ratios.ticker = current.company ? current.company->ticker : QString();
    ratios.latestRatios = m_latestRatios;
    ratios.latestKeyMetrics = m_latestKeyMetrics;
    ratios.marketAverageRatios = m_marketAverageRatios;
    ratios.industryAverageRatios = m_industryAverageRatios;
    ratios.competitors = current.competitors;
    ratios.competitorRatios = current.competitorRatios;
    ratios.isLoadingCompetitors = current.isLoadingCompetitors;
    // Sections are rebuilt whole and the change is signalled, even when nothing in them differs.
    m_sections = m_sectionBuilder.build(current, ratios);
    Q_EMIT sectionsChanged();
}
