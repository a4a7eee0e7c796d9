#pragma once

#include "app/core/json.h"

#include <QStringList>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

// Every demo user's filter sets, one per searchable strategy kind in the server's form: the kind's own
// defaults (strategy_filter_defaults.json) with the seed's values (trading_journal.json
// "strategyFilters") over them, made on a user's first request and kept with every change for the run.
// Whether a kind is enabled is not kept here: it is the user's profile selection, which the caller passes,
// so the strategy list, the profile and the search always agree.
class DemoStrategyFilters
{
public:
    DemoStrategyFilters(const Json &defaults, const Json &seeds);

    // Every kind's set, in the defaults' order.
    Json list(const std::string &userId, const QStringList &enabled, int64_t nowSeconds);
    // One kind's set; nothing for a kind without one.
    std::optional<Json> find(
        const std::string &userId, const std::string &kind, const QStringList &enabled, int64_t nowSeconds);
    // Stores the filter values of a body in the server's form (other keys, "enabled" among them, are
    // ignored) and returns the saved set; a text saying what is wrong when the body is not acceptable;
    // nothing for a kind without a set.
    std::optional<std::variant<Json, std::string>> update(const std::string &userId,
        const std::string &kind,
        const Json &body,
        const QStringList &enabled,
        int64_t nowSeconds);

private:
    struct Set {
        Json values; // the filter values in the server's form
        int64_t createdAt = 0;
        int64_t updatedAt = 0;
    };
    using Sets = std::map<std::string, Set>;

    Sets &setsOf(const std::string &userId, int64_t nowSeconds);
    Json answer(const std::string &userId, const std::string &kind, const Set &set, const QStringList &enabled) const;

    Json m_kinds; // kind -> the kind's seeded values, in order
    std::mutex m_mutex; // requests may be served on several threads
    std::map<std::string, Sets> m_users;
};
