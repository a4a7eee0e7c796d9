/*
 * Both calls fetch the five latest annual cash-flow statements through FinancialService;
 * getHistoricalAnnual only forwards to getCashFlowStatements, which logs and reports each
 * std::exception.
 */
#include "app/services/company/cash_flow_service.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

QCoro::Task<std::vector<CashFlowStatement>> CashFlowService::getHistoricalAnnual(QString ticker)
{
    return getCashFlowStatements(std::move(ticker));
}

QCoro::Task<std::vector<CashFlowStatement>> CashFlowService::getCashFlowStatements(QString ticker)
{
    try {
        co_return co_await m_financialService.getCashFlowStatements(std::move(ticker), 5, QStringLiteral("annual"));
    } catch (const std::exception &error) {
        Environment &environment = Environment::instance();
        // The log line holds the error's text.
        environment.appLog().e(
            QStringLiteral("Error getting V2 cash flow statements: ") + QString::fromStdString(errorText(error)));
        // An exception carries no stack; the report names where it was caught instead.
        environment.captureException(error, QStringLiteral("CashFlowService::getCashFlowStatements"));
    }
    // Reached only after a caught failure; the caller sees the same empty list as for a company
    // without statements.
    co_return std::vector<CashFlowStatement> {};
}
