#pragma once

#include "app/core/errors.h"
#include "app/core/json.h"
#include "app/models/common/json_fields.h"

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The trade family's enumerations. On the wire each value is its name exactly as declared.
enum class TradeType { STOCK, OPTION, MULTI_LEG };
enum class TradeStatus { OPEN, CLOSED, EXPIRED, ASSIGNED, CANCELLED };
enum class TradePrivacy { PRIVATE, PUBLIC, FOLLOWERS };
enum class LegAction { BUY, SELL };
enum class TradeCloseReason { MANUAL, STOP_LOSS, PROFIT_TARGET, EXPIRATION, ASSIGNMENT, ROLLED, OTHER };
enum class AlertType {
    PRICE_TARGET,
    STOP_LOSS,
    PROFIT_TARGET,
    EXPIRATION_WARNING,
    VOLATILITY_SPIKE,
    EARNINGS_ANNOUNCEMENT,
    CUSTOM
};

// The enumeration's own name and its values' names in declaration order.
template <typename E> struct EnumWireNames;

template <> struct EnumWireNames<TradeType> {
    static constexpr std::string_view type = "TradeType";
    static constexpr std::array<std::string_view, 3> values = { "STOCK", "OPTION", "MULTI_LEG" };
};
template <> struct EnumWireNames<TradeStatus> {
    static constexpr std::string_view type = "TradeStatus";
    static constexpr std::array<std::string_view, 5> values = { "OPEN", "CLOSED", "EXPIRED", "ASSIGNED", "CANCELLED" };
};
template <> struct EnumWireNames<TradePrivacy> {
    static constexpr std::string_view type = "TradePrivacy";
    static constexpr std::array<std::string_view, 3> values = { "PRIVATE", "PUBLIC", "FOLLOWERS" };
};
template <> struct EnumWireNames<LegAction> {
    static constexpr std::string_view type = "LegAction";
    static constexpr std::array<std::string_view, 2> values = { "BUY", "SELL" };
};
template <> struct EnumWireNames<TradeCloseReason> {
    static constexpr std::string_view type = "TradeCloseReason";
    static constexpr std::array<std::string_view, 7> values
        = { "MANUAL", "STOP_LOSS", "PROFIT_TARGET", "EXPIRATION", "ASSIGNMENT", "ROLLED", "OTHER" };
};
template <> struct EnumWireNames<AlertType> {
    static constexpr std::string_view type = "AlertType";
    static constexpr std::array<std::string_view, 7> values = { "PRICE_TARGET",
        "STOP_LOSS",
        "PROFIT_TARGET",
        "EXPIRATION_WARNING",
        "VOLATILITY_SPIKE",
        "EARNINGS_ANNOUNCEMENT",
        "CUSTOM" };
};

// The wire name ("MULTI_LEG").
template <typename E> QString enumName(E value)
{
    const std::string_view name = EnumWireNames<E>::values[size_t(value)];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The text form: the enumeration's name, a point and the value's name ("TradeType.MULTI_LEG").
template <typename E> QString enumText(E value)
{
    const std::string_view type = EnumWireNames<E>::type;
    return QString::fromLatin1(type.data(), qsizetype(type.size())) + u'.' + enumName(value);
}

// The first value whose name equals the text exactly (case-sensitive).
template <typename E> std::optional<E> enumByName(std::string_view name)
{
    const auto &values = EnumWireNames<E>::values;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == name)
            return E(i);
    }
    return std::nullopt;
}

// Strict reading of a value by name: TypeError unless a text, StateError ("No element") for a name that
// names no value.
template <typename E> E enumValue(const Json &value, std::string_view key)
{
    const QString text = JsonField::textValue(value, key);
    if (const auto found = enumByName<E>(text.toStdString()))
        return *found;
    throw StateError("No element: \"" + std::string(key) + "\" = \"" + text.toStdString() + "\" is no "
        + std::string(EnumWireNames<E>::type));
}
