/*
 * Checks LogExcerpt, which shortens text for logging. Text of up to 300 characters is kept whole.
 * Longer text keeps its first 300 characters, followed by " …" and the full length in characters,
 * or in bytes for ofBytes, which also decodes UTF-8. ofJson writes small values exactly as dump()
 * does, and cuts large ones short with " …".
 */
#include "app/core/log_excerpt.h"

#include <gtest/gtest.h>

TEST(LogExcerpt, ShortTextsStayWholeAndLongOnesSayTheirSize)
{
    EXPECT_EQ(LogExcerpt::of(QStringLiteral("Fine, thanks.")), QStringLiteral("Fine, thanks."));
    const QString long300(300, u'x');
    EXPECT_EQ(LogExcerpt::of(long300), long300);
    EXPECT_EQ(
        LogExcerpt::of(QString(20'000'000, u'y')), QString(300, u'y') + QStringLiteral(" … (20000000 characters)"));
    EXPECT_EQ(LogExcerpt::ofBytes(QByteArray(1000, 'z')), QString(300, u'z') + QStringLiteral(" … (1000 bytes)"));
    // The two bytes C3 A9 decode to one character, so the short input stays whole.
    EXPECT_EQ(LogExcerpt::ofBytes("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));
}

TEST(LogExcerpt, JsonIsWrittenOnlyAsFarAsItShows)
{
    const Json small = { { "ticker", "AAPL" }, { "prices", { 1, 2.5 } }, { "note", nullptr } };
    EXPECT_EQ(LogExcerpt::ofJson(small), QString::fromStdString(small.dump()));

    struct Case {
        const char *name;
        Json value;
        const char *start;
    };
    // A million-element array, where the excerpt is expected to begin with the array's first
    // elements.
    Json many = Json::array();
    for (int i = 0; i < 1'000'000; ++i)
        many.push_back({ { "id", i } });
    const Case cases[] = {
        { "a long list", many, "[{\"id\":0},{\"id\":1}," },
        { "a long text", Json { { "body", std::string(30'000'000, 'b') } }, "{\"body\":\"bbb" },
        { "a long key", Json { { std::string(5'000, 'k'), 1 } }, "{\"kkk" },
        // A character cut in two at the end of the excerpt reads as a replacement, not as broken UTF-8.
        { "a cut character", Json(std::string(1199, 'e') + "\u20ac"), "\"eee" },
    };
    for (const Case &c : cases) {
        const QString excerpt = LogExcerpt::ofJson(c.value);
        EXPECT_TRUE(excerpt.startsWith(QLatin1String(c.start))) << c.name << ": " << excerpt.left(40).toStdString();
        EXPECT_TRUE(excerpt.endsWith(QStringLiteral(" …"))) << c.name;
        // The extra two characters allow for the " …" suffix, a space and an ellipsis.
        EXPECT_LE(excerpt.size(), LogExcerpt::maxChars + 2) << c.name;
    }
}
