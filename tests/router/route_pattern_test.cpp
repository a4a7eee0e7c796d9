/*
 * Tests RoutePattern and RouteLocation only through their public calls. A table-driven suite
 * checks which paths a pattern accepts and which named parameters it pulls out. One test builds
 * locations from parameter maps and feeds them back through match. The last parses raw location
 * strings into a path, a query map and a canonical string.
 */
#include "app/core/errors.h"
#include "app/router/route_pattern.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
// One row of the match table: expected is nullopt when the path must be refused, and otherwise
// holds the parameters keyed by name without the colon, empty when the pattern has none.
struct MatchCase {
    const char *pattern;
    const char *path;
    std::optional<QVariantMap> expected;
};

class RoutePatternMatch : public testing::TestWithParam<MatchCase>
{
};

TEST_P(RoutePatternMatch, MatchesWholeSegmentsOnly)
{
    const MatchCase &c = GetParam();
    // Both sides are optionals, so a match that yields an empty map never equals a refusal; the
    // "/" rows rely on that difference.
    EXPECT_EQ(RoutePattern(QString::fromUtf8(c.pattern)).match(QString::fromUtf8(c.path)), c.expected);
}

// The rows show that matching is case-sensitive and covers whole segments only, so neither a
// longer path nor a shared prefix matches. Parameter values are percent-decoded after splitting,
// so "%2F" becomes a slash inside one value.
INSTANTIATE_TEST_SUITE_P(Paths,
    RoutePatternMatch,
    testing::Values(MatchCase { "/", "/", QVariantMap {} },
        MatchCase { "/", "/home", std::nullopt },
        MatchCase { "/home", "/home", QVariantMap {} },
        MatchCase { "/home", "/Home", std::nullopt },
        MatchCase { "/home", "/home/more", std::nullopt },
        MatchCase { "/companies", "/companies-tab", std::nullopt },
        MatchCase { "/user/:userId", "/user/42", QVariantMap { { "userId", "42" } } },
        MatchCase { "/user/:userId", "/user", std::nullopt },
        MatchCase { "/user/:userId", "/user/42/posts", std::nullopt },
        MatchCase { "/user/:userId", "/user/a%20b%2Fc", QVariantMap { { "userId", "a b/c" } } },
        MatchCase { "/shared-trade/:sharedTradeId", "/shared-trade/x-1", QVariantMap { { "sharedTradeId", "x-1" } } },
        MatchCase { "/a/:first/b/:second", "/a/1/b/2", QVariantMap { { "first", "1" }, { "second", "2" } } }));

TEST(RoutePattern, BuildsLocationsWithEncodedParametersAndRefusesMissingOnes)
{
    const RoutePattern pattern(QStringLiteral("/company/:ticker"));
    EXPECT_EQ(pattern.parameterNames(), QStringList { "ticker" });
    // Both the space and the slash are percent-encoded, so "BRK B/A" stays one segment, and the
    // next check shows match decodes it back unchanged.
    EXPECT_EQ(pattern.location({ { "ticker", "BRK B/A" } }), "/company/BRK%20B%2FA");
    EXPECT_EQ(pattern.match(pattern.location({ { "ticker", "BRK B/A" } })), (QVariantMap { { "ticker", "BRK B/A" } }));
    // A missing key and an empty value both throw StateError instead of yielding a path with an
    // empty segment.
    EXPECT_THROW(pattern.location({}), StateError);
    EXPECT_THROW(pattern.location({ { "ticker", "" } }), StateError);
    EXPECT_EQ(RoutePattern(QStringLiteral("/")).location({}), "/");
}

TEST(RouteLocation, CanonicalPathAndQuery)
{
    struct Case {
        const char *location;
        const char *path;
        QVariantMap query;
        const char *canonical;
    };
    // Empty input becomes "/". Trailing slashes are dropped, a leading one is added, and repeated
    // slashes collapse. The fragment is discarded. Query values are decoded into the map and
    // re-encoded by toString, and an empty value such as "x=" is kept.
    const Case cases[] = {
        { "", "/", {}, "/" },
        { "/", "/", {}, "/" },
        { "/home/", "/home", {}, "/home" },
        { "home", "/home", {}, "/home" },
        { "//user//42", "/user/42", {}, "/user/42" },
        { "/company/AAPL?tab=2#top", "/company/AAPL", { { "tab", "2" } }, "/company/AAPL?tab=2" },
        { "/search?q=a%20b&x=", "/search", { { "q", "a b" }, { "x", "" } }, "/search?q=a%20b&x=" },
    };
    for (const Case &c : cases) {
        // Labels any failing expectation with the raw location, so the failing row can be found.
        SCOPED_TRACE(c.location);
        const RouteLocation parsed = RouteLocation::parse(QString::fromUtf8(c.location));
        EXPECT_EQ(parsed.path, c.path);
        EXPECT_EQ(parsed.queryParameters, c.query);
        EXPECT_EQ(parsed.toString(), c.canonical);
    }
}
} // namespace
