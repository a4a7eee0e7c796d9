/*
 * Tests MyUserCubit, which holds the signed-in user. loadMe reads /users/profile and keeps the id
 * in prefs, publish sets or clears the user directly, and shownName falls back to the stored login
 * when there is no display name. After close, or once destroyed, the holder takes no more users.
 */
#include "app/features/user/blocs/my_user_cubit.h"

#include "support/api_test_context.h"
#include "support/await_task.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using Reply = TestServer::Reply;
using namespace std::chrono_literals;

namespace
{
User userNamed(const char *id, std::optional<QString> displayName)
{
    // Starts from a JSON with only an id, then sets a display name that may be empty or absent.
    User user = User::fromJson({ { "id", id } });
    user.displayName = std::move(displayName);
    return user;
}
} // namespace

TEST(MyUserCubit, LoadMePublishesTheSignedInUser)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" }, { "displayName", "Ann" } }));
    MyUserCubit cubit;
    EXPECT_FALSE(cubit.state().hasUser());
    QSignalSpy changes(&cubit, &StateHolder::stateChanged);

    cubit.loadMe();

    awaitIdle(cubit);
    ASSERT_TRUE(cubit.user());
    EXPECT_EQ(cubit.user()->id, QStringLiteral("u1"));
    EXPECT_EQ(cubit.state().displayName(), QStringLiteral("Ann"));
    // A single change: loadMe publishes only the loaded user, with no loading state before it.
    EXPECT_EQ(changes.count(), 1);
    // The user's id is also stored in prefs under user_id_nodejs.
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u1"));
}

TEST(MyUserCubit, AFailedLoadLeavesNobody)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::text(401, "expired"));
    MyUserCubit cubit;
    // A user published beforehand is cleared by the failed 401 load.
    cubit.publish(userNamed("u1", QStringLiteral("Ann")));
    cubit.loadMe();
    awaitIdle(cubit);
    EXPECT_FALSE(cubit.user());
}

TEST(MyUserCubit, AClosedHolderIgnoresUsers)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" } }));
    MyUserCubit cubit;
    cubit.loadMe();
    cubit.close();
    awaitIdle(cubit);
    // Published after close, so it is ignored.
    cubit.publish(userNamed("u2", std::nullopt));
    EXPECT_FALSE(cubit.user());
}

TEST(MyUserCubit, AHolderDestroyedMidLoadIsLeftAlone)
{
    ApiTestContext api;
    api.server.on("GET", "/users/profile", Reply::data({ { "id", "u1" } }).after(100ms));
    auto cubit = std::make_unique<MyUserCubit>();
    cubit->loadMe();
    cubit.reset();
    // The service keeps the user it read, and its task ends right after with nobody to tell.
    awaitCondition([&] { return api.environment.prefs().getString(QStringLiteral("user_id_nodejs")).has_value(); });
}

TEST(MyUserCubit, ShownNameFallsBackToTheStoredLogin)
{
    TestEnvironment env;
    MyUserCubit cubit;
    EXPECT_EQ(cubit.state().shownName(), QString());
    env.prefs().setString(QStringLiteral("user_login_nodejs"), QStringLiteral("+15550100"));
    EXPECT_EQ(cubit.state().shownName(), QStringLiteral("+15550100"));
    // An empty display name falls back to the login like a missing one.
    cubit.publish(userNamed("u1", QString()));
    EXPECT_EQ(cubit.state().shownName(), QStringLiteral("+15550100"));
    cubit.publish(userNamed("u1", QStringLiteral("Ann")));
    EXPECT_EQ(cubit.state().shownName(), QStringLiteral("Ann"));

    // With a second environment made with false and no user, the shown name is empty.
    TestEnvironment uninitialised(false);
    cubit.publish(std::nullopt);
    EXPECT_EQ(cubit.state().shownName(), QString());
}
