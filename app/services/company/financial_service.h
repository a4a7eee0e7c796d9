#pragma once

#include "app/models/company/balance_sheet.h"
#include "app/models/company/cash_flow_statement.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"
#include "app/models/company/income_statement.h"
#include "app/services/api/api_client.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Which part of a history to read: "limit" and "period" go out only when given.
struct FinancialQuery {
    std::optional<int64_t> limit = std::nullopt;
    std::optional<QString> period = std::nullopt;
};

struct StatementsAndRatios {
    std::vector<IncomeStatement> incomeStatements;
    std::vector<CashFlowStatement> cashFlowStatements;
    std::vector<FinancialRatios> ratios;
};

struct MetricsAndRatios {
    std::vector<FinancialMetrics> metrics;
    std::vector<FinancialRatios> ratios;
    friend bool operator==(const MetricsAndRatios &, const MetricsAndRatios &) = default;
};

// The averages of a company's peer groups; a group the server does not name is empty.
template <typename Record> struct PeerAverages {
    std::optional<Record> market;
    std::optional<Record> sector;
    std::optional<Record> industry;
};

// Reads a company's statements, ratios, key metrics and peer-group averages, in the server's order.
// Keeps nothing between calls. Every read but the averages lets its failure through: a request or
// envelope failure as ApiException, a list element that does not read as its own error.
class FinancialService
{
public:
    explicit FinancialService(ApiClient &client = ApiClient::instance());

    QCoro::Task<std::vector<FinancialRatios>> getFinancialRatios(QString ticker, FinancialQuery query = {});
    QCoro::Task<std::vector<FinancialMetrics>> getFinancialMetrics(QString ticker, FinancialQuery query = {});
    // Both reads at once; fails with whichever failure came first, after both have ended.
    QCoro::Task<MetricsAndRatios> getMetricsAndRatios(
        QString ticker, int64_t limit, std::optional<QString> period = std::nullopt);
    // Income statements, cash-flow statements and ratios at once, all or nothing: fails with whichever
    // failure came first, after all three have ended.
    QCoro::Task<StatementsAndRatios> getStatementsAndRatios(QString ticker, int64_t limit);
    // The latest key metrics only.
    QCoro::Task<std::vector<FinancialMetrics>> getEfficiencyMetrics(QString ticker);
    QCoro::Task<std::vector<BalanceSheet>> getBalanceSheets(QString ticker, FinancialQuery query = {});
    // The server has no period for income statements.
    QCoro::Task<std::vector<IncomeStatement>> getIncomeStatements(
        QString ticker, std::optional<int64_t> limit = std::nullopt);
    QCoro::Task<std::vector<CashFlowStatement>> getCashFlowStatements(
        QString ticker, int64_t limit, std::optional<QString> period = std::nullopt);

    // Annual averages of the market, sector and industry. Never fails: a failure is logged and gives
    // three empty groups.
    QCoro::Task<PeerAverages<FinancialRatios>> getCompanyAverageRatios(QString ticker);
    QCoro::Task<PeerAverages<FinancialMetrics>> getCompanyAverageMetrics(
        QString ticker, std::optional<QString> period = std::nullopt);

private:
    // resource: the part of the path after the ticker.
    template <typename Record>
    QCoro::Task<std::vector<Record>> readList(QString ticker, const char *resource, FinancialQuery query);
    template <typename Record>
    QCoro::Task<PeerAverages<Record>> readAverages(QString ticker, const char *resource, FinancialQuery query);

    ApiClient &m_client;
};
