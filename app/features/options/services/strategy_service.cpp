#include "app/features/options/services/strategy_service.h"

#include "app/core/errors.h"
#include "app/features/options/services/strategy_filter_cache.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

namespace
{
const QString allKey = QStringLiteral("strategy_filter_options_v2_all");

QString kindKey(const QString &id)
{
    return QStringLiteral("strategy_filter_options_v2_") + id;
}

QString path(const QString &id)
{
    return QStringLiteral("/trading/strategy-filters/") + ApiUrl::segment(id);
}

QString encode(const Json &json)
{
    return QString::fromStdString(json.dump());
}

StrategyFilterMap decodeAll(const QString &text)
{
    const Json json = Json::parse(text.toStdString());
    JsonField::requireObject(json, "strategy filter options");
    StrategyFilterMap sets;
    for (auto it = json.begin(); it != json.end(); ++it)
        sets.insert_or_assign(QString::fromStdString(it.key()), StrategyFilterOption::fromJson(it.value()));
    return sets;
}

StrategyFilterOption decodeOne(const QString &text)
{
    return StrategyFilterOption::fromJson(Json::parse(text.toStdString()));
}

// The copy under the key read with decode, or nothing. A copy that does not decode is dropped, so that it
// neither answers nor stands in for the server again.
template <typename Decode>
auto cached(StrategyFilterCache &cache, const QString &key, bool freshOnly, Decode decode)
    -> std::optional<decltype(decode(QString()))>
{
    const auto entry = cache.read(key);
    if (!entry || (freshOnly && !entry->fresh))
        return std::nullopt;
    try {
        return decode(entry->text);
    } catch (const std::exception &error) {
        Environment::instance().appLog().w(
            QStringLiteral("Dropping unreadable cached %1: %2").arg(key, QString::fromStdString(errorText(error))));
        cache.remove(key);
        return std::nullopt;
    }
}

} // namespace

StrategyService::StrategyService()
{
    Environment::instance().prefs(); // fails before init, as the service's owners expect
}

QCoro::Task<StrategyFilterMap> StrategyService::getAll()
{
    StrategyFilterCache cache; // for the user signed in when the call began
    if (auto fresh = cached(cache, allKey, true, decodeAll))
        co_return std::move(*fresh);
    std::exception_ptr failure;
    try {
        const Json list
            = co_await ApiClient::instance().get(QStringLiteral("/trading/strategy-filters"), ApiData::list);
        StrategyFilterMap sets;
        Json written = Json::object();
        for (const Json &element : list) {
            const QString kind = JsonField::text(JsonField::requireObject(element, "strategy filter"), "strategyType");
            sets.insert_or_assign(kind, StrategyFilterOption::fromJson(element));
        }
        for (const auto &[kind, set] : sets)
            written[kind.toStdString()] = set.toJson();
        cache.write(allKey, encode(written));
        co_return sets;
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error loading all strategy filter options: "), failure);
    if (auto old = cached(cache, allKey, false, decodeAll))
        co_return std::move(*old);
    std::rethrow_exception(failure);
}

QCoro::Task<StrategyFilterOption> StrategyService::loadStrategyFilterOptionsById(QString id)
{
    StrategyFilterCache cache;
    const QString key = kindKey(id);
    if (auto fresh = cached(cache, key, true, decodeOne))
        co_return std::move(*fresh);
    std::exception_ptr failure;
    try {
        const Json data = co_await ApiClient::instance().get(path(id), ApiData::object);
        StrategyFilterOption set = StrategyFilterOption::fromJson(data);
        cache.write(key, encode(set.toJson()));
        co_return set;
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error loading strategy filter option ") + id + QStringLiteral(": "), failure);
    if (auto old = cached(cache, key, false, decodeOne))
        co_return std::move(*old);
    std::rethrow_exception(failure);
}

QCoro::Task<StrategyFilterOption> StrategyService::updateById(QString id, Json body)
{
    StrategyFilterCache cache;
    std::exception_ptr failure;
    try {
        const Json data = co_await ApiClient::instance().put(path(id), ApiData::object, std::move(body));
        StrategyFilterOption set = StrategyFilterOption::fromJson(JsonField::get(data, "data"));
        cache.write(kindKey(id), encode(set.toJson()));
        cache.remove(allKey);
        co_return set;
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error updating strategy filter option ") + id + QStringLiteral(": "), failure);
    std::rethrow_exception(failure);
}

void StrategyService::_invalidateAllCache()
{
    StrategyFilterCache().remove(allKey);
}

StrategyFilterOption StrategyService::getDefaultValues(const QString &id)
{
    return StrategyFilterOption::withDefaults(id);
}
