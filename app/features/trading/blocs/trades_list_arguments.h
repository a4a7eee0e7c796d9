#pragma once

#include "app/features/options/blocs/strategy_item.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// What the trades list screen is opened with: a map whose "trades" is a list of Trade values (or of trades'
// JSON maps, as an extra given as JSON brings them), "company" a Company and "strategy" a StrategyItem;
// anything missing or of another kind is none (no trades: empty).
struct TradesListArguments {
    QList<Trade> trades;
    std::optional<Company> company;
    std::optional<StrategyItem> strategy;

    static TradesListArguments fromPageArguments(const QVariant &pageArguments);

    // The company's ticker and the strategy's readable name joined by " - ", then " Trades"; "All Trades"
    // without either.
    QString title() const;
};
