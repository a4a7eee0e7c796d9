/*
 * Checks how the screen tour tool reads its command line and how it names each picture. Each test
 * passes an argument list to parseTourOptions and checks the returned TourOptions fields, or the
 * message of the TourFailure it throws. Options appear both as "--name value" and as
 * "--name=value", and any bare argument is a route. The last test calls screenshotName directly
 * with a fixed 800x900 size.
 */
#include "tour_options.h"

#include <gtest/gtest.h>

namespace
{
// Returns the message of the TourFailure that parseTourOptions throws. Any other exception type is
// not caught here and ends the test.
QString failureOf(const QStringList &arguments)
{
    try {
        parseTourOptions(arguments);
    } catch (const TourFailure &failure) {
        return failure.message();
    }
    // Empty means the arguments were accepted. No expected reason in the table is empty, so a list
    // that should be refused but is accepted shows up as a mismatch.
    return {};
}
} // namespace

TEST(ScreenTourOptions, ReadsRoutesSizesExtrasAndTheServer)
{
    // Both option forms are mixed, and --size and --click each appear twice. The expected values
    // show that repeats add to the list in order rather than replace it.
    const TourOptions options = parseTourOptions({ QStringLiteral("--size"),
        QStringLiteral("1440x900"),
        QStringLiteral("--size=800x900"),
        QStringLiteral("--extra"),
        QStringLiteral("/chat={\"firstQuestion\":\"a=b?\"}"),
        QStringLiteral("--click"),
        QStringLiteral("/chat=first"),
        QStringLiteral("--click=/chat=second"),
        QStringLiteral("--server"),
        QStringLiteral("http://127.0.0.1:8787/api/v2/"),
        QStringLiteral("--settle-limit"),
        QStringLiteral("2.5"),
        QStringLiteral("/home"),
        QStringLiteral("/chat") });
    // Routes keep their command-line order even though every option comes before them.
    EXPECT_EQ(options.routes, (QStringList { QStringLiteral("/home"), QStringLiteral("/chat") }));
    EXPECT_EQ(options.sizes, (QList<QSize> { QSize(1440, 900), QSize(800, 900) }));
    // The route ends at the first "=": the JSON keeps its own.
    EXPECT_EQ(options.extras.value(QStringLiteral("/chat")).toMap().value(QStringLiteral("firstQuestion")),
        QStringLiteral("a=b?"));
    EXPECT_EQ(options.clicks.value(QStringLiteral("/chat")), (QStringList { "first", "second" }));
    // The trailing slash is dropped: "…/api/v2/" reads back as "…/api/v2".
    EXPECT_EQ(options.server, QStringLiteral("http://127.0.0.1:8787/api/v2"));
    // A fractional number of seconds becomes milliseconds: 2.5 gives 2500 ms.
    EXPECT_EQ(options.settleLimit, std::chrono::milliseconds(2500));
    // No output option is given, so this is the default directory.
    EXPECT_EQ(options.outputDir, QStringLiteral("screens"));
}

TEST(ScreenTourOptions, DefaultsToOneWideWindowAndItsOwnDemoServer)
{
    const TourOptions options = parseTourOptions({ QStringLiteral("/home") });
    // Without --size there is exactly one size, 1440x900.
    EXPECT_EQ(options.sizes, QList<QSize> { QSize(1440, 900) });
    // When they are not given, server and over are left empty rather than filled with a default.
    EXPECT_TRUE(options.server.isEmpty());
    EXPECT_TRUE(options.over.isEmpty());
}

TEST(ScreenTourOptions, RefusesWhatItCannotUseWithTheReason)
{
    struct Case {
        QStringList arguments;
        QString reason;
    };
    // Each list must be refused with exactly this text, so the wording is part of what is tested.
    // 0x900 gets the same reason as a size with no "x", and --extra or --click naming a route that
    // is not shown is refused even when the value itself reads correctly.
    const QList<Case> cases {
        { {}, QStringLiteral("Name at least one route, e.g. /home") },
        { { QStringLiteral("home") }, QStringLiteral("home: a route starts with \"/\", e.g. /home") },
        { { QStringLiteral("--size"), QStringLiteral("1440"), QStringLiteral("/home") },
            QStringLiteral("--size 1440: expected WIDTHxHEIGHT, e.g. 1440x900") },
        { { QStringLiteral("--size"), QStringLiteral("0x900"), QStringLiteral("/home") },
            QStringLiteral("--size 0x900: expected WIDTHxHEIGHT, e.g. 1440x900") },
        { { QStringLiteral("--extra"), QStringLiteral("/home={"), QStringLiteral("/home") },
            QStringLiteral("--extra /home={: the JSON does not read (unterminated object at character 1)") },
        { { QStringLiteral("--extra"), QStringLiteral("{}"), QStringLiteral("/home") },
            QStringLiteral("--extra {}: expected ROUTE=JSON, e.g. /chat={\"firstQuestion\":\"Hi\"}") },
        { { QStringLiteral("--extra"), QStringLiteral("/chat={}"), QStringLiteral("/home") },
            QStringLiteral("--extra names /chat, which is not among the routes to show") },
        { { QStringLiteral("--click"), QStringLiteral("/home="), QStringLiteral("/home") },
            QStringLiteral("--click /home=: expected ROUTE=OBJECTNAME, e.g. /correlation-results=startButton") },
        { { QStringLiteral("--click"), QStringLiteral("/chat=send"), QStringLiteral("/home") },
            QStringLiteral("--click names /chat, which is not among the routes to show") },
        // The tour signs in with the demo user's code: only a server on this machine hears it.
        { { QStringLiteral("--server"), QStringLiteral("https://api.example.com/api/v2"), QStringLiteral("/home") },
            QStringLiteral("--server https://api.example.com/api/v2: expected the http(s) API base URL of a demo "
                           "server on this machine, e.g. http://127.0.0.1:8787/api/v2") },
        { { QStringLiteral("--settle-limit"), QStringLiteral("-1"), QStringLiteral("/home") },
            QStringLiteral("--settle-limit -1: expected a number of seconds") },
        { { QStringLiteral("--colour"), QStringLiteral("/home") }, QStringLiteral("Unknown option 'colour'.") },
    };
    // The joined arguments are printed with a failure so the failing case can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(failureOf(c.arguments), c.reason) << c.arguments.join(QLatin1Char(' ')).toStdString();
}

TEST(ScreenTourOptions, NamesEachPictureAfterItsRouteAsASafeFileName)
{
    struct Case {
        QString route;
        bool severalSizes;
        QString name;
    };
    // The leading "/" is dropped and inner slashes become "-". A bare "/" gives "root". The
    // characters "?", "=", "&" and space become "_". "/../etc" gives "root..-etc", a name with no
    // slash in it.
    const QList<Case> cases {
        { QStringLiteral("/home"), false, QStringLiteral("home") },
        { QStringLiteral("/company/AAPL"), false, QStringLiteral("company-AAPL") },
        { QStringLiteral("/"), false, QStringLiteral("root") },
        { QStringLiteral("/trade-log"), true, QStringLiteral("trade-log-800x900") },
        { QStringLiteral("/companies?mode=1&x=a b"), false, QStringLiteral("companies_mode_1_x_a_b") },
        { QStringLiteral("/../etc"), false, QStringLiteral("root..-etc") },
    };
    // The same size is passed for every case, but it shows in the name ("-800x900") only when
    // severalSizes is true.
    for (const Case &c : cases)
        EXPECT_EQ(screenshotName(c.route, QSize(800, 900), c.severalSizes), c.name) << c.route.toStdString();
}
