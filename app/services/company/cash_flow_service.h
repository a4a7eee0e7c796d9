#pragma once

#include "app/services/company/financial_service.h"

// The cash-flow statements of the cash-flow tab: the five latest annual ones. Never fails: a failure
// is logged and reported, and gives an empty list.
class CashFlowService
{
public:
    QCoro::Task<std::vector<CashFlowStatement>> getHistoricalAnnual(QString ticker);
    QCoro::Task<std::vector<CashFlowStatement>> getCashFlowStatements(QString ticker);

private:
    FinancialService m_financialService;
};
