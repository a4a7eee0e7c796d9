/*
 * Maps each research request to a path under the ticker on the shared API client, with an optional
 * limit query, and reads the data with a per-record reader. Most lists go through recordList. The
 * latest valuation and the analyst estimates use readers of their own, so null data or a non-list
 * answer gives nothing instead of a failure. The correlation call is handed to CorrelationRequest
 * with the client's response limit.
 */
#include "app/services/analysis/analysis_service.h"

#include "app/services/analysis/correlation_request.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

namespace
{
QString analysisPath(const QString &ticker, const char *below)
{
    // The ticker goes through ApiUrl::segment; `below` is appended as is, so it brings its own
    // leading slash.
    return QStringLiteral("/analysis/") + ApiUrl::segment(ticker) + QLatin1String(below);
}

Json limitQuery(std::optional<int> limit)
{
    // With no limit the query is an empty object, not null; a limit of 20 becomes {"limit": "20"},
    // with the number as a string.
    Json query = Json::object();
    if (limit)
        query["limit"] = std::to_string(*limit);
    return query;
}

// A list whose every element is read as a record on the client's reading thread; a record that does not
// read fails the call with its own error.
template <typename Record>
QCoro::Task<std::vector<Record>> recordList(
    ApiClient &api, QString path, std::optional<Json> query, Record (*read)(const Json &))
{
    auto outcome = co_await api.get(std::move(path), ApiData::listOf(read), std::move(query));
    co_return std::move(outcome).take();
}

std::optional<DCFAnalysis> readLatestDcf(const Json &data)
{
    // Null data means there is no valuation yet, and it gives nothing instead of reaching
    // DCFAnalysis::fromJson.
    if (data.is_null())
        return std::nullopt;
    return DCFAnalysis::fromJson(data);
}

// The estimates of a list answer; another kind of answer gives none and names its kind.
struct AnalystEstimatesRead {
    std::vector<AnalystEstimate> records;
    // Null when the data was a list; otherwise the data's JSON type name, kept for the warning.
    const char *otherKind = nullptr;
};
AnalystEstimatesRead readAnalystEstimates(const Json &data)
{
    // A non-list answer reads as no records rather than throwing, so the caller gets an empty
    // list.
    if (!data.is_array())
        return { {}, data.type_name() };
    return { ApiData::readEach(data, &AnalystEstimate::fromJson) };
}
} // namespace

AnalysisService::AnalysisService()
    : m_api(ApiClient::instance())
{
}

QCoro::Task<std::vector<CongressionalTrading>> AnalysisService::getCongressionalTrading(
    QString ticker, std::optional<int> limit)
{
    appLog().d("Getting congressional trading for " + ticker);
    return recordList(
        m_api, analysisPath(ticker, "/congressional-trading"), limitQuery(limit), &CongressionalTrading::fromJson);
}

QCoro::Task<std::vector<InsiderTrading>> AnalysisService::getInsiderTrading(QString ticker, std::optional<int> limit)
{
    appLog().d("Getting insider trading for " + ticker);
    return recordList(m_api, analysisPath(ticker, "/insider-trading"), limitQuery(limit), &InsiderTrading::fromJson);
}

QCoro::Task<std::vector<DCFAnalysis>> AnalysisService::getDCFAnalyses(QString ticker)
{
    appLog().d("Getting DCF analyses for " + ticker);
    return recordList(m_api, analysisPath(ticker, "/dcf"), std::nullopt, &DCFAnalysis::fromJson);
}

QCoro::Task<std::optional<DCFAnalysis>> AnalysisService::getLatestDCF(QString ticker)
{
    appLog().d("Getting latest DCF for " + ticker);
    auto outcome = co_await m_api.get(analysisPath(ticker, "/dcf/latest"), ApiData::reading(readLatestDcf));
    co_return std::move(outcome).take();
}

QCoro::Task<std::vector<AnalystCoverage>> AnalysisService::getAnalystCoverage(QString ticker, std::optional<int> limit)
{
    appLog().d("Getting analyst coverage for " + ticker);
    return recordList(m_api, analysisPath(ticker, "/analyst-coverage"), limitQuery(limit), &AnalystCoverage::fromJson);
}

QCoro::Task<std::vector<AnalystEstimate>> AnalysisService::getAnalystEstimates(QString ticker, std::optional<int> limit)
{
    appLog().d("Getting analyst estimates for " + ticker);
    // This path lies under /financial/ rather than /analysis/, so analysisPath is not used.
    const QString path = QStringLiteral("/financial/") + ApiUrl::segment(ticker) + QStringLiteral("/analyst-estimates");
    auto outcome = co_await m_api.get(path, ApiData::reading(readAnalystEstimates), limitQuery(limit));
    AnalystEstimatesRead estimates = std::move(outcome).take();
    // The warning is written on the calling side once the read has finished; the records are empty
    // in that case.
    if (estimates.otherKind)
        appLog().w("Analyst estimates for " + ticker + " are not a list (" + QString::fromLatin1(estimates.otherKind)
            + "); showing none");
    co_return std::move(estimates.records);
}

QCoro::Task<std::vector<MajorShareholder>> AnalysisService::getMajorShareholders(QString ticker)
{
    appLog().d("Getting major shareholders for " + ticker);
    return recordList(m_api, analysisPath(ticker, "/major-shareholders"), Json::object(), &MajorShareholder::fromJson);
}

QCoro::Task<std::vector<InstitutionalHoldingV2>> AnalysisService::getInstitutionalHoldings(QString ticker)
{
    appLog().d("Getting institutional holdings for " + ticker);
    return recordList(
        m_api, analysisPath(ticker, "/institutional-holdings"), Json::object(), &InstitutionalHoldingV2::fromJson);
}

QCoro::Task<std::vector<Correlation>> AnalysisService::getCorrelationData(
    QString secondTicker, QString correlationStrategy, QString ticker)
{
    // Only the response limit comes from the client; the request itself goes out through
    // CorrelationRequest's own HTTP transfer, not through m_api.
    return CorrelationRequest::send(
        m_api.timing().responseLimit, std::move(secondTicker), std::move(correlationStrategy), std::move(ticker));
}
