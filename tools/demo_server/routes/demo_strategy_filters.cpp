/*
 * Holds each demo user's filter values for every strategy kind. The constructor lays the seed's
 * values over the defaults' "kinds", but only for kinds and keys the defaults already have. setsOf
 * gives a user a copy of every kind on their first request, dated then. list, find and update take
 * the mutex before calling setsOf. answer builds each reply, taking "enabled" from the caller's
 * list. update checks each value against the kind of the stored one and works on a copy, so a
 * rejected body changes nothing.
 */
#include "tools/demo_server/routes/demo_strategy_filters.h"

#include "tools/demo_server/routes/route_helpers.h"

namespace
{
using DemoRoutes::isoText;

// Whether a value may replace the default one: the same JSON kind (any number for a real).
bool sameKind(const Json &value, const Json &current)
{
    // A boolean takes only a boolean, and a real takes any number. Every other stored value takes
    // only an integer of 0 or more: 5 may replace 3, but -1 and 2.5 may not.
    if (current.is_boolean())
        return value.is_boolean();
    if (current.is_number_float())
        return value.is_number();
    return value.is_number_integer() && value.get<int64_t>() >= 0;
}
} // namespace

DemoStrategyFilters::DemoStrategyFilters(const Json &defaults, const Json &seeds)
    : m_kinds(defaults.at("kinds"))
{
    for (const Json &seed : seeds) {
        // Every seed must name its strategyType; seeds for kinds the defaults lack are skipped.
        const auto kind = m_kinds.find(seed.at("strategyType").get<std::string>());
        if (kind == m_kinds.end())
            continue;
        for (auto it = seed.begin(); it != seed.end(); ++it) {
            // Keys the kind does not already have are ignored, and seed values are copied without
            // a kind check.
            if (kind->contains(it.key()))
                (*kind)[it.key()] = it.value();
        }
    }
}

DemoStrategyFilters::Sets &DemoStrategyFilters::setsOf(const std::string &userId, int64_t nowSeconds)
{
    // try_emplace adds an empty entry only for a new user, whose sets are then all stamped with
    // this request's time.
    const auto [it, added] = m_users.try_emplace(userId);
    if (added) {
        for (auto kind = m_kinds.begin(); kind != m_kinds.end(); ++kind)
            it->second[kind.key()] = { kind.value(), nowSeconds, nowSeconds };
    }
    return it->second;
}

Json DemoStrategyFilters::answer(
    const std::string &userId, const std::string &kind, const Set &set, const QStringList &enabled) const
{
    // The id is "<userId>-<kind>"; stored values with the same names as these keys overwrite them.
    Json json = { { "id", userId + "-" + kind },
        { "createdAt", isoText(set.createdAt) },
        { "updatedAt", isoText(set.updatedAt) },
        { "userId", userId },
        { "strategyType", kind },
        { "enabled", enabled.contains(QString::fromStdString(kind)) } };
    json.update(set.values);
    return json;
}

Json DemoStrategyFilters::list(const std::string &userId, const QStringList &enabled, int64_t nowSeconds)
{
    const std::lock_guard lock(m_mutex);
    const Sets &sets = setsOf(userId, nowSeconds);
    Json all = Json::array();
    for (auto kind = m_kinds.begin(); kind != m_kinds.end(); ++kind)
        all.push_back(answer(userId, kind.key(), sets.at(kind.key()), enabled));
    return all;
}

std::optional<Json> DemoStrategyFilters::find(
    const std::string &userId, const std::string &kind, const QStringList &enabled, int64_t nowSeconds)
{
    const std::lock_guard lock(m_mutex);
    const Sets &sets = setsOf(userId, nowSeconds);
    const auto set = sets.find(kind);
    if (set == sets.end())
        return std::nullopt;
    return answer(userId, kind, set->second, enabled);
}

std::optional<std::variant<Json, std::string>> DemoStrategyFilters::update(const std::string &userId,
    const std::string &kind,
    const Json &body,
    const QStringList &enabled,
    int64_t nowSeconds)
{
    const std::lock_guard lock(m_mutex);
    Sets &sets = setsOf(userId, nowSeconds);
    const auto set = sets.find(kind);
    if (set == sets.end())
        return std::nullopt;
    // An unknown kind gives nothing before a malformed body can give a message.
    if (!body.is_object())
        return std::string("A JSON object is required");
    if (body.contains("strategyType") && body["strategyType"] != kind)
        return "strategyType must be " + kind;
    // A copy, so that a bad key met after good ones leaves the stored set untouched.
    Json values = set->second.values;
    for (auto it = body.begin(); it != body.end(); ++it) {
        const auto current = values.find(it.key());
        if (current == values.end())
            continue;
        if (!sameKind(it.value(), *current))
            return it.key() + (current->is_boolean() ? " must be true or false" : " must be a number of 0 or more");
        *current = current->is_number_float() ? Json(it.value().get<double>()) : it.value();
    }
    set->second.values = std::move(values);
    // Only a successful update moves updatedAt.
    set->second.updatedAt = nowSeconds;
    return answer(userId, kind, set->second, enabled);
}
