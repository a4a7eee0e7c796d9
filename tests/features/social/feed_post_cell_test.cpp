/*
 * Tests the social feed's text helpers, the post item view model and the create-post dialog cubit.
 * FeedPostTexts splits post content into plain, ticker, hashtag, mention and address segments,
 * renders escaped rich text, and turns an age into a short unit label. FeedPostItem derives every
 * display string from a UserPost parsed from JSON, at a pinned clock. The cubit decides from the
 * text's length and content whether posting is offered.
 */
#include "app/features/social/blocs/create_post_dialog_cubit.h"
#include "app/features/social/widgets/feed_post_item.h"
#include "app/features/social/widgets/feed_post_texts.h"

#include "support/journal_replies.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

using FeedPostTexts::Segment;
using FeedPostCellKind = FeedPostTexts::SegmentKind;

TEST(FeedPostTexts, SplitsTheTextIntoItsHighlightedParts)
{
    struct Case {
        const char *content;
        QList<Segment> segments;
    };
    // Tickers are matched only in capitals, at most five letters and with no digits, and they end
    // before punctuation. Runs of spaces stay inside plain segments, accented words are not
    // matched, and empty content gives no segments.
    const Case cases[] = {
        { "Buy $AAPL now  #stocks @ann",
            { { FeedPostCellKind::Plain, "Buy " },
                { FeedPostCellKind::Ticker, "$AAPL" },
                { FeedPostCellKind::Plain, " now  " },
                { FeedPostCellKind::Hashtag, "#stocks" },
                { FeedPostCellKind::Plain, " " },
                { FeedPostCellKind::Mention, "@ann" } } },
        { "$aapl and $ABCDEF and $AB1", { { FeedPostCellKind::Plain, "$aapl and $ABCDEF and $AB1" } } },
        { "$ABC.", { { FeedPostCellKind::Ticker, "$ABC" }, { FeedPostCellKind::Plain, "." } } },
        // The earliest match wins: an address holding "#" and "@" stays whole.
        { "see https://www.example.com/a#b@c ok",
            { { FeedPostCellKind::Plain, "see " },
                { FeedPostCellKind::Url, "https://www.example.com/a#b@c" },
                { FeedPostCellKind::Plain, " ok" } } },
        { "ann@mail.com",
            { { FeedPostCellKind::Plain, "ann" },
                { FeedPostCellKind::Mention, "@mail" },
                { FeedPostCellKind::Plain, ".com" } } },
        { "@élan #über", { { FeedPostCellKind::Plain, "@élan #über" } } },
        { "", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FeedPostTexts::segments(QString::fromUtf8(c.content)), c.segments) << c.content;
}

TEST(FeedPostTexts, RichTextEscapesAndLinksOnlyAddressesAndTickers)
{
    // The content mixes a tag that must be escaped, all four highlight kinds, an address whose
    // query holds "&", and a newline.
    const QString html = FeedPostTexts::richText(
        QStringLiteral("<b>x</b> $TSLA @ann #tag https://a.example.com/x?q=1&r=2\nend"), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"/company/TSLA\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://a.example.com/x?q=1&amp;r=2\"")));
    EXPECT_EQ(html.count(QStringLiteral("<a ")), 2); // mentions and hashtags lead nowhere
    // The colour 0x123456 is written with an ff alpha prefix ahead of its red, green and blue hex
    // digits.
    EXPECT_TRUE(html.contains(QStringLiteral("color:#ff123456")));
    EXPECT_TRUE(html.contains(QStringLiteral("<br>end")));
}

TEST(FeedPostTexts, AgesAreWholeUnitsTruncated)
{
    const DateTime now = DateTime::utc(2024, 6, 1, 12, 0, 0);
    // Ages count back from a fixed UTC noon; each unit is truncated, and a future time reads
    // "now".
    const auto ago = [&](int64_t seconds) {
        return FeedPostTexts::timeAgo(
            DateTime::fromMicroseconds(now.microsecondsSinceEpoch() - seconds * 1'000'000, true), now);
    };
    constexpr int64_t day = 86400;
    EXPECT_EQ(ago(366 * day), "1y");
    // 365 days reads as 12mo rather than 1y, and a month starts after 30 days: 30 days is "30d"
    // and 31 is "1mo".
    EXPECT_EQ(ago(365 * day), "12mo");
    EXPECT_EQ(ago(31 * day), "1mo");
    EXPECT_EQ(ago(30 * day), "30d");
    EXPECT_EQ(ago(day), "1d");
    EXPECT_EQ(ago(day - 1), "23h");
    EXPECT_EQ(ago(3599), "59m");
    EXPECT_EQ(ago(59), "now");
    EXPECT_EQ(ago(-600), "now");
}

TEST(FeedPostItem, ShowsTheAuthorCountsAndImages)
{
    PinnedClock clock(DateTime::utc(2024, 6, 1, 12, 0, 0));
    // Created at 09:00 against a pinned 12:00 gives "3h". Five images show as four tiles, and the
    // fourth tile carries the hidden count as "+1".
    Json json { { "id", "p1" },
        { "createdAt", "2024-06-01T09:00:00Z" },
        { "userId", "u1" },
        { "content", "" },
        { "imageUrls", { "1.png", "2.png", "3.png", "4.png", "5.png" } },
        { "likesCount", 1500 },
        { "viewsCount", 1500 },
        { "user", { { "id", "u1" }, { "username", "ann" }, { "photoUrl", "" } } } };
    const FeedPostItem item(UserPost::fromJson(json));
    EXPECT_EQ(item.authorName, QStringLiteral("ann"));
    EXPECT_EQ(item.authorInitial, QStringLiteral("U"));
    EXPECT_EQ(item.photoUrl, QString());
    EXPECT_EQ(item.handleText, QStringLiteral("@ann •"));
    EXPECT_EQ(item.ageText, QStringLiteral("3h"));
    EXPECT_FALSE(item.hasContent);
    EXPECT_EQ(item.shownImages.size(), 4);
    EXPECT_EQ(item.hiddenImageCount, 1);
    ASSERT_EQ(item.imageTiles.size(), 4);
    EXPECT_EQ(item.imageTiles[3].toMap().value("moreText"), QStringLiteral("+1"));
    EXPECT_EQ(item.imageTiles[2].toMap().value("moreText"), QString());
    EXPECT_EQ(item.likesText, QStringLiteral("1500"));
    // Likes are printed in full while views are shortened, so the same 1500 reads differently.
    EXPECT_EQ(item.viewsText, QStringLiteral("1.5K"));
    EXPECT_TRUE(item.isOwnPost(QStringLiteral("u1")));
    EXPECT_FALSE(item.isOwnPost(QString()));

    // An empty displayName and no username leave the author name empty, and zero views show no
    // text.
    json["user"] = { { "id", "u1" }, { "displayName", "" } };
    json["viewsCount"] = 0;
    const FeedPostItem unnamed(UserPost::fromJson(json));
    EXPECT_EQ(unnamed.authorName, QString());
    EXPECT_EQ(unnamed.authorInitial, QStringLiteral("U"));
    EXPECT_EQ(unnamed.viewsText, QString());

    // Without a user object there is no author, and no id can claim the post.
    json.erase("user");
    const FeedPostItem anonymous(UserPost::fromJson(json));
    EXPECT_FALSE(anonymous.hasAuthor);
    EXPECT_FALSE(anonymous.isOwnPost(QStringLiteral("u1")));
}

TEST(FeedPostItem, TradeFiguresFollowTheTradesStatus)
{
    PinnedClock clock(DateTime::utc(2024, 3, 1, 12, 0, 0));
    Json closed = JournalReplies::tradeJson("t1", "CLOSED");
    // For a closed trade the realized figures are shown and the unrealized 99 is ignored; a
    // probability of 78.4 prints as "78%".
    closed.update({ { "realizedPnl", -40 },
        { "realizedPnlPercent", -8 },
        { "unrealizedPnl", 99.0 },
        { "exitPrice", 0.75 },
        { "probabilityOfProfit", 78.4 } });
    const Json post { { "id", "p1" }, { "userId", "u1" }, { "content", "x" }, { "trade", closed } };
    const FeedPostItem item(UserPost::fromJson(post));
    EXPECT_EQ(item.tradeStatus, QStringLiteral("CLOSED"));
    EXPECT_EQ(item.tradeAmountText, QStringLiteral("$-40.00"));
    EXPECT_EQ(item.tradePercentText, QStringLiteral("-8.00%"));
    EXPECT_FALSE(item.tradeProfitable);
    EXPECT_EQ(item.tradeEntryText, QStringLiteral("$1.50"));
    EXPECT_EQ(item.tradeExitText, QStringLiteral("$0.75"));
    EXPECT_EQ(item.tradePopText, QStringLiteral("78%"));

    Json open = JournalReplies::tradeJson("t2");
    // The leg expires 2024-03-06 20:00 UTC against a pinned 2024-03-01 12:00, 5 days and 8 hours
    // later, which truncates to "5" and counts as soon.
    open.update({ { "realizedPnl", 10.0 },
        { "legs",
            { { { "id", "l1" },
                { "action", "SELL" },
                { "quantity", 1 },
                { "optionType", "PUT" },
                { "strike", 180.0 },
                { "expiration", "2024-03-06T20:00:00.000Z" } } } } });
    const FeedPostItem openItem(
        UserPost::fromJson({ { "id", "p2" }, { "userId", "u1" }, { "content", "x" }, { "trade", open } }));
    EXPECT_EQ(openItem.tradeAmountText, QString()); // an open trade without an unrealized amount shows none
    EXPECT_EQ(openItem.tradeDteText, QStringLiteral("5"));
    EXPECT_TRUE(openItem.tradeDteSoon);
}

TEST(CreatePostDialogCubit, PostIsOfferedForNonBlankTextWithinTheLimit)
{
    CreatePostDialogCubit cubit;
    struct Case {
        QString text;
        bool canPost;
        bool over;
    };
    // The limit is 500 UTF-16 units: 498 letters plus a two-unit emoji make exactly 500, and 499
    // make 501. Whitespace alone is neither postable nor over the limit.
    const Case cases[] = {
        { QString(500, u'a'), true, false },
        { QString(501, u'a'), false, true },
        { QStringLiteral(" \n\t "), false, false },
        // An emoji outside the Basic Multilingual Plane counts as two.
        { QString(498, u'a') + QStringLiteral("😊"), true, false },
        { QString(499, u'a') + QStringLiteral("😊"), false, true },
    };
    for (const Case &c : cases) {
        cubit.setText(c.text);
        EXPECT_EQ(cubit.state().canPost(), c.canPost) << c.text.size();
        EXPECT_EQ(cubit.state().isOverLimit(), c.over) << c.text.size();
    }
    // The last text in the loop was 501 units long, which the counter shows against the limit.
    EXPECT_EQ(cubit.state().counterText(), QStringLiteral("501/500"));
    cubit.setText(QStringLiteral("hi"));
    // While a post is being sent, the dialog does not offer posting, even for valid text.
    cubit.setPosting();
    EXPECT_FALSE(cubit.state().canPost());
}
