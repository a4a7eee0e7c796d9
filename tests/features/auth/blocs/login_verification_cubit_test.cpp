/*
 * Checks LoginVerificationCubit. init requests a code unless a recent request for the same number
 * still stands, and then runs a 59-second resend countdown that the tests advance with tick().
 * Codes are validated locally before verification. An accepted code stores the token and user id,
 * and failures show numbered errors. Results are dropped after close or destruction, while
 * AuthService still finishes its own part. PinnedClock fixes the current time, so the elapsed time
 * since a request is exact.
 */
#include "app/features/auth/blocs/login_verification_cubit.h"

#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/token_storage.h"
#include "state_recorder.h"
#include "support/api_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/pinned_clock.h"
#include "support/poisoned_box.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <optional>

using Reply = TestServer::Reply;
using State = LoginVerificationState;
using namespace std::chrono_literals;

namespace
{
const QString number = QStringLiteral("+15555550100");

struct LoginVerificationCubitTest : ::testing::Test {
    ApiTestContext api;
    LoginVerificationCubit cubit;
    StateRecorder<LoginVerificationCubit> recorder { cubit };

    // Default routes accept every code request and verify every code with a token and user id.
    // Individual tests override them.
    LoginVerificationCubitTest()
    {
        api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
        api.server.on("POST",
            "/auth/phone-verification",
            Reply::data({ { "token", "secret-token" }, { "user", { { "id", "u7" } } } }));
    }

    // A code was sent and the countdown runs.
    void codeSent()
    {
        // The recorder is cleared afterwards, so tests see only the states that follow the first
        // code.
        cubit.init(number);
        awaitIdle(cubit);
        recorder.clear();
    }
    // Counts only code requests, not verification requests.
    qsizetype codeRequests() const { return api.server.requests("POST", "/auth/phone-login").size(); }
};
} // namespace

TEST_F(LoginVerificationCubitTest, OpeningRequestsACodeAndLocksTheResend)
{
    ConsoleCapture console;
    cubit.init(number);
    awaitIdle(cubit);
    // A fresh code gives loading, then codeSent with 59 seconds left before resend.
    EXPECT_EQ(recorder.states(), (std::vector<State> { State::loading(), State::codeSent(number, 59) }));
    EXPECT_TRUE(cubit.isCountdownRunning());
    EXPECT_EQ(cubit.state().countdownText(), QStringLiteral("00:59"));
    EXPECT_EQ(codeRequests(), 1);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: Screen Open")));
}

TEST_F(LoginVerificationCubitTest, OpeningWithoutANumberRequestsNothing)
{
    cubit.init(std::nullopt);
    awaitIdle(cubit);
    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(codeRequests(), 0);
}

// The sign-in screen's request stands: opening the screen right after it sends no second code, and
// the countdown runs on from that request; "Resend Code" still sends once it has run out.
TEST_F(LoginVerificationCubitTest, OpeningRightAfterASignInRequestKeepsThatCode)
{
    const DateTime requested = DateTime::utc(2025, 3, 3, 15, 0, 0);
    std::optional<PinnedClock> clock;
    // The optional lets emplace replace one pinned time with a later one, destroying the earlier
    // clock first.
    clock.emplace(requested);
    EXPECT_TRUE(awaitTask(AuthService::instance().sendPhoneVerification(number)).has_value());
    // With 4.5 seconds gone since the sign-in screen's request, init sends nothing and the
    // countdown resumes at 55 instead of 59.
    clock.emplace(requested.addMicroseconds(4'500'000));

    cubit.init(number);
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(), (std::vector<State> { State::codeSent(number, 55) }));
    EXPECT_EQ(codeRequests(), 1);
    EXPECT_TRUE(cubit.isCountdownRunning());

    // 55 ticks bring the countdown to 0 and stop it. A resend then sends a second code and
    // restarts at 59.
    for (int second = 0; second < 55; ++second)
        cubit.tick();
    EXPECT_EQ(cubit.state(), State::codeSent(number, 0));
    EXPECT_FALSE(cubit.isCountdownRunning());
    cubit.sendVerificationCode(number, true);
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state(), State::codeSent(number, 59));
    EXPECT_EQ(codeRequests(), 2);
}

// Only a recent request for the same number stands; otherwise opening requests a code as before.
TEST_F(LoginVerificationCubitTest, OpeningRequestsACodeUnlessOneForTheNumberIsRecent)
{
    const DateTime requested = DateTime::utc(2025, 3, 3, 15, 0, 0);
    // Every case must send a new code: a request for another number, 59 seconds gone, an hour
    // gone, or a clock that moved back 5 seconds.
    const struct {
        const char *name;
        QString requestedFor;
        int64_t secondsLater;
    } cases[] = {
        { "another number", QStringLiteral("+15555550199"), 1 },
        { "the wait is over", number, 59 },
        { "long ago", number, 3600 },
        { "clock set back", number, -5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // AuthService is a single shared instance, so its record of earlier requests is cleared to
        // leave each case only its own request.
        AuthService::instance().forgetCodeRequests();
        LoginVerificationCubit opened;
        StateRecorder<LoginVerificationCubit> states { opened };
        std::optional<PinnedClock> clock;
        clock.emplace(requested);
        awaitTask(AuthService::instance().sendPhoneVerification(c.requestedFor));
        clock.emplace(requested.addMicroseconds(c.secondsLater * 1'000'000));
        // before already includes the case's own request, so exactly one more is expected.
        const qsizetype before = codeRequests();

        opened.init(number);
        awaitIdle(opened);
        EXPECT_EQ(states.states(), (std::vector<State> { State::loading(), State::codeSent(number, 59) }));
        EXPECT_EQ(codeRequests(), before + 1);
    }
}

TEST_F(LoginVerificationCubitTest, TheCountdownRunsFrom59ToTheOpenResend)
{
    codeSent();
    QStringList shown { cubit.state().countdownText() };
    // shown gets 60 entries: the starting text plus one per tick.
    for (int second = 0; second < 59; ++second) {
        cubit.tick();
        shown.append(cubit.state().countdownText());
    }
    EXPECT_EQ(
        shown.mid(0, 3), QStringList({ QStringLiteral("00:59"), QStringLiteral("00:58"), QStringLiteral("00:57") }));
    // Single-digit seconds are not zero-padded: 9 seconds shows "00:9". At 0 the text is empty.
    EXPECT_EQ(shown.at(50), QStringLiteral("00:9"));
    EXPECT_EQ(shown.at(58), QStringLiteral("00:1"));
    EXPECT_EQ(shown.at(59), QString());
    EXPECT_EQ(cubit.state(), State::codeSent(number, 0));
    EXPECT_FALSE(cubit.state().isResendLocked());
    EXPECT_FALSE(cubit.isCountdownRunning());
}

TEST_F(LoginVerificationCubitTest, AResendWhileLockedSaysHowLongToWait)
{
    codeSent();
    cubit.tick();
    // One tick leaves 58 seconds. A resend during the lock shows the remaining wait, restores
    // codeSent at 58 and sends nothing.
    cubit.sendVerificationCode(number, true);
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(),
        (std::vector<State> { State::codeSent(number, 58),
            State::error(QStringLiteral("We can send another code in 58 seconds")),
            State::codeSent(number, 58) }));
    EXPECT_EQ(codeRequests(), 1);
}

TEST_F(LoginVerificationCubitTest, AnOpenResendSendsANewCodeAndRestartsTheCountdown)
{
    codeSent();
    for (int second = 0; second < 59; ++second)
        cubit.tick();
    recorder.clear();
    cubit.sendVerificationCode(number, true);
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(),
        (std::vector<State> {
            State::loading(), State::error(QStringLiteral("New code has been sent")), State::codeSent(number, 59) }));
    EXPECT_TRUE(cubit.isCountdownRunning());
    EXPECT_EQ(codeRequests(), 2);
}

TEST_F(LoginVerificationCubitTest, ARefusedCodeRequestOpensTheResendAtOnce)
{
    // A refused code request gives error #17 and opens the resend at once (0 left) without running
    // the countdown.
    api.server.on("POST", "/auth/phone-login", Reply::error(429, "RATE_LIMIT", "Slow down"));
    cubit.init(number);
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(),
        (std::vector<State> { State::loading(),
            State::error(QStringLiteral("Login Verification Error #17: Exception: Failed to send verification code")),
            State::codeSent(number, 0) }));
    EXPECT_FALSE(cubit.isCountdownRunning());

    recorder.clear();
    // An empty string, unlike nullopt at 834, still goes on to request a code and fails the same
    // way.
    cubit.init(QString());
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states().back(),
        State::error(QStringLiteral("Login Verification Error #17: Exception: Failed to send verification code")));
}

TEST_F(LoginVerificationCubitTest, CodesThatCannotBeSentAreRefusedHere)
{
    codeSent();
    // Five characters are refused locally, and the state returns to codeSent with the unchanged 59
    // seconds.
    cubit.verifyCode(number, QStringLiteral("12345"));
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(),
        (std::vector<State> {
            State::error(QStringLiteral("Please enter a valid code")), State::codeSent(number, 59) }));

    LoginVerificationCubit fresh;
    // A cubit with no earlier state just shows the error, with no codeSent to return to.
    fresh.verifyCode(number, QStringLiteral("1"));
    EXPECT_EQ(fresh.state(), State::error(QStringLiteral("Please enter a valid code")));
    // A missing number is checked before any request, so neither call reaches the server (976).
    fresh.verifyCode(QString(), QStringLiteral("123456"));
    EXPECT_EQ(fresh.state(), State::error(QStringLiteral("Phone Number is missing")));
    EXPECT_TRUE(api.server.requests("POST", "/auth/phone-verification").isEmpty());
}

TEST_F(LoginVerificationCubitTest, AnAcceptedCodeStoresTheSessionAndStopsTheCountdown)
{
    codeSent();
    // Six letters pass the local check too, so that check does not require digits.
    cubit.verifyCode(number, QStringLiteral("abcdef"));
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(), (std::vector<State> { State::loading(), State::success() }));
    EXPECT_EQ(api.server.requests().last().json().at("verificationCode"), "abcdef");
    // An accepted code stores the token in the secure store under tokenKey, and the user id and
    // login method in preferences.
    EXPECT_EQ(api.secureStore().entries.value(SecureStorageTokenStorage::tokenKey), QStringLiteral("secret-token"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u7"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("last_login_method")), QStringLiteral("phone"));
    EXPECT_FALSE(cubit.isCountdownRunning());
}

TEST_F(LoginVerificationCubitTest, ARefusedCodeOpensTheResendUntilTheCountdownTicksAgain)
{
    api.server.on("POST", "/auth/phone-verification", Reply::error(400, "INVALID_CODE", "Wrong code"));
    codeSent();
    cubit.verifyCode(number, QStringLiteral("000000"));
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(),
        (std::vector<State> { State::loading(),
            State::error(QStringLiteral("Something went wrong. Please request new code")),
            State::codeSent(number, 0) }));
    // The refused code showed 0 left, yet the countdown kept its own count, so the next tick
    // continues at 58.
    cubit.tick();
    EXPECT_EQ(cubit.state(), State::codeSent(number, 58));
    // An empty optional means the login method was not saved.
    EXPECT_FALSE(api.environment.prefs().getString(QStringLiteral("last_login_method")));
}

TEST_F(LoginVerificationCubitTest, ASessionThatCannotBeStoredIsShown)
{
    codeSent();
    // Token storage fails after the server accepts the code, giving error #18 and then an open
    // resend.
    api.secureStore().failing = true;
    cubit.verifyCode(number, QStringLiteral("123456"));
    awaitIdle(cubit);
    ASSERT_EQ(recorder.states().size(), 3u);
    EXPECT_TRUE(recorder.states()[1].message.startsWith(QStringLiteral("Login Verification Error #18: ")));
    EXPECT_EQ(recorder.states()[2], State::codeSent(number, 0));
}

TEST_F(LoginVerificationCubitTest, ClosingStopsTheCountdownAndDropsLateResults)
{
    codeSent();
    QSignalSpy signedIn(&cubit, &LoginVerificationCubit::signedIn);
    cubit.verifyCode(number, QStringLiteral("123456"));
    // Closing right after verifyCode stops the countdown at once. A later tick neither throws nor
    // emits (1026).
    cubit.close();
    EXPECT_FALSE(cubit.isCountdownRunning());
    awaitIdle(cubit);
    EXPECT_NO_THROW(cubit.tick());
    EXPECT_EQ(recorder.states(), std::vector<State> { State::loading() });
    EXPECT_EQ(signedIn.count(), 0);
}

TEST_F(LoginVerificationCubitTest, ACodeThatArrivesAfterCloseStartsNoCountdown)
{
    // The code reply is delayed so it arrives after close, and then starts no countdown.
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()).after(100ms));
    cubit.init(number);
    cubit.close();
    awaitIdle(cubit);
    EXPECT_FALSE(cubit.isCountdownRunning());
    EXPECT_EQ(recorder.states(), std::vector<State> { State::loading() });
}

TEST_F(LoginVerificationCubitTest, AScreenPoppedMidVerificationLeavesTheSignInToFinish)
{
    // The screen's holder goes while the server still thinks; its memory is garbage from then on.
    api.server.on("POST",
        "/auth/phone-verification",
        Reply::data({ { "token", "secret-token" }, { "user", { { "id", "u7" } } } }).after(150ms));
    PoisonedBox<LoginVerificationCubit> screen;
    screen.make()->verifyCode(number, QStringLiteral("123456"));
    screen.destroy();
    // The service keeps the session: the token, then the user's id.
    awaitCondition([&] {
        // The token and the user id may be stored at different moments, so both are awaited.
        return api.secureStore().entries.contains(SecureStorageTokenStorage::tokenKey)
            && api.environment.prefs().getString(QStringLiteral("user_id_nodejs")).has_value();
    });
    EXPECT_EQ(api.secureStore().entries.value(SecureStorageTokenStorage::tokenKey), QStringLiteral("secret-token"));
    EXPECT_EQ(api.environment.prefs().getString(QStringLiteral("user_id_nodejs")), QStringLiteral("u7"));
}

TEST_F(LoginVerificationCubitTest, TheScreenTakesItsNumberAndReportsNoticesAndSuccess)
{
    QSignalSpy notices(&cubit, &LoginVerificationCubit::noticeShown);
    QSignalSpy signedIn(&cubit, &LoginVerificationCubit::signedIn);
    // The screen arguments arrive wrapped in a QVariant. open takes the number from them and
    // requests the first code.
    cubit.open(QVariant::fromValue(LoginVerificationScreenArguments { number }));
    awaitIdle(cubit);
    EXPECT_TRUE(cubit.hasPhoneNumber());
    EXPECT_EQ(cubit.state().phoneNumber, number);

    // During the lock, resend adds neither a request nor a notice, so the single notice comes from
    // the three-digit code.
    cubit.resend(); // locked: the button does nothing
    cubit.login(QStringLiteral("123"));
    cubit.login(QStringLiteral("123456"));
    awaitIdle(cubit);
    EXPECT_EQ(codeRequests(), 1);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("Please enter a valid code"));
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(api.server.requests("POST", "/auth/phone-verification").last().json().at("phoneNumber"), "+15555550100");

    LoginVerificationCubit withoutNumber;
    // An empty QVariant gives no number, so login does nothing and the state stays initial.
    withoutNumber.open(QVariant());
    withoutNumber.login(QStringLiteral("123456"));
    awaitIdle(withoutNumber);
    EXPECT_FALSE(withoutNumber.hasPhoneNumber());
    EXPECT_TRUE(withoutNumber.state().isInitial());
}
