#pragma once

#include "app/core/json.h"
#include "app/models/analysis/analyst_coverage.h"
#include "app/models/analysis/analyst_estimate.h"
#include "app/models/analysis/congressional_trading.h"
#include "app/models/analysis/correlation.h"
#include "app/models/analysis/dcf_analysis.h"
#include "app/models/analysis/insider_trading.h"
#include "app/models/analysis/institutional_holding_v2.h"
#include "app/models/analysis/major_shareholder.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class ApiClient;

// A company's research data: congressional and insider trades, valuations, analyst ratings and
// estimates, major holders and institutional holdings. It catches nothing: a failed request
// (ApiException) or a record that does not read (TypeError, FormatError) reaches the caller. Records are
// made on the API client's reading thread. Each user makes its own instance; lists keep the server's
// order. The correlation call goes to the correlation
// service on a client of the service's own.
class AnalysisService
{
public:
    // Over the process-wide ApiClient.
    AnalysisService();

    // limit, when given, goes out as the query parameter "limit".
    QCoro::Task<std::vector<CongressionalTrading>> getCongressionalTrading(
        QString ticker, std::optional<int> limit = std::nullopt);
    QCoro::Task<std::vector<InsiderTrading>> getInsiderTrading(QString ticker, std::optional<int> limit = std::nullopt);
    QCoro::Task<std::vector<DCFAnalysis>> getDCFAnalyses(QString ticker);
    // Nothing when the server has no valuation yet (data null).
    QCoro::Task<std::optional<DCFAnalysis>> getLatestDCF(QString ticker);
    QCoro::Task<std::vector<AnalystCoverage>> getAnalystCoverage(
        QString ticker, std::optional<int> limit = std::nullopt);
    // An answer whose data is not a list gives an empty list and a warning in the log.
    QCoro::Task<std::vector<AnalystEstimate>> getAnalystEstimates(
        QString ticker, std::optional<int> limit = std::nullopt);
    QCoro::Task<std::vector<MajorShareholder>> getMajorShareholders(QString ticker);
    QCoro::Task<std::vector<InstitutionalHoldingV2>> getInstitutionalHoldings(QString ticker);

    // Past stretches of secondTicker's chart that resemble ticker's recent one, found by the correlation
    // service with the named strategy, closest (largest absolute beta) first; an unreadable match is
    // dropped. Every other failure, also no answer within the API client's time limit, is logged,
    // reported and thrown as PlainException("Failed to get correlation data: ...").
    QCoro::Task<std::vector<Correlation>> getCorrelationData(
        QString secondTicker, QString correlationStrategy, QString ticker);

private:
    ApiClient &m_api;
    // Shared with the correlation request in flight, which may outlive the service.
};
