/*
 * getHistoricalAnnual forwards to getBalanceSheets, which asks FinancialService for five annual
 * sheets and catches nothing.
 */
#include "app/services/company/balance_sheet_service.h"

QCoro::Task<std::vector<BalanceSheet>> BalanceSheetService::getHistoricalAnnual(QString ticker)
{
    return getBalanceSheets(std::move(ticker));
}

QCoro::Task<std::vector<BalanceSheet>> BalanceSheetService::getBalanceSheets(QString ticker)
{
    return m_financialService.getBalanceSheets(std::move(ticker), { 5, QStringLiteral("annual") });
}
