/*
 * Runs the Cash Flow tab. initialize publishes a processing state, takes the given statements or
 * fetches five annual ones, then analyze has the service build every chart, verdict and question
 * in one publish. Any failure, whether from the fetch or from analysis, goes through fail, which
 * logs it and stores its text. Each published state triggers rebuildSections through the
 * stateChanged connection, and only a loaded, error-free state with history replaces the sections.
 */
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <memory>

CompanyDetailTabCashFlowCubit::CompanyDetailTabCashFlowCubit(QObject *parent)
    : StateHolder(parent)
    , m_service(CompanyDetailTabCashFlowService::instance())
{
    // Ties the sections to the state, so no method needs to rebuild them by hand after publishing.
    connect(this, &StateHolder::stateChanged, this, &CompanyDetailTabCashFlowCubit::rebuildSections);
}

void CompanyDetailTabCashFlowCubit::initialize(CompanyRef company, QList<CashFlowStatement> statements)
{
    // The ticker and the fetch decision are read before company and statements are moved into the
    // change set.
    const QString ticker = company ? company->ticker : QString();
    const bool fetch = statements.isEmpty();
    // No error text is given, so a new load also clears the previous error.
    m_state.publish(m_state.get().copyWith({ .company = std::move(company),
        .historicalCashFlowStatements = std::move(statements),
        .isProcessing = true }));
    if (!fetch) {
        analyze();
        return;
    }
    // A failure reaches the state with its own text, so an outage never reads as a company without data.
    launch(
        m_load,
        m_financialService.getCashFlowStatements(ticker, 5, QStringLiteral("annual")),
        [this](std::vector<CashFlowStatement> history) {
            // Still processing here, so rebuildSections skips this intermediate state and waits
            // for analyze.
            m_state.publish(m_state.get().copyWith(
                { .historicalCashFlowStatements = QList<CashFlowStatement>(history.begin(), history.end()) }));
            analyze();
        },
        [this](std::exception_ptr error) { fail(error); });
}

// Passes no statements, so this path always fetches.
void CompanyDetailTabCashFlowCubit::load(const CompanyValue &company)
{
    if (company.company())
        initialize(company.company(), {});
}

void CompanyDetailTabCashFlowCubit::analyze()
{
    const CompanyDetailTabCashFlowState &current = m_state.get();
    const QList<CashFlowStatement> &history = current.historicalCashFlowStatements;
    const CashFlowStatement *latest = history.isEmpty() ? nullptr : &history.front();
    // An empty history, or a latest statement whose four key amounts all test false, ends in
    // noDataMessage rather than in empty charts.
    if (!latest
        || !(latest->netCashFromOperating || latest->netCashFromInvesting || latest->netCashFromFinancing
            || latest->freeCashFlow)) {
        m_state.publish(current.copyWith({ .isProcessing = false, .errorMessage = noDataMessage }));
        return;
    }
    // Any exception thrown by a service call lands in fail, so the tab leaves processing instead
    // of hanging.
    try {
        const Company &company = *current.company;
        m_state.publish(current.copyWith({
            .isProcessing = false,
            .cashFlowActivitiesData = m_service.prepareCashFlowActivitiesData(*latest),
            .cashFlowAnalysisSummary = m_service.generateCashFlowAnalysisSummary(*latest),
            .freeCashFlowTrendsData = m_service.prepareFreeCashFlowTrendsData(history),
            .cashSourcesData = m_service.prepareCashSourcesData(*latest),
            .cashUsesData = m_service.prepareCashUsesData(*latest),
            .cashFlowQualityData = m_service.prepareCashFlowQualityData(history),
            .cashFlowActivitiesAIQuestion = m_service.generateCashFlowActivitiesAIQuestion(company, *latest),
            .freeCashFlowTrendsAIQuestion = m_service.generateFreeCashFlowTrendsAIQuestion(history),
            .cashSourcesUsesAIQuestion = m_service.generateCashSourcesUsesAIQuestion(company, *latest),
            .cashFlowQualityAIQuestion = m_service.generateCashFlowQualityAIQuestion(company, history),
        }));
    } catch (...) {
        fail(std::current_exception());
    }
}

void CompanyDetailTabCashFlowCubit::fail(std::exception_ptr error)
{
    // Every failure is tagged with the initialize context, including failures from analysis.
    Environment::instance().captureException(error, QStringLiteral("CompanyDetailTabCashFlowCubit::initialize"));
    m_state.publish(
        m_state.get().copyWith({ .isProcessing = false, .errorMessage = QString::fromStdString(errorText(error)) }));
}

// A missing key reads as false, so the first toggle of "fcf" stores true and the second stores
// false; the whole map is replaced.
void CompanyDetailTabCashFlowCubit::toggleShowMore(const QString &key)
{
    QMap<QString, bool> showMore = m_state.get().showMore;
    showMore.insert(key, !showMore.value(key));
    m_state.publish(m_state.get().copyWith({ .showMore = std::move(showMore) }));
}

std::optional<QString> CompanyDetailTabCashFlowCubit::getAIQuestion(const QString &title) const
{
    const CompanyDetailTabCashFlowState &s = m_state.get();
    // Titles must match exactly, including case, and any other title gives none.
    if (title == QLatin1String("Cash Flow Activities"))
        return s.cashFlowActivitiesAIQuestion;
    if (title == QLatin1String("Free Cash Flow Trends"))
        return s.freeCashFlowTrendsAIQuestion;
    if (title == QLatin1String("Cash Sources and Uses"))
        return s.cashSourcesUsesAIQuestion;
    if (title == QLatin1String("Cash Flow Quality"))
        return s.cashFlowQualityAIQuestion;
    return std::nullopt;
}

void CompanyDetailTabCashFlowCubit::askAI(const QString &title)
{
    // chatRequested fires only when askAIArguments returns arguments for this title and its
    // question.
    if (const std::optional<QVariantMap> arguments = askAIArguments(title, getAIQuestion(title)))
        Q_EMIT chatRequested(*arguments);
}

// In any other state m_sections keeps its last value, so sections from an earlier load stay until
// the next loaded state.
void CompanyDetailTabCashFlowCubit::rebuildSections()
{
    const CompanyDetailTabCashFlowState &current = m_state.get();
    // Only the loaded view shows sections.
    if (current.isProcessing || current.hasError() || !current.hasValidData())
        return;
    m_sections = m_sectionBuilder.build(current);
    Q_EMIT sectionsChanged();
}

void CompanyDetailTabCashFlowCubit::clearError()
{
    // An empty change set keeps every field but drops errorMessage; the stateChanged that follows
    // may then rebuild the sections.
    m_state.publish(m_state.get().copyWith());
}
