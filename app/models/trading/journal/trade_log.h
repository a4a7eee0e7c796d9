#pragma once

#include "app/core/json.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// One executed buy or sell in the user's trade log.
struct TradeLog : BaseModel {
    QString userId;
    QString ticker;
    // "buy", "sell", "buy_to_open", "buy_to_close", "sell_to_open" or "sell_to_close" in any case; other
    // texts are kept as they are.
    QString action;
    int64_t quantity = 0;
    double price = 0.0; // per unit
    double totalValue = 0.0;
    std::optional<double> commission;
    std::optional<QString> notes;
    DateTime executedAt;

    // "id", "userId", "ticker" and "action" must be texts and "quantity" a JSON integer (TypeError
    // otherwise); amounts read leniently (0, or no commission, when unreadable) and unreadable times
    // become the time of reading.
    static TradeLog fromJson(const Json &json);
    // All twelve keys; no commission or notes as null.
    Json toJson() const;

    // "$12.50"; a negative amount keeps its sign after the "$".
    QString formattedPrice() const;
    QString formattedTotalValue() const;
    std::optional<QString> formattedCommission() const;
    // What the execution came to with its commission (netValue).
    QString formattedNetValue() const;
    // The one rule for an execution's net value: a purchase costs the total plus the commission, a sale
    // brings the total less it.
    static double netValue(bool purchase, double totalValue, double commission);
    // "Buy", "Sell", "Buy to Open", ... for the known actions in any case; any other action unchanged.
    QString actionDisplay() const;
    // Exactly "buy" in any case ("buy_to_open" is not).
    bool isBuy() const;
    // Money paid out: "buy", "buy_to_open" or "buy_to_close", in any case.
    bool isPurchase() const;
    // Executed on today's local date, comparing executedAt's own calendar fields.
    bool isExecutedToday() const;
};
