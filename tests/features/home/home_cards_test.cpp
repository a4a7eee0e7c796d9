/*
 * Checks the HomeCards helpers. phase() turns a state's section statuses, the sections a view
 * depends on and whether the view already has data into a small map whose "phase" is rows,
 * loading, failed or empty. view() builds each card's title, labels, selected index, section key,
 * row count and phase from a HomeStateV2. withStatuses builds states that differ only in their
 * statuses, and stocks with listOf builds ticker-only lists that become card rows. The cases fix
 * the priority: data, then failure, then loading, then empty.
 */
#include "app/features/home/blocs/home_cards.h"

#include <gtest/gtest.h>

using Card = HomeCards::Card;
using HomeCardsKind = HomeSectionStatus::Kind;

namespace
{
// Builds a default state whose statuses hold exactly the given pairs. Sections left out have no
// status, which the NothingAskedYet and OneFundStillOnItsWay cases show is read as loading.
HomeStateV2 withStatuses(std::initializer_list<std::pair<const char *, HomeSectionStatus>> statuses)
{
    QMap<QString, HomeSectionStatus> map;
    for (const auto &[section, status] : statuses)
        map.insert(QLatin1String(section), status);
    return HomeStateV2().copyWith({ .sectionStatus = map });
}

const HomeSectionStatus loading { HomeCardsKind::Loading, {} };
const HomeSectionStatus homeCardsLoaded { HomeCardsKind::Loaded, {} };
const HomeSectionStatus empty { HomeCardsKind::Empty, {} };
// This is the only status carrying an error text. The failed cases compare the phase map's "error"
// entry against it.
const HomeSectionStatus down { HomeCardsKind::Failed, QStringLiteral("ApiException: [SERVER_ERROR] Down (HTTP 500)") };

// One row of the phase table. name becomes the test name, sections lists the sections phase()
// scans in order, hasData says whether the view already has rows, and expected is the exact map
// phase() must return.
struct PhaseCase {
    const char *name;
    HomeStateV2 state;
    QStringList sections;
    bool hasData;
    QVariantMap expected;
};

class HomePhase : public testing::TestWithParam<PhaseCase>
{
};

TEST_P(HomePhase, PlaceholderOnlyWhileALoaderRuns)
{
    const PhaseCase &c = GetParam();
    EXPECT_EQ(HomeCards::phase(c.state, c.sections, c.hasData), c.expected);
}

// The scan order matters: AFailureBeatsLoading expects QQQ and AnsweredEmpty expects SPY, the
// first failed section and the first section respectively.
const QStringList funds { QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM") };
const QVariantMap homeCardsRows { { "phase", "rows" } };
const QVariantMap placeholder { { "phase", "loading" } };

// Test names come from each case's name through the last lambda, so gtest needs them unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table,
    HomePhase,
    testing::Values(
        // Data wins over whatever the statuses say (a retry running, an earlier failure).
        PhaseCase { "DataShowsDespiteAFailure", withStatuses({ { "SPY", down } }), funds, true, homeCardsRows },
        PhaseCase { "DataShowsWhileARetryRuns", withStatuses({ { "SPY", loading } }), funds, true, homeCardsRows },
        // A section not yet asked for counts as loading.
        PhaseCase { "NothingAskedYet", HomeStateV2(), funds, false, placeholder },
        PhaseCase { "OneFundStillOnItsWay",
            withStatuses({ { "SPY", homeCardsLoaded }, { "IWM", homeCardsLoaded } }),
            funds,
            false,
            placeholder },
        // A failure is told even while another section still loads, naming the first failed one.
        PhaseCase { "AFailureBeatsLoading",
            withStatuses({ { "SPY", loading }, { "QQQ", down }, { "IWM", down } }),
            funds,
            false,
            { { "phase", "failed" }, { "section", "QQQ" }, { "error", down.error } } },
        // Answered without rows: empty, retried through the first section.
        PhaseCase { "AnsweredEmpty",
            withStatuses({ { "SPY", homeCardsLoaded }, { "QQQ", empty }, { "IWM", homeCardsLoaded } }),
            funds,
            false,
            { { "phase", "empty" }, { "section", "SPY" } } },
        PhaseCase { "LoadedListWithoutUsableRows",
            withStatuses({ { "indicators", homeCardsLoaded } }),
            { QStringLiteral("indicators") },
            false,
            { { "phase", "empty" }, { "section", "indicators" } } }),
    [](const testing::TestParamInfo<PhaseCase> &info) { return std::string(info.param.name); });

// An empty ticker string still makes an item. ACardFollowsItsOwnSectionAndShownList uses this to
// model items that yield no rows.
Json stocks(std::initializer_list<const char *> tickers)
{
    Json list = Json::array();
    for (const char *ticker : tickers)
        list.push_back({ { "ticker", ticker } });
    return list;
}

// Copies a JSON array's elements into the QList<Json> form the state's data lists take.
QList<Json> listOf(const Json &json)
{
    return QList<Json>(json.begin(), json.end());
}
} // namespace

TEST(HomeCardView, EachCardHasItsTextsChoicesAndRowCount)
{
    struct Expected {
        Card card;
        const char *title;
        QStringList labels;
        int selectedIndex;
        const char *sectionKey;
    };
    // In a default state no section has answered, so every card's phase is loading. Every card
    // starts on its first choice except the moving-average card, whose index is 1.
    const HomeStateV2 first;
    // The first state: "52W" is none of the 52-week card's choices and "Lower" is the second MA choice.
    for (const Expected &e : {
             Expected {
                 Card::PriceExtremes, "Extreme Price Levels", { "Oversold", "Overbought" }, 0, "overboughtOversold" },
             Expected { Card::GainersLosers, "Gainers & Losers", { "Gainers", "Losers" }, 0, "gainersLosers" },
             Expected { Card::WeekExtremes, "52 Week Extremes", { "New Highs", "New Lows" }, 0, "52week" },
             Expected { Card::Volumes, "Unusual Volume", { "High", "Low" }, 0, "volumes" },
             Expected { Card::MovingAverages, "Moving Averages 50d SMA", { "Above", "Below" }, 1, "movingAverages50" },
         }) {
        SCOPED_TRACE(e.title);
        const QVariantMap view = HomeCards::view(first, e.card);
        EXPECT_EQ(view.value("title").toString(), QLatin1String(e.title));
        EXPECT_EQ(view.value("labels").toStringList(), e.labels);
        EXPECT_EQ(view.value("selectedIndex").toInt(), e.selectedIndex);
        EXPECT_EQ(view.value("sectionKey").toString(), QLatin1String(e.sectionKey));
        // With nothing toggled, every card shows 5 rows.
        EXPECT_EQ(view.value("rowCount").toInt(), 5);
        EXPECT_FALSE(view.value("subtitle").toString().isEmpty());
        EXPECT_EQ(view.value("phase").toString(), "loading");
    }

    // 200 days: its own title, lists and row count; any days but "50" are 200.
    const HomeStateV2 longer = first.copyWith({ .dataNearSMA50Below = listOf(stocks({ "A" })),
        .dataNearSMA200Below = listOf(stocks({ "B", "C" })),
        .selectedDaysMA = QStringLiteral("200"),
        .maxToShowMap = QMap<QString, int> { { "movingAverages200", 15 } } });
    // Choosing 200 days switches the title and the section key. The row count then comes from the
    // movingAverages200 entry (15), and the rows come from the 200-day list (B, C) rather than the
    // 50-day one (A).
    const QVariantMap view = HomeCards::view(longer, Card::MovingAverages);
    EXPECT_EQ(view.value("title").toString(), "Moving Averages 200d SMA");
    EXPECT_EQ(view.value("sectionKey").toString(), "movingAverages200");
    EXPECT_EQ(view.value("rowCount").toInt(), 15);
    EXPECT_EQ(view.value("phase").toString(), "rows");
    ASSERT_EQ(HomeCards::rows(longer, Card::MovingAverages).size(), 2);
    // A row key joins the ticker and the current row count: B with 15 gives B_15.
    EXPECT_EQ(HomeCards::rows(longer, Card::MovingAverages)[0].key, "B_15");
}

TEST(HomeCardView, ACardFollowsItsOwnSectionAndShownList)
{
    // Movers failed, indicators answered: only the gainers card tells the failure, and a card whose
    // shown list is empty (the losers while the gainers have rows) is empty, not loading.
    HomeStateV2 state = withStatuses({ { "movers", down }, { "indicators", homeCardsLoaded } })
                            .copyWith({ .dataOversold = listOf(stocks({ "A" })),
                                .dataVolumeHigh = listOf(stocks({ "", "" })),
                                .selectedPriceExtreme = QStringLiteral("Overbought") });
    // Gainers depend on the movers section. That section failed and no gainers exist, so the
    // failure is shown with its section name and text.
    const QVariantMap gainers = HomeCards::view(state, Card::GainersLosers);
    EXPECT_EQ(gainers.value("phase").toString(), "failed");
    EXPECT_EQ(gainers.value("section").toString(), "movers");
    EXPECT_EQ(gainers.value("error").toString(), down.error);
    // Overbought is chosen but only the oversold list has an item. Indicators answered, so the
    // card is empty rather than loading.
    EXPECT_EQ(HomeCards::view(state, Card::PriceExtremes).value("phase").toString(), "empty");
    EXPECT_EQ(HomeCards::view(state, Card::PriceExtremes).value("selectedIndex").toInt(), 1);
    // Items without a ticker make no rows.
    EXPECT_EQ(HomeCards::view(state, Card::Volumes).value("phase").toString(), "empty");
    // Switching back to Oversold shows item A, so the same statuses now give rows.
    EXPECT_EQ(
        HomeCards::view(state.copyWith({ .selectedPriceExtreme = QStringLiteral("Oversold") }), Card::PriceExtremes)
            .value("phase")
            .toString(),
        "rows");
}
