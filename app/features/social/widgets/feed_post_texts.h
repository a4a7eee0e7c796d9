#pragma once

#include "app/core/date_time.h"

#include <QColor>
#include <QList>
#include <QString>

// The texts of a post cell that follow rules: the post's text split into highlighted parts, and the
// post's age.
namespace FeedPostTexts
{

// Mention "@name", hashtag "#tag", web address, ticker "$ABC" (one to five capitals).
enum class SegmentKind { Plain, Mention, Hashtag, Url, Ticker };

struct Segment {
    SegmentKind kind = SegmentKind::Plain;
    QString text;

    bool operator==(const Segment &) const = default;
};

// The content in order as plain and highlighted parts: at each step the match that starts first wins
// (at the same start: mention, hashtag, web address, ticker), so an address holding "#" or "@" stays
// one part. Letters of names and tags are ASCII.
QList<Segment> segments(const QString &content);

// The segments as rich text: everything escaped, white space kept, highlighted parts in `highlight`
// with medium weight. Web addresses link to themselves and tickers to their company ("/company/AAPL");
// mentions and hashtags are highlighted only, since they lead nowhere.
QString richText(const QString &content, const QColor &highlight);

// Whole units, truncated: "2y" beyond 365 days, "12mo" beyond 30, "30d", "5h", "59m", and "now" under a
// minute (a time ahead included).
QString timeAgo(const DateTime &createdAt, const DateTime &now);

} // namespace FeedPostTexts
