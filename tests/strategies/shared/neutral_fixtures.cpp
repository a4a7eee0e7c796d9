/*
 * Builds catalogue strategies over a given chain and turns their candidate trades and display rows
 * into plain strings that tests can compare. A test calls strategyOn first, so that candidates has
 * a chain to search, then passes trades to legTexts and rows from tradeStats or tradeDescription
 * to rowTexts.
 */
#include "strategies/shared/neutral_fixtures.h"

#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/number_format.h"
#include "support/strategy_fixtures.h"

namespace NeutralFixtures
{

std::unique_ptr<Strategy> strategyOn(const char *kind, const OptionChain &optionChain)
{
    auto strategy = StrategyCatalogue::withId(QString::fromLatin1(kind));
    // The chain is copied into a shared const instance, so the caller's chain may go out of scope
    // after this returns.
    strategy->setOptionChain(std::make_shared<const OptionChain>(optionChain));
    return strategy;
}

std::vector<Trade> candidates(const Strategy &strategy, const StrategyFilterOption &filterOptions)
{
    const auto puts = strategy.optionChain().optionsForExpirationAndSide(StrategyFixtures::expirationIn(40), u"put");
    // Only the first put of that expiration seeds the search; the chain must hold a put there,
    // since front() on an empty list is undefined.
    return strategy.generateTradeIfAny(puts.front(), filterOptions);
}

std::vector<std::string> legTexts(const Trade &trade)
{
    std::vector<std::string> legs;
    for (const TradeLegV2 &leg : trade.legs) {
        legs.push_back(std::string(leg.action == LegAction::SELL ? "SELL " : "BUY ")
            + leg.optionType.value_or(QString()).toStdString() + ' '
            + NumberFormat::shortest(leg.strike.value_or(0.0)));
    }
    return legs;
}

std::vector<std::string> rowTexts(const std::vector<DisplayRow> &rows)
{
    std::vector<std::string> texts;
    for (const DisplayRow &row : rows)
        texts.push_back(row.title.toStdString() + " = " + row.value.toStdString());
    return texts;
}

} // namespace NeutralFixtures
