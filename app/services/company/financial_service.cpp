/*
 * Builds the requests for a company's financial lists and peer-group averages, and turns their
 * answers into records. Each list read goes through readList, which sends
 * /financial/<ticker>/<resource> with the optional limit and period and lets the client read each
 * element with its record's fromJson. The averages go through readAverages, which reads the
 * market, sector and industry groups and logs a failure instead of passing it on. The combined
 * reads start every request first and settle each one through a shared slot that keeps the
 * earliest failure, so they rethrow only after all their requests have ended.
 */
#include "app/services/company/financial_service.h"

#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

#include <array>
#include <exception>
#include <memory>

namespace
{
// A bounded excerpt of a value: an answer of any size gives a short log line.
QString dumpOf(const Json &json)
{
    return LogExcerpt::ofJson(json);
}

// When neither field is set, no query is sent at all rather than an empty object. For example,
// limit 5 with no period gives {"limit": 5}.
std::optional<Json> queryOf(const FinancialQuery &query)
{
    Json params = Json::object();
    if (query.limit)
        params["limit"] = *query.limit;
    if (query.period)
        params["period"] = query.period->toStdString();
    if (params.empty())
        return std::nullopt;
    return params;
}

// The ticker passes through ApiUrl::segment, while resource is appended as given. With resource
// "key-metrics", for example, the path ends in /key-metrics.
QString financialPath(const QString &ticker, const char *resource)
{
    return QStringLiteral("/financial/") + ApiUrl::segment(ticker) + u'/' + QLatin1String(resource);
}

// The client checks the kind of "data" as part of the answer; the records are read on its reading thread
// too, but their failure is their own (not retried).
template <typename Record> std::vector<Record> financialRecordsOf(const Json &data)
{
    std::vector<Record> records;
    records.reserve(data.size());
    for (const Json &element : data)
        records.push_back(Record::fromJson(JsonField::requireObject(element, "list element")));
    return records;
}

// Awaits a task that is already running. Its failure is kept in firstFailure unless an earlier one is
// there, so several tasks settled this way report the failure that happened first.
template <typename T>
QCoro::Task<std::optional<T>> settle(QCoro::Task<T> task, std::shared_ptr<std::exception_ptr> firstFailure)
{
    try {
        // The caller has already started the task, so awaiting it here only collects its result.
        co_return co_await std::move(task);
    } catch (...) {
        if (!*firstFailure)
            *firstFailure = std::current_exception();
    }
    // nullopt marks a failed task. Callers dereference the value only after finding firstFailure
    // empty.
    co_return std::nullopt;
}

// Only declared, so a Record without one of the specializations below does not compile in
// averagesData or peerAverages. kind names the record in log lines, and groups holds one log
// prefix for each entry of kGroupKeys, in the same order.
template <typename Record> struct AverageTexts;
template <> struct AverageTexts<FinancialRatios> {
    static constexpr const char *kind = "ratios";
    static constexpr std::array<const char *, 3> groups = { "[FinancialServiceV2] Market ratios: ",
        "[FinancialServiceV2] Sector ratios: ",
        "[FinancialServiceV2] Industry ratios: " };
};
template <> struct AverageTexts<FinancialMetrics> {
    static constexpr const char *kind = "metrics";
    static constexpr std::array<const char *, 3> groups = { "[FinancialServiceV2] Market data: ",
        "[FinancialServiceV2] Sector data: ",
        "[FinancialServiceV2] Industry data: " };
};
// Index i matches groups[i] in AverageTexts and the field order of PeerAverages: 0 is market, 1 is
// sector and 2 is industry.
constexpr std::array<const char *, 3> kGroupKeys = { "market", "sector", "industry" };

// The data reader for averages. It logs the raw value and its JSON type, then demands an object,
// so an answer whose data is a list or null fails before peerAverages runs.
template <typename Record> const Json &averagesData(const Json &data)
{
    const QString kind = QLatin1String(AverageTexts<Record>::kind);
    appLog().d(QStringLiteral("[FinancialServiceV2] Raw average ") + kind + QStringLiteral(" data: ") + dumpOf(data));
    appLog().d(QStringLiteral("[FinancialServiceV2] Data type: ") + QLatin1String(data.type_name()));
    return JsonField::requireObject(data, "data");
}

template <typename Record> PeerAverages<Record> peerAverages(const Json &response)
{
    using Texts = AverageTexts<Record>;
    appLog().d(QStringLiteral("[FinancialServiceV2] Average ") + QLatin1String(Texts::kind)
        + QStringLiteral(" response: ") + dumpOf(response));
    // The logged key list is capped. Once it passes LogExcerpt::maxChars characters, the remaining
    // keys are replaced by the total key count, so an answer with thousands of keys still gives
    // one short line.
    QString keys;
    for (const auto &item : response.items()) {
        if (keys.size() > LogExcerpt::maxChars) {
            keys += QStringLiteral(", … (%1 keys)").arg(response.size());
            break;
        }
        keys += (keys.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromStdString(item.key());
    }
    appLog().d(QStringLiteral("[FinancialServiceV2] Response keys: (") + keys + u')');

    std::array<std::optional<Record>, 3> groups;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Json &group = JsonField::get(response, kGroupKeys[i]);
        appLog().d(QLatin1String(Texts::groups[i]) + dumpOf(group));
        // A null group stays empty. A group present as anything other than an object makes
        // requireObject throw, which fails the whole read.
        if (!group.is_null())
            groups[i] = Record::fromAverageData(JsonField::requireObject(group, kGroupKeys[i]));
    }
    // The brace order must follow market, sector, industry as declared in PeerAverages.
    return { std::move(groups[0]), std::move(groups[1]), std::move(groups[2]) };
}
} // namespace

FinancialService::FinancialService(ApiClient &client)
    : m_client(client)
{
}

// The client's outcome already holds the records, read on the reading thread. take() hands them
// over, and nothing here catches, so any failure reaches the caller.
template <typename Record>
QCoro::Task<std::vector<Record>> FinancialService::readList(QString ticker, const char *resource, FinancialQuery query)
{
    auto records = co_await m_client.get(
        financialPath(ticker, resource), ApiData::reading(ApiData::list, &financialRecordsOf<Record>), queryOf(query));
    co_return std::move(records).take();
}

QCoro::Task<std::vector<FinancialRatios>> FinancialService::getFinancialRatios(QString ticker, FinancialQuery query)
{
    return readList<FinancialRatios>(std::move(ticker), "ratios", std::move(query));
}

QCoro::Task<std::vector<FinancialMetrics>> FinancialService::getFinancialMetrics(QString ticker, FinancialQuery query)
{
    return readList<FinancialMetrics>(std::move(ticker), "key-metrics", std::move(query));
}

QCoro::Task<MetricsAndRatios> FinancialService::getMetricsAndRatios(
    QString ticker, int64_t limit, std::optional<QString> period)
{
    const FinancialQuery query { limit, period };
    // The shared_ptr lets both settle coroutines write the one failure slot, which outlives
    // whichever of them finishes last.
    auto firstFailure = std::make_shared<std::exception_ptr>();
    // Both requests are in flight before either is awaited.
    auto metrics = settle(getFinancialMetrics(ticker, query), firstFailure);
    auto ratios = settle(getFinancialRatios(ticker, query), firstFailure);
    // Awaiting metrics first does not serialize the requests, since both already run. The order
    // only decides when this coroutine resumes.
    auto metricsList = co_await std::move(metrics);
    auto ratiosList = co_await std::move(ratios);
    // This is checked before the optionals are dereferenced: an empty firstFailure means every
    // settle returned a value.
    if (*firstFailure)
        std::rethrow_exception(*firstFailure);
    co_return MetricsAndRatios { std::move(*metricsList), std::move(*ratiosList) };
}

QCoro::Task<StatementsAndRatios> FinancialService::getStatementsAndRatios(QString ticker, int64_t limit)
{
    // The statements take the limit as a plain argument, and the ratios take it through a query.
    // All three share it, so limit 5 asks for five of each.
    const FinancialQuery query { .limit = limit };
    auto firstFailure = std::make_shared<std::exception_ptr>();
    // All three requests are in flight before any is awaited.
    auto incomes = settle(getIncomeStatements(ticker, limit), firstFailure);
    auto cashFlows = settle(getCashFlowStatements(ticker, limit), firstFailure);
    auto ratios = settle(getFinancialRatios(ticker, query), firstFailure);
    auto incomeList = co_await std::move(incomes);
    auto cashFlowList = co_await std::move(cashFlows);
    auto ratiosList = co_await std::move(ratios);
    // Any one failure discards the other lists, even those that arrived.
    if (*firstFailure)
        std::rethrow_exception(*firstFailure);
    co_return StatementsAndRatios { std::move(*incomeList), std::move(*cashFlowList), std::move(*ratiosList) };
}

QCoro::Task<std::vector<FinancialMetrics>> FinancialService::getEfficiencyMetrics(QString ticker)
{
    // Asks for one record and sends no period.
    return getFinancialMetrics(std::move(ticker), { .limit = 1 });
}

QCoro::Task<std::vector<BalanceSheet>> FinancialService::getBalanceSheets(QString ticker, FinancialQuery query)
{
    appLog().d(QStringLiteral("Getting balance sheets for ") + ticker);
    return readList<BalanceSheet>(std::move(ticker), "balance-sheet", std::move(query));
}

QCoro::Task<std::vector<IncomeStatement>> FinancialService::getIncomeStatements(
    QString ticker, std::optional<int64_t> limit)
{
    appLog().d(QStringLiteral("Getting income statements for ") + ticker);
    return readList<IncomeStatement>(std::move(ticker), "income-statement", { .limit = limit });
}

QCoro::Task<std::vector<CashFlowStatement>> FinancialService::getCashFlowStatements(
    QString ticker, int64_t limit, std::optional<QString> period)
{
    appLog().d(QStringLiteral("Getting cash flow statements for ") + ticker);
    // Unlike the income statements, limit is always sent here, with the period added when given.
    return readList<CashFlowStatement>(std::move(ticker), "cash-flow", { limit, std::move(period) });
}

template <typename Record>
QCoro::Task<PeerAverages<Record>> FinancialService::readAverages(
    QString ticker, const char *resource, FinancialQuery query)
{
    const QString kind = QLatin1String(AverageTexts<Record>::kind);
    appLog().d(QStringLiteral("[FinancialServiceV2] Getting average ") + kind + QStringLiteral(" for ") + ticker);
    try {
        const QString path
            = QStringLiteral("/averages/company/") + ApiUrl::segment(ticker) + u'/' + QLatin1String(resource);
        // The path is /averages/company/<ticker>/<resource>. averagesData checks that the data is
        // an object, and peerAverages then reads the three groups.
        auto averages = co_await m_client.get(
            path, ApiData::reading(&averagesData<Record>, &peerAverages<Record>), queryOf(query));
        co_return std::move(averages).take();
    } catch (const std::exception &error) {
        appLog().e(QStringLiteral("Error loading company average ") + kind + QStringLiteral(" for ") + ticker
            + QStringLiteral(": ") + QString::fromStdString(errorText(error)));
    }
    co_return PeerAverages<Record> {};
}

QCoro::Task<PeerAverages<FinancialRatios>> FinancialService::getCompanyAverageRatios(QString ticker)
{
    // Ratios always ask for the annual period. Metrics send a period only when the caller gives
    // one.
    return readAverages<FinancialRatios>(std::move(ticker), "financial-ratios", { .period = QStringLiteral("annual") });
}

QCoro::Task<PeerAverages<FinancialMetrics>> FinancialService::getCompanyAverageMetrics(
    QString ticker, std::optional<QString> period)
{
    return readAverages<FinancialMetrics>(std::move(ticker), "key-metrics", { .period = std::move(period) });
}
