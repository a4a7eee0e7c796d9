#include "app/services/analysis/analysis_service.h"

#include "app/services/analysis/correlation_request.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

#include <QNetworkAccessManager>

namespace
{
QString analysisPath(const QString &ticker, const char *below)
{
    return QStringLiteral("/analysis/") + ApiUrl::segment(ticker) + QLatin1String(below);
}

Json limitQuery(std::optional<int> limit)
{
    Json query = Json::object();
    if (limit)
        query["limit"] = std::to_string(*limit);
    return query;
}

// A list whose every element is read as a record once the request has returned.
template <typename Record>
QCoro::Task<std::vector<Record>> recordList(
    ApiClient &api, QString path, std::optional<Json> query, Record (*read)(const Json &))
{
    const Json data = co_await api.get(std::move(path), ApiData::list, std::move(query));
    co_return ApiData::readEach(data, read);
}

QCoro::Task<std::vector<Json>> rawList(ApiClient &api, QString path)
{
    const Json data = co_await api.get(std::move(path), ApiData::list, Json::object());
    co_return std::vector<Json>(data.begin(), data.end());
}
} // namespace

AnalysisService::AnalysisService()
    : m_api(ApiClient::instance())
    , m_network(std::make_shared<QNetworkAccessManager>())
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
    const Json data = co_await m_api.get(analysisPath(ticker, "/dcf/latest"), ApiData::asIs);
    if (data.is_null())
        co_return std::nullopt;
    co_return DCFAnalysis::fromJson(data);
}

QCoro::Task<std::vector<AnalystCoverage>> AnalysisService::getAnalystCoverage(QString ticker, std::optional<int> limit)
{
    appLog().d("Getting analyst coverage for " + ticker);
    return recordList(m_api, analysisPath(ticker, "/analyst-coverage"), limitQuery(limit), &AnalystCoverage::fromJson);
}

QCoro::Task<std::vector<AnalystEstimate>> AnalysisService::getAnalystEstimates(QString ticker, std::optional<int> limit)
{
    appLog().d("Getting analyst estimates for " + ticker);
    const QString path = QStringLiteral("/financial/") + ApiUrl::segment(ticker) + QStringLiteral("/analyst-estimates");
    const Json data = co_await m_api.get(path, ApiData::asIs, limitQuery(limit));
    if (!data.is_array()) {
        appLog().w("Analyst estimates for " + ticker + " are not a list (" + QString::fromLatin1(data.type_name())
            + "); showing none");
        co_return std::vector<AnalystEstimate> {};
    }
    co_return ApiData::readEach(data, &AnalystEstimate::fromJson);
}

QCoro::Task<std::vector<Json>> AnalysisService::getMajorShareholders(QString ticker)
{
    appLog().d("Getting major shareholders for " + ticker);
    return rawList(m_api, analysisPath(ticker, "/major-shareholders"));
}

QCoro::Task<std::vector<Json>> AnalysisService::getInstitutionalHoldings(QString ticker)
{
    appLog().d("Getting institutional holdings for " + ticker);
    return rawList(m_api, analysisPath(ticker, "/institutional-holdings"));
}

QCoro::Task<std::vector<Correlation>> AnalysisService::getCorrelationData(
    QString secondTicker, QString correlationStrategy, QString ticker)
{
    return CorrelationRequest::send(m_network,
        m_api.timing().responseLimit,
        std::move(secondTicker),
        std::move(correlationStrategy),
        std::move(ticker));
}
