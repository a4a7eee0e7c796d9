/*
 * Unit tests of the strategy-list building blocks that need no server. They cover the ordering and
 * trade matching of StrategySorter, StrategyItem outlook text and image path, the signal order of
 * StrategySelectionManager and StrategiesListWidgetCubit, and StrategyCellCubit's start-up. Items
 * come from catalogue ids, or from hand-set flags where the catalogue has no fitting entry.
 */
#include "app/features/options/blocs/strategies_list_widget_cubit.h"
#include "app/features/options/blocs/strategy_cell_cubit.h"
#include "app/features/options/blocs/strategy_selection_manager.h"
#include "app/features/options/blocs/strategy_sorter.h"

#include "support/strategy_fixtures.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Starts from the fixture trade and replaces both fields; nullopt clears a field.
Trade tradeOf(std::optional<QString> type, std::optional<QString> name = std::nullopt)
{
    Trade trade = StrategyFixtures::trade();
    trade.strategyType = std::move(type);
    trade.strategyName = std::move(name);
    return trade;
}

QStringList listWidgetIdsOf(const QList<StrategyItem> &items)
{
    QStringList ids;
    for (const StrategyItem &item : items)
        ids << item.id();
    return ids;
}

StrategyItem strategiesListKind(const char *id)
{
    return StrategyItem::withId(QString::fromLatin1(id));
}

// A CUSTOM strategy carrying only the three outlook flags, to test flag combinations the catalogue
// lacks.
StrategyItem withFlags(bool bullish, bool bearish, bool neutral)
{
    StrategySettings settings;
    settings.id = QStringLiteral("CUSTOM");
    settings.isBullish = bullish;
    settings.isBearish = bearish;
    settings.isNeutral = neutral;
    return StrategyItem(std::make_shared<const Strategy>(settings));
}
} // namespace

// Worked case: with trades, SHORT_CALL (by type) and LONG_PUT (by name equal to the id) rise. They
// are ordered by readable name (Long Put before Short Naked Call), then the rest follow the same
// rule. A selected id goes ahead of both groups.
TEST(StrategySorter, SelectedThenWithTradesThenByReadableName)
{
    // Readable names: Long Call, Long Put, Short Naked Call, Short Naked Put.
    const QList<StrategyItem> strategies { strategiesListKind("SHORT_PUT"),
        strategiesListKind("LONG_PUT"),
        strategiesListKind("SHORT_CALL"),
        strategiesListKind("LONG_CALL") };
    const QList<Trade> trades { tradeOf(QStringLiteral("SHORT_CALL")),
        tradeOf(std::nullopt, QStringLiteral("LONG_PUT")) };

    EXPECT_EQ(listWidgetIdsOf(StrategySorter::sortStrategies(strategies, {}, {})),
        QStringList({ "LONG_CALL", "LONG_PUT", "SHORT_CALL", "SHORT_PUT" }));
    // A strategyName equal to the id also counts as a trade of the strategy.
    EXPECT_EQ(listWidgetIdsOf(StrategySorter::sortStrategies(strategies, trades, {})),
        QStringList({ "LONG_PUT", "SHORT_CALL", "LONG_CALL", "SHORT_PUT" }));
    // A selected strategy without trades comes before unselected ones with trades.
    EXPECT_EQ(listWidgetIdsOf(StrategySorter::sortStrategies(strategies, trades, { "SHORT_PUT" })),
        QStringList({ "SHORT_PUT", "LONG_PUT", "SHORT_CALL", "LONG_CALL" }));
    // The input is left alone.
    EXPECT_EQ(listWidgetIdsOf(strategies), QStringList({ "SHORT_PUT", "LONG_PUT", "SHORT_CALL", "LONG_CALL" }));
}

// tradesByTypeOrName also counts a trade whose strategyName equals the readable name, giving 2;
// tradesByType counts only the SHORT_PUT type match, giving 1.
TEST(StrategySorter, ATradeNamedLikeTheStrategyCountsOnlyInTheSelectableList)
{
    const StrategyItem shortPut = strategiesListKind("SHORT_PUT");
    ASSERT_EQ(shortPut.readableName(), "Short Naked Put");
    const QList<Trade> trades { tradeOf(QStringLiteral("OTHER"), QStringLiteral("Short Naked Put")),
        tradeOf(QStringLiteral("SHORT_PUT")),
        tradeOf(QStringLiteral("LONG_CALL")) };

    EXPECT_EQ(StrategySorter::tradesByTypeOrName(shortPut, trades).size(), 2);
    EXPECT_EQ(StrategySorter::tradesByType(shortPut, trades).size(), 1);
    // Not sorted among the strategies with trades: the sorter compares strategyName with the id.
    EXPECT_EQ(listWidgetIdsOf(
                  StrategySorter::sortStrategies({ strategiesListKind("LONG_PUT"), shortPut }, { trades[0] }, {})),
        QStringList({ "LONG_PUT", "SHORT_PUT" }));
}

// Outlook from flags: bullish plus neutral reads "Neutral to Bullish", and all three flags give
// the same text. No flags, or a default item, gives "N/A". The image path is built from the id.
TEST(StrategyItem, OutlookFromTheFlags)
{
    QHash<QString, QString> outlooks;
    for (const StrategyItem &item : StrategyItem::searchable())
        outlooks.insert(item.id(), item.outlook());
    EXPECT_EQ(outlooks.value("SHORT_PUT"), "Neutral to Bullish");
    EXPECT_EQ(outlooks.value("SHORT_CALL"), "Neutral to Bearish");
    EXPECT_EQ(outlooks.value("LONG_CALL"), "🐂 Bullish");
    EXPECT_EQ(outlooks.value("LONG_PUT"), "🐻 Bearish");
    EXPECT_EQ(outlooks.value("SHORT_IRON_CONDOR"), "🐔 Neutral");
    EXPECT_EQ(withFlags(true, true, true).outlook(), "Neutral to Bullish");
    EXPECT_EQ(withFlags(false, false, false).outlook(), "N/A");
    EXPECT_EQ(StrategyItem().outlook(), "N/A");
    EXPECT_EQ(strategiesListKind("LONG_CALL").graphImage(), "assets/strategies/LONG_CALL.png");
}

// Each toggle emits selectionToggled before changed, and an item without an id emits neither.
TEST(StrategySelectionManager, TogglesReportThenNotifyAndKeepSelectionOrder)
{
    StrategySelectionManager keeper;
    keeper.initialize({ "LONG_CALL" });
    QStringList events;
    QObject::connect(&keeper, &StrategySelectionManager::selectionToggled, [&](const StrategyItem &s) {
        events << "toggled " + s.id();
    });
    QObject::connect(&keeper, &StrategySelectionManager::changed, [&] { events << "changed"; });

    keeper.toggleSelection(strategiesListKind("SHORT_PUT"));
    keeper.toggleSelection(strategiesListKind("LONG_CALL"));
    keeper.toggleSelection(StrategyItem()); // no id: nothing
    EXPECT_EQ(events, QStringList({ "toggled SHORT_PUT", "changed", "toggled LONG_CALL", "changed" }));
    // Removing LONG_CALL leaves the later-added SHORT_PUT, so order is that of insertion.
    EXPECT_EQ(keeper.selectedIds(), QStringList { "SHORT_PUT" });
    EXPECT_TRUE(keeper.isSelected("SHORT_PUT"));
    EXPECT_FALSE(keeper.isSelected(""));
}

// The first call moves the list from empty, so it publishes. A second identical call gives the
// same order and adds no stateChanged, leaving the count at 1.
TEST(StrategiesListWidgetCubit, StartsLoadedAndPublishesOnlyANewOrder)
{
    StrategiesListWidgetCubit cubit;
    ASSERT_TRUE(cubit.state().isLoaded());
    EXPECT_TRUE(cubit.state().sortedStrategies.isEmpty());
    QSignalSpy published(&cubit, &StateHolder::stateChanged);

    const QList<StrategyItem> strategies { strategiesListKind("SHORT_PUT"), strategiesListKind("LONG_CALL") };
    // Selected ids do not matter to this list's callers; the rule is the sorter's.
    cubit.sortStrategies(strategies, { tradeOf(QStringLiteral("SHORT_PUT")) }, {});
    EXPECT_EQ(listWidgetIdsOf(cubit.state().sortedStrategies), QStringList({ "SHORT_PUT", "LONG_CALL" }));
    cubit.sortStrategies(strategies, { tradeOf(QStringLiteral("SHORT_PUT")) }, {});
    EXPECT_EQ(published.count(), 1);
    // Without trades the order falls back to readable name, so LONG_CALL comes first.
    cubit.sortStrategies(strategies, {}, {});
    EXPECT_EQ(listWidgetIdsOf(cubit.state().sortedStrategies), QStringList({ "LONG_CALL", "SHORT_PUT" }));
}

TEST(StrategiesListWidgetCubit, ToggleSelectionPublishesBeforeReporting)
{
    StrategiesListWidgetCubit cubit;
    QStringList seenSelection;
    // The slot reads the state inside selectionChanged, so it proves the state was already updated
    // when the signal fired.
    QObject::connect(&cubit, &StrategiesListWidgetCubit::selectionChanged, [&](const StrategyItem &) {
        seenSelection = cubit.state().selectedStrategyIds;
    });
    cubit.toggleSelection(strategiesListKind("SHORT_PUT"));
    EXPECT_EQ(seenSelection, QStringList { "SHORT_PUT" });
    EXPECT_TRUE(cubit.isSelected("SHORT_PUT"));
    cubit.toggleSelection(strategiesListKind("SHORT_PUT"));
    EXPECT_FALSE(cubit.isSelected("SHORT_PUT"));
    EXPECT_FALSE(cubit.isSelected(""));
}

TEST(StrategyCellCubit, LoadsOnceAndFollowsTheCheckBox)
{
    StrategyCellCubit cubit;
    // Before initialize the call is ignored and the cell stays not loaded.
    cubit.setSelection(true); // not loaded yet: nothing
    EXPECT_FALSE(cubit.state().isLoaded());

    // The plain 42 is not a Trade and is skipped, so only one trade is counted.
    const QVariantList trades { QVariant::fromValue(tradeOf(QStringLiteral("SHORT_PUT"))), QVariant(42) };
    cubit.initialize(strategiesListKind("SHORT_PUT"), trades, false, true, true, true, false);
    ASSERT_TRUE(cubit.state().isLoaded());
    EXPECT_EQ(cubit.state().tradeCount, 1);
    EXPECT_EQ(cubit.state().tradeCountText(), "Trades: 1");

    cubit.setSelection(true);
    EXPECT_TRUE(cubit.state().isSelected);
    EXPECT_TRUE(cubit.state().showCheckbox);
    EXPECT_EQ(cubit.state().strategy.id(), "SHORT_PUT");
}
