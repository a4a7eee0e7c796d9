#pragma once

#include "app/models/company/competitor_data.h"
#include "app/services/company/financial_service.h"

#include <QCoro/QCoroTask>
#include <cstddef>
#include <vector>

class CompanyService;

// Chooses the competitors that a company tab compares with: the first five of the server's competitor
// list (at most ten are examined, in the server's order) for which the requested data exists.
class CompetitorSelectionServiceV2Simplified
{
public:
    static constexpr size_t maxCompetitors = 5;
    static constexpr int examinedCompetitors = 10;

    CompetitorSelectionServiceV2Simplified();

    // One competitor after the other and one request after the other, stopping at five chosen. A
    // competitor whose data fails to load is skipped; never fails.
    QCoro::Task<std::vector<CompetitorData>> getCompetitorsWithFinancialData(
        Company company, bool loadMetrics, bool loadRatios, bool loadIncomeStatements = false);

private:
    CompanyService &m_companyService;
    FinancialService m_financialService;
};
