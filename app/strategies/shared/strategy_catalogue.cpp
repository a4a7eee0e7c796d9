/*
 * Maps each catalogue id to the strategy class that serves it and to the settings that id starts
 * with. The entries live in a constexpr table. find locates an id there by exact comparison,
 * settingsOf turns an entry's flags into StrategySettings, and build picks the class from the
 * entry's Kind. withId applies the catalogue's own settings, while create applies the caller's.
 * getAllStrategies walks the searchable ids in list order and adjusts some flags for the list.
 * opensForCredit checks a fixed set of shared snake-case ids first, then falls back to the
 * catalogue's isShort flag.
 */
#include "app/strategies/shared/strategy_catalogue.h"

#include "app/strategies/basic/long_naked_option_strategy.h"
#include "app/strategies/basic/short_option_strategy.h"
#include "app/strategies/butterflies/iron_butterfly_strategy.h"
#include "app/strategies/butterflies/iron_condor_strategy.h"
#include "app/strategies/stocks/strock_trade_strategy.h"
#include "app/strategies/strangles/straddle_strategy.h"
#include "app/strategies/strangles/strangle_strategy.h"
#include "app/strategies/verticals/credit_vertical_strategy.h"
#include "app/strategies/verticals/debit_vertical_strategy.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{

// Kind chooses only the class that build constructs; several ids share one kind and are told apart
// by their Entry flags (SHORT_PUT, SHORT_CALL, COVERED_PUT and COVERED_CALL all build
// ShortOptionStrategy).
enum class Kind {
    ShortOption,
    LongNakedOption,
    CreditVertical,
    DebitVertical,
    IronCondor,
    IronButterfly,
    Strangle,
    Straddle,
    StockTrade
};

// One catalogue row; settingsOf copies its direction flags as they are, and isPut sets sideToCheck
// to "put" or "call".
struct Entry {
    std::string_view id;
    Kind kind;
    bool isPut;
    bool isShort;
    bool isCovered;
    bool isBullish;
    bool isBearish;
    bool isNeutral;
    std::string_view name; // empty: none
    bool longWindow; // bought kinds search from 40 days with no delta bound
};

// In withId's order of comparison.
constexpr std::array<Entry, 20> catalogue = { {
    { "SHORT_PUT", Kind::ShortOption, true, true, false, false, false, false, "Short Put", false },
    { "SHORT_CALL", Kind::ShortOption, false, true, false, false, false, false, "Short Call", false },
    { "LONG_CALL", Kind::LongNakedOption, false, false, false, true, false, false, "Long Call", true },
    { "LONG_PUT", Kind::LongNakedOption, true, false, false, false, true, false, "Long Put", true },
    { "COVERED_PUT", Kind::ShortOption, true, true, true, false, false, false, "Covered Put", false },
    { "COVERED_CALL", Kind::ShortOption, false, true, true, false, false, false, "Covered Call", false },
    { "CREDIT_PUT_SPREAD", Kind::CreditVertical, true, true, false, true, false, true, "Credit Put Spread", false },
    { "CREDIT_CALL_SPREAD", Kind::CreditVertical, false, true, false, false, true, true, "Credit Call Spread", false },
    { "DEBIT_PUT_SPREAD", Kind::DebitVertical, true, false, false, false, true, false, "Debit Put Spread", true },
    { "DEBIT_CALL_SPREAD", Kind::DebitVertical, false, false, false, true, false, false, "Debit Call Spread", true },
    { "SHORT_IRON_CONDOR", Kind::IronCondor, true, true, false, false, false, true, "", false },
    { "LONG_IRON_CONDOR", Kind::IronCondor, true, false, false, false, false, true, "", true },
    { "SHORT_BUTTERFLY", Kind::IronButterfly, true, true, false, false, false, true, "", false },
    { "LONG_BUTTERFLY", Kind::IronButterfly, true, false, false, false, false, true, "", true },
    { "LONG_STRANGLE", Kind::Strangle, true, false, false, false, false, true, "", true },
    { "SHORT_STRANGLE", Kind::Strangle, true, true, false, false, false, true, "", false },
    { "LONG_STRADDLE", Kind::Straddle, true, false, false, false, false, true, "", true },
    { "SHORT_STRADDLE", Kind::Straddle, true, true, false, false, false, true, "", true },
    { "STOCK_TRADE_LONG", Kind::StockTrade, false, false, false, false, false, false, "", false },
    { "STOCK_TRADE_SHORT", Kind::StockTrade, false, true, false, false, false, false, "", false },
} };

// The searchable kinds in the order of the strategies list.
constexpr std::array<std::string_view, 16> searchableKinds = { "LONG_CALL",
    "LONG_PUT",
    "SHORT_PUT",
    "SHORT_CALL",
    "CREDIT_PUT_SPREAD",
    "CREDIT_CALL_SPREAD",
    "DEBIT_PUT_SPREAD",
    "DEBIT_CALL_SPREAD",
    "SHORT_IRON_CONDOR",
    "LONG_IRON_CONDOR",
    "SHORT_BUTTERFLY",
    "LONG_BUTTERFLY",
    "LONG_STRANGLE",
    "SHORT_STRANGLE",
    "LONG_STRADDLE",
    "SHORT_STRADDLE" };

// Builds the QString byte for byte as Latin-1 from the view's size, so no terminating zero is
// needed; every id and name in the tables is plain ASCII.
QString text(std::string_view value)
{
    return QString::fromLatin1(value.data(), qsizetype(value.size()));
}

// Linear, exact and case-sensitive: "short_put" finds nothing here, which is why opensForCredit
// upper-cases first. An unknown id gives null, and callers fall back to a plain Strategy.
const Entry *find(const QString &id)
{
    for (const Entry &entry : catalogue) {
        if (id == QLatin1String(entry.id.data(), qsizetype(entry.id.size())))
            return &entry;
    }
    return nullptr;
}

// Everything not set here keeps the StrategySettings defaults; only longWindow entries change
// minDte and maxDelta (LONG_CALL gets 40 and 100.0, SHORT_PUT keeps the defaults).
StrategySettings settingsOf(const Entry &entry)
{
    StrategySettings settings;
    settings.id = text(entry.id);
    if (!entry.name.empty())
        settings.name = text(entry.name);
    settings.isShort = entry.isShort;
    settings.isCovered = entry.isCovered;
    settings.isBullish = entry.isBullish;
    settings.isBearish = entry.isBearish;
    settings.isNeutral = entry.isNeutral;
    settings.sideToCheck = entry.isPut ? QStringLiteral("put") : QStringLiteral("call");
    if (entry.longWindow) {
        settings.minDte = 40;
        settings.maxDelta = 100.0;
    }
    return settings;
}

// Each Kind has its own case; the trailing return is reached only for a value outside the
// enumerators.
std::unique_ptr<Strategy> build(Kind kind, StrategySettings settings)
{
    switch (kind) {
    case Kind::ShortOption:
        return std::make_unique<ShortOptionStrategy>(std::move(settings));
    case Kind::LongNakedOption:
        return std::make_unique<LongNakedOptionStrategy>(std::move(settings));
    case Kind::CreditVertical:
        return std::make_unique<CreditVerticalStrategy>(std::move(settings));
    case Kind::DebitVertical:
        return std::make_unique<DebitVerticalStrategy>(std::move(settings));
    case Kind::IronCondor:
        return std::make_unique<IronCondorStrategy>(std::move(settings));
    case Kind::IronButterfly:
        return std::make_unique<IronButterflyStrategy>(std::move(settings));
    case Kind::Strangle:
        return std::make_unique<StrangleStrategy>(std::move(settings));
    case Kind::Straddle:
        return std::make_unique<StraddleStrategy>(std::move(settings));
    case Kind::StockTrade:
        return std::make_unique<StrockTradeStrategy>(settings);
    }
    return std::make_unique<Strategy>();
}

} // namespace

std::unique_ptr<Strategy> StrategyCatalogue::withId(const QString &id)
{
    const Entry *entry = find(id);
    return entry ? build(entry->kind, settingsOf(*entry)) : std::make_unique<Strategy>();
}

// Unlike withId, the entry here only picks the class: none of its flags are applied, so the
// caller's settings reach the constructor as given, and an unknown id keeps them on a plain
// Strategy.
std::unique_ptr<Strategy> StrategyCatalogue::create(const QString &id, StrategySettings settings)
{
    const Entry *entry = find(id);
    return entry ? build(entry->kind, std::move(settings)) : std::make_unique<Strategy>(std::move(settings));
}

bool StrategyCatalogue::opensForCredit(const QString &id)
{
    // Compared exactly, in lower snake case, before the catalogue; upper-casing them would find no
    // entry ("CASH_SECURED_PUT" is not a catalogue id).
    static const QLatin1StringView sharedCreditIds[] = { QLatin1StringView("iron_condor"),
        QLatin1StringView("bull_put_spread"),
        QLatin1StringView("bear_call_spread"),
        QLatin1StringView("cash_secured_put") };
    if (std::find(std::begin(sharedCreditIds), std::end(sharedCreditIds), id) != std::end(sharedCreditIds))
        return true;
    // Upper-casing lets "short_put" match SHORT_PUT. Any entry with isShort counts,
    // STOCK_TRADE_SHORT included; long kinds and unknown ids give false.
    const Entry *entry = find(id.toUpper());
    return entry && entry->isShort;
}

std::vector<std::unique_ptr<Strategy>> StrategyCatalogue::getAllStrategies()
{
    std::vector<std::unique_ptr<Strategy>> strategies;
    for (const std::string_view id : searchableKinds) {
        // Dereferenced unchecked: each of the sixteen searchable ids has a catalogue row.
        const Entry &entry = *find(text(id));
        StrategySettings settings = settingsOf(entry);
        // The list carries no names, even for the kinds whose catalogue row has one.
        settings.name.reset();
        // In the list the short single options also read as neutral.
        if (entry.kind == Kind::ShortOption) {
            // The catalogue leaves all three flags false for the short singles; here SHORT_PUT
            // becomes bullish and SHORT_CALL bearish. Both are also neutral.
            settings.isBullish = entry.isPut;
            settings.isBearish = !entry.isPut;
            settings.isNeutral = true;
        }
        strategies.push_back(build(entry.kind, std::move(settings)));
    }
    return strategies;
}
