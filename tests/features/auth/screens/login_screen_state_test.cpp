/*
 * Tests the login screen's state object against a LoginCubit and a local test server. Opening
 * reads stored preferences and records a screen-open event, continuing sends the phone number
 * through the cubit, and a sent code raises verificationRequested. The fixture joins its screen to
 * the cubit, while screens made inside a test stay without one, so no country lookup runs for
 * them.
 */
#include "app/features/auth/screens/login_screen_state.h"

#include "app/features/auth/screens/login_verification_screen_arguments.h"
#include "support/auth_test_context.h"
#include "support/await_task.h"
#include "support/console_capture.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <gtest/gtest.h>

using Reply = TestServer::Reply;

namespace
{
struct LoginScreenStateTest : ::testing::Test {
    AuthTestContext api;
    LoginCubit cubit;
    LoginScreenState screen;

    LoginScreenStateTest()
    {
        // An empty success for every code request, so tests that only check the request body or
        // the screen's reaction need no reply of their own.
        api.server.on("POST", "/auth/phone-login", Reply::data(Json::object()));
        screen.setCubit(&cubit);
    }
    PreferenceStore &prefs() { return api.environment.prefs(); }
};

// Collects the addresses that the app asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Routes every https address given to QDesktopServices::openUrl to the slot named by this
    // string instead of a browser, so open must stay a slot.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Removes the routing so that it does not outlive this object.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};
} // namespace

TEST_F(LoginScreenStateTest, OpeningRecordsTheScreenAndFillsInAStoredNumber)
{
    prefs().setString(QStringLiteral("phone"), QStringLiteral("030 123456789"));
    prefs().setString(QStringLiteral("phone_country_code"), QStringLiteral("DE"));
    ConsoleCapture console;

    LoginScreenState opened; // without a holder, so that no country is looked up
    opened.open();
    EXPECT_TRUE(console.lines().contains(QStringLiteral("Mixpanel track: Screen Open")));
    EXPECT_EQ(opened.selectedCountryCode(), QStringLiteral("DE"));
    // The stored number with its leading 0 and a space, under DE, becomes +49 and the digits
    // without the 0: 030 123456789 gives +4930123456789.
    EXPECT_EQ(opened.phoneInput()->value().number, QStringLiteral("+4930123456789"));
    EXPECT_EQ(prefs().getBool(QStringLiteral("onboarding_shown")), true);
}

TEST_F(LoginScreenStateTest, ContinuingWithoutANumberSendsNothing)
{
    // With the untouched field the cubit stays initial and no request is made.
    screen.continueWithPhone();
    EXPECT_TRUE(cubit.state().isInitial());

    // A cleared field still holds the dial code, which is sent (and refused by the server).
    screen.phoneInput()->editText(QString());
    screen.continueWithPhone();
    ASSERT_TRUE(cubit.isSendingCode());
    // The spy is made after sending starts, so it catches the change that ends it.
    QSignalSpy ended(&cubit, &LoginCubit::sendingCodeChanged);
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+1" } }));
}

TEST_F(LoginScreenStateTest, ASentCodeOpensTheVerificationWithTheNormalisedNumber)
{
    QSignalSpy verification(&screen, &LoginScreenState::verificationRequested);
    // A UK number with its leading 0: 07911 123456 under GB is normalised to +447911123456, both
    // in the request and in the verification arguments.
    screen.phoneInput()->selectCountry(QStringLiteral("GB"));
    screen.phoneInput()->editText(QStringLiteral("07911 123456"));
    screen.continueWithPhone();
    ASSERT_TRUE(verification.wait());
    EXPECT_EQ(api.server.requests().last().json(), Json({ { "phoneNumber", "+447911123456" } }));
    EXPECT_EQ(
        LoginVerificationScreenArguments::phoneNumberOf(verification.first().first()), QStringLiteral("+447911123456"));
    EXPECT_EQ(screen.lastLoginNote(), QStringLiteral("Last time you logged in with phone number."));
}

TEST_F(LoginScreenStateTest, ADetectedCountryKeepsTheTypedDigits)
{
    api.server.on("GET", "/geolocation", Reply::json({ { "countryCode", "DE" } }));
    screen.phoneInput()->editText(QStringLiteral("30123456789"));
    // The lookup ends before the checks: the country becomes DE, the typed digits stay as typed,
    // and only the full number gains +49.
    awaitTask(cubit.detectCountry());
    EXPECT_EQ(screen.selectedCountryCode(), QStringLiteral("DE"));
    EXPECT_EQ(screen.phoneInput()->text(), QStringLiteral("30123456789"));
    EXPECT_EQ(screen.phoneInput()->value().number, QStringLiteral("+4930123456789"));
}

TEST_F(LoginScreenStateTest, TheNoteNamesTheLastSignInMethod)
{
    // Only phone, google and apple give a note, and only the two social methods set the social
    // flag; email and an empty method give an empty note.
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
        // A fresh screen per case, so each reads the preference written just before.
        LoginScreenState opened;
        opened.open();
        EXPECT_EQ(opened.lastLoginNote(), QString::fromLatin1(c.note)) << c.method;
        EXPECT_EQ(opened.lastLoginNoteIsSocial(), c.social) << c.method;
    }
}

TEST_F(LoginScreenStateTest, TheCountryListStartsWithThePreferredCountries)
{
    const CountryListModel &countries = *screen.phoneInput()->countries();
    QStringList names;
    // Rows 0 to 19 are the preferred countries in name order, checked at both ends; row 20 is
    // where the rest begins.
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

TEST_F(LoginScreenStateTest, ThePrivacyLinkOpensTheWebSitesPolicy)
{
    // The policy address is the site setting with /privacy-policy appended.
    ScopedEnvironmentVariable site("ORVANTIS_WEB_SITE_URL", "https://orvantis.example");
    UrlCatcher urls;
    screen.openPrivacyPolicy();
    EXPECT_EQ(urls.opened, QList<QUrl> { QUrl(QStringLiteral("https://orvantis.example/privacy-policy")) });
}

#include "login_screen_state_test.moc"
