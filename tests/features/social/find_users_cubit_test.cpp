/*
 * Tests the user finder cubit, which searches users once typing rests for 300 ms and lists
 * followers, following or suggestions by the mode it was opened with. It pages search results,
 * follows and unfollows per row, and builds profile routes. Virtual timers drive the typing wait
 * through the sleeper handed to the cubit. A model tester checks every change to the users model,
 * and a signal spy collects shown errors. `settle` waits until both the cubit and its social
 * service are idle, and the row helpers read the model through the item, id and busy roles.
 */
#include "app/features/social/blocs/find_users_cubit.h"

#include "app/features/social/widgets/follow_user_item.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/poisoned_box.h"
#include "support/virtual_timers.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

namespace
{
// `count` users named prefix0, prefix1, ...
Reply usersPage(int count, const std::string &prefix)
{
    Json users = Json::array();
    for (int i = 0; i < count; ++i)
        users.push_back({ { "id", prefix + std::to_string(i) }, { "username", prefix + std::to_string(i) } });
    // Each user gets the same id and username, so row ids show which reply filled the list.
    return Reply::data({ { "data", users } });
}

class FindUsersCubitTest : public ::testing::Test
{
protected:
    // Every fixture test runs signed in with a token.
    void SetUp() override { api.setToken(QStringLiteral("t-1")); }

    void settle()
    {
        // Waiting on the social service too covers follow requests that run there after the cubit
        // itself is idle.
        awaitCondition([this] { return !cubit.isBusy() && !cubit.social().isBusy(); });
    }
    // Types the text and lets the typing rest.
    void search(const QString &text)
    {
        cubit.searchChanged(text);
        // 300 ms is the whole typing wait, so the search is sent during this advance.
        timers.advance(300ms);
        settle();
    }
    QStringList searches() const
    {
        QStringList result;
        // Each recorded query holds the text, limit and offset, which is how tests tell pages and
        // texts apart.
        for (const auto &request : api.server.requests("GET", "/social/users/search"))
            result.append(request.query);
        return result;
    }
    QStringList rowIds()
    {
        QStringList ids;
        for (int row = 0; row < cubit.users()->rowCount(); ++row)
            ids.append(cubit.users()->data(cubit.users()->index(row), Qt::UserRole + 2).toString());
        return ids;
    }
    FollowUserItem rowItem(int row)
    {
        return cubit.users()->data(cubit.users()->index(row), Qt::UserRole + 1).value<FollowUserItem>();
    }
    bool rowBusy(int row) { return cubit.users()->data(cubit.users()->index(row), Qt::UserRole + 3).toBool(); }

    ApiTestContext api;
    VirtualTimers timers;
    // Members are built in declaration order, so the timers exist before the cubit takes their
    // sleeper, and the cubit exists before the tester and the spy watch it.
    FindUsersCubit cubit { timers.sleeper() };
    // Fatal mode makes any inconsistent model signal end the test at once.
    QAbstractItemModelTester tester { cubit.users(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    QSignalSpy errors { &cubit, &FindUsersCubit::errorShown };
};
} // namespace

TEST_F(FindUsersCubitTest, OpensWaitingForATextAndSearchesOnceTheTypingRests)
{
    api.server.on("GET", "/social/users/search", usersPage(2, "an"));
    // Opening with no mode shows the search prompt and sends nothing.
    cubit.open(QString());
    settle();
    EXPECT_TRUE(searches().isEmpty());
    EXPECT_TRUE(cubit.state().isEmpty);
    EXPECT_FALSE(cubit.state().noResults);
    EXPECT_EQ(cubit.state().emptyTitle, QStringLiteral("Start searching for users"));
    EXPECT_EQ(cubit.state().emptyMessage, QStringLiteral("Use the search bar above"));

    cubit.searchChanged(QStringLiteral("a"));
    timers.advance(200ms);
    // A new text restarts the wait: 200 ms then 299 ms is not enough, and 1 ms more sends it.
    cubit.searchChanged(QStringLiteral("a "));
    timers.advance(299ms);
    EXPECT_TRUE(searches().isEmpty());
    timers.advance(1ms);
    settle();

    // The trailing space is kept and sent as %20, not trimmed.
    EXPECT_EQ(searches(), QStringList { QStringLiteral("q=a%20&limit=20&offset=0") }); // sent as typed
    EXPECT_EQ(rowIds(), (QStringList { QStringLiteral("an0"), QStringLiteral("an1") }));
    EXPECT_FALSE(cubit.state().hasMore);

    // Emptying the field before the wait ends sends nothing and empties the list.
    cubit.searchChanged(QStringLiteral("b"));
    // Emptying the field cancels the pending wait, so the 1 s advance still leaves a single
    // request on record.
    cubit.searchChanged(QString());
    timers.advance(1s);
    settle();
    EXPECT_EQ(searches().size(), 1);
    EXPECT_EQ(cubit.users()->rowCount(), 0);
    EXPECT_EQ(cubit.state().emptyTitle, QStringLiteral("Start searching for users"));
}

// An empty list says what the screen was opened to list; a search without hits says so in every mode.
TEST(FindUsersEmptyTexts, FollowTheModeTheScreenWasOpenedFor)
{
    struct Case {
        const char *mode;
        const char *title;
        const char *message;
    };
    const Case cases[] = {
        { "followers", "No followers yet", "Share great content to gain followers" },
        { "following", "Not following anyone", "Find interesting people to follow" },
        { "suggestions", "No suggestions available", "Check back later for new suggestions" },
        { "search", "Start searching for users", "Use the search bar above" },
        { "", "Start searching for users", "Use the search bar above" },
    };
    ApiTestContext api;
    api.setToken(QStringLiteral("t-1"));
    // Searches return no users so that every mode ends on the no-hits texts.
    api.server.on("GET", "/social/suggestions", usersPage(0, "s"));
    api.server.on("GET", "/social/users/search", usersPage(0, "x"));
    for (const Case &c : cases) {
        // A new cubit and timers for each mode keep one mode's state out of the next.
        SCOPED_TRACE(c.mode);
        VirtualTimers timers;
        FindUsersCubit cubit { timers.sleeper() };
        cubit.open(QString::fromLatin1(c.mode));
        awaitCondition([&] { return !cubit.isBusy() && !cubit.social().isBusy(); });
        EXPECT_TRUE(cubit.state().isEmpty);
        EXPECT_EQ(cubit.state().emptyTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(cubit.state().emptyMessage, QString::fromLatin1(c.message));

        cubit.searchChanged(QStringLiteral("zz"));
        timers.advance(300ms);
        awaitCondition([&] { return !cubit.isBusy() && !cubit.social().isBusy(); });
        // After a search without hits the title is the same in every mode, whatever the screen was
        // opened for.
        EXPECT_EQ(cubit.state().emptyTitle, QStringLiteral("No users found"));
    }
}

TEST_F(FindUsersCubitTest, ASearchWithoutHitsSaysSo)
{
    api.server.on("GET", "/social/users/search", usersPage(0, "x"));
    search(QStringLiteral("zz"));
    EXPECT_TRUE(cubit.state().isEmpty);
    EXPECT_TRUE(cubit.state().noResults);
    EXPECT_EQ(cubit.state().emptyTitle, QStringLiteral("No users found"));
    EXPECT_EQ(cubit.state().emptyMessage, QStringLiteral("Try a different search term"));
}

TEST_F(FindUsersCubitTest, AnAnswerToATextNoLongerTypedIsDropped)
{
    api.server.on(
        "GET", "/social/users/search", QList<Reply> { usersPage(3, "old").after(150ms), usersPage(1, "new") });

    cubit.searchChanged(QStringLiteral("ab"));
    timers.advance(300ms); // "ab" is asked for
    cubit.searchChanged(QStringLiteral("abc"));
    awaitIdle(cubit.social()); // its slow answer arrives while "abc" is typed
    // The "ab" answer is dropped because "abc" is now the text; the list stays empty and offers no
    // more pages.
    EXPECT_EQ(cubit.users()->rowCount(), 0);
    EXPECT_FALSE(cubit.state().hasMore);

    timers.advance(300ms);
    settle();
    EXPECT_EQ(rowIds(), QStringList { QStringLiteral("new0") });

    // Nor does an answer arriving after the field was emptied bring its rows back.
    api.server.on("GET", "/social/users/search", usersPage(2, "late").after(150ms));
    cubit.searchChanged(QStringLiteral("abcd"));
    timers.advance(300ms);
    cubit.searchChanged(QString());
    settle();
    EXPECT_EQ(cubit.users()->rowCount(), 0);
}

TEST_F(FindUsersCubitTest, PagesOnlyInSearchModeAndFromNinetyPercent)
{
    // A first page of 20, equal to the limit, means more may follow; the second page holds only 4.
    api.server.on("GET", "/social/users/search", QList<Reply> { usersPage(20, "a"), usersPage(4, "b") });
    api.server.on("GET", "/social/suggestions", usersPage(2, "s"));
    search(QStringLiteral("a"));
    ASSERT_TRUE(cubit.state().hasMore);

    // 890 of 1000 is under ninety percent and asks nothing; 900 of 1000 asks for the next page at
    // offset 20.
    cubit.listScrolled(890, 1000);
    settle();
    EXPECT_EQ(searches().size(), 1);
    cubit.listScrolled(900, 1000);
    settle();
    EXPECT_EQ(searches().last(), QStringLiteral("q=a&limit=20&offset=20"));
    EXPECT_EQ(cubit.users()->rowCount(), 24);
    EXPECT_FALSE(cubit.state().hasMore); // a short page ends paging
    // Once paging has ended, even scrolling to the bottom sends no request.
    cubit.listScrolled(1000, 1000);
    settle();
    EXPECT_EQ(searches().size(), 2);

    cubit.showSuggestions();
    settle();
    EXPECT_FALSE(cubit.state().isSearchMode);
    EXPECT_EQ(rowIds(), (QStringList { QStringLiteral("s0"), QStringLiteral("s1") }));
    // In suggestions mode scrolling never pages.
    cubit.listScrolled(1000, 1000);
    settle();
    EXPECT_EQ(searches().size(), 2);
    // Suggestions keep the people icon's texts; typing goes back to search mode.
    EXPECT_FALSE(cubit.state().noResults);
    cubit.searchChanged(QStringLiteral("q"));
    EXPECT_TRUE(cubit.state().isSearchMode);
}

TEST_F(FindUsersCubitTest, AFollowChangesItsRowAndWaitsMeanwhile)
{
    // u1 starts with 999 followers and is not followed; u2 is already followed.
    api.server.on("GET",
        "/social/users/search",
        Reply::data({ { "data",
            Json::array(
                { { { "id", "u1" }, { "followersCount", 999 } }, { { "id", "u2" }, { "isFollowing", true } } }) } }));
    api.server.on("POST",
        "/social/follow/u1",
        Reply::data({ { "data", { { "id", "f1" }, { "followerId", "me" }, { "followingId", "u1" } } } }).after(100ms));
    api.server.on("DELETE", "/social/follow/u2", Reply::error(500, "SERVER_ERROR", "Down"));
    search(QStringLiteral("u"));

    cubit.toggleFollow(QStringLiteral("u1"));
    EXPECT_TRUE(rowBusy(0));
    cubit.toggleFollow(QStringLiteral("u1")); // the row waits: no second request
    settle();
    EXPECT_EQ(api.server.requests("POST", "/social/follow/u1").size(), 1);
    EXPECT_FALSE(rowBusy(0));
    EXPECT_TRUE(rowItem(0).isFollowing);
    // Following adds one to 999, and 1000 prints as "1.0K followers".
    EXPECT_EQ(rowItem(0).countsText, QStringLiteral("1.0K followers"));
    EXPECT_EQ(cubit.users()->rowCount(), 2); // the list stays

    // The next tap on that row unfollows; a failure keeps the row as it was and tells the user.
    api.server.on("DELETE", "/social/follow/u1", Reply::data({ { "data", { { "followingId", "u1" } } } }));
    cubit.toggleFollow(QStringLiteral("u1"));
    settle();
    EXPECT_FALSE(rowItem(0).isFollowing);
    // The failing unfollow of u2 leaves it followed and not busy, and emits one error with the
    // exception's text.
    cubit.toggleFollow(QStringLiteral("u2"));
    settle();
    EXPECT_TRUE(rowItem(1).isFollowing);
    EXPECT_FALSE(rowBusy(1));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString(), QStringLiteral("ApiException: [SERVER_ERROR] Down (HTTP 500)"));
}

TEST_F(FindUsersCubitTest, ARowOpensItsProfileWithTheUser)
{
    api.server.on("GET",
        "/social/users/search",
        Reply::data({ { "data", Json::array({ { { "id", "a/b c" }, { "username", "ann" } } }) } }));
    search(QStringLiteral("ann"));

    const QVariantMap route = cubit.profileRoute(QStringLiteral("a/b c")).toMap();
    // The location carries the id percent-encoded, while the arguments carry it raw together with
    // the listed user.
    EXPECT_EQ(route.value(QStringLiteral("location")).toString(), QStringLiteral("/user/a%2Fb%20c"));
    const auto arguments = route.value(QStringLiteral("arguments")).value<UserProfileScreenArguments>();
    EXPECT_EQ(arguments.userId, QStringLiteral("a/b c"));
    EXPECT_FALSE(arguments.startInEditMode);
    EXPECT_FALSE(arguments.openedAsTab);
    EXPECT_EQ(UserProfileScreenArguments::userOf(arguments.user)->username, QStringLiteral("ann"));
}

TEST(FindUsersCubitLifetime, DestroyedMidSearchPublishesNothingMore)
{
    ApiTestContext api;
    api.server.on("GET", "/social/users/search", usersPage(3, "a").after(200ms));
    PoisonedBox<FindUsersCubit> box;
    // The sleeper returns at once, so the search is sent without waiting on any timer.
    FindUsersCubit *cubit = box.make([](std::chrono::milliseconds) -> QCoro::Task<void> { co_return; });
    cubit->searchChanged(QStringLiteral("a"));
    awaitCondition([&] { return !api.server.requests("GET", "/social/users/search").isEmpty(); });
    // The cubit is destroyed while its request waits on the 200 ms reply.
    box.destroy();
    awaitRequestsEnded(); // the answer arrives with nobody to tell
    EXPECT_EQ(api.server.requests("GET", "/social/users/search").size(), 1);
}
