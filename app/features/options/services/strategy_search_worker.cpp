// The search job of one strategy kind: StrategyService::findTrades, which runs on a thread of the pool.
#include "app/features/options/services/strategy_service.h"

#include "app/strategies/shared/strategy_catalogue.h"

#include <array>
#include <string_view>

namespace
{
// The days-to-expiration window each searchable kind is built with: fixed, or the message's window when it
// carries one (readsWindow) and these bounds otherwise. The short singles and credit spreads fix 30 to 55
// days in their classes as well.
struct KindBounds {
    std::string_view id;
    bool readsWindow;
    int minDte;
    int maxDte;
};

constexpr std::array<KindBounds, 16> bounds = { {
    { "SHORT_PUT", false, 30, 55 },
    { "SHORT_CALL", false, 30, 55 },
    { "CREDIT_PUT_SPREAD", false, 30, 55 },
    { "CREDIT_CALL_SPREAD", false, 30, 55 },
    { "LONG_CALL", true, 30, 55 },
    { "LONG_PUT", true, 30, 55 },
    { "DEBIT_PUT_SPREAD", true, 30, 55 },
    { "DEBIT_CALL_SPREAD", true, 30, 55 },
    { "SHORT_IRON_CONDOR", false, 30, 55 },
    { "LONG_IRON_CONDOR", true, 40, 100 },
    { "SHORT_BUTTERFLY", false, 30, 55 },
    { "LONG_BUTTERFLY", true, 40, 100 },
    { "LONG_STRANGLE", true, 30, 55 },
    { "SHORT_STRANGLE", false, 30, 55 },
    { "LONG_STRADDLE", true, 30, 55 },
    { "SHORT_STRADDLE", false, 30, 55 },
} };

const KindBounds *boundsOf(const QString &id)
{
    for (const KindBounds &kind : bounds) {
        if (id == QLatin1String(kind.id.data(), qsizetype(kind.id.size())))
            return &kind;
    }
    return nullptr;
}
} // namespace

std::vector<Trade> StrategyService::findTrades(const StrategySearchMessage &message)
{
    const KindBounds *kind = boundsOf(message.id);
    if (!kind || !message.optionChain)
        return {};
    StrategySettings settings;
    settings.id = message.id;
    settings.isShort = message.isShort;
    settings.isCovered = message.isCovered;
    settings.sideToCheck = message.sideToCheck;
    settings.optionChain = message.optionChain; // shared read-only with the company's other kinds: no copy
    settings.minDte = kind->readsWindow ? message.minDte.value_or(kind->minDte) : kind->minDte;
    settings.maxDte = kind->readsWindow ? message.maxDte.value_or(kind->maxDte) : kind->maxDte;
    settings.maxDelta = 0.5;
    return StrategyCatalogue::create(message.id, std::move(settings))->findTrades(message.filterOptions);
}
