/*
 * Checks JsonReader::parse against the Json type's own parse. The results must be equal, keep key
 * order, keep integer and unsigned kinds, merge a repeated key into its first position with its
 * last value, and read large objects whole. Nesting beyond JsonReader::maxDepth must fail while
 * reading, with one fixed FormatError message. failureOf turns a parse into its error text, so
 * each test can compare messages.
 */
#include "app/core/json_reader.h"

#include "app/core/errors.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// nested(3) gives "[[[]]]".
std::string nested(int depth)
{
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// Returns "no error" when parsing succeeds. Any exception other than FormatError is not caught
// here and escapes to the test.
std::string failureOf(const std::string &text)
{
    try {
        JsonReader::parse(text);
    } catch (const FormatError &error) {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(JsonReader, ReadsValuesLikeTheLibraryAndKeepsKeyOrder)
{
    const std::string text
        = R"({"b": 1, "a": [1, 2.5, -3, 18446744073709551615, "x", true, null, {}], "c": {"d": "é"}})";
    const Json read = JsonReader::parse(text);
    EXPECT_EQ(read, Json::parse(text));
    // Comparing the dumped text as well pins the order in which keys are written.
    EXPECT_EQ(read.dump(), Json::parse(text).dump());
    EXPECT_TRUE(read["a"][2].is_number_integer());
    EXPECT_TRUE(read["a"][3].is_number_unsigned());
}

TEST(JsonReader, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue)
{
    // Small objects scan their keys, large ones use an index: both behave the same.
    for (const int members : { 3, 40 }) {
        std::string text = "{";
        for (int i = 0; i < members; ++i)
            text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        text += "\"k1\": \"last\"}";
        const Json read = JsonReader::parse(text);
        EXPECT_EQ(read, Json::parse(text)) << members;
        ASSERT_EQ(read.size(), size_t(members));
        // k1 was the second key, and after the repeat it is still second, holding "last". The size
        // does not grow.
        EXPECT_EQ(std::next(read.begin())->get<std::string>(), "last");
    }
}

TEST(JsonReader, ALargeObjectReadsWhole)
{
    std::string text = "{";
    for (int i = 0; i < 100'000; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    const Json read = JsonReader::parse(text);
    ASSERT_EQ(read.size(), 100'000u);
    // at("99999") checks that the final member of the object was read.
    EXPECT_EQ(read.at("99999"), 99'999);
    EXPECT_EQ(read.begin().key(), "0");
}

TEST(JsonReader, NestingIsBoundedWhileParsing)
{
    // Exactly maxDepth levels parse, and dump back as 2 × maxDepth brackets.
    EXPECT_EQ(JsonReader::parse(nested(JsonReader::maxDepth)).dump().size(), size_t(2 * JsonReader::maxDepth));
    const std::string tooDeep = "JSON nests deeper than 512 levels";
    EXPECT_EQ(failureOf(nested(JsonReader::maxDepth + 1)), tooDeep);
    // A million unclosed brackets fail with the depth message rather than an end-of-input error,
    // so depth is checked while reading. The same holds for the open objects at 324.
    EXPECT_EQ(failureOf(std::string(1'000'000, '[')), tooDeep);
    std::string objects;
    for (int i = 0; i < 100'000; ++i)
        objects += "{\"a\":";
    EXPECT_EQ(failureOf(objects), tooDeep);
}

TEST(JsonReader, TextThatIsNotOneJsonValueIsAFormatError)
{
    for (const char *text : { "", "[1,", "{\"a\" 1}", "[1] x", "nul", "1e500", "\"\\ud800\"" })
        EXPECT_NE(failureOf(text), "no error") << text;
}
