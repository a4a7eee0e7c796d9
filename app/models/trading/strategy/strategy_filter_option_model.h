#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"
#include "app/models/common/base_model.h"
#include "app/models/trading/strategy/strategy_filter_form.h"
#include "app/models/trading/strategy/strategy_parameters.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The filter values of one strategy kind that the strategy search applies. A plain value: the engine's
// workers get their own copies and read the fields directly.
//
// Building one: construct it with the four required fields and assign the fields that differ from their
// defaults (copy then set, the same for changing an existing set). copyWith replaces the identity fields
// only, e.g. set.copyWith({ .id = other.id, .updatedAt = Clock::now() }).
struct StrategyFilterOption : BaseModel, StrategyParameters {
    StrategyFilterOption(QString id, DateTime createdAt, DateTime updatedAt, QString strategyId);

    QString strategyId; // a catalogue id such as "SHORT_PUT"
    double minIv = 0.2;
    double maxIv = 0.5;
    int64_t minVolume = 100;
    int64_t minOpenInterest = 100;
    int64_t minDte = 15;
    int64_t maxDte = 45;
    double maxBidAskSpread = 0.1;
    double minPremium = 1.0;
    double minRoi = 0.01;
    bool isActive = true; // the server calls it "enabled"
    Json metadata = Json::object(); // kept as received
    std::optional<double> minThresholdMa;
    std::optional<double> profitTargetPercent;
    std::optional<bool> hasExpirationOption;
    std::optional<double> maxSpreadWidth;
    std::optional<QString> userId;
    bool isDefault = false; // built by withDefaults
    std::optional<QString> name;
    std::optional<QString> description;

    // Reads the app's own form or the server's ("strategyType", "enabled", "minDTE"/"maxDTE").
    // Throws TypeError when a key holds the wrong JSON type or a required text is missing.
    static StrategyFilterOption fromJson(const Json &json);
    // The kind's defaults for the parameters that apply to it, the general defaults for the rest.
    static StrategyFilterOption withDefaults(const QString &strategyId);

    // The app's own form, as kept in the preference store.
    Json toJson() const;
    // The server's form: the body of an update.
    Json toBackendJson() const;

    struct Changes {
        std::optional<QString> id = {};
        std::optional<DateTime> createdAt = {};
        std::optional<DateTime> updatedAt = {};
    };
    StrategyFilterOption copyWith(const Changes &changes) const;

    // The editor's rows of the parameters that apply to this kind, with their current values.
    std::vector<StrategyFilterFormRow> getFormData() const;
    bool isParameterApplicable(const QString &key) const;
    // A filter value by its JSON key; null when absent or when the key names no filter value.
    Json _getValueForKey(const QString &key) const;

    friend bool operator==(const StrategyFilterOption &, const StrategyFilterOption &) = default;
};
