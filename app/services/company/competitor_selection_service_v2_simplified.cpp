/*
 * Chooses the competitors of one company. It asks CompanyService for up to examinedCompetitors of
 * them, then loads for each, one after another, the ratios, metrics and income statements its
 * flags ask for. It keeps those that come back with financial data, up to maxCompetitors. A
 * competitor whose loading throws is logged and skipped; a failure outside that loop is logged and
 * reported, and whatever was chosen so far is still returned.
 */
#include "app/services/company/competitor_selection_service_v2_simplified.h"

#include "app/core/errors.h"
#include "app/services/company/company_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

namespace
{
QString textOf(const std::optional<QString> &value)
{
    // Absent values show as "null" in the log.
    return value.value_or(QStringLiteral("null"));
}

QString errorOf(const std::exception &error)
{
    return QString::fromStdString(errorText(error));
}

QString marketCapInBillions(const Company &company)
{
    if (!company.marketCap)
        return QStringLiteral("N/A");
    // The market cap is turned into a double and divided by 1e9, then formatted with 2: for
    // example, 2500000000 becomes 2.5 billion.
    return NumberFormat::qFixed(*BaseModel::parseBigIntToDouble(*company.marketCap) / 1e9, 2);
}
} // namespace

CompetitorSelectionServiceV2Simplified::CompetitorSelectionServiceV2Simplified()
    : m_companyService(CompanyService::instance())
{
}

QCoro::Task<std::vector<CompetitorData>> CompetitorSelectionServiceV2Simplified::getCompetitorsWithFinancialData(
    Company company, bool loadMetrics, bool loadRatios, bool loadIncomeStatements)
{
    appLog().d(QStringLiteral("=== COMPETITOR SELECTION (Simplified): Starting for ") + company.ticker
        + QStringLiteral(" ==="));
    appLog().d(QStringLiteral("Company sector: ") + textOf(company.sector) + QStringLiteral(", industry: ")
        + textOf(company.industry));
    appLog().d(QStringLiteral("Requested max competitors: ") + QString::number(maxCompetitors));

    std::vector<CompetitorData> chosen;
    try {
        // getTopCompetitors reports its own failures and answers an empty list, so a failed
        // request leads to no competitors rather than to the catch below.
        const auto competitors = co_await m_companyService.getTopCompetitors(company.ticker, examinedCompetitors);
        appLog().d(QStringLiteral("Received ") + QString::number(competitors.size())
            + QStringLiteral(" competitors from backend"));

        for (const Company &competitor : competitors) {
            // The cap is checked before each competitor, so nothing more is loaded once
            // maxCompetitors have been kept.
            if (chosen.size() >= maxCompetitors)
                break;
            appLog().d(QStringLiteral("Processing competitor: ") + competitor.ticker + QStringLiteral(" (")
                + competitor.name + u')');
            try {
                // Each part starts empty and is filled only when its flag asks for it; the
                // requests run one after another, so each competitor costs up to three round
                // trips.
                CompetitorData data { competitor, std::nullopt, std::nullopt, std::nullopt };
                if (loadRatios)
                    data.ratios = co_await m_financialService.getFinancialRatios(competitor.ticker);
                if (loadMetrics)
                    data.metrics = co_await m_financialService.getFinancialMetrics(competitor.ticker);
                if (loadIncomeStatements)
                    data.incomeStatements = co_await m_financialService.getIncomeStatements(competitor.ticker, 5);
                // Only competitors that hasFinancialData accepts are kept, in the backend's order.
                if (data.hasFinancialData()) {
                    chosen.push_back(std::move(data));
                    appLog().d(
                        QStringLiteral("✓ Added ") + competitor.ticker + QStringLiteral(" - Has financial data"));
                } else {
                    appLog().d(
                        QStringLiteral("✗ Skipped ") + competitor.ticker + QStringLiteral(" - No financial data"));
                }
            } catch (const std::exception &error) {
                // A failure for one competitor drops only that competitor, and the loop goes on
                // with the next.
                appLog().w(QStringLiteral("Failed to load financial data for ") + competitor.ticker
                    + QStringLiteral(": ") + errorOf(error));
            }
        }

        appLog().d(QStringLiteral("=== COMPETITOR SELECTION COMPLETE: Found ") + QString::number(chosen.size())
            + QStringLiteral(" valid competitors ==="));
        // Lists the kept competitors in the log, numbered from 1.
        for (size_t i = 0; i < chosen.size(); ++i) {
            const Company &entry = chosen[i].company;
            appLog().d(QString::number(i + 1) + QStringLiteral(". ") + entry.ticker + QStringLiteral(" - ") + entry.name
                + QStringLiteral(" - Market Cap: $") + marketCapInBillions(entry) + QStringLiteral(" B"));
        }
    } catch (const std::exception &error) {
        appLog().e(QStringLiteral("Error in competitor selection: ") + errorOf(error));
        // The report carries the error caught here; chosen keeps the competitors added before the
        // failure.
        Environment::instance().captureException(error);
    }
    // Returns what was chosen, which may be fewer than maxCompetitors or none.
    co_return chosen;
}
