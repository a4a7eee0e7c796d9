#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"
#include "app/models/trading/trade/trade_enums.h"

#include <QString>
#include <cstdint>
#include <optional>

// An alert attached to a trade.
struct TradeAlertV2 {
    TradeAlertV2(QString id, AlertType type, QString message, DateTime triggeredAt, bool isActive, bool isAcknowledged)
        : id(std::move(id))
        , type(type)
        , message(std::move(message))
        , triggeredAt(triggeredAt)
        , isActive(isActive)
        , isAcknowledged(isAcknowledged)
    {
    }

    // Strict: the six fields above are required; throws TypeError, FormatError or StateError.
    static TradeAlertV2 fromJson(const Json &json);
    // The six required fields, then the present optional ones in declaration order.
    Json toJson() const;

    QString id;
    AlertType type;
    QString message;
    DateTime triggeredAt;
    bool isActive;
    bool isAcknowledged;
    std::optional<double> priceTarget;
    std::optional<double> stopLoss;
    std::optional<double> profitTarget;
    std::optional<int64_t> daysToExpirationAlert;
    std::optional<Json> data; // an object, keys in their order
};
