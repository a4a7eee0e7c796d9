#pragma once

// How an option-chain reply is read, written once for both JSON readers: nlohmann's tree
// (OptionChain::fromJson) and simdjson's parse of the reply's bytes (OptionChainBytes). A reader type R
// supplies:
//   Value, Object, List                      cheap handles into the parsed document
//   static constexpr bool repeatsKeys        whether an object may hold a key twice
//   typeName(Value)                          the JSON kind in words, as TypeError names it
//   asObject(Value), asList(Value)           the handle, or nothing for another kind
//   forEachMember(Object, f(key, Value)), forEachElement(List, f(Value)), size(List)
//   asText(Value), asInteger(Value), asBoolean(Value)   strict, nothing for another kind
//   lenientDouble(Value), lenientInt(Value)             as toDouble and toInt
// Where a document repeats a key, the reading keeps the first key's place and the last key's value, as
// the tree does.
#include "app/core/errors.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/utils/types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OptionChainReading
{

// The option's keys in written order.
enum Field {
    OptionId,
    Expiration,
    Strike,
    Side,
    Dte,
    Bid,
    Ask,
    Mid,
    Last,
    Volume,
    OpenInterest,
    Iv,
    Delta,
    Gamma,
    Theta,
    Vega,
    Rho,
    UnderlyingPrice,
    ExtrinsicValue,
    IntrinsicValue,
    InTheMoney,
    BidSize,
    AskSize,
    FieldCount
};

inline constexpr std::array<std::string_view, FieldCount> keys = { "optionId",
    "expiration",
    "strike",
    "side",
    "dte",
    "bid",
    "ask",
    "mid",
    "last",
    "volume",
    "openInterest",
    "iv",
    "delta",
    "gamma",
    "theta",
    "vega",
    "rho",
    "underlyingPrice",
    "extrinsicValue",
    "intrinsicValue",
    "inTheMoney",
    "bidSize",
    "askSize" };

inline int fieldOf(std::string_view key)
{
    for (int i = 0; i < FieldCount; ++i) {
        if (keys[size_t(i)] == key)
            return i;
    }
    return -1;
}

inline constexpr int64_t firstValidExpiration = 1'000'000'000;

[[noreturn]] inline void wrongKind(std::string_view key, const char *expected, const char *got)
{
    throw TypeError("\"" + std::string(key) + "\": expected " + expected + ", got " + got);
}

template <typename R> typename R::Object requireObject(typename R::Value value, std::string_view record)
{
    const auto object = R::asObject(value);
    if (!object)
        throw TypeError(std::string(record) + ": expected an object, got " + R::typeName(value));
    return *object;
}

template <typename R> using Member = std::pair<std::string_view, typename R::Value>;

// The object's members in order; a repeated key keeps its first place and takes its last value.
template <typename R> void uniqueMembers(typename R::Object object, std::vector<Member<R>> &members)
{
    members.clear();
    R::forEachMember(object, [&](std::string_view key, typename R::Value value) { members.emplace_back(key, value); });
    if constexpr (R::repeatsKeys) {
        std::vector<bool> dropped(members.size());
        bool any = false;
        if (members.size() <= 32) {
            for (size_t i = 0; i < members.size(); ++i) {
                for (size_t j = 0; j < i && !dropped[i]; ++j) {
                    if (!dropped[j] && members[j].first == members[i].first) {
                        members[j].second = members[i].second;
                        dropped[i] = any = true;
                    }
                }
            }
        } else {
            std::unordered_map<std::string_view, size_t> first;
            for (size_t i = 0; i < members.size(); ++i) {
                const auto [it, added] = first.emplace(members[i].first, i);
                if (!added) {
                    members[it->second].second = members[i].second;
                    dropped[i] = any = true;
                }
            }
        }
        if (any) {
            size_t kept = 0;
            for (size_t i = 0; i < members.size(); ++i) {
                if (!dropped[i])
                    members[kept++] = members[i];
            }
            members.resize(kept);
        }
    }
}

template <typename R> Option readOption(typename R::Value json)
{
    const typename R::Object object = requireObject<R>(json, "Option");
    std::array<std::optional<typename R::Value>, FieldCount> values {};
    R::forEachMember(object, [&](std::string_view key, typename R::Value value) {
        if (const int field = fieldOf(key); field >= 0)
            values[size_t(field)] = value; // a repeated key: the last one
    });
    const auto number = [&](Field field) { return values[field] ? R::lenientDouble(*values[field]) : 0.0; };
    const auto count = [&](Field field) { return values[field] ? R::lenientInt(*values[field]) : int64_t(0); };
    const auto kind = [&](Field field) { return values[field] ? R::typeName(*values[field]) : "null"; };

    Option option;
    const auto text = [&](Field field) {
        const std::optional<std::string_view> value = values[field] ? R::asText(*values[field]) : std::nullopt;
        if (!value)
            wrongKind(keys[field], "text", kind(field));
        return QString::fromUtf8(value->data(), qsizetype(value->size()));
    };
    option.optionId = text(OptionId);
    const std::optional<int64_t> expiration = values[Expiration] ? R::asInteger(*values[Expiration]) : std::nullopt;
    if (!expiration)
        wrongKind(keys[Expiration], "an integer", kind(Expiration));
    option.expiration = *expiration;
    option.strike = number(Strike);
    option.side = text(Side);
    option.dte = count(Dte);
    option.bid = number(Bid);
    option.ask = number(Ask);
    option.mid = number(Mid);
    option.last = number(Last);
    option.volume = count(Volume);
    option.openInterest = count(OpenInterest);
    option.iv = number(Iv);
    option.delta = number(Delta);
    option.gamma = number(Gamma);
    option.theta = number(Theta);
    option.vega = number(Vega);
    option.rho = number(Rho);
    option.underlyingPrice = number(UnderlyingPrice);
    option.extrinsicValue = number(ExtrinsicValue);
    option.intrinsicValue = number(IntrinsicValue);
    const std::optional<bool> inTheMoney = values[InTheMoney] ? R::asBoolean(*values[InTheMoney]) : std::nullopt;
    if (!inTheMoney)
        wrongKind(keys[InTheMoney], "a boolean", kind(InTheMoney));
    option.inTheMoney = *inTheMoney;
    option.bidSize = count(BidSize);
    option.askSize = count(AskSize);
    return option;
}

// Ascending, a NaN after every number; equal values keep their order.
inline bool strikeBefore(double a, double b)
{
    return a < b || (!std::isnan(a) && std::isnan(b));
}

// nlohmann's tree, whose objects never repeat a key.
struct JsonTree {
    using Value = const Json *;
    using Object = const Json *;
    using List = const Json *;
    static constexpr bool repeatsKeys = false;

    static const char *typeName(Value value) { return value->type_name(); }
    static std::optional<Object> asObject(Value value)
    {
        return value->is_object() ? std::optional<Object>(value) : std::nullopt;
    }
    static std::optional<List> asList(Value value)
    {
        return value->is_array() ? std::optional<List>(value) : std::nullopt;
    }
    template <typename F> static void forEachMember(Object object, F f)
    {
        for (auto it = object->begin(); it != object->end(); ++it)
            f(std::string_view(it.key()), &it.value());
    }
    template <typename F> static void forEachElement(List list, F f)
    {
        for (const Json &item : *list)
            f(&item);
    }
    static size_t size(List list) { return list->size(); }
    static std::optional<std::string_view> asText(Value value)
    {
        if (!value->is_string())
            return std::nullopt;
        return std::string_view(value->get_ref<const std::string &>());
    }
    static std::optional<int64_t> asInteger(Value value)
    {
        if (value->is_number_unsigned())
            return value->get<uint64_t>() > uint64_t(INT64_MAX) ? std::nullopt
                                                                : std::optional<int64_t>(value->get<int64_t>());
        return value->is_number_integer() ? std::optional<int64_t>(value->get<int64_t>()) : std::nullopt;
    }
    static std::optional<bool> asBoolean(Value value)
    {
        return value->is_boolean() ? std::optional<bool>(value->get<bool>()) : std::nullopt;
    }
    static double lenientDouble(Value value) { return toDouble(*value); }
    static int64_t lenientInt(Value value) { return toInt(*value); }
};

// skipped(expiration) hears of each level-1 key below the first valid expiration.
template <typename R, typename Skipped> OptionChain readChain(typename R::Value json, Skipped skipped)
{
    const typename R::Object top = requireObject<R>(json, "OptionChain");
    OptionChain chain;
    std::vector<Member<R>> expirations, sides, strikeKeys;
    struct StrikeEntry {
        double strike;
        typename R::Value options;
    };
    std::vector<StrikeEntry> strikes;
    std::vector<Option> options;
    uniqueMembers<R>(top, expirations);
    for (const auto &[expirationKey, expirationValue] : expirations) {
        const int64_t expiration = NumberParse::parseInt(expirationKey).value_or(0);
        if (expiration < firstValidExpiration) {
            skipped(expiration);
            continue;
        }
        const typename R::Object bySide = requireObject<R>(expirationValue, expirationKey);
        chain.addSide(expiration, QStringLiteral("call")); // the expiration, with its "call" and "put" sides
        uniqueMembers<R>(bySide, sides);
        for (const auto &[sideKey, sideValue] : sides) {
            OptionChainSide &side
                = chain.addSide(expiration, QString::fromUtf8(sideKey.data(), qsizetype(sideKey.size())));
            const typename R::Object byStrike = requireObject<R>(sideValue, sideKey);
            uniqueMembers<R>(byStrike, strikeKeys);
            strikes.clear();
            for (const auto &[strikeKey, list] : strikeKeys)
                strikes.push_back({ NumberParse::parseDouble(strikeKey).value_or(0.0), list });
            std::stable_sort(strikes.begin(), strikes.end(), [](const StrikeEntry &a, const StrikeEntry &b) {
                return strikeBefore(a.strike, b.strike);
            });
            // Sorted once: each strike is appended in order, and of keys that read as the same number
            // (100 and 100.0) the later one's options stay; the earlier ones must still read.
            for (size_t i = 0; i < strikes.size(); ++i) {
                const auto list = R::asList(strikes[i].options);
                if (!list)
                    wrongKind("options", "a list", R::typeName(strikes[i].options));
                options.clear();
                options.reserve(R::size(*list));
                R::forEachElement(*list, [&](typename R::Value item) { options.push_back(readOption<R>(item)); });
                if (i + 1 == strikes.size() || !(strikes[i + 1].strike == strikes[i].strike))
                    side.setOptions(strikes[i].strike, std::move(options));
                options = {};
            }
        }
    }
    return chain;
}

} // namespace OptionChainReading
