/*
 * Converts a StrategyFilterOption between the app's own JSON form and the server's, and serves the
 * filter editor. The own form runs identity, kind fields, StrategyParameters::fields() and then
 * the four trailing tables; the server form puts serverFields() between fixed leading and trailing
 * tables and has no identity. Reading uses fallback keys so it takes either form. Editor rows and
 * applicability both come from the kind's parameter JSON, so a kind without one gets no rows and
 * nothing applicable.
 */
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/strategy_kind_parameters.h"

#include <array>

namespace
{
using StrategyFilterOptionField = RecordFields::Field<StrategyFilterOption>;
using RecordFields::Absent;

// Both entries target strategyId: reading takes "strategyId" and falls back to "strategyType", and
// the write-only second entry also puts the value out under "strategyType".
constexpr std::array<StrategyFilterOptionField, 2> kindFields = { {
    { .key = "strategyId", .member = &StrategyFilterOption::strategyId, .fallbackKey = "strategyType" },
    { .key = "strategyType", .member = &StrategyFilterOption::strategyId, .writeOnly = true },
} };

// Filter values beyond the strategy parameters; the day bounds under both spellings, "minDTE" winning.
constexpr std::array<StrategyFilterOptionField, 11> searchFields = { {
    { "minIv", &StrategyFilterOption::minIv },
    { "maxIv", &StrategyFilterOption::maxIv },
    { "minVolume", &StrategyFilterOption::minVolume },
    { "minOpenInterest", &StrategyFilterOption::minOpenInterest },
    { .key = "minDte", .member = &StrategyFilterOption::minDte, .writeOnly = true },
    { .key = "maxDte", .member = &StrategyFilterOption::maxDte, .writeOnly = true },
    { .key = "minDTE", .member = &StrategyFilterOption::minDte, .fallbackKey = "minDte" },
    { .key = "maxDTE", .member = &StrategyFilterOption::maxDte, .fallbackKey = "maxDte" },
    { "maxBidAskSpread", &StrategyFilterOption::maxBidAskSpread },
    { "minPremium", &StrategyFilterOption::minPremium },
    { "minRoi", &StrategyFilterOption::minRoi },
} };

// Server records carry "enabled" only; reading it keeps a kind that the user switched off on the server
// switched off when the set is saved back.
constexpr std::array<StrategyFilterOptionField, 2> stateFields = { {
    { .key = "isActive", .member = &StrategyFilterOption::isActive, .fallbackKey = "enabled" },
    { "metadata", &StrategyFilterOption::metadata },
} };

// Optional members that, with searchFields, make up the values valueForKey can look up.
constexpr std::array<StrategyFilterOptionField, 4> strategyFilterOptionOptionalFields = { {
    { "minThresholdMa", &StrategyFilterOption::minThresholdMa },
    { "profitTargetPercent", &StrategyFilterOption::profitTargetPercent },
    { "hasExpirationOption", &StrategyFilterOption::hasExpirationOption },
    { "maxSpreadWidth", &StrategyFilterOption::maxSpreadWidth },
} };

// These describe the set rather than filter trades, so valueFields leaves them out and a lookup of
// "name" or "userId" gives null; so does "isActive", from stateFields.
constexpr std::array<StrategyFilterOptionField, 4> descriptionFields = { {
    { "userId", &StrategyFilterOption::userId },
    { "isDefault", &StrategyFilterOption::isDefault },
    { "name", &StrategyFilterOption::name },
    { "description", &StrategyFilterOption::description },
} };

// The app's own form after the strategy parameters, in writing order.
constexpr std::array<RecordFields::Fields<StrategyFilterOption>, 4> trailingOwnFields
    = { searchFields, stateFields, strategyFilterOptionOptionalFields, descriptionFields };
// The filter values that can be looked up by key besides the strategy parameters.
constexpr std::array<RecordFields::Fields<StrategyFilterOption>, 2> valueFields
    = { searchFields, strategyFilterOptionOptionalFields };

// Server spellings: strategyId goes out as "strategyType" and isActive as "enabled", the keys that
// reading falls back to.
constexpr std::array<StrategyFilterOptionField, 2> backendLeadingFields = { {
    { "strategyType", &StrategyFilterOption::strategyId },
    { "enabled", &StrategyFilterOption::isActive },
} };

// Only five search values reach the server; minIv, maxIv, maxBidAskSpread and minRoi stay in the
// app's own form.
constexpr std::array<StrategyFilterOptionField, 5> backendTrailingFields = { {
    { "minPremium", &StrategyFilterOption::minPremium },
    { "minDTE", &StrategyFilterOption::minDte },
    { "maxDTE", &StrategyFilterOption::maxDte },
    { "minVolume", &StrategyFilterOption::minVolume },
    { "minOpenInterest", &StrategyFilterOption::minOpenInterest },
} };

// Upcasts to the StrategyParameters base so the parameter tables apply to the inherited members.
const StrategyParameters &parameters(const StrategyFilterOption &option)
{
    return option;
}

StrategyParameters &parameters(StrategyFilterOption &option)
{
    return option;
}

// Null when the kind has no parameter row; every caller checks for it.
const Json *kindParameters(const QString &strategyId)
{
    return strategyKindParameters(strategyId.toStdString());
}

Json valueForKey(const StrategyFilterOption &option, std::string_view key)
{
    // Strategy parameters are searched first, so a key that also appears in valueFields resolves
    // to the parameter; then searchFields and the optional table, in that order.
    if (const auto *field = StrategyParameters::field(key))
        return RecordFields::valueOf(parameters(option), *field);
    for (RecordFields::Fields<StrategyFilterOption> fields : valueFields) {
        if (const StrategyFilterOptionField *field = RecordFields::find<StrategyFilterOption>(fields, key))
            return RecordFields::valueOf(option, *field);
    }
    return Json();
}
} // namespace

StrategyFilterOption::StrategyFilterOption(QString id, DateTime createdAt, DateTime updatedAt, QString strategyId)
    : strategyId(std::move(strategyId))
{
    // Identity members belong to BaseModel and cannot appear in this constructor's initializer
    // list, so they are assigned here.
    this->id = std::move(id);
    this->createdAt = createdAt;
    this->updatedAt = updatedAt;
}

StrategyFilterOption StrategyFilterOption::fromJson(const Json &json)
{
    StrategyFilterOption option({}, {}, {}, {});
    RecordFields::readIdentity(json, option, "StrategyFilterOption");
    RecordFields::readAll(json, kindFields, option);
    RecordFields::readAll(json, StrategyParameters::fields(), parameters(option));
    // Groups are read in the same order as toJson writes them.
    for (RecordFields::Fields<StrategyFilterOption> fields : trailingOwnFields)
        RecordFields::readAll(json, fields, option);
    return option;
}

StrategyFilterOption StrategyFilterOption::withDefaults(const QString &strategyId)
{
    // One clock reading for both timestamps, so a new set has createdAt equal to updatedAt.
    const DateTime now = Clock::now();
    StrategyFilterOption option(QString(), now, now, strategyId);
    // A kind without a parameter row keeps the member defaults for every parameter.
    if (const Json *row = kindParameters(strategyId))
        RecordFields::readAll(*row, StrategyParameters::fields(), parameters(option));
    option.isDefault = true;
    return option;
}

Json StrategyFilterOption::toJson() const
{
    Json out = Json::object();
    RecordFields::writeIdentity(out, *this);
    // kindFields writes strategyId twice, under "strategyId" and "strategyType".
    RecordFields::writeAll(out, kindFields, *this, Absent::Omit);
    RecordFields::writeAll(out, StrategyParameters::fields(), parameters(*this), Absent::Omit);
    for (RecordFields::Fields<StrategyFilterOption> fields : trailingOwnFields)
        RecordFields::writeAll(out, fields, *this, Absent::Omit);
    return out;
}

// No identity is written: this is the body of an update, holding only the kind, the enabled state
// and the thresholds.
Json StrategyFilterOption::toBackendJson() const
{
    Json out = Json::object();
    RecordFields::writeAll(out, backendLeadingFields, *this, Absent::Omit);
    RecordFields::writeAll(out, StrategyParameters::serverFields(), parameters(*this), Absent::Omit);
    RecordFields::writeAll(out, backendTrailingFields, *this, Absent::Omit);
    return out;
}

StrategyFilterOption StrategyFilterOption::copyWith(const Changes &changes) const
{
    // Every filter value is copied unchanged; only the identity fields given in changes are
    // replaced.
    StrategyFilterOption copy = *this;
    if (changes.id)
        copy.id = *changes.id;
    if (changes.createdAt)
        copy.createdAt = changes.createdAt;
    if (changes.updatedAt)
        copy.updatedAt = changes.updatedAt;
    return copy;
}

std::vector<StrategyFilterFormRow> StrategyFilterOption::getFormData() const
{
    std::vector<StrategyFilterFormRow> rows;
    const Json *applicable = kindParameters(strategyId);
    // An unknown kind yields no rows at all, not every row.
    if (!applicable)
        return rows;
    // A string_view need not end in a null character, so the size is passed explicitly.
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
    for (const StrategyFilterFormField &field : strategyFilterFormFields()) {
        // Rows keep the form table's order and skip keys absent from the kind's row; e.g. a row
        // holding only minDelta and maxDelta gives exactly those two rows, Min Delta first.
        if (!applicable->contains(field.key))
            continue;
        rows.push_back({ text(field.title),
            text(field.subtitle),
            text(field.key),
            text(field.type),
            valueForKey(*this, field.key) });
    }
    return rows;
}

bool StrategyFilterOption::isParameterApplicable(const QString &key) const
{
    const Json *applicable = kindParameters(strategyId);
    // The same test getFormData applies per row; false for an unknown kind.
    return applicable && applicable->contains(key.toStdString());
}

Json StrategyFilterOption::_getValueForKey(const QString &key) const
{
    // The temporary std::string lives until valueForKey returns, which covers the string_view it
    // reads.
    return valueForKey(*this, key.toStdString());
}
