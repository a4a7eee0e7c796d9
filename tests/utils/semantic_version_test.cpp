/*
 * Tests SemanticVersion in three ways. A full version string must split into its numeric,
 * pre-release and build parts and print back unchanged. A set of malformed strings must all fail
 * to parse. A chain of versions must compare strictly ascending.
 */
#include "app/utils/semantic_version.h"

#include <gtest/gtest.h>

namespace
{
// Throws when parsing fails, so a mistyped literal fails the test instead of dereferencing an
// empty optional.
SemanticVersion version(const char *text)
{
    const auto parsed = SemanticVersion::parse(QLatin1String(text));
    if (!parsed)
        throw std::invalid_argument(text);
    return *parsed;
}
} // namespace

TEST(SemanticVersion, ReadsEveryPartAndWritesItBack)
{
    const SemanticVersion v = version("10.20.3-rc.1+build.7");
    EXPECT_EQ(v.major(), 10u);
    EXPECT_EQ(v.minor(), 20u);
    EXPECT_EQ(v.patch(), 3u);
    EXPECT_EQ(v.preRelease(), QStringList({ "rc", "1" }));
    EXPECT_EQ(v.build(), QStringList({ "build", "7" }));
    EXPECT_EQ(v.toString(), QStringLiteral("10.20.3-rc.1+build.7"));
}

TEST(SemanticVersion, RejectsTextThatIsNoSemanticVersion)
{
    // Covers too few or too many core parts, a prefix, leading zeros in core and numeric
    // pre-release parts, empty identifiers, surrounding spaces and an oversized major number.
    for (const char *text : { "",
             "1",
             "1.2",
             "v1.2.3",
             "1.2.3.4",
             "01.2.3",
             "1.2.3-",
             "1.2.3-01",
             "1.2.3+",
             "1.2.3-rc..1",
             " 1.2.3",
             "1.2.3 ",
             "latest",
             "99999999999999999999.0.0" })
        EXPECT_FALSE(SemanticVersion::parse(QLatin1String(text)).has_value()) << text;
}

TEST(SemanticVersion, OrdersByPrecedence)
{
    // Each is below the next (the chain of semver.org, plus the numeric parts).
    const char *ascending[] = { "0.9.9",
        "1.0.0-alpha",
        "1.0.0-alpha.1",
        "1.0.0-alpha.beta",
        "1.0.0-beta",
        "1.0.0-beta.2",
        "1.0.0-beta.11",
        "1.0.0-rc.1",
        "1.0.0",
        "1.0.1",
        "1.2.0",
        "1.10.0",
        "2.0.0" };
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(version(ascending[i]), version(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(version(ascending[i + 1]), version(ascending[i]));
    }
    // Build metadata takes no part in the comparison.
    EXPECT_EQ(version("1.0.0+build.1"), version("1.0.0+other"));
}
