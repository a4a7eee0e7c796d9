#pragma once

#include "app/services/company/financial_service.h"

// The balance sheets of the balance-sheet tab: the five latest annual ones. Failures reach the caller.
class BalanceSheetService
{
public:
    QCoro::Task<std::vector<BalanceSheet>> getHistoricalAnnual(QString ticker);
    QCoro::Task<std::vector<BalanceSheet>> getBalanceSheets(QString ticker);

private:
    FinancialService m_financialService;
};
