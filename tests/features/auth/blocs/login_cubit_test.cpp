/*
 * Checks LoginCubit against a fake server. Opening the screen fills in a stored phone number and
 * then adopts the country reported by GET /geolocation. Continuing sends POST /auth/phone-login
 * and, on success, records the login method and asks for the verification screen. Presses made
 * while a request runs send nothing, and results arriving after close or destruction are dropped.
 * The last-login note, the country list order and the privacy link are checked too. StateRecorder
 * collects the emitted states, and awaitIdle lets pending requests finish before the checks.
 */
#include "app/features/auth/blocs/login_cubit.h"

#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "state_recorder.h"
#include "support/auth_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using Reply = TestServer::Reply;
using namespace std::chrono_literals;

namespace
{
// Members are built in declaration order, so the server context exists before the cubit, and the
// recorder is attached to an already built cubit.
struct LoginCubitTest : ::testing::Test {
    AuthTestContext api;
    LoginCubit cubit;
    StateRecorder<LoginCubit> recorder { cubit };

    PreferenceStore &prefs() { return api.environment.prefs(); }
    // A missing preference reads as an empty string.
    QString lastLoginMethod() { return prefs().getString(QStringLiteral("last_login_method")).value_or(QString()); }
    void request(const QString &number = QStringLiteral("+15555550100"))
    {
        // Defaults to a US number with the US country code.
        cubit.authenticateWithPhone(number, QStringLiteral("US"));
    }
};

// Collects the addresses that the app asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Registers this object for https links, so QDesktopServices::openUrl calls the slot named
    // "open" instead of a browser.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Unregisters the handler so later tests are not affected.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};
} // namespace

TEST_F(LoginCubitTest, OpeningRecordsTheScreenFillsInAStoredNumberAndSuggestsTheCountry)
{
    // A stored national number with leading zero and space, combined with DE, gives
    // "+4930123456789": the zero and space are dropped and the country's dial code is prefixed.
    prefs().setString(QStringLiteral("phone"), QStringLiteral("030 123456789"));
    prefs().setString(QStringLiteral("phone_country_code"), QStringLiteral("DE"));
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "FR" } }));
    ConsoleCapture console;
    cubit.open();
    // The screen-open analytics event is checked through its console line.
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: Screen Open")));
    EXPECT_EQ(cubit.selectedCountryCode(), QStringLiteral("DE"));
    EXPECT_EQ(cubit.phoneInput()->value().number, QStringLiteral("+4930123456789"));
    EXPECT_EQ(prefs().getBool(QStringLiteral("onboarding_shown")), true);

    awaitIdle(cubit);
    // Only the geolocation answer produces a state, and it replaces the stored country DE with FR.
    EXPECT_EQ(recorder.states(), std::vector<LoginState> { LoginState::countryDetected(QStringLiteral("FR")) });
    EXPECT_EQ(cubit.selectedCountryCode(), QStringLiteral("FR"));
}

TEST_F(LoginCubitTest, WithoutAnAnswerTheScreenStaysAsItWas)
{
    // A failed lookup emits nothing and leaves the state initial.
    api.server.on("GET", "/geolocation", Reply::text(500, "down"));
    cubit.initializeScreen();
    awaitIdle(cubit);
    EXPECT_TRUE(recorder.states().empty());
    EXPECT_TRUE(cubit.state().isInitial());
}

TEST_F(LoginCubitTest, ADetectedCountryKeepsTheTypedDigits)
{
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }));
    // Digits already typed are kept when the country changes, and get the new country's dial code.
    cubit.phoneInput()->editText(QStringLiteral("30123456789"));
    cubit.detectCountry();
    awaitIdle(cubit);
    EXPECT_EQ(cubit.state(), LoginState::countryDetected(QStringLiteral("DE")));
    EXPECT_EQ(cubit.selectedCountryCode(), QStringLiteral("DE"));
    EXPECT_EQ(cubit.phoneInput()->text(), QStringLiteral("30123456789"));
    EXPECT_EQ(cubit.phoneInput()->value().number, QStringLiteral("+4930123456789"));
}

TEST_F(LoginCubitTest, AnAcceptedCodeRequestValidatesTheNumberAndOpensTheVerification)
{
    api.server.on("POST", "/auth/phone-login", Reply::data({ { "message", "sent" } }));
    QSignalSpy verification(&cubit, &LoginCubit::verificationRequested);
    cubit.phoneInput()->selectCountry(QStringLiteral("GB"));
    cubit.phoneInput()->editText(QStringLiteral("07911 123456"));
    // "07911 123456" with GB gives "+447911123456": the leading zero and the space are dropped.
    cubit.continueWithPhone();
    awaitIdle(cubit);
    const QString number = QStringLiteral("+447911123456");
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+447911123456" } }));
    EXPECT_EQ(recorder.states(),
        (std::vector<LoginState> {
            LoginState::loading(), LoginState::phoneNumberValidated(number, QStringLiteral("GB")) }));
    // The loading state carries the login method "phone".
    EXPECT_EQ(recorder.states().front().method, QStringLiteral("phone"));
    ASSERT_EQ(verification.count(), 1);
    EXPECT_EQ(LoginVerificationScreenArguments::phoneNumberOf(verification.first().first()), number);
    // The method is saved only after the server accepts the request, unlike at 658.
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("phone"));
    EXPECT_EQ(cubit.lastLoginNote(), QStringLiteral("Last time you logged in with phone number."));
}

TEST_F(LoginCubitTest, ARefusedCodeRequestShowsTheFailure)
{
    api.server.on(
        "POST", "/auth/phone-login", Reply::error(400, "VALIDATION_ERROR", "A valid phone number is required"));
    QSignalSpy verification(&cubit, &LoginCubit::verificationRequested);
    request(QStringLiteral("+1"));
    awaitIdle(cubit);
    // A refused request gives one fixed error message, ends the sending flag and opens no
    // verification.
    EXPECT_EQ(cubit.state(), LoginState::error(QStringLiteral("Failed to send verification code")));
    EXPECT_EQ(lastLoginMethod(), QString());
    EXPECT_FALSE(cubit.isSendingCode());
    EXPECT_EQ(verification.count(), 0);
}

TEST_F(LoginCubitTest, ContinuingWithoutANumberSendsNothing)
{
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    // An empty field sends nothing and leaves the state initial.
    cubit.continueWithPhone();
    EXPECT_TRUE(cubit.state().isInitial());

    // A cleared field still holds the dial code, which is sent (and refused by the server).
    cubit.phoneInput()->editText(QString());
    cubit.continueWithPhone();
    ASSERT_TRUE(cubit.isSendingCode());
    awaitIdle(cubit);
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+1" } }));
}

TEST_F(LoginCubitTest, PressesWhileARequestRunsSendNothingMore)
{
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    request();
    // The sending flag is set before the reply, so the second press at 682 is ignored.
    EXPECT_TRUE(cubit.isSendingCode());
    request();
    awaitIdle(cubit);
    EXPECT_FALSE(cubit.isSendingCode());
    EXPECT_EQ(api.server.requests("POST", "/auth/phone-login").size(), 1);

    // Once it has ended, the next press sends again.
    request();
    awaitIdle(cubit);
    // A press after the first request ends sends a second request.
    EXPECT_EQ(api.server.requests("POST", "/auth/phone-login").size(), 2);
}

TEST_F(LoginCubitTest, AResultAfterTheScreenClosedIsDropped)
{
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }));
    QSignalSpy verification(&cubit, &LoginCubit::verificationRequested);
    request();
    cubit.detectCountry();
    // Closing before either reply keeps only the loading state. The country stays at the default
    // US because the detection result is dropped.
    cubit.close();
    awaitIdle(cubit);
    EXPECT_EQ(recorder.states(), std::vector<LoginState> { LoginState::loading() });
    EXPECT_EQ(verification.count(), 0);
    EXPECT_EQ(cubit.selectedCountryCode(), QStringLiteral("US"));
}

TEST_F(LoginCubitTest, AHolderDestroyedMidRequestIsLeftAlone)
{
    // Both replies are delayed so the cubit is destroyed before they arrive.
    api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()).after(100ms));
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }).after(100ms));
    auto screen = std::make_unique<LoginCubit>();
    screen->authenticateWithPhone(QStringLiteral("+15555550100"), QStringLiteral("US"));
    screen->detectCountry();
    screen.reset();
    // Waits until both requests have reached the server, so the answers really arrive after the
    // reset.
    awaitCondition([&] { return api.server.requests().size() == 2; });
    awaitRequestsEnded(); // both answers arrive with nobody to tell
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("phone")); // the service finished its own part
}

TEST_F(LoginCubitTest, TheNoteNamesTheLastSignInMethod)
{
    // Only phone, google and apple produce a note, and only google and apple mark it as social.
    // email and an empty method give no note.
    const struct {
        const char *method;
        const char *note;
        bool social;
    } cases[] = {
        { "phone", "Last time you logged in with phone number.", false },
        { "google", "Last time you logged in with Google.", true },
        { "apple", "Last time you logged in with Apple.", true },
        { "email", "", false },
        { "", "", false },
    };
    for (const auto &c : cases) {
        prefs().setString(QStringLiteral("last_login_method"), QString::fromLatin1(c.method));
        LoginCubit opened;
        opened.open();
        EXPECT_EQ(opened.lastLoginNote(), QString::fromLatin1(c.note)) << c.method;
        EXPECT_EQ(opened.lastLoginNoteIsSocial(), c.social) << c.method;
        // Closing and waiting lets this iteration's pending work finish before the cubit is
        // destroyed at the end of the loop.
        opened.close();
        awaitIdle(opened);
    }
}

TEST_F(LoginCubitTest, TheCountryListStartsWithThePreferredCountries)
{
    const CountryListModel &countries = *cubit.phoneInput()->countries();
    QStringList names;
    // Rows 0 to 19 are the preferred countries in alphabetical order, and the full list follows
    // from row 20.
    for (int row = 0; row < 21; ++row)
        names.append(countries.data(countries.index(row), CountryListModel::NameRole).toString());
    EXPECT_EQ(names.mid(0, 5),
        QStringList({ QStringLiteral("Australia"),
            QStringLiteral("Austria"),
            QStringLiteral("Belgium"),
            QStringLiteral("Canada"),
            QStringLiteral("China") }));
    EXPECT_EQ(names.at(18), QStringLiteral("United Kingdom of Great Britain and Northern Ireland"));
    EXPECT_EQ(names.at(19), QStringLiteral("United States of America"));
    EXPECT_EQ(names.at(20), QStringLiteral("Afghanistan")); // then all others
}

TEST_F(LoginCubitTest, ThePrivacyLinkOpensTheWebSitesPolicy)
{
    // The environment variable gives the site base, and the link is that base followed by
    // /privacy-policy.
    ScopedEnvironmentVariable site("ORVANTIS_WEB_SITE_URL", "https://orvantis.example");
    UrlCatcher urls;
    // The opened link reaches the UrlCatcher instead of a browser.
    cubit.openPrivacyPolicy();
    EXPECT_EQ(urls.opened, QList<QUrl> { QUrl(QStringLiteral("https://orvantis.example/privacy-policy")) });
}

#include "login_cubit_test.moc"
