/*
 * Checks OptionChain and OptionChainSide: the default placeholder chain, and how fromJson orders,
 * merges and checks expirations, sides and strikes. It also covers how setOptions replaces a
 * strike's options, the lookups by expiration, side and strike including closestOptionToPrice, and
 * the static isAroundNeutralSpread and daysToExpiration. Chains come either from Json through
 * fromJson or from setOptions calls with options made by optionChainModelOption. The expectations
 * fix both the stored order of strikes and the flat order of options across them.
 */
#include "app/core/errors.h"
#include "app/core/json_reader.h"
#include "app/models/trading/option/option_chain_model.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The expiration every option here carries, also used as the expiration key of the replies.
constexpr int64_t expiry = 1705622400;

// Carries strike plus the four keys an option must have: optionId, expiration, side and
// inTheMoney.
Json optionJson(const std::string &id, double strike, const std::string &side = "call")
{
    return {
        { "optionId", id }, { "expiration", expiry }, { "strike", strike }, { "side", side }, { "inTheMoney", false }
    };
}

// Only id, expiration and strike are set; every other field keeps its default.
Option optionChainModelOption(const QString &id, double strike)
{
    Option o;
    o.optionId = id;
    o.expiration = expiry;
    o.strike = strike;
    return o;
}

std::vector<int64_t> expirationsOf(const OptionChain &chain)
{
    std::vector<int64_t> result;
    for (const auto &entry : chain.expirations())
        result.push_back(entry.expiration);
    return result;
}

// Ids are copied out so a span of options can be compared with an expected vector.
std::vector<QString> idsOf(std::span<const Option> options)
{
    std::vector<QString> ids;
    for (const Option &o : options)
        ids.push_back(o.optionId);
    return ids;
}

// std::span has no ==, so the values are copied into a vector for EXPECT_EQ.
template <typename T> std::vector<T> toVector(std::span<const T> values)
{
    return { values.begin(), values.end() };
}
} // namespace

TEST(OptionChainModel, DefaultChainHoldsOnlyThePlaceholder)
{
    // Pinned before the chain is built, so the placeholder company's timestamps equal clock.now().
    const PinnedClock clock(DateTime::local(2024, 1, 10, 9, 30));
    const OptionChain chain;
    EXPECT_EQ(chain.company.ticker, "");
    EXPECT_EQ(chain.company.name, "");
    EXPECT_EQ(chain.company.id, "");
    EXPECT_EQ(chain.company.createdAt, clock.now());
    EXPECT_EQ(chain.company.updatedAt, clock.now());
    // A default chain is never empty: one expiration 0 with one unnamed side, holding the strike 0
    // and no options.
    ASSERT_EQ(chain.expirations().size(), 1u);
    const auto &placeholder = chain.expirations().front();
    EXPECT_EQ(placeholder.expiration, 0);
    ASSERT_EQ(placeholder.sides.size(), 1u);
    EXPECT_EQ(placeholder.sides[0].name(), "");
    EXPECT_EQ(toVector(placeholder.sides[0].strikes()), std::vector<double> { 0.0 });
    EXPECT_TRUE(placeholder.sides[0].optionsAt(0).empty());
}

TEST(OptionChainModel, ReadsExpirationsInServerOrderAfterThePlaceholderAndSkipsInvalidOnes)
{
    // "999999999" and "soon" are expected to be skipped; "soon" has a non-object value and still
    // does not fail the read.
    const Json json = { { "1706227200", { { "call", Json::object() } } },
        { "999999999", { { "call", Json::object() } } },
        { "soon", 5 },
        { "1705622400", Json::object() } };
    const OptionChain chain = OptionChain::fromJson(json);
    // Expirations keep the reply's order (1706227200 before 1705622400), not numeric order, after
    // the placeholder 0.
    EXPECT_EQ(expirationsOf(chain), (std::vector<int64_t> { 0, 1706227200, 1705622400 }));
    // An expiration always has both ordinary sides, even when the reply names neither.
    const auto &empty = chain.expirations()[2];
    ASSERT_EQ(empty.sides.size(), 2u);
    EXPECT_EQ(empty.sides[0].name(), "call");
    EXPECT_EQ(empty.sides[1].name(), "put");
}

TEST(OptionChainModel, SortsStrikesAndKeepsExtraSides)
{
    const Json json = { { "1705622400",
        { { "weekly",
            { { "105", { optionJson("w105", 105) } },
                { "95.5", { optionJson("w95", 95.5) } },
                { "abc", { optionJson("w0", 0) } },
                { "100", { optionJson("w100", 100) } } } } } } };
    // The extra side "weekly" is added after call and put, which exist even though the reply names
    // neither.
    const OptionChain chain = OptionChain::fromJson(json);
    const auto &sides = chain.expirations()[1].sides;
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_EQ(sides[0].name(), "call");
    EXPECT_TRUE(sides[0].options().empty());
    EXPECT_EQ(sides[2].name(), "weekly");
    // Strikes sort numerically, not as text, where "105" would come before "95.5". The key "abc"
    // gives the strike 0.0 here, and its option's strike is also 0.
    EXPECT_EQ(toVector(sides[2].strikes()), (std::vector<double> { 0.0, 95.5, 100.0, 105.0 }));
    EXPECT_EQ(idsOf(chain.optionsForExpirationAndSide(expiry, u"weekly")),
        (std::vector<QString> { "w0", "w95", "w100", "w105" }));
    EXPECT_EQ(idsOf(sides[2].optionsAtStrike(100.0)), std::vector<QString> { "w100" });
    // optionsAtStrike matches a strike exactly; 101 finds nothing rather than the nearest strike.
    EXPECT_TRUE(sides[2].optionsAtStrike(101.0).empty());
}

TEST(OptionChainModel, EqualStrikeKeysAndEqualExpirationsMergeTheLaterWins)
{
    // 0x6553F100 is 1700000000: both keys name one expiration, whose sides and strikes merge.
    const Json json = { { "1700000000",
                            { { "put",
                                { { "100", { optionJson("a", 100, "put"), optionJson("b", 100, "put") } },
                                    { "100.0", { optionJson("c", 100, "put") } },
                                    { "110", { optionJson("d", 110, "put") } } } } } },
        { "0x6553F100", { { "put", { { "90", { optionJson("e", 90, "put") } }, { "1e2", Json::array() } } } } } };
    const OptionChain chain = OptionChain::fromJson(json);
    EXPECT_EQ(expirationsOf(chain), (std::vector<int64_t> { 0, 1700000000 }));
    // findSide returns a pointer, null when the expiration or side is absent.
    const OptionChainSide *put = chain.findSide(1700000000, u"put");
    ASSERT_TRUE(put);
    // 100 keeps its place, emptied by the second key "1e2"; 90 comes after the strikes already stored.
    EXPECT_EQ(toVector(put->strikes()), (std::vector<double> { 100.0, 110.0, 90.0 }));
    // Keys that read as one strike replace rather than add: "100.0" put c in place of a and b,
    // then "1e2" left none. The flat list therefore holds only 110's d and then 90's e.
    EXPECT_EQ(idsOf(put->options()), (std::vector<QString> { "d", "e" }));
    EXPECT_EQ(idsOf(put->optionsAtStrike(90.0)), std::vector<QString> { "e" });
    EXPECT_EQ(idsOf(put->optionsAtStrike(110.0)), std::vector<QString> { "d" });
    EXPECT_TRUE(put->optionsAtStrike(100.0).empty());
}

TEST(OptionChainModel, AnyMalformedLevelFailsTheWholeRead)
{
    // Each case breaks one level: expiration not an object, side not an object, strike not an
    // array, an option not an object, an option without inTheMoney, and a fractional expiration.
    const Json good = optionJson("ok", 100);
    Json withoutItm = good;
    withoutItm.erase("inTheMoney");
    Json fractionalExpiry = good;
    fractionalExpiry["expiration"] = 1705622400.5;
    const Json cases[] = {
        { { "1705622400", Json::array() } },
        { { "1705622400", { { "call", Json::array() } } } },
        { { "1705622400", { { "call", { { "100", good } } } } } },
        { { "1705622400", { { "call", { { "100", { good, 5 } } } } } } },
        { { "1705622400", { { "call", { { "100", { good, withoutItm } } } } } } },
        { { "1705622400", { { "call", { { "100", { fractionalExpiry } } } } } } },
    };
    for (const Json &json : cases)
        EXPECT_THROW(OptionChain::fromJson(json), TypeError) << json.dump();
    // A skipped expiration is not looked at.
    EXPECT_NO_THROW(OptionChain::fromJson({ { "12", 5 } }));
}

// Sides of tens of thousands of strikes once took about a minute to build (a scan of every strike for
// each one stored); the reader now sorts a side's keys once and appends each strike in order.
TEST(OptionChainModel, LargeAndOddlyKeyedSidesBuildInOrder)
{
    // Builds one "key": [option] member as text; the whole reply is joined from these and read
    // with JsonReader::parse.
    const auto member = [](const std::string &key, const std::string &id, double strike) {
        return "\"" + key + "\": [" + optionJson(id, strike).dump() + "]";
    };
    constexpr int strikes = 40'000;
    std::string calls, puts, oddKeys;
    // Keys are written in descending order, from 39999.5 down to 0.5, so the side must sort them.
    for (int i = strikes; i-- > 0;)
        calls += (calls.empty() ? "" : ",") + member(std::to_string(i) + ".5", "c" + std::to_string(i), i + 0.5);
    // The options' own strikes run against their keys.
    for (int i = 0; i < 20'000; ++i)
        puts += (puts.empty() ? "" : ",") + member(std::to_string(i), "p" + std::to_string(i), 20'000 - i);
    // Two thousand keys that read as NaN, and as many spellings of the strike 7: the last one's options stay.
    for (int i = 0; i < 2'000; ++i) {
        // Adds i spaces before "NaN" and i zeros before "7". Every spelling of 7 ("7", "07", "007"
        // ...) names one strike, so the last, s1999, keeps it.
        oddKeys
            += (oddKeys.empty() ? "" : ",") + member(std::string(size_t(i), ' ') + "NaN", "n" + std::to_string(i), 1);
        oddKeys += "," + member(std::string(size_t(i), '0') + "7", "s" + std::to_string(i), 7);
    }
    const OptionChain chain = OptionChain::fromJson(JsonReader::parse("{\"" + std::to_string(expiry)
        + "\": {\"call\": {" + calls + "}, \"put\": {" + puts + "}, \"odd\": {" + oddKeys + "}}}"));

    const OptionChainSide *call = chain.findSide(expiry, u"call");
    ASSERT_EQ(call->strikes().size(), size_t(strikes));
    EXPECT_TRUE(std::is_sorted(call->strikes().begin(), call->strikes().end()));
    EXPECT_EQ(idsOf(call->optionsAtStrike(12'345.5)), std::vector<QString> { "c12345" });
    EXPECT_EQ(call->optionStrikes().size(), size_t(strikes));
    // 777.7 is 0.2 from 777.5 and 0.8 from 778.5, so c777 is closest.
    EXPECT_EQ(chain.closestOptionToPrice(u"call", expiry, 777.7)->optionId, "c777");

    const OptionChainSide *put = chain.findSide(expiry, u"put");
    EXPECT_EQ(put->optionStrikes().size(), 20'000u);
    // optionStrikes follows the sorted keys, not the options' own strikes, so key 0's strike 20000
    // comes first.
    EXPECT_EQ(put->optionStrikes().front(), 20'000);
    // Lookup goes by key strike: 19999 finds p19999, whose own strike is 1.
    EXPECT_EQ(idsOf(put->optionsAtStrike(19'999)), std::vector<QString> { "p19999" });

    const OptionChainSide *odd = chain.findSide(expiry, u"odd");
    // 2001 is the strike 7 plus 2000 NaN strikes, each kept apart because NaN equals no strike;
    // the NaNs sort after 7.
    ASSERT_EQ(odd->strikes().size(), 2'001u);
    EXPECT_EQ(odd->strikes().front(), 7);
    EXPECT_EQ(idsOf(odd->optionsAtStrike(7)), std::vector<QString> { "s1999" });
    EXPECT_TRUE(std::all_of(odd->strikes().begin() + 1, odd->strikes().end(), [](double s) { return std::isnan(s); }));
    EXPECT_EQ(odd->options().size(), 2'001u);
}

TEST(OptionChainModel, StrikesComeFromTheOptionsEachOnce)
{
    OptionChain chain;
    // Its own strike differs from the key it is stored under.
    Option odd = optionChainModelOption("odd", 102.5); // the server filed it under 100
    chain.setOptions(expiry, "call", 100, { optionChainModelOption("a", 100), odd, optionChainModelOption("b", 100) });
    chain.setOptions(expiry, "call", 105, { optionChainModelOption("c", 105), optionChainModelOption("d", 105) });
    // An empty list adds no strike.
    chain.setOptions(expiry, "call", 110, {});
    // Strikes come from the options' own values, each once and in order: 100 from a, 102.5 from
    // odd, 105 from c; 110 has no options and does not appear.
    EXPECT_EQ(
        toVector(chain.strikesForExpirationAndSide(expiry, u"call")), (std::vector<double> { 100.0, 102.5, 105.0 }));
    EXPECT_EQ(idsOf(chain.optionsForExpirationAndSide(expiry, u"call")),
        (std::vector<QString> { "a", "odd", "b", "c", "d" }));
    // A missing side or expiration gives an empty result, not a failure.
    EXPECT_TRUE(chain.strikesForExpirationAndSide(expiry, u"put").empty());
    EXPECT_TRUE(chain.optionsForExpirationAndSide(expiry + 1, u"call").empty());
}

TEST(OptionChainModel, ReplacingAStrikeKeepsLaterLookupsRight)
{
    OptionChain chain;
    chain.setOptions(expiry, "put", 90, { optionChainModelOption("a", 90) });
    chain.setOptions(expiry, "put", 95, { optionChainModelOption("b", 95) });
    chain.setOptions(expiry, "put", 100, { optionChainModelOption("c", 100) });
    // The three new options take 95's place, before 100, whatever their own strikes.
    chain.setOptions(expiry,
        "put",
        95,
        { optionChainModelOption("x", 95), optionChainModelOption("y", 96), optionChainModelOption("z", 94) });
    const OptionChainSide *put = chain.findSide(expiry, u"put");
    EXPECT_EQ(idsOf(put->options()), (std::vector<QString> { "a", "x", "y", "z", "c" }));
    EXPECT_EQ(idsOf(put->optionsAtStrike(100)), std::vector<QString> { "c" });
    // optionStrikes lists each option's own strike in flat order, so here it is not sorted.
    EXPECT_EQ(toVector(put->optionStrikes()), (std::vector<double> { 90, 95, 96, 94, 100 }));
    // 94.2 is nearest z's 94, even though z sits after the larger strikes 95 and 96.
    EXPECT_EQ(chain.closestOptionToPrice(u"put", expiry, 94.2)->optionId, "z");
}

TEST(OptionChainModel, ClosestOptionToPrice)
{
    OptionChain chain;
    chain.setOptions(expiry, "call", 100, { optionChainModelOption("100", 100) });
    chain.setOptions(expiry, "call", 105, { optionChainModelOption("105a", 105), optionChainModelOption("105b", 105) });
    struct Case {
        double price;
        const char *expected;
    };
    // At 102.5 both 100 and 105 are 2.5 away, and the later option wins; among 105a and 105b the
    // later wins too. Infinity and NaN give the last option.
    const Case cases[] = {
        { 102.5, "105b" }, // a tie goes to the later option
        { 102.4, "100" },
        { 50, "100" },
        { 200, "105b" },
        { 105, "105b" },
        { std::numeric_limits<double>::infinity(), "105b" },
        { std::numeric_limits<double>::quiet_NaN(), "105b" },
    };
    for (const Case &c : cases) {
        const Option *found = chain.closestOptionToPrice(u"call", expiry, c.price);
        ASSERT_TRUE(found) << c.price;
        EXPECT_EQ(found->optionId, c.expected) << c.price;
    }
    // An unknown expiration or side gives nullptr.
    EXPECT_EQ(chain.closestOptionToPrice(u"call", expiry + 1, 100), nullptr);
    EXPECT_EQ(chain.closestOptionToPrice(u"put", expiry, 100), nullptr);
}

TEST(OptionChainModel, ClosestOptionIsTheSameWhateverTheStrikeOrder)
{
    // Options in ascending strike order are searched by bisection, others by a walk; both must agree. A
    // leading option whose strike is not a number turns bisection off without changing the walk's answer.
    const double strikes[] = { 90, 95, 95, 97.5, 100, 100, 100, 102.5, 110 };
    OptionChain bisected;
    OptionChain walked;
    // The NaN-strike option is stored under key -1, so it sorts before keys 0 to 8 and comes
    // first.
    walked.setOptions(expiry, "put", -1, { optionChainModelOption("nan", std::numeric_limits<double>::quiet_NaN()) });
    for (size_t i = 0; i < std::size(strikes); ++i) {
        // Key i holds strikes[i], so the bisected chain's options run in ascending strike order.
        bisected.setOptions(expiry, "put", double(i), { optionChainModelOption(QString::number(i), strikes[i]) });
        walked.setOptions(expiry, "put", double(i), { optionChainModelOption(QString::number(i), strikes[i]) });
    }
    // Steps of 0.25 are exact in binary, so prices land exactly on midpoints such as 92.5 and
    // 96.25.
    for (double price = 85; price <= 115; price += 0.25) {
        const Option *fast = bisected.closestOptionToPrice(u"put", expiry, price);
        const Option *slow = walked.closestOptionToPrice(u"put", expiry, price);
        ASSERT_TRUE(fast && slow);
        EXPECT_EQ(fast->optionId, slow->optionId) << price;
    }
    // 100.1 is nearest the three options at 100 (indices 4, 5 and 6), and the last one, "6", wins.
    // 96.25 is 1.25 from both 95 and 97.5, so the later option, "3", wins.
    EXPECT_EQ(bisected.closestOptionToPrice(u"put", expiry, 100.1)->optionId, "6");
    EXPECT_EQ(bisected.closestOptionToPrice(u"put", expiry, 96.25)->optionId, "3");
}

TEST(OptionChainModel, IsAroundNeutralSpread)
{
    struct Case {
        double lower, higher, atm, price;
        bool expected;
    };
    // In each case here the result is true exactly when the lower strike is below atm and the
    // higher is above it. A price of 1 still gives true, and a strike equal to atm gives false.
    const Case cases[] = {
        { 95, 105, 100, 100, true },
        { 95, 105, 100, 1, true },
        { 95, 110, 100, 101, true },
        { 90, 100, 100, 100, false },
        { 100, 110, 100, 100, false },
        { 99, 103, 100, 100.5, true },
        { 99, 100, 100, 100, false },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OptionChain::isAroundNeutralSpread(
                      optionChainModelOption("l", c.lower), optionChainModelOption("h", c.higher), c.atm, c.price),
            c.expected)
            << c.lower << " " << c.higher << " " << c.atm << " " << c.price;
    }
}

TEST(OptionChainModel, DaysToExpirationTruncatesTowardZero)
{
    // Pinned at UTC noon; nowSeconds is that instant in whole seconds.
    const DateTime now = DateTime::utc(2024, 1, 10, 12);
    PinnedClock clock(now);
    const int64_t nowSeconds = now.microsecondsSinceEpoch() / 1'000'000;
    // Offsets count from now in seconds. 36 h gives 1, 23 h gives 0, -12 h gives 0 and -36 h gives
    // -1, so the result truncates toward zero rather than flooring.
    const std::pair<int64_t, int64_t> cases[]
        = { { 36 * 3600, 1 }, { 23 * 3600, 0 }, { -12 * 3600, 0 }, { -36 * 3600, -1 }, { 10 * 86400, 10 } };
    for (const auto &[offset, days] : cases)
        EXPECT_EQ(OptionChain::daysToExpiration(nowSeconds + offset), days) << offset;
    // 8,640,000,000,000 seconds is still accepted; one more in either direction throws
    // std::out_of_range.
    EXPECT_NO_THROW(OptionChain::daysToExpiration(8'640'000'000'000));
    EXPECT_THROW(OptionChain::daysToExpiration(8'640'000'000'001), std::out_of_range);
    EXPECT_THROW(OptionChain::daysToExpiration(-8'640'000'000'001), std::out_of_range);
}
