/*
 * Tests TradeEntryDetailsCubit, which takes a Trade in a QVariant, either bare or under "trade" in
 * a map, including a map parsed from JSON. It publishes a loading state, then a page from the
 * trade alone, then the page with its company once the company read answers. A failed company read
 * keeps the page and emits one notice. The tests also cover who may delete or close, how a close's
 * answer replaces the trade, a delete that fails and is retried, and a cubit destroyed while its
 * read is still pending. The user id "u1" is stored in preferences so trades owned by "u1" count
 * as the user's own.
 */
#include "app/features/trading/blocs/trade_entry_details_cubit.h"

#include "app/utils/user_preference_keys.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/journal_replies.h"
#include "support/poisoned_box.h"
#include "support/tracked_events.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
using JournalReplies::tradeJson;

// Wraps a parsed Trade in a QVariant, the form init and showClosedTrade accept.
QVariant tradeValue(const Json &json)
{
    return QVariant::fromValue(Trade::fromJson(json));
}

// Puts the value under the "trade" key, the map form of the arguments.
QVariant inMap(const QVariant &trade)
{
    return QVariantMap { { QStringLiteral("trade"), trade } };
}

class TradeEntryDetailsCubitTest : public testing::Test
{
protected:
    ApiTestContext api;
    TrackedEvents events;
    TradeEntryDetailsCubit cubit;
    // Records every notice the cubit emits over the test, so counts build up across opens.
    QSignalSpy notices { &cubit, &TradeEntryDetailsCubit::notice };

    TradeEntryDetailsCubitTest()
    {
        // Trades whose userId is "u1" belong to the current user, which decides canDelete.
        api.environment.prefs().setString(UserPreferenceKeys::userId, QStringLiteral("u1"));
        api.server.on("GET",
            "/companies/AAPL",
            Reply::data({ { "ticker", "AAPL" }, { "name", "Apple Inc." }, { "currentPrice", 186.4 } }));
    }

    // init starts asynchronous reads, and awaitIdle waits until the cubit has finished them before
    // the test checks state.
    void open(const QVariant &arguments)
    {
        cubit.init(arguments);
        awaitIdle(cubit);
    }
};
} // namespace

TEST_F(TradeEntryDetailsCubitTest, ArgumentsWithoutATradeShowNoDetails)
{
    // A non-trade value under "trade", a null variant, a bare string, and a map without trade
    // fields all end in the same error, before any request.
    for (const QVariant &arguments :
        { inMap(5), QVariant(), QVariant(QStringLiteral("t1")), inMap(QVariantMap { { "id", 1 } }) }) {
        open(arguments);
        EXPECT_TRUE(cubit.state().isError());
        EXPECT_EQ(cubit.state().message, "No trade details available");
    }
    EXPECT_TRUE(api.server.requests().isEmpty());
    const QList<QVariantMap> opened = events.named(QStringLiteral("Screen Open"));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.first().value(QStringLiteral("screen")), "Trade Entry Details V2");
    EXPECT_EQ(opened.first().value(QStringLiteral("matomoName")), "Trade Details V2");
}

TEST_F(TradeEntryDetailsCubitTest, TheTradeShowsAtOnceAndThenWithItsCompany)
{
    std::vector<TradeEntryDetailsState> states;
    // Captures each published state, so the intermediate pages can be checked after open returns.
    QObject::connect(&cubit, &StateHolder::stateChanged, [&] { states.push_back(cubit.state()); });
    Json json = tradeJson("t1");
    json["strategyType"] = "SHORT_PUT";
    open(inMap(tradeValue(json)));
    ASSERT_EQ(states.size(), 3u); // loading, the placeholder, the company
    EXPECT_EQ(states[1].priceLine(), "Current $AAPL price: N/A");
    EXPECT_EQ(states[2].title(), "Short Naked Put on $AAPL");
    EXPECT_EQ(states[2].priceLine(), "Current $AAPL price: $186.40");
    EXPECT_TRUE(states[2].showsChartIcon());
    EXPECT_EQ(notices.count(), 0);
    // The company's figures under their heading, the trade's own under theirs.
    ASSERT_FALSE(cubit.companyRowList().isEmpty());
    EXPECT_EQ(cubit.companyRowList().first().title, "Current Price");
    ASSERT_FALSE(cubit.tradeRowList().isEmpty());
    // The first trade row is the status, "Open", and the company's rows are kept in a list of
    // their own.
    EXPECT_EQ(cubit.tradeRowList().first().value, "Open");

    // A trade given as its JSON map (an extra that came as JSON) and without a strategy type.
    json.erase("strategyType");
    json["type"] = "STOCK";
    // The trade round-trips through QJsonDocument into a plain QVariantMap, so the cubit has to
    // parse the map itself.
    open(inMap(QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant().toMap()));
    // Without a strategy type, and with type STOCK, the title reads "Unknown Strategy" and no
    // chart icon is shown.
    EXPECT_EQ(cubit.state().title(), "Unknown Strategy on $AAPL");
    EXPECT_FALSE(cubit.state().showsChartIcon());
}

TEST_F(TradeEntryDetailsCubitTest, OnlyTheOwnerMayDeleteAndOnlyAnOpenTradeBeClosed)
{
    struct Case {
        const char *user, *status;
        bool closed, canDelete, canClose;
    } const cases[] = {
        { "u1", "OPEN", false, true, true },
        { "u1", "CLOSED", true, true, false },
        { "u2", "OPEN", false, false, false },
    };
    for (const Case &c : cases) {
        Json json = tradeJson("t1", c.status);
        json["userId"] = c.user;
        // A closed trade gets an exit date, as a real closed record would.
        if (c.closed)
            json["exitDate"] = "2024-03-05T12:00:00.000Z";
        // Passed bare, not under "trade", to cover that form too.
        open(tradeValue(json));
        EXPECT_EQ(cubit.state().canDelete, c.canDelete) << c.user << c.status;
        EXPECT_EQ(cubit.state().canClose(), c.canClose) << c.user << c.status;
    }

    // A close's answer replaces the trade: no second close.
    open(tradeValue(tradeJson("t1")));
    Json closed = tradeJson("t1", "CLOSED");
    closed["exitDate"] = "2024-03-05T12:00:00.000Z";
    // The closed answer replaces the trade in place. The company read earlier still provides the
    // price line.
    cubit.showClosedTrade(tradeValue(closed));
    EXPECT_FALSE(cubit.state().canClose());
    EXPECT_EQ(cubit.state().priceLine(), "Current $AAPL price: $186.40");
}

// An index fund (or any ticker the company service does not know) keeps the page with the trade's own
// data and no price, so that it can still be closed and deleted; one notice says why.
TEST_F(TradeEntryDetailsCubitTest, AnUnknownCompanyLeavesTheTradesOwnDataWithoutAPrice)
{
    Json json = tradeJson("t1");
    json["ticker"] = "SPY";
    json["strategyType"] = "SHORT_IRON_CONDOR";
    json["entryPrice"] = 2.8;
    // Overrides the fixture's route only for this ticker.
    api.server.on("GET", "/companies/SPY", Reply::error(404, "NOT_FOUND", "Company not found"));
    open(tradeValue(json));
    EXPECT_TRUE(cubit.state().isLoaded());
    EXPECT_TRUE(cubit.state().canDelete);
    EXPECT_TRUE(cubit.state().canClose());
    EXPECT_EQ(cubit.state().title(), "Short Iron Condor on $SPY");
    EXPECT_EQ(cubit.state().priceLine(), "Current $SPY price: N/A");
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.first().first().toString(),
        "Error loading trade details: Exception: Company not found for ticker: SPY");
    EXPECT_TRUE(cubit.companyRowList().isEmpty());
    const QList<DetailRow> data = cubit.tradeRowList();
    ASSERT_GE(data.size(), 3);
    // The third trade row is the entry price, shown as stored (2.8 reads $2.80, not multiplied by
    // 100).
    EXPECT_EQ(data[2].title, "Entry Price");
    EXPECT_EQ(data[2].value, "$2.80");

    // A close's answer keeps the page without the company's figures.
    Json closed = json;
    closed["status"] = "CLOSED";
    closed["exitDate"] = "2024-03-05T12:00:00.000Z";
    cubit.showClosedTrade(tradeValue(closed));
    // The company section stays empty after the close, and the status row now reads "Closed".
    EXPECT_TRUE(cubit.companyRowList().isEmpty());
    EXPECT_EQ(cubit.tradeRowList().first().value, "Closed");

    Json blank = tradeJson("t1");
    // An empty ticker ends in an error state before any company read.
    blank["ticker"] = "";
    open(tradeValue(blank));
    EXPECT_EQ(cubit.state().message, "Invalid company ticker");
    // The count is still the one notice from the earlier company failure; the error page carries
    // this message itself.
    EXPECT_EQ(notices.count(), 1); // the error page says it
}

TEST_F(TradeEntryDetailsCubitTest, ADeleteAnnouncesItselfAndEndsTheScreen)
{
    // The two replies answer in turn: the first delete fails with 500, and the retry succeeds.
    api.server.on(
        "DELETE", "/trades/t1", { Reply::error(500, "INTERNAL", "down"), Reply::data({ { "success", true } }) });
    open(tradeValue(tradeJson("t1")));
    // Spies on the environment's eventAdded signal to see whether a successful delete announces a
    // list update.
    QSignalSpy announced(&Environment::instance(), &Environment::eventAdded);

    cubit.deleteTrade();
    // isDeleting is set at once, before the request answers.
    EXPECT_TRUE(cubit.state().isDeleting);
    awaitIdle(cubit);
    // Lets queued signals arrive before the counts are checked.
    processEvents();
    EXPECT_TRUE(cubit.state().isLoaded());
    EXPECT_FALSE(cubit.state().isDeleting);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.first().first().toString(), "Error deleting trade");
    // A failed delete returns to the loaded page with one notice, and nothing is announced.
    EXPECT_EQ(announced.count(), 0);

    cubit.deleteTrade();
    awaitIdle(cubit);
    processEvents();
    EXPECT_TRUE(cubit.state().isDeleted());
    EXPECT_EQ(api.server.requests("DELETE", "/trades/t1").size(), 2);
    ASSERT_EQ(announced.count(), 1);
    // The success announces one "update_list" event, so other screens can refresh their lists.
    const QMap<QString, QString> event { { QStringLiteral("type"), QStringLiteral("update_list") } };
    EXPECT_EQ((announced.first().first().value<QMap<QString, QString>>()), event);
    EXPECT_EQ(events.named(QStringLiteral("Trade: Delete Done")).size(), 1);
}

TEST(TradeEntryDetailsCubitLifetime, DestroyedMidRequestPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET",
        "/companies/AAPL",
        Reply::data({ { "ticker", "AAPL" }, { "name", "Apple Inc." } }).after(std::chrono::milliseconds(200)));
    PoisonedBox<TradeEntryDetailsCubit> box;
    TradeEntryDetailsCubit *cubit = box.make();
    int published = 0;
    QObject::connect(cubit, &StateHolder::stateChanged, [&] { ++published; });
    cubit->init(QVariant::fromValue(Trade::fromJson(tradeJson("t1"))));
    // The cubit is destroyed after its first two states, while the company read is still pending.
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    EXPECT_EQ(published, 2); // loading and the placeholder page
}
