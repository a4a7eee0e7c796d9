/*
 * Moves the journal seed's figures to the demo market of the days they are dated. closeOn finds a
 * ticker's close, and moveOf turns the gap between the written price and that close into whole
 * strike steps. shift adds an amount to a number or to an array of numbers, and scale multiplies a
 * number; both round to cents. atEntryDay applies these to an option trade and hands stock trades
 * to stockAtEntryDay. sharedAtDay shifts only tradeData strikes, and stockPriceOn prices log
 * entries.
 */
#include "tools/demo_server/routes/journal_prices.h"

#include "tools/demo_server/routes/demo_chains.h"
#include "tools/market_data/price_history.h"
#include "tools/market_data/series_cache.h"

#include <cmath>
#include <optional>

namespace JournalPrices
{

namespace
{

std::optional<double> closeOn(const std::string &ticker, int64_t day)
{
    // A weekend or holiday takes the close of the last trading day before it; a ticker with no
    // figures gives nothing.
    const auto figures = MarketData::figuresUpTo(ticker, MarketData::lastTradingDayOnOrBefore(day));
    if (!figures || figures->empty())
        return std::nullopt;
    return figures->back().bar.close;
}

double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

// A missing key is left alone, as are the non-numeric elements of an array.
void shift(Json &object, const char *key, double by)
{
    const auto it = object.find(key);
    if (it == object.end())
        return;
    if (it->is_number()) {
        *it = cents(it->get<double>() + by);
    } else if (it->is_array()) {
        for (Json &value : *it)
            if (value.is_number())
                value = cents(value.get<double>() + by);
    }
}

void scale(Json &object, const char *key, double by)
{
    const auto it = object.find(key);
    if (it != object.end() && it->is_number())
        *it = cents(it->get<double>() * by);
}

// The whole strike steps nearest to the move from the written price to the day's close, or nothing
// when the ticker is not listed.
struct Move {
    double close;
    double written;
    double strikes;
};

// Example: written at 100 with a close of 107.30 and a step of 5: 7.30 / 5 = 1.46 rounds to 1, so
// strikes move by 5. The step is taken at the close, and tickers without a profile give nothing.
std::optional<Move> moveOf(const std::string &ticker, const Json &writtenPrice, int64_t day)
{
    const auto close = closeOn(ticker, day);
    const auto profile = MarketData::tickerProfile(ticker);
    if (!close || !profile)
        return std::nullopt;
    // Without a numeric written price the ticker's base price is used, which is always the case
    // for shared trades.
    const double written = writtenPrice.is_number() ? writtenPrice.get<double>() : profile->basePrice;
    const double step = DemoChains::strikeStep(ticker, *close);
    return Move { *close, written, std::round((*close - written) / step) * step };
}

std::string tickerOf(const Json &object)
{
    const auto it = object.find("ticker");
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Example: an entry close of 50, today's close of 55 and quantity 10 give an unrealized P&L of 50
// and round(100) / 10 = 10.0%; quantity defaults to 1.
Json stockAtEntryDay(Json trade, double entryClose, double todayClose)
{
    const double quantity = trade.value("quantity", 1.0);
    const double entry = cents(entryClose);
    trade["entryPrice"] = entry;
    for (Json &leg : trade["legs"])
        leg["premium"] = entry;
    if (trade.contains("positionSize"))
        trade["positionSize"] = cents(entry * quantity);
    if (trade.contains("unrealizedPnl")) {
        trade["unrealizedPnl"] = cents((todayClose - entry) * quantity);
        trade["unrealizedPnlPercent"] = std::round((todayClose / entry - 1.0) * 1000.0) / 10.0;
    }
    return trade;
}

} // namespace

Json atEntryDay(Json trade, int64_t entryDay, int64_t today)
{
    const std::string ticker = tickerOf(trade);
    const auto move = moveOf(ticker, trade.value("underlyingPriceAtEntry", Json()), entryDay);
    if (!move)
        return trade;
    // Without a close for today, the stock is valued at its entry close, which makes its
    // unrealized P&L 0.
    if (trade.value("type", Json()) == "STOCK")
        return stockAtEntryDay(std::move(trade), move->close, closeOn(ticker, today).value_or(move->close));

    bool nakedShort = false;
    const Json &legs = trade["legs"];
    // A naked short is exactly one sold leg with a strike.
    if (legs.size() == 1 && legs[0].value("action", Json()) == "SELL" && legs[0].contains("strike")) {
        nakedShort = true;
        // A sold put can lose its strike less the premium: that moves with the strike.
        const double strike = legs[0]["strike"].get<double>();
        const double premium = legs[0].value("premium", 0.0);
        // Example: a strike of 100, a premium of 2 and strikes moving +5 scale maxLoss by 103 /
        // 98; strike > premium keeps the divisor positive.
        if (legs[0].value("optionType", Json()) == "PUT" && strike > premium && trade.contains("maxLoss"))
            scale(trade, "maxLoss", (strike + move->strikes - premium) / (strike - premium));
    }
    for (Json &leg : trade["legs"])
        shift(leg, "strike", move->strikes);
    // Break-evens move with the strikes, so their distance from the strikes stays as written.
    for (const char *key : { "breakEvenPrice", "breakEvenPrices" })
        shift(trade, key, move->strikes);
    // The expected moves are around the price itself, the day's close.
    for (const char *key : { "expectedMoveUp", "expectedMoveDown" })
        shift(trade, key, move->close - move->written);
    // A naked leg's margin follows the price, e.g. written at 100 and closing at 110 multiplies it
    // by 1.1.
    if (nakedShort)
        scale(trade, "marginRequirement", move->close / move->written);
    if (trade.contains("underlyingPriceAtEntry"))
        trade["underlyingPriceAtEntry"] = move->close;
    return trade;
}

Json sharedAtDay(Json shared, int64_t day)
{
    const auto move = moveOf(tickerOf(shared), Json(), day);
    if (!move || !shared.contains("tradeData"))
        return shared;
    for (const char *key : { "strike", "strikes" })
        shift(shared["tradeData"], key, move->strikes);
    return shared;
}

double stockPriceOn(const std::string &ticker, int64_t day, double written)
{
    // Falls back to the written price when the market has no close, and rounds either one to
    // cents.
    return cents(closeOn(ticker, day).value_or(written));
}

} // namespace JournalPrices
