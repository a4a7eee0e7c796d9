#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_growth_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_growth_state.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/company/financial_service.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

// The Growth tab's holder: for one company it loads, all at once, the analyst estimates, the analyst
// coverage, the income statements, the balance sheets, the latest five key metrics and up to five
// competitors with their income statements; once the coverage is in, the daily closes from a week
// before its oldest entry, so that each target stands beside the price of its own day. Each load
// publishes its flag, then its result or its error, each time on a copy of the state current at that
// moment. The tab's eight sections are made from each state before it goes out.
class CompanyGrowthCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyGrowthState state READ state NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection priceTargets READ priceTargets NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection earningsRevenueForecast READ earningsRevenueForecast NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection epsForecast READ epsForecast NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection yearOverYear READ yearOverYear NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection perShare READ perShare NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection cagr READ cagr NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection companyVsOthers READ companyVsOthers NOTIFY stateChanged)
    Q_PROPERTY(GrowthSection futureReturnOnEquity READ futureReturnOnEquity NOTIFY stateChanged)

public:
    explicit CompanyGrowthCubitV2(QObject *parent = nullptr);

    const CompanyGrowthState &state() const { return m_state.get(); }
    const GrowthSection &priceTargets() const { return m_sections.priceTargets; }
    const GrowthSection &earningsRevenueForecast() const { return m_sections.earningsRevenueForecast; }
    const GrowthSection &epsForecast() const { return m_sections.epsForecast; }
    const GrowthSection &yearOverYear() const { return m_sections.yearOverYear; }
    const GrowthSection &perShare() const { return m_sections.perShare; }
    const GrowthSection &cagr() const { return m_sections.cagr; }
    const GrowthSection &companyVsOthers() const { return m_sections.companyVsOthers; }
    const GrowthSection &futureReturnOnEquity() const { return m_sections.futureReturnOnEquity; }

    // An empty ticker loads nothing.
    void loadGrowthData(const Company &company);
    // The company the details screen hands its tabs; an empty one loads nothing.
    Q_INVOKABLE void load(const CompanyValue &company);
    // The company known only by its ticker (its name is the ticker too).
    void load(const QString &ticker);
    Q_INVOKABLE void toggleShowAllPriceTargets();
    // The first balance sheet held.
    std::optional<BalanceSheet> latestBalanceSheet() const;

protected:
    // Makes the earnings-per-share section; whatever it throws becomes its "Could not load" text.
    virtual GrowthSection buildEpsForecast(const CompanyGrowthState &state) const;

private:
    struct Sections {
        GrowthSection priceTargets, earningsRevenueForecast, epsForecast, yearOverYear, perShare, cagr, companyVsOthers,
            futureReturnOnEquity;
    };
    using Changes = CompanyGrowthState::Changes;

    void publish(const Changes &changes);
    Sections buildSections(const CompanyGrowthState &state) const;
    // Logs "<logLine><error>", reports the error and gives its text.
    static QString failureOf(const char *logLine, std::exception_ptr error);

    void loadEstimates(const QString &ticker);
    void loadCoverage(const QString &ticker);
    void loadIncomeStatements(const QString &ticker);
    void loadBalanceSheets(const QString &ticker);
    void loadGrowthMetrics(const QString &ticker);
    void loadCompetitors(const Company &company);
    void loadPrices(const QString &ticker, const DateTime &oldest);

    AnalysisService m_analysis;
    FinancialService m_financial;
    StateCell<CompanyGrowthState> m_state { *this };
    GrowthCompany m_company;
    Sections m_sections;
    Request m_estimates;
    Request m_coverage;
    Request m_incomeStatements;
    Request m_balanceSheets;
    Request m_growthMetrics;
    Request m_competitors;
    Request m_prices;
};
