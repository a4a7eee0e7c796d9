/*
 * Checks the filter options a kind starts with and how they appear as editor rows.
 * StrategyFilterOption::withDefaults builds a default-marked option for a kind id, with
 * kind-specific values where the kind has them. isParameterApplicable says which keys the kind
 * uses, and getFormData turns them into rows of title, subtitle, key, type and current value.
 * strategyKindParameters gives each kind's key table, whose keys and defaults the rows must match,
 * and _getValueForKey reads a field by key.
 */
#include "app/models/trading/strategy/strategy_definition_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/strategy/strategy_kind_parameters.h"

#include "models/trading/strategy/strategy_parameter_keys.h"
#include "support/pinned_clock.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Collects title and value pairs in row order, so a comparison also checks order.
std::vector<std::pair<QString, Json>> titlesAndValues(const StrategyFilterOption &option)
{
    std::vector<std::pair<QString, Json>> rows;
    for (const auto &row : option.getFormData())
        rows.emplace_back(row.title, row.value);
    return rows;
}

} // namespace

TEST(StrategyFilterDefaults, LongCallShowsItsSevenRows)
{
    // LONG_CALL's delta defaults of 0.25 to 0.7 differ from the 0.2 to 0.5 band the catalogue
    // lists for every kind.
    const auto option = StrategyFilterOption::withDefaults("LONG_CALL");
    const std::vector<std::pair<QString, Json>> expected = {
        { "Min Delta", 0.25 },
        { "Max Delta", 0.7 },
        { "Max MA20 Threshold", 0.05 },
        { "Min Price Difference", 0.05 },
        { "Max Net Debit Percentage", 0.1 },
        { "Max Average Move Percentile", 20.0 },
        { "Min Margin to Return", 0.3 },
    };
    EXPECT_EQ(titlesAndValues(option), expected);

    const auto rows = option.getFormData();
    // A full row holds the title, subtitle, key, type and value, in that order.
    EXPECT_EQ(rows[4],
        (StrategyFilterFormRow { "Max Net Debit Percentage",
            "How much compared to underlying price net debit can be?",
            "maxNetDebitPercentage",
            "double",
            0.1 }));
    // A row can have an empty subtitle.
    EXPECT_EQ(rows[2].subtitle, "");
    // The value 20.0 stays a float and does not turn into the integer 20.
    EXPECT_TRUE(rows[5].value.is_number_float());
}

TEST(StrategyFilterDefaults, KindsWithoutParametersGetTheGeneralDefaults)
{
    const DateTime now = DateTime::local(2024, 5, 6, 7, 8, 9);
    // The clock is pinned so that the timestamps withDefaults sets equal now, which lets the
    // expected option be built with the same instant.
    PinnedClock clock(now);
    // Covers the stock trade, an empty id, the lower-case form of a real kind, and an unknown id.
    // Each gets the general defaults with its id kept exactly as given.
    for (const char *id : { "STOCK_TRADE_LONG", "", "short_put", "NOT_A_KIND" }) {
        SCOPED_TRACE(id);
        const auto option = StrategyFilterOption::withDefaults(QString::fromLatin1(id));
        StrategyFilterOption expected("", now, now, QString::fromLatin1(id));
        expected.isDefault = true;
        EXPECT_EQ(option, expected);
        EXPECT_TRUE(option.getFormData().empty());
        // None of the app parameter keys apply to these ids, matching the empty row list.
        for (const std::string &key : appParameterKeys)
            EXPECT_FALSE(option.isParameterApplicable(QString::fromStdString(key))) << key;
    }
}

TEST(StrategyFilterDefaults, EachKindSetsItsOwnDefaults)
{
    struct Case {
        const char *kind;
        // A pointer to the StrategyParameters field to read, so one table can cover fields of
        // different names.
        double StrategyParameters::*field;
        double value;
    };
    const Case cases[] = {
        { "SHORT_PUT", &StrategyParameters::minMarginToReturnPercentage, 20.0 },
        { "COVERED_CALL", &StrategyParameters::minDelta, 0.25 },
        { "CREDIT_PUT_SPREAD", &StrategyParameters::maxDeltaPut, 0.35 },
        { "CREDIT_PUT_SPREAD", &StrategyParameters::maxDeltaCall, 0.45 },
        { "CREDIT_CALL_SPREAD", &StrategyParameters::maxDeltaCall, 0.35 },
        { "DEBIT_PUT_SPREAD", &StrategyParameters::maxPriceMovePercentile, 20.0 },
        { "DEBIT_CALL_SPREAD", &StrategyParameters::minMarginToReturnPercentage, 2.5 },
        // Not applicable, so the general default stays.
        { "DEBIT_CALL_SPREAD", &StrategyParameters::minNetCredit, 10.0 },
        { "SHORT_IRON_CONDOR", &StrategyParameters::minSafetyPercentage, 0.05 },
        { "SHORT_BUTTERFLY", &StrategyParameters::minMarginToReturnPercentage, 30.0 },
        { "LONG_IRON_CONDOR", &StrategyParameters::minSafetyPercentage, 0.05 },
        { "LONG_IRON_CONDOR", &StrategyParameters::maxPriceMovePercentile, 20.0 },
        { "LONG_BUTTERFLY", &StrategyParameters::minSafetyPercentage, 0.1 },
        { "LONG_BUTTERFLY", &StrategyParameters::maxPriceMovePercentile, 20.0 },
        { "SHORT_STRANGLE", &StrategyParameters::maxDeltaPut, 0.45 },
        { "SHORT_STRANGLE", &StrategyParameters::minMarginToReturnPercentage, 25.0 },
        { "SHORT_STRADDLE", &StrategyParameters::maxDeltaPut, 0.6 },
        { "SHORT_STRADDLE", &StrategyParameters::maxDeltaCall, 0.6 },
        { "SHORT_STRADDLE", &StrategyParameters::minSafetyPercentage, 0.1 },
        { "LONG_PUT", &StrategyParameters::minPriceDiff, 0.05 },
        { "LONG_STRADDLE", &StrategyParameters::maxDeltaCall, 0.6 },
        { "LONG_STRANGLE", &StrategyParameters::maxDeltaPut, 0.45 },
        { "LONG_STRANGLE", &StrategyParameters::minSafetyPercentage, 0.05 },
    };
    for (const Case &c : cases) {
        const auto option = StrategyFilterOption::withDefaults(QString::fromLatin1(c.kind));
        // Every case also keeps isDefault true, the kind as strategyId, and an empty id.
        EXPECT_EQ(option.*c.field, c.value) << c.kind;
        EXPECT_TRUE(option.isDefault);
        EXPECT_EQ(option.strategyId, QLatin1String(c.kind));
        EXPECT_EQ(option.id, "");
    }
}

TEST(StrategyFilterDefaults, ApplicabilityFollowsTheKind)
{
    struct Case {
        const char *kind;
        const char *key;
        bool applies;
    };
    const Case cases[] = {
        { "SHORT_PUT", "maxSpread", false },
        { "SHORT_PUT", "minDelta", true },
        { "CREDIT_CALL_SPREAD", "minSpread", true },
        { "CREDIT_CALL_SPREAD", "maxDeltaPut", false },
        { "CREDIT_CALL_SPREAD", "maxDeltaCall", true },
        { "CREDIT_PUT_SPREAD", "maxDeltaPut", true },
        { "DEBIT_PUT_SPREAD", "minNetCredit", false },
        { "LONG_BUTTERFLY", "minNetCredit", false },
        { "LONG_BUTTERFLY", "maxNetDebit", true },
        { "SHORT_STRADDLE", "spreadToPriceRatio", true },
        { "LONG_STRANGLE", "safePriceMoveMargin", true },
        { "LONG_CALL", "checkByDelta", false },
        // Only the strategy parameters apply, never bookkeeping or other filter values.
        { "SHORT_PUT", "minDte", false },
        { "SHORT_PUT", "id", false },
    };
    // Only keys of the kind's own parameters report true. A valid filter field such as minDte, or
    // the id, reports false.
    for (const Case &c : cases) {
        const auto option = StrategyFilterOption::withDefaults(QString::fromLatin1(c.kind));
        EXPECT_EQ(option.isParameterApplicable(QString::fromLatin1(c.key)), c.applies) << c.kind << " " << c.key;
    }
}

TEST(StrategyFilterDefaults, EveryKindOfTheCatalogueButTheStockTradeHasEditorRows)
{
    // Every catalogue kind except the stock trade has a key table. The table's size equals the row
    // count, each row's key is in the table, and each row's value equals the table's default.
    for (const auto &strategy : StrategyDefinition::getAllStrategies()) {
        SCOPED_TRACE(strategy.id.toStdString());
        const Json *row = strategyKindParameters(strategy.id.toStdString());
        if (strategy.id == "STOCK_TRADE_LONG") {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        // Every listed key names a parameter and shows as one editor row with the kind's default.
        const auto option = StrategyFilterOption::withDefaults(strategy.id);
        const auto rows = option.getFormData();
        EXPECT_EQ(rows.size(), row->size());
        for (const auto &formRow : rows) {
            ASSERT_TRUE(row->contains(formRow.key.toStdString()));
            EXPECT_EQ(formRow.value, (*row)[formRow.key.toStdString()]) << formRow.key.toStdString();
            // The row type is bool when the value is a JSON boolean and double otherwise.
            EXPECT_EQ(formRow.type, formRow.value.is_boolean() ? "bool" : "double");
        }
    }
}

TEST(StrategyFilterDefaults, RowsCarryTheCurrentValuesAndTheirExactTexts)
{
    auto option = StrategyFilterOption::withDefaults("SHORT_IRON_CONDOR");
    // Two fields are changed after the defaults are set, so the rows must show current values
    // rather than the kind's defaults. Row 1 therefore shows false, and row 11, Max Spread, shows
    // 7.5.
    option.checkByPrice = false;
    option.maxSpread = 7.5;
    const auto rows = option.getFormData();
    // SHORT_IRON_CONDOR has thirteen rows, listed below in editor order with their exact titles.
    ASSERT_EQ(rows.size(), 13u);
    const QStringList titles = [&] {
        QStringList t;
        for (const auto &row : rows)
            t.append(row.title);
        return t;
    }();
    EXPECT_EQ(titles,
        QStringList({ "Check by delta",
            "Check by Price",
            "Max Margin",
            "Min Delta for a Put",
            "Max Delta for a put",
            "Min delta for a call",
            "Max delta for a call",
            "Max Average Move Percentile",
            "Min Net Credit",
            "Min Safety Percentage",
            "Min Margin to Return",
            "Max Spread",
            "Min Spread" }));
    EXPECT_EQ(rows[0],
        (StrategyFilterFormRow {
            "Check by delta", "Filter options based on min/max deltas set below", "checkByDelta", "bool", true }));
    EXPECT_EQ(rows[1].value, false);
    EXPECT_EQ(rows[11].value, 7.5);
}

TEST(StrategyFilterDefaults, ValuesByKey)
{
    auto option = StrategyFilterOption::withDefaults("SHORT_PUT");
    option.maxDte = 60;
    option.minDte = 10;
    option.profitTargetPercent = 40;
    // The keys maxDTE and maxDte both reach the same field.
    EXPECT_EQ(option._getValueForKey("maxDTE"), 60);
    EXPECT_EQ(option._getValueForKey("maxDte"), 60);
    EXPECT_EQ(option._getValueForKey("minDTE"), 10);
    // minVolume comes back as an integer JSON number.
    EXPECT_TRUE(option._getValueForKey("minVolume").is_number_integer());
    EXPECT_EQ(option._getValueForKey("minIv"), 0.2);
    EXPECT_EQ(option._getValueForKey("profitTargetPercent"), 40.0);
    EXPECT_EQ(option._getValueForKey("checkByDelta"), true);
    // 20.0 is the SHORT_PUT default checked in the per-kind defaults test.
    EXPECT_EQ(option._getValueForKey("minMarginToReturnPercentage"), 20.0);
    // Keys for bookkeeping fields, flags outside the parameters, and keys with no field at all
    // each read as null.
    for (const char *key : { "id",
             "createdAt",
             "strategyId",
             "strategyType",
             "isActive",
             "metadata",
             "isDefault",
             "hasExpirationOption",
             "maxSpreadWidth",
             "unknown" })
        EXPECT_TRUE(option._getValueForKey(QString::fromLatin1(key)).is_null()) << key;
}
