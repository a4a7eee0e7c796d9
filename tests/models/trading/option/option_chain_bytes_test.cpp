/*
 * Checks that OptionChainBytes, which reads a chain from a simdjson DOM, gives exactly what
 * OptionChain::fromJson gives from the Json tree. It does this on the full generated chain and on
 * small hand-written shapes. For the small cases, describe turns a chain into JSON that can be
 * compared. readTree and readBytes catch TypeError, so agreement covers both the chain built and
 * the error text. sameChain compares the large chain field by field, and each test pins the clock
 * before reading so both reads see the same now.
 */
#include "app/core/errors.h"
#include "app/models/trading/option/option_chain_bytes.h"
#include "app/models/trading/option/option_chain_model.h"
#include "support/pinned_clock.h"
#include "tools/option_chains/option_chain_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app/core/simdjson_dom.h"

namespace
{
// Everything a chain holds, in its order, as JSON that compares exactly (NaN strikes as text).
Json describe(const OptionChain &chain)
{
    // A NaN never equals itself, so NaN strikes become the text "NaN" and two descriptions can
    // still compare equal.
    const auto number = [](double value) { return std::isnan(value) ? Json("NaN") : Json(value); };
    Json expirations = Json::array();
    for (const OptionChainExpiration &expiration : chain.expirations()) {
        Json sides = Json::array();
        for (const OptionChainSide &side : expiration.sides) {
            Json strikes = Json::array();
            // Walking the strikes by index pairs each strike with optionsAt(i), so strike order
            // and empty strikes are both recorded.
            for (size_t i = 0; i < side.strikes().size(); ++i) {
                Json options = Json::array();
                for (const Option &option : side.optionsAt(i))
                    options.push_back(option.toJson());
                strikes.push_back({ number(side.strikes()[i]), options });
            }
            sides.push_back({ side.name().toStdString(), strikes });
        }
        expirations.push_back({ expiration.expiration, sides });
    }
    return expirations;
}

// Exactly one part is filled: a described chain on success, or an empty chain with the TypeError's
// message on failure.
struct Read {
    std::optional<Json> chain; // described
    std::string error; // the TypeError's text
};

Read readTree(const std::string &text)
{
    try {
        return { describe(OptionChain::fromJson(Json::parse(text))), {} };
    } catch (const TypeError &error) {
        return { std::nullopt, error.what() };
    }
}

Read readBytes(const std::string &text, std::vector<int64_t> *skipped = nullptr)
{
    simdjson::dom::parser parser;
    // Every case text is well-formed JSON, so only the chain reader can fail, and only a TypeError
    // is caught.
    const simdjson::dom::element data = parser.parse(text).value();
    try {
        // skipped is passed through so a caller can see which expirations the reader left out.
        return { describe(OptionChainBytes::read(data, skipped)), {} };
    } catch (const TypeError &error) {
        return { std::nullopt, error.what() };
    }
}

void expectSameRead(const std::string &text)
{
    const Read tree = readTree(text);
    const Read bytes = readBytes(text);
    // A case passes only if both readers succeed with the same chain, or both fail with the same
    // message.
    EXPECT_EQ(bytes.chain, tree.chain) << text;
    EXPECT_EQ(bytes.error, tree.error) << text;
}

// Builds one option's text with the keys it must have. The strike is pasted in raw, so a caller
// can pass quoted text such as "100.5". Any text in more goes before the closing brace and must
// begin with a comma.
std::string option(const std::string &id, const std::string &strike, const std::string &more = "")
{
    return R"({"optionId": ")" + id + R"(", "expiration": 1705622400, "strike": )" + strike
        + R"(, "side": "put", "inTheMoney": false)" + more + "}";
}

// A tuple of references to every field; comparing two such tuples compares each field with ==, in
// order.
auto fieldsOf(const Option &o)
{
    return std::tie(o.optionId,
        o.expiration,
        o.strike,
        o.side,
        o.dte,
        o.bid,
        o.ask,
        o.mid,
        o.last,
        o.volume,
        o.openInterest,
        o.iv,
        o.delta,
        o.gamma,
        o.theta,
        o.vega,
        o.rho,
        o.underlyingPrice,
        o.extrinsicValue,
        o.intrinsicValue,
        o.inTheMoney,
        o.bidSize,
        o.askSize);
}

// Field by field, without building JSON: the generated chain holds 8,000 options.
bool sameChain(const OptionChain &a, const OptionChain &b)
{
    // Shapes are compared before values: expiration count, each expiration and side count, side
    // names, strike lists, the group size at each strike, and then the options in flat order.
    // Group sizes together with flat order fix which option sits under which strike.
    if (a.expirations().size() != b.expirations().size())
        return false;
    for (size_t e = 0; e < a.expirations().size(); ++e) {
        const auto &x = a.expirations()[e], &y = b.expirations()[e];
        if (x.expiration != y.expiration || x.sides.size() != y.sides.size())
            return false;
        for (size_t s = 0; s < x.sides.size(); ++s) {
            const OptionChainSide &p = x.sides[s], &q = y.sides[s];
            // Strike lists are compared with ==, element by element.
            if (p.name() != q.name() || !std::ranges::equal(p.strikes(), q.strikes())
                || p.options().size() != q.options().size())
                return false;
            for (size_t i = 0; i < p.strikes().size(); ++i) {
                if (p.optionsAt(i).size() != q.optionsAt(i).size())
                    return false;
            }
            // Options are compared in the side's flat order, with no JSON built.
            for (size_t i = 0; i < p.options().size(); ++i) {
                if (fieldsOf(p.options()[i]) != fieldsOf(q.options()[i]))
                    return false;
            }
        }
    }
    return true;
}
} // namespace

// The generated chain of the demo server and the benchmarks: 20 expirations, 8,000 options.
TEST(OptionChainBytes, ReadsTheGeneratedChainExactlyAsTheJsonTreeDoes)
{
    const PinnedClock clock(DateTime::local(2026, 3, 2, 10, 0));
    const std::string text
        = OptionChainGenerator::generate({ .underlyingPrice = 187.35, .nowSeconds = 1'772'445'600 }).dump();
    const OptionChain tree = OptionChain::fromJson(Json::parse(text));
    simdjson::dom::parser parser;
    const OptionChain bytes = OptionChainBytes::read(parser.parse(text).value());
    // 21 is the 20 generated expirations plus the placeholder expiration 0 that every chain holds
    // first.
    ASSERT_EQ(tree.expirations().size(), 21u);
    // Index 1 is the first real expiration and sides[1] its put side, which holds 200 options.
    EXPECT_EQ(tree.expirations()[1].sides[1].options().size(), 200u);
    EXPECT_TRUE(sameChain(bytes, tree));
}

// The shapes that the reader's rules are about, read both ways: order of expirations and strikes,
// skipped keys, extra sides, lenient and strict fields, keys named twice and every malformed level.
TEST(OptionChainBytes, AgreesWithTheJsonTreeOnEveryRule)
{
    const PinnedClock clock(DateTime::local(2024, 1, 10, 9, 30));
    // Each text goes through both readers in expectSameRead; a case where both fail still needs
    // matching messages.
    const std::string cases[] = {
        R"({"1706227200": {"call": {}}, "999999999": {"call": {}}, "soon": 5, "1705622400": {}})",
        R"({"1705622400": {"weekly": {"105": [)" + option("a", "105") + R"(], "95.5": [)" + option("b", "95.5")
            + R"(], "abc": [)" + option("c", "0") + R"(], "NaN": [], "100": [)" + option("d", "100") + "]}}}",
        // Lenient fields: texts, fractions, nulls, huge and missing values.
        R"({"1705622400": {"put": {"100": [)"
            + option("e",
                R"("100.5")",
                R"(, "dte": 12.9, "bid": null, "ask": "x", "volume": "0x10", "openInterest": 1e300, "last": "7",
                   "delta": -0.25, "bidSize": 18446744073709551615, "askSize": -4)")
            + "]}}}",
        // Equal strike values under different keys, and one expiration written two ways.
        R"({"1700000000": {"put": {"100": [)" + option("f", "100") + "," + option("g", "100") + R"(], "100.0": [)"
            + option("h", "100") + R"(]}}, "0x6553F100": {"put": {"90": [)" + option("i", "90") + R"(], "1e2": []}}})",
        // Keys named twice: the first one's place, the last one's value.
        R"({"1705622400": {"put": {"100": [)" + option("j", "100") + R"(], "90": [)" + option("k", "90")
            + R"(], "100": [)" + option("l", "100")
            + R"(]}, "call": {}, "put": {"95": []}}, "1705622400": {"call": {"1": []}}})",
        R"({"1705622400": {"put": {"100": [{"optionId": "m", "optionId": "n", "expiration": 1705622400, "side": "put",
            "inTheMoney": true, "inTheMoney": false}]}}})",
        // Malformed levels and fields.
        R"([])",
        R"({"1705622400": []})",
        R"({"1705622400": {"call": []}})",
        R"({"1705622400": {"call": {"100": {}}}})",
        R"({"1705622400": {"call": {"100": [5]}}})",
        R"({"1705622400": {"call": {"100": [{"optionId": "o", "expiration": 1705622400, "side": "call"}]}}})",
        R"({"1705622400": {"call": {"100": [{"optionId": "o", "expiration": 1705622400.5, "side": "call", "inTheMoney": false}]}}})",
        R"({"1705622400": {"call": {"100": [{"optionId": 7, "expiration": 1705622400, "side": "call", "inTheMoney": false}]}}})",
        R"({"12": 5})",
    };
    for (const std::string &text : cases)
        expectSameRead(text);
}

TEST(OptionChainBytes, NamesTheSkippedExpirationsInsteadOfLogging)
{
    std::vector<int64_t> skipped;
    // "999999999" and "x" are skipped while the chain is still read; the skipped list gives the
    // number each key read as, and "x" reads as 0.
    const Read read = readBytes(R"({"999999999": {}, "1705622400": {}, "x": 1})", &skipped);
    ASSERT_TRUE(read.chain);
    EXPECT_EQ(skipped, (std::vector<int64_t> { 999999999, 0 }));
}
