/*
 * Exercises StrategyFilterOptionsCubit against the test server for SHORT_PUT. It covers loading,
 * edits through updateValue, validation, saving, resets and destruction while a request runs. The
 * cubit's timed pauses are recorded by ManualWaits and end on release(), so tests can check the
 * error and saved states before they clear. Pure helpers are tested at the end: the slider bounds
 * per key, editor rows built from form rows, and the service's validation rules.
 */
#include "app/features/options/blocs/strategy_filter_options_cubit.h"
#include "app/features/options/services/strategy_filter_options_service.h"

#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/manual_waits.h"
#include "support/tracked_events.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
const QString strategyFilterOptionsPath = QStringLiteral("/trading/strategy-filters/SHORT_PUT");

// Uses the keys minDTE and maxDTE. The GET returns this object bare while the PUT wraps it in
// "data", so the tests rely on both reply shapes being read.
Json serverSet()
{
    return { { "id", "f-1" },
        { "userId", "u1" },
        { "strategyType", "SHORT_PUT" },
        { "enabled", true },
        { "minDelta", 0.25 },
        { "minNetCredit", 10.0 },
        { "maxMargin", 1000.0 },
        { "minDTE", 15 },
        { "maxDTE", 45 } };
}

struct StrategyFilterOptionsCubitTest : testing::Test {
    ApiTestContext api;
    TrackedEvents events;
    ManualWaits waits;
    StrategyFilterOptionsCubit cubit { waits.sleeper() };

    StrategyFilterOptionsCubitTest()
    {
        api.server.on("GET", strategyFilterOptionsPath, Reply::data(serverSet()));
        api.server.on("PUT", strategyFilterOptionsPath, Reply::data({ { "data", serverSet() } }));
    }

    void load()
    {
        cubit.init("SHORT_PUT");
        awaitIdle(cubit);
        ASSERT_TRUE(cubit.state().isLoaded());
    }
    // Dereferences filterOptions, so it is only valid after a successful load.
    const StrategyFilterOption &set() const { return *cubit.state().filterOptions; }
};
} // namespace

TEST_F(StrategyFilterOptionsCubitTest, LoadsTheUsersSetWithItsRows)
{
    std::vector<QString> loadingTexts;
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] {
        if (cubit.state().isLoading())
            loadingTexts.push_back(cubit.state().message);
    });
    load();
    const QString name = StrategyDefinition::getStrategyById("SHORT_PUT")->name;
    // Two loading texts in order: a general one, then one naming the strategy.
    EXPECT_EQ(QStringList(loadingTexts.begin(), loadingTexts.end()),
        QStringList({ "Loading filter options...", "Loading filter options for " + name + "..." }));
    EXPECT_EQ(set().minNetCredit, 10.0);
    EXPECT_FALSE(cubit.state().hasUnsavedChanges);
    EXPECT_FALSE(cubit.state().canSave());
    EXPECT_FALSE(cubit.state().formData.empty());
    // The row model holds one row per form entry.
    EXPECT_EQ(cubit.rows()->count(), int(cubit.state().formData.size()));
    ASSERT_EQ(events.named("Screen Open").size(), 1);
    EXPECT_EQ(events.named("Screen Open")[0].value("matomoAction"), "SHORT_PUT");
}

// Each of the three start failures emits errorShown, and no pause is asked for, so these errors
// stay until the next init.
TEST_F(StrategyFilterOptionsCubitTest, StartFailuresAreErrorsThatStay)
{
    QSignalSpy shown(&cubit, &StrategyFilterOptionsCubit::errorShown);
    cubit.init("");
    EXPECT_EQ(cubit.state().message, "No strategy selected");
    EXPECT_EQ(cubit.state().code, "NO_STRATEGY_ID");
    cubit.init("FOO");
    EXPECT_EQ(cubit.state().message, "Strategy not found: FOO");
    EXPECT_EQ(cubit.state().code, "STRATEGY_NOT_FOUND");
    api.server.on("GET", strategyFilterOptionsPath, Reply::error(500, "INTERNAL", "down"));
    cubit.init("SHORT_PUT");
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state().message, "Failed to load filter options");
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(shown.size(), 3);
    EXPECT_TRUE(waits.requested().empty());
}

TEST_F(StrategyFilterOptionsCubitTest, AnyEditedValueCountsAsAChange)
{
    load();
    // Neither key is among the few that an older rule compared.
    cubit.updateValue("minNetCredit", Json(25.0));
    EXPECT_TRUE(cubit.state().hasUnsavedChanges);
    EXPECT_TRUE(cubit.state().canSave());
    EXPECT_EQ(set().minNetCredit, 25.0);
    cubit.updateValue("minNetCredit", Json(10.0));
    EXPECT_FALSE(cubit.state().hasUnsavedChanges); // back to what was loaded
    // An int QVariant is accepted for a double field and stored as 2500.0.
    cubit.updateValue("maxMargin", QVariant(2500));
    EXPECT_TRUE(cubit.state().hasUnsavedChanges);
    EXPECT_EQ(set().maxMargin, 2500.0);

    // One change event per accepted update, with the old value, new value and value type.
    const auto changes = events.named("Strategy Filter Option Changed");
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0].value("optionKey"), "minNetCredit");
    EXPECT_EQ(changes[0].value("oldValue").toDouble(), 10.0);
    EXPECT_EQ(changes[0].value("newValue").toDouble(), 25.0);
    EXPECT_EQ(changes[0].value("valueType"), "double");

    // A value that the key cannot hold leaves the set alone.
    cubit.updateValue("maxMargin", Json("a lot"));
    EXPECT_EQ(set().maxMargin, 2500.0);
}

TEST_F(StrategyFilterOptionsCubitTest, AnInvalidSetIsNotSavedAndTheEditsComeBack)
{
    load();
    // maxDte 10 is below minDTE 15 from the server set, so a "dte" validation error appears at
    // once.
    cubit.updateValue("maxDte", Json(10));
    EXPECT_EQ(set().maxDte, 10);
    EXPECT_EQ(cubit.state().validationErrors.value("dte"), "Max DTE must be greater than min DTE");
    // Refused: an error with code VALIDATION_ERROR and a 2000 ms pause, and no PUT. After the
    // pause the edit is still there.
    cubit.saveStrategyFilterOptions();
    EXPECT_TRUE(cubit.state().isError());
    EXPECT_EQ(cubit.state().message, "Please fix validation errors before saving");
    EXPECT_EQ(cubit.state().code, "VALIDATION_ERROR");
    EXPECT_EQ(waits.requested(), std::vector<std::chrono::milliseconds>({ 2000ms }));

    waits.release();
    awaitCondition([&] { return cubit.state().isLoaded(); });
    EXPECT_EQ(set().maxDte, 10);
    EXPECT_TRUE(cubit.state().hasUnsavedChanges);
    EXPECT_TRUE(api.server.requests("PUT", strategyFilterOptionsPath).isEmpty());
}

TEST_F(StrategyFilterOptionsCubitTest, SaveSendsTheServerFormThenAsksTheScreenToClose)
{
    load();
    QSignalSpy saved(&cubit, &StrategyFilterOptionsCubit::savedShown);
    QSignalSpy close(&cubit, &StrategyFilterOptionsCubit::closeRequested);
    cubit.updateValue("minDelta", Json(0.3));
    // Captured before saving, so the PUT body is compared with the set as it was at save time.
    const Json expected = set().toBackendJson();
    cubit.saveStrategyFilterOptions();
    EXPECT_TRUE(cubit.state().isSaving);
    EXPECT_FALSE(cubit.state().canSave());
    awaitCondition([&] { return cubit.state().isSaved(); });

    EXPECT_EQ(api.server.requests("PUT", strategyFilterOptionsPath).at(0).json(), expected);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0], "Filter options saved successfully");
    EXPECT_EQ(events.named("Strategy Filter Options Saved").at(0).value("strategyId"), "SHORT_PUT");
    // Both pauses have been asked for by the time the saved state shows. The first release returns
    // to loaded with the edit counted as saved, and the second lets closeRequested fire.
    EXPECT_EQ(waits.requested(), std::vector<std::chrono::milliseconds>({ 1000ms, 500ms }));
    waits.release();
    awaitCondition([&] { return cubit.state().isLoaded(); });
    EXPECT_FALSE(cubit.state().hasUnsavedChanges);
    EXPECT_EQ(set().minDelta, 0.3);
    waits.release();
    awaitCondition([&] { return close.size() == 1; });
}

TEST_F(StrategyFilterOptionsCubitTest, AFailedSaveShowsForTwoSecondsThenTheEditsCanBeSavedAgain)
{
    load();
    // Replaces the fixture's PUT reply, so the save fails.
    api.server.on("PUT", strategyFilterOptionsPath, Reply::error(500, "INTERNAL", "down"));
    cubit.updateValue("maxMargin", Json(3000.0));
    cubit.saveStrategyFilterOptions();
    awaitCondition([&] { return cubit.state().isError(); });
    EXPECT_EQ(cubit.state().message, "Failed to save filter options");
    waits.release();
    // After the 2000 ms error pause the edit is kept and saving is allowed again.
    awaitCondition([&] { return cubit.state().isLoaded(); });
    EXPECT_FALSE(cubit.state().isSaving);
    EXPECT_TRUE(cubit.state().canSave());
    EXPECT_EQ(set().maxMargin, 3000.0);
}

TEST_F(StrategyFilterOptionsCubitTest, ResetFillsTheDefaultsAndSendsNothing)
{
    load();
    cubit.updateValue("minNetCredit", Json(99.0));
    // The defaults replace the values but keep the stored id "f-1". They also clear validation
    // errors and send nothing to the server.
    cubit.resetToDefaults();
    const StrategyFilterOption defaults = StrategyFilterOption::withDefaults("SHORT_PUT");
    EXPECT_EQ(set().minNetCredit, defaults.minNetCredit);
    EXPECT_EQ(set().minDelta, defaults.minDelta);
    EXPECT_EQ(set().id, "f-1");
    EXPECT_TRUE(cubit.state().validationErrors.isEmpty());
    EXPECT_TRUE(api.server.requests("PUT", strategyFilterOptionsPath).isEmpty());

    // A stored set equal to the defaults: a reset leaves nothing to save.
    Json stored = defaults.toJson();
    stored["id"] = "f-1";
    api.server.on("GET", strategyFilterOptionsPath, Reply::data(stored));
    StrategyFilterOptionsCubit fresh { waits.sleeper() };
    // Stored preferences are cleared before the new cubit starts.
    api.environment.prefs().clear();
    fresh.init("SHORT_PUT");
    awaitIdle(fresh);
    fresh.updateValue("minNetCredit", Json(99.0));
    fresh.resetToDefaults();
    // The loaded set already equals the defaults, so edit plus reset leaves no unsaved change.
    EXPECT_FALSE(fresh.state().hasUnsavedChanges);
}

// Passes if the delayed answer arriving after destruction causes no failure.
TEST_F(StrategyFilterOptionsCubitTest, DestroyedWhileLoading)
{
    api.server.on("GET", strategyFilterOptionsPath, Reply::data(serverSet()).after(200ms));
    auto doomed = std::make_unique<StrategyFilterOptionsCubit>(waits.sleeper());
    doomed->init("SHORT_PUT");
    doomed.reset();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
}

// "maxMarginPremium" gets 10000 and "$" rather than the 1000 of "minPremium", so the margin rule
// is met first. "maxdelta" gets the same bounds as "maxSpread" instead of maxDeltaPut's 1 and 100,
// so key matching is case-sensitive. Both "maxDte" and "minDTE" get 365 days.
TEST(FilterSliderBounds, TheFirstMatchingRuleDecides)
{
    const struct {
        const char *key;
        double maximum;
        int divisions;
        const char *suffix;
    } cases[] = {
        { "maxDeltaPut", 1, 100, "" },
        { "minSafetyPercentage", 100, 100, "%" },
        { "maxNetDebitPercentage", 100, 100, "%" },
        { "maxPriceMovePercentile", 100, 100, "%" },
        { "minMarginToReturnPercentage", 100, 100, "%" },
        { "maxDte", 365, 365, " days" },
        { "minDTE", 365, 365, " days" },
        { "minOpenInterest", 10000, 100, "" },
        { "minPremium", 1000, 100, "$" },
        { "maxMarginPremium", 10000, 100, "$" },
        { "maxMargin", 10000, 100, "$" },
        { "safePriceMoveMargin", 10000, 100, "$" },
        { "maxMarginMultiplier", 10000, 100, "$" },
        { "maxNetDebit", 1000, 100, "$" },
        { "minNetCredit", 1000, 100, "$" },
        { "maxSpread", 1000, 100, "" },
        { "spreadToPriceRatio", 1000, 100, "" },
        { "maxThresholdMa", 1000, 100, "" },
        { "minPriceDiff", 1000, 100, "" },
        { "maxdelta", 1000, 100, "" }, // case-sensitive
    };
    for (const auto &c : cases) {
        const FilterSliderBounds bounds = FilterSliderBounds::forKey(c.key);
        EXPECT_EQ(bounds.maximum, c.maximum) << c.key;
        EXPECT_EQ(bounds.divisions, c.divisions) << c.key;
        EXPECT_EQ(bounds.suffix, c.suffix) << c.key;
    }
}

TEST(FilterEditorRow, ControlsAndLabelsFollowTheRowsType)
{
    // Builds a row from title, an empty second field, key, type name and value.
    const auto row = [](const char *key, const char *type, Json value) {
        return FilterEditorRow::fromFormRow({ "Title", "", key, type, std::move(value) });
    };
    // Above the maximum: the slider sits at its end, the label shows the stored value.
    const FilterEditorRow margin = row("maxMargin", "double", 12345.678);
    EXPECT_EQ(margin.control, FilterEditorRow::Control::Slider);
    EXPECT_EQ(margin.sliderValue, 10000);
    EXPECT_EQ(margin.valueLabel, "12345.68$");
    // An int row rounds 14.6 to 15 and adds the " days" suffix.
    EXPECT_EQ(row("minDte", "int", 14.6).valueLabel, "15 days");
    EXPECT_EQ(row("maxDeltaPut", "double", 0.455).valueLabel, "0.46");
    // A value below zero puts the slider at 0.
    EXPECT_EQ(row("maxDeltaPut", "double", -1.0).sliderValue, 0);
    EXPECT_TRUE(row("checkByDelta", "bool", true).checked);
    // A null value gives an unchecked box for bool rows and an empty text for text rows.
    EXPECT_FALSE(row("checkByDelta", "bool", Json()).checked);
    EXPECT_EQ(row("note", "text", "hello").control, FilterEditorRow::Control::Text);
    EXPECT_EQ(row("note", "text", "hello").text, "hello");
    EXPECT_EQ(row("note", "text", Json()).text, "");
}

TEST(StrategyFilterOptionsService, ValidationRules)
{
    StrategyFilterOption set = StrategyFilterOption::withDefaults("CREDIT_PUT_SPREAD");
    EXPECT_TRUE(StrategyFilterOptionsService::validateFilterOptions(set).isEmpty());
    // Upper-case ids never ask for a spread width.
    EXPECT_FALSE(StrategyFilterOptionsService::validateFilterOptions(set).contains("spreadWidth"));
    set.minThresholdMa = 0.5;
    set.maxThresholdMa = 0.1;
    set.profitTargetPercent = 120;
    set.strategyId = "custom_spread";
    const auto errors = StrategyFilterOptionsService::validateFilterOptions(set);
    // Three errors: a profit target of 120, a spread width for the lower-case spread id, and a
    // minimum threshold above the maximum.
    EXPECT_EQ(errors.keys(), QStringList({ "profitTarget", "spreadWidth", "threshold" }));
    set.maxSpreadWidth = 5;
    set.profitTargetPercent = 100;
    // A width of 5 and a target of exactly 100 both pass, leaving only the threshold error.
    EXPECT_EQ(StrategyFilterOptionsService::validateFilterOptions(set).keys(), QStringList({ "threshold" }));
}
