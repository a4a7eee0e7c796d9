/*
 * Tests StrategyDetailsCubit loading a catalogue entry by id, and the display values that
 * StrategyDetailsState and StrategyDetailsLook derive from a definition. These cover risk and
 * category colours, category glyphs, detail and parameter rows and outlook chips.
 */
#include "app/features/options/blocs/strategy_details_cubit.h"

#include "support/test_environment.h"
#include "support/tracked_events.h"

#include <gtest/gtest.h>

namespace
{
// A map without the key gives an empty string.
QStringList texts(const QVariantList &maps, const char *key)
{
    QStringList out;
    for (const QVariant &map : maps)
        out << map.toMap().value(key).toString();
    return out;
}
} // namespace

TEST(StrategyDetailsCubit, LoadsTheCatalogueEntryOrSaysTheIdIsUnknown)
{
    TestEnvironment environment;
    TrackedEvents events;
    StrategyDetailsCubit cubit;
    cubit.loadStrategy("SHORT_PUT");
    ASSERT_TRUE(cubit.state().isLoaded());
    EXPECT_EQ(cubit.state().strategy, StrategyDefinition::getStrategyById("SHORT_PUT"));
    // The second parameter row shows the delta range as percentages.
    EXPECT_EQ(texts(cubit.state().parameterRows(), "value")[1], "20% - 50%");
    ASSERT_EQ(events.named("Screen Open").size(), 1);
    EXPECT_EQ(events.named("Screen Open")[0].value("strategyId"), "SHORT_PUT");
    EXPECT_EQ(events.named("Screen Open")[0].value("matomoAction"), "");

    // An unknown id turns the state into an error with a message and a fixed code.
    cubit.loadStrategy("FOO");
    ASSERT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, "Strategy not found: FOO");
    EXPECT_EQ(cubit.state().code, "STRATEGY_NOT_FOUND");
}

// Risk text is upper-cased, and riskColor("medium") matching "Medium" shows the risk lookup
// ignores case. "stock" gets the same colour as an unknown category.
TEST(StrategyDetailsState, ColoursIconsAndRowsFollowTheDefinition)
{
    StrategyDefinition definition;
    definition.name = "Covered";
    definition.category = "stock";
    definition.riskLevel = "Medium";
    definition.isShort = true;
    definition.isCovered = true;
    definition.legsCount = 2;
    definition.minDte = 30;
    definition.maxDte = 55;
    definition.minDelta = 0.2;
    definition.maxDelta = 0.5;
    definition.hasUnlimitedProfit = true;
    StrategyDetailsState state;
    state.kind = StrategyDetailsState::Kind::Loaded;
    state.strategy = definition;

    EXPECT_EQ(state.riskText(), "Risk: MEDIUM");
    EXPECT_EQ(state.riskColor(), StrategyDetailsLook::riskColor("medium"));
    EXPECT_EQ(state.categoryColor(), StrategyDetailsLook::categoryColor("anything"));
    EXPECT_EQ(state.categoryGlyph(), QString(QChar(0xf201)));
    EXPECT_EQ(texts(state.detailRows(), "label"),
        QStringList({ "Number of Legs", "Strategy Type", "Risk Level", "Profit Potential" }));
    // With isShort and isCovered set, the type reads "covered"; after isShort is cleared it reads
    // "spread".
    EXPECT_EQ(texts(state.detailRows(), "value"), QStringList({ "2", "covered", "MEDIUM", "Unlimited" }));
    // Deltas 0.2 and 0.5 show as "20% - 50%" beside the DTE range.
    EXPECT_EQ(texts(state.parameterRows(), "value"), QStringList({ "30 - 55", "20% - 50%" }));
    // No outlook flag is set on this definition, so there are no chips; with bearish and neutral
    // set they appear in that order.
    EXPECT_TRUE(state.outlookChips().isEmpty());

    state.strategy->isShort = false;
    state.strategy->isBearish = true;
    state.strategy->isNeutral = true;
    EXPECT_EQ(texts(state.detailRows(), "value")[1], "spread");
    EXPECT_EQ(texts(state.outlookChips(), "text"), QStringList({ "Bearish", "Neutral" }));
}

TEST(StrategyDetailsLook, CategoryAndRiskRules)
{
    const QColor blue(0x21, 0x96, 0xF3), green(0x4C, 0xAF, 0x50), orange(0xFF, 0x98, 0x00), purple(0x9C, 0x27, 0xB0),
        red(0xF4, 0x43, 0x36), grey(0x9E, 0x9E, 0x9E);
    const struct {
        const char *category;
        QColor colour;
        char16_t glyph;
    } categories[] = { { "Basic", blue, 0xf2a1 },
        { "spread", green, 0xf07e },
        { "NEUTRAL", orange, 0xf068 },
        { "complex", purple, 0xe4e2 },
        { "stock", grey, 0xf201 } };
    // Category matching ignores case, as "Basic" and "NEUTRAL" show.
    for (const auto &c : categories) {
        EXPECT_EQ(StrategyDetailsLook::categoryColor(c.category), c.colour) << c.category;
        EXPECT_EQ(StrategyDetailsLook::categoryGlyph(c.category), QString(QChar(c.glyph))) << c.category;
    }
    const struct {
        const char *risk;
        QColor colour;
    } risks[] = { { "LOW", green }, { "Medium", orange }, { "high", red }, { "extreme", grey }, { "", grey } };
    // Any unknown risk level, the empty string included, falls back to grey.
    for (const auto &r : risks)
        EXPECT_EQ(StrategyDetailsLook::riskColor(r.risk), r.colour) << r.risk;
}
