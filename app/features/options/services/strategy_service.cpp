/*
 * Reads and saves the user's strategy filter sets through the shared ApiClient. It turns each
 * server answer into StrategyFilterOption values plus the JSON text kept in StrategyFilterCache.
 * Both reads first ask the cache for a fresh copy, then the server. When the request fails, they
 * log and report the error, fall back to a copy of any age, and rethrow only when no readable copy
 * exists. The update writes the saved set under its kind key and removes the all-kinds key, so the
 * list copy cannot answer with the old set.
 */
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
// Key of the copy of every kind's set: a JSON object from kind id to set, as
// readStrategyFilterSets writes it.
const QString allKey = QStringLiteral("strategy_filter_options_v2_all");

// For id "SHORT_PUT" the key is "strategy_filter_options_v2_SHORT_PUT".
QString kindKey(const QString &id)
{
    return QStringLiteral("strategy_filter_options_v2_") + id;
}

// The id passes through ApiUrl::segment rather than being appended as it stands.
QString path(const QString &id)
{
    return QStringLiteral("/trading/strategy-filters/") + ApiUrl::segment(id);
}

QString encode(const Json &json)
{
    return QString::fromStdString(json.dump());
}

// Reads back what readStrategyFilterSets stores. A non-object, or any exception from parsing or
// fromJson, reaches cached, which removes the entry.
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
    // freshOnly lets the first lookup skip stale copies, while the fallback after a failed request
    // accepts any age.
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

// The filter sets of the server's list by kind, with the text to keep them as.
struct StrategyFilterSetsRead {
    StrategyFilterMap sets;
    QString encoded;
};
// Each list element must be an object with a "strategyType" text. The stored text is rebuilt from
// the parsed sets through toJson, not taken from the server's raw JSON, so the cache holds the
// sets in the form decodeAll reads.
StrategyFilterSetsRead readStrategyFilterSets(const Json &list)
{
    StrategyFilterSetsRead read;
    Json written = Json::object();
    for (const Json &element : list) {
        const QString kind = JsonField::text(JsonField::requireObject(element, "strategy filter"), "strategyType");
        read.sets.insert_or_assign(kind, StrategyFilterOption::fromJson(element));
    }
    for (const auto &[kind, set] : read.sets)
        written[kind.toStdString()] = set.toJson();
    read.encoded = encode(written);
    return read;
}

// One filter set with the text to keep it as; `inner` when the set lies under the data's "data".
struct StrategyFilterSetRead {
    StrategyFilterOption set;
    QString encoded;
};
// Updates answer with the set under "data" (inner true); single reads answer with the set itself.
// Either way, the cached text is the set's toJson form.
StrategyFilterSetRead readStrategyFilterSet(const Json &data, bool inner)
{
    StrategyFilterOption set = StrategyFilterOption::fromJson(inner ? JsonField::get(data, "data") : data);
    QString encoded = encode(set.toJson());
    return { std::move(set), std::move(encoded) };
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
    // The error is kept so that, after logging, the stale copy can be tried and the original
    // exception rethrown if none is usable.
    std::exception_ptr failure;
    try {
        auto outcome = co_await ApiClient::instance().get(
            QStringLiteral("/trading/strategy-filters"), ApiData::reading(ApiData::list, readStrategyFilterSets));
        StrategyFilterSetsRead read = std::move(outcome).take();
        // The text is written only after take() succeeds, so a failed answer never replaces the
        // cached copy.
        cache.write(allKey, read.encoded);
        co_return std::move(read.sets);
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error loading all strategy filter options: "), failure);
    // A copy past its freshness still answers here. An unreadable one is removed by cached, and
    // the original error is thrown.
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
        auto outcome = co_await ApiClient::instance().get(path(id),
            ApiData::reading(ApiData::object, [](const Json &data) { return readStrategyFilterSet(data, false); }));
        StrategyFilterSetRead read = std::move(outcome).take();
        cache.write(key, read.encoded);
        co_return std::move(read.set);
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error loading strategy filter option ") + id + QStringLiteral(": "), failure);
    if (auto old = cached(cache, key, false, decodeOne))
        co_return std::move(*old);
    std::rethrow_exception(failure);
}

// No cache lookup first: every save goes to the server.
QCoro::Task<StrategyFilterOption> StrategyService::updateById(QString id, Json body)
{
    StrategyFilterCache cache;
    std::exception_ptr failure;
    try {
        auto outcome = co_await ApiClient::instance().put(path(id),
            ApiData::reading(ApiData::object, [](const Json &data) { return readStrategyFilterSet(data, true); }),
            std::move(body));
        StrategyFilterSetRead read = std::move(outcome).take();
        // The saved set becomes this kind's cached copy at once. The all-kinds copy is removed
        // rather than patched, so the next getAll asks the server.
        cache.write(kindKey(id), read.encoded);
        cache.remove(allKey);
        co_return std::move(read.set);
    } catch (...) {
        failure = std::current_exception();
    }
    logAndReport(QStringLiteral("Error updating strategy filter option ") + id + QStringLiteral(": "), failure);
    // Unlike the reads, there is no cached fallback; the caller gets the original exception after
    // it is logged.
    std::rethrow_exception(failure);
}

void StrategyService::_invalidateAllCache()
{
    // A temporary cache is enough, since the service holds no state of its own.
    StrategyFilterCache().remove(allKey);
}

StrategyFilterOption StrategyService::getDefaultValues(const QString &id)
{
    return StrategyFilterOption::withDefaults(id);
}
