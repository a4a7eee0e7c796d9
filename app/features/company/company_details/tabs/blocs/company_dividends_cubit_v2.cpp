/*
 * Drives the alternative dividends tab. For a ticker, loadDividendData starts four independent
 * loads: statements with ratios, company details, market averages taken from marketTicker's
 * ratios, and industry and sector averages. Each load publishes its result when it arrives. Every
 * change goes through publish, which does nothing once the holder is closed and rebuilds the four
 * sections from the next state before publishing it. The sections show loading until data has been
 * requested and the statements have arrived, then the stored error if there is one, and otherwise
 * each section built separately.
 */
#include "app/features/company/company_details/tabs/blocs/company_dividends_cubit_v2.h"

#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/services/company/company_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

using CompanyTabTexts::guarded;

const QString CompanyDividendsAlternativeCubitV2::marketTicker = QStringLiteral("SPY");

namespace
{
// Shortest number text for the log lines; an absent figure logs as "null".
QString figureText(std::optional<double> figure)
{
    return figure ? NumberFormat::qShortest(*figure) : QStringLiteral("null");
}
} // namespace

// Sections are built from the default state, so the property holds a value before any load;
// hasLoadedData is false there, so they read as loading.
CompanyDividendsAlternativeCubitV2::CompanyDividendsAlternativeCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_sections(buildSections(m_state.get()))
{
}

void CompanyDividendsAlternativeCubitV2::loadDividendData(const QString &ticker)
{
    // An empty ticker starts nothing and leaves the state untouched.
    if (ticker.isEmpty())
        return;
    m_ticker = ticker;
    // For a moment the sections are built from empty data, until loadFinancialStatements sets
    // isLoadingStatements and the status returns to loading.
    publish({ .hasLoadedData = true });
    loadFinancialStatements(ticker);
    loadCompanyDetails(ticker);
    loadMarketAverages();
    loadPeerAverages(ticker);
}

void CompanyDividendsAlternativeCubitV2::toggleShowMore(const QString &key)
{
    if (isClosed())
        return;
    QMap<QString, bool> showMore = state().showMore;
    // The new value is the opposite of isOpen for the key, written into a copy of the whole map.
    showMore.insert(key, !state().isOpen(key));
    publish({ .showMore = std::move(showMore) });
}

void CompanyDividendsAlternativeCubitV2::toggleDescriptionPayoutRatio()
{
    // Like every change, this is dropped by publish once the holder is closed.
    publish({ .descriptionPayoutRatioShown = !state().descriptionPayoutRatioShown });
}

void CompanyDividendsAlternativeCubitV2::toggleDescriptionDivPaidAndCapexCoverageRatio()
{
    publish({ .descriptionDivPaidAndCapexCoverageRatioShown = !state().descriptionDivPaidAndCapexCoverageRatioShown });
}

void CompanyDividendsAlternativeCubitV2::publish(const Changes &changes)
{
    if (isClosed())
        return;
    // Sections are assigned before the state is published, so a reader woken by the state change
    // finds sections for the same state.
    CompanyDividendsAlternativeState next = state().copyWith(changes);
    m_sections = buildSections(next);
    m_state.publish(std::move(next));
}

CompanyDividendsAlternativeCubitV2::Sections CompanyDividendsAlternativeCubitV2::buildSections(
    const CompanyDividendsAlternativeState &state) const
{
    Sections sections;
    // Only the statements hold the sections back; market and peer averages may still be loading
    // when the sections are built.
    if (!state.hasLoadedData || state.isLoadingStatements) {
        sections.status = int(ScreenStatus::Loading);
        return sections;
    }
    if (state.error) {
        sections.status = int(ScreenStatus::Error);
        sections.message = CompanyTabTexts::errorMessage(*state.error);
        return sections;
    }
    namespace Build = DividendsSections;
    const auto name = [](const char *title) { return QString::fromUtf8(title); };
    // Each section goes through guarded together with its title, and the four builds do not depend
    // on each other.
    sections.stability
        = guarded<DividendStabilitySection>(name(Build::stabilityTitle), [&] { return Build::stability(state); });
    sections.yield
        = guarded<DividendYieldSection>(name(Build::yieldTitle), [&] { return Build::yield(state, m_ticker); });
    sections.payout = guarded<DividendPayoutSection>(name(Build::payoutTitle), [&] { return Build::payout(state); });
    sections.sustainability = guarded<DividendSustainabilitySection>(
        name(Build::sustainabilityName), [&] { return Build::sustainability(state); });
    return sections;
}

// Needs no instance, which is why the company-details failure handler can call it without
// capturing this; it logs with the given prefix, reports the exception and returns the text.
QString CompanyDividendsAlternativeCubitV2::failureOf(const char *logLine, std::exception_ptr error)
{
    const QString text = QString::fromStdString(errorText(error));
    Environment &environment = Environment::instance();
    environment.appLog().e(QLatin1String(logLine) + text);
    environment.captureException(error);
    return text;
}

void CompanyDividendsAlternativeCubitV2::loadFinancialStatements(const QString &ticker)
{
    publish({ .isLoadingStatements = true });
    launch(
        m_statements,
        m_service.getStatementsAndRatios(ticker, statementLimit),
        [this](StatementsAndRatios answer) {
            const AppLog &log = Environment::instance().appLog();
            // Logging only; front() is read only after the emptiness check.
            if (!answer.incomeStatements.empty())
                log.i(QStringLiteral("Latest income statement dividend per share: ")
                    + figureText(answer.incomeStatements.front().dividendPerShare));
            if (!answer.cashFlowStatements.empty())
                log.i(QStringLiteral("Latest cash flow dividends paid: ")
                    + figureText(answer.cashFlowStatements.front().dividendsPaid));
            // The data and the cleared flag arrive in a single publish, so the sections are built
            // once with the statements in place.
            publish({ .incomeStatements
                = QList<IncomeStatement>(answer.incomeStatements.begin(), answer.incomeStatements.end()),
                .cashFlowStatements
                = QList<CashFlowStatement>(answer.cashFlowStatements.begin(), answer.cashFlowStatements.end()),
                .financialRatios = QList<FinancialRatios>(answer.ratios.begin(), answer.ratios.end()),
                .isLoadingStatements = false });
        },
        [this](std::exception_ptr error) {
            // The error text is stored and clearing the flag in the same publish lets the sections
            // show it.
            publish(
                { .isLoadingStatements = false, .error = failureOf("Error loading financial statements: ", error) });
        });
}

void CompanyDividendsAlternativeCubitV2::loadCompanyDetails(const QString &ticker)
{
    launch(
        m_company,
        CompanyService::instance().getCompany(ticker),
        [this](std::optional<Company> company) {
            // No company changes nothing, so companyDetails keeps its previous value.
            if (!company)
                return;
            Environment::instance().appLog().i(
                QStringLiteral("Company stock price: ") + figureText(company->currentPrice));
            // Held as a shared const Company that the built sections can read.
            publish({ .companyDetails = std::make_shared<const Company>(std::move(*company)) });
        },
        [](std::exception_ptr error) { failureOf("Error loading company details: ", error); });
}

void CompanyDividendsAlternativeCubitV2::loadMarketAverages()
{
    publish({ .isLoadingAverages = true });
    launch(
        m_market,
        m_service.getFinancialRatios(marketTicker),
        [this](std::vector<FinancialRatios> ratios) {
            // Empty ratios only clear the flag and leave the market averages as they were.
            if (ratios.empty())
                publish({ .isLoadingAverages = false });
            else
                publish({ .marketAvgFinancialRatios = std::move(ratios.front()), .isLoadingAverages = false });
        },
        [this](std::exception_ptr error) {
            // Logged only: no error is stored, so this failure does not take the tab to its error
            // view.
            failureOf("Error loading market averages: ", error);
            publish({ .isLoadingAverages = false });
        });
}

void CompanyDividendsAlternativeCubitV2::loadPeerAverages(const QString &ticker)
{
    publish({ .isLoadingPeerAverages = true });
    // The service logs its own failure and answers three empty groups.
    launch(m_peers, m_service.getCompanyAverageRatios(ticker), [this](PeerAverages<FinancialRatios> averages) {
        // Both averages and the flag change in one publish.
        publish({ .industryAvgFinancialRatios = std::move(averages.industry),
            .sectorAvgFinancialRatios = std::move(averages.sector),
            .isLoadingPeerAverages = false });
    });
}
