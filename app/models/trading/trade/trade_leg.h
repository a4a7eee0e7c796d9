#pragma once

#include "app/core/date_time.h"
#include "app/core/json.h"
#include "app/models/trading/option/option_model.h"
#include "app/models/trading/trade/trade_enums.h"

#include <QString>
#include <cstdint>
#include <optional>

// One leg of a trade: an option position (or shares, without option type) bought or sold.
struct TradeLegV2 {
    TradeLegV2(QString id, LegAction action, int64_t quantity)
        : id(std::move(id))
        , action(action)
        , quantity(quantity)
    {
    }

    // Strict: id, action and quantity required; throws TypeError, FormatError or StateError.
    static TradeLegV2 fromJson(const Json &json);
    // id, action, quantity, then the present optional fields in declaration order.
    Json toJson() const;

    QString id;
    LegAction action;
    int64_t quantity;
    std::optional<QString> optionType; // "CALL" or "PUT"; absent for shares
    std::optional<double> strike;
    std::optional<DateTime> expiration;
    std::optional<double> premium; // per share
    std::optional<double> fillPrice;
    std::optional<DateTime> fillTime;
    std::optional<QString> optionId;
    std::optional<Option> option; // the quote the leg was built from
    std::optional<QString> orderId;
    std::optional<QString> executionId;
};
