#pragma once

#include "app/core/json.h"
#include "app/models/company/company.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

// Small hand-built chains for the strategy tests, all seen from one pinned "now".
namespace StrategyFixtures
{

// 2 March 2026, 10:00 local time.
DateTime now();
// An expiration this many whole days (and a few hours) after now, in epoch seconds.
int64_t expirationIn(int days);

Company company(std::optional<double> mid, std::optional<double> price = std::nullopt);

struct Quote {
    const char *side;
    double strike;
    double bid;
    double ask;
    double delta;
    std::optional<double> mid = std::nullopt; // (bid + ask) / 2 unless given
};
// An option of the expiration with the underlying quoted at `underlying`.
Option option(const Quote &quote, int64_t expiration, double underlying = 100.0);

// A chain of the company with these options at their expirations, grouped by strike in the given order.
OptionChain chain(const Company &company, const std::vector<Option> &options);

// The data of a chain reply with these options: expiration -> side -> strike -> options.
Json chainJson(const std::vector<Option> &options);

// The filter set with the constructor's defaults.
StrategyFilterOption filter(const QString &kind = QStringLiteral("SHORT_PUT"));

// A candidate-like trade with these legs and figures, for the row and duplicate tests.
Trade trade(QList<TradeLegV2> legs = {}, double entryPrice = 1.0);
// The trades' ids in order.
QStringList tradeIds(const std::vector<Trade> &trades);

TradeLegV2 leg(LegAction action, const char *optionType, double strike, std::optional<int64_t> expiration = {});

} // namespace StrategyFixtures

// Readable rows in test failures.
void PrintTo(const DisplayRow &row, std::ostream *out);
