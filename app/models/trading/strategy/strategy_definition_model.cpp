/*
 * Holds the fixed strategy catalogue as a constexpr table of C strings and trait bit flags, and
 * turns an entry into a StrategyDefinition on demand. Every public lookup goes through
 * definition(), so each call returns newly built QStrings with the same search window.
 * searchStrategies filters the output of getAllStrategies, while getStrategyById scans the table
 * and builds only the match.
 */
#include "app/models/trading/strategy/strategy_definition_model.h"

#include <algorithm>
#include <array>

namespace
{
// Independent bit flags OR-ed per entry; definition() maps each to one bool. E.g. Short | Bearish
// | UnlimitedRisk is 1 + 8 + 32 = 41, giving isShort, isBearish and hasUnlimitedRisk true.
enum Trait : unsigned {
    Short = 1 << 0,
    Covered = 1 << 1,
    Bullish = 1 << 2,
    Bearish = 1 << 3,
    Neutral = 1 << 4,
    UnlimitedRisk = 1 << 5,
    UnlimitedProfit = 1 << 6,
};

// Plain const char pointers and an int keep the table constexpr; definition() converts the texts
// with fromLatin1.
struct Entry {
    const char *id;
    const char *name;
    const char *description;
    unsigned traits;
    const char *category;
    int legsCount;
    const char *riskLevel;
};

// Table order is the display order that getAllStrategies and searchStrategies keep; the id column
// must stay unique, since getStrategyById returns only the first match.
constexpr std::array<Entry, 19> catalogue = { {
    { "SHORT_PUT",
        "Short Naked Put",
        "Sell a put option to collect premium with bullish outlook",
        Short | Bullish,
        "basic",
        1,
        "high" },
    { "SHORT_CALL",
        "Short Naked Call",
        "Sell a call option to collect premium with bearish outlook",
        Short | Bearish | UnlimitedRisk,
        "basic",
        1,
        "high" },
    { "COVERED_PUT",
        "Short Covered Put",
        "Sell a put option while holding cash to cover assignment",
        Short | Covered | Bullish,
        "basic",
        1,
        "medium" },
    { "COVERED_CALL",
        "Covered Call",
        "Sell a call option while holding the underlying stock",
        Short | Covered | Neutral,
        "basic",
        1,
        "low" },
    { "LONG_CALL",
        "Long Call",
        "Buy a call option for bullish speculation",
        Bullish | UnlimitedProfit,
        "basic",
        1,
        "medium" },
    { "LONG_PUT", "Long Put", "Buy a put option for bearish speculation or protection", Bearish, "basic", 1, "medium" },
    { "CREDIT_PUT_SPREAD",
        "Credit Put Spread",
        "Sell a put and buy a lower strike put for bullish credit",
        Short | Bullish,
        "spread",
        2,
        "medium" },
    { "CREDIT_CALL_SPREAD",
        "Credit Call Spread",
        "Sell a call and buy a higher strike call for bearish credit",
        Short | Bearish,
        "spread",
        2,
        "medium" },
    { "DEBIT_PUT_SPREAD",
        "Debit Put Spread",
        "Buy a put and sell a lower strike put for bearish debit",
        Bearish,
        "spread",
        2,
        "low" },
    { "DEBIT_CALL_SPREAD",
        "Debit Call Spread",
        "Buy a call and sell a higher strike call for bullish debit",
        Bullish,
        "spread",
        2,
        "low" },
    { "SHORT_STRANGLE",
        "Short Strangle",
        "Sell OTM call and put for neutral premium collection",
        Short | Neutral | UnlimitedRisk,
        "neutral",
        2,
        "high" },
    { "LONG_STRANGLE",
        "Long Strangle",
        "Buy OTM call and put for volatility play",
        Neutral | UnlimitedProfit,
        "neutral",
        2,
        "medium" },
    { "SHORT_STRADDLE",
        "Short Straddle",
        "Sell ATM call and put for neutral premium collection",
        Short | Neutral | UnlimitedRisk,
        "neutral",
        2,
        "high" },
    { "LONG_STRADDLE",
        "Long Straddle",
        "Buy ATM call and put for volatility play",
        Neutral | UnlimitedProfit,
        "neutral",
        2,
        "medium" },
    { "SHORT_IRON_CONDOR",
        "Iron Condor",
        "Sell strangle and buy protection for neutral credit",
        Short | Neutral,
        "complex",
        4,
        "medium" },
    { "LONG_IRON_CONDOR",
        "Long Iron Condor",
        "Buy strangle and sell protection for volatility play",
        Neutral,
        "complex",
        4,
        "low" },
    { "SHORT_BUTTERFLY",
        "Short Butterfly",
        "Complex neutral strategy with limited risk",
        Short | Neutral,
        "complex",
        3,
        "low" },
    { "LONG_BUTTERFLY",
        "Long Butterfly",
        "Complex neutral strategy targeting specific price",
        Neutral,
        "complex",
        3,
        "low" },
    { "STOCK_TRADE_LONG",
        "Stock Trade",
        "Buy or sell stock directly",
        Bullish | UnlimitedProfit,
        "stock",
        0,
        "medium" },
} };

// A trait absent from the mask gives false, e.g. LONG_PUT has only Bearish, so isShort, isCovered
// and both unlimited flags are false.
StrategyDefinition definition(const Entry &entry)
{
    // Designated initializers must follow StrategyDefinition's member declaration order, or the
    // code does not compile; reordering the struct means reordering this list.
    return {
        .id = QString::fromLatin1(entry.id),
        .name = QString::fromLatin1(entry.name),
        .description = QString::fromLatin1(entry.description),
        .isShort = bool(entry.traits & Short),
        .isCovered = bool(entry.traits & Covered),
        .isBullish = bool(entry.traits & Bullish),
        .isBearish = bool(entry.traits & Bearish),
        .isNeutral = bool(entry.traits & Neutral),
        .category = QString::fromLatin1(entry.category),
        .legsCount = entry.legsCount,
        // Every kind starts from the same search window.
        .maxDte = 55,
        .minDte = 30,
        .maxDelta = 0.5,
        .minDelta = 0.2,
        .riskLevel = QString::fromLatin1(entry.riskLevel),
        .hasUnlimitedRisk = bool(entry.traits & UnlimitedRisk),
        .hasUnlimitedProfit = bool(entry.traits & UnlimitedProfit),
    };
}
} // namespace

// Builds all 19 definitions anew on each call; reserve sizes the vector once for them.
std::vector<StrategyDefinition> StrategyDefinition::getAllStrategies()
{
    std::vector<StrategyDefinition> all;
    all.reserve(catalogue.size());
    for (const Entry &entry : catalogue)
        all.push_back(definition(entry));
    return all;
}

std::optional<StrategyDefinition> StrategyDefinition::getStrategyById(const QString &id)
{
    // The QString is compared with the Latin-1 id exactly, so case matters: "short_put" finds
    // nothing and gives nullopt.
    const auto it = std::ranges::find_if(catalogue, [&](const Entry &entry) { return id == QLatin1String(entry.id); });
    if (it == catalogue.end())
        return std::nullopt;
    return definition(*it);
}

std::vector<StrategyDefinition> StrategyDefinition::searchStrategies(const QString &text)
{
    // Both sides are lowercased and matched as substrings; an empty needle is contained in every
    // string, so every kind comes back.
    const QString needle = text.toLower();
    std::vector<StrategyDefinition> found;
    // The loop binds the temporary vector's elements by non-const reference, so each match is
    // moved out instead of copied.
    for (StrategyDefinition &strategy : getAllStrategies()) {
        if (strategy.name.toLower().contains(needle) || strategy.description.toLower().contains(needle)
            || strategy.category.toLower().contains(needle))
            found.push_back(std::move(strategy));
    }
    return found;
}

QString StrategyDefinition::strategyType() const
{
    // Short kinds are split by coverage whatever their leg count, e.g. CREDIT_PUT_SPREAD is short
    // and not covered, so "naked".
    if (isShort)
        return isCovered ? QStringLiteral("covered") : QStringLiteral("naked");
    // Other kinds go by leg count: LONG_CALL (1) and STOCK_TRADE_LONG (0) give "basic",
    // LONG_STRANGLE (2) and LONG_IRON_CONDOR (4) give "spread".
    return legsCount < 2 ? QStringLiteral("basic") : QStringLiteral("spread");
}
