#include "app/features/auth/blocs/login_cubit.h"

#include "state_recorder.h"
#include "support/auth_test_context.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
struct LoginCubitTest : ::testing::Test {
    AuthTestContext api;
    LoginCubit cubit;
    StateRecorder<LoginCubit> recorder { cubit };

    QString lastLoginMethod() const
    {
        return Environment::instance().prefs().getString(QStringLiteral("last_login_method")).value_or(QString());
    }
};
} // namespace

TEST_F(LoginCubitTest, OpeningSuggestsTheCountryOfTheGeolocationAnswer)
{
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }));
    EXPECT_TRUE(cubit.state().isInitial());
    awaitTask(cubit.initializeScreen());
    ASSERT_EQ(recorder.states().size(), 1u);
    EXPECT_EQ(cubit.state(), LoginState::countryDetected(QStringLiteral("DE")));
}

TEST_F(LoginCubitTest, WithoutAnAnswerTheScreenStaysAsItWas)
{
    api.server.on("GET", "/geolocation", Reply::text(500, "down"));
    awaitTask(cubit.initializeScreen());
    EXPECT_TRUE(recorder.states().empty());
    EXPECT_TRUE(cubit.state().isInitial());
}

TEST_F(LoginCubitTest, AnAcceptedCodeRequestValidatesTheNumber)
{
    api.server.on("POST", "/auth/phone-login", Reply::data({ { "message", "sent" } }));
    awaitTask(cubit.authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US")));
    EXPECT_EQ(recorder.states(),
        (std::vector<LoginState> { LoginState::loading(),
            LoginState::phoneNumberValidated(QStringLiteral("+15555550100"), QStringLiteral("US")) }));
    EXPECT_EQ(recorder.states().front().method, QStringLiteral("phone"));
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("phone"));
}

TEST_F(LoginCubitTest, ARefusedCodeRequestShowsTheFailure)
{
    api.server.on(
        "POST", "/auth/phone-login", Reply::error(400, "VALIDATION_ERROR", "A valid phone number is required"));
    awaitTask(cubit.authenticateWithPhone(QStringLiteral("+1"), QStringLiteral("US")));
    EXPECT_EQ(cubit.state(), LoginState::error(QStringLiteral("Failed to send verification code")));
    EXPECT_EQ(lastLoginMethod(), QString());
    EXPECT_FALSE(cubit.isSendingCode());
}

TEST_F(LoginCubitTest, PressesWhileARequestRunsSendNothingMore)
{
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    auto first = cubit.authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US"));
    EXPECT_TRUE(cubit.isSendingCode());
    awaitTask(cubit.authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US")));
    awaitTask(std::move(first));
    EXPECT_FALSE(cubit.isSendingCode());
    EXPECT_EQ(api.server.requests("POST", "/auth/phone-login").size(), 1);

    // Once it has ended, the next press sends again.
    awaitTask(cubit.authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US")));
    EXPECT_EQ(api.server.requests("POST", "/auth/phone-login").size(), 2);
}

TEST_F(LoginCubitTest, AResultAfterTheScreenClosedIsDropped)
{
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }));
    auto request = cubit.authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US"));
    auto detection = cubit.detectCountry();
    cubit.close();
    EXPECT_NO_THROW(awaitTask(std::move(request)));
    EXPECT_NO_THROW(awaitTask(std::move(detection)));
    EXPECT_EQ(recorder.states(), std::vector<LoginState> { LoginState::loading() });
}
