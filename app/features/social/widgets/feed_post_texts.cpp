/*
 * Splits a post's text into plain and highlighted parts by four regular expressions, renders those
 * parts as escaped rich text, and words a post's age. segments scans from left to right, keeping
 * each pattern's next match and taking the earliest at each step; richText works from segments.
 */
#include "app/features/social/widgets/feed_post_texts.h"

#include <QRegularExpression>
#include <array>
#include <cstdint>

namespace FeedPostTexts
{

namespace
{
struct Pattern {
    SegmentKind kind;
    QRegularExpression expression;
};

// In the order that wins a tie. Without Unicode properties \w and \b are ASCII.
const std::array<Pattern, 4> &patterns()
{
    // Built once and shared by every call. The index order is the tie order, since segments takes
    // a later pattern only on a strictly earlier start.
    static const std::array<Pattern, 4> all {
        Pattern { SegmentKind::Mention, QRegularExpression(QStringLiteral("@\\w+")) },
        Pattern { SegmentKind::Hashtag, QRegularExpression(QStringLiteral("#\\w+")) },
        Pattern { SegmentKind::Url,
            QRegularExpression(QStringLiteral("https?://(www\\.)?[-a-zA-Z0-9@:%._+~#=]{1,256}\\.[a-zA-Z0-9()]{1,6}\\b"
                                              "([-a-zA-Z0-9()@:%_+.~#?&/=]*)")) },
        Pattern { SegmentKind::Ticker, QRegularExpression(QStringLiteral("\\$[A-Z]{1,5}\\b")) },
    };
    return all;
}
} // namespace

QList<Segment> segments(const QString &content)
{
    // Each pattern's next match from the current place; searched again only once the place has passed
    // its start, so a long text is scanned about once per pattern.
    std::array<QRegularExpressionMatch, 4> next;
    std::array<bool, 4> searched {};
    QList<Segment> result;
    qsizetype from = 0;
    while (from < content.size()) {
        int first = -1;
        for (int i = 0; i < int(patterns().size()); ++i) {
            // A pattern is searched again only when the last winner ran past its match's start.
            // One that found nothing is not searched again, since its search already covered every
            // later start.
            if (!searched[i] || (next[i].hasMatch() && next[i].capturedStart() < from)) {
                next[i] = patterns()[i].expression.match(content, from);
                searched[i] = true;
            }
            if (next[i].hasMatch() && (first < 0 || next[i].capturedStart() < next[first].capturedStart()))
                first = i;
        }
        if (first < 0) {
            result.append({ SegmentKind::Plain, content.mid(from) });
            break;
        }
        const QRegularExpressionMatch &match = next[first];
        if (match.capturedStart() > from)
            result.append({ SegmentKind::Plain, content.mid(from, match.capturedStart() - from) });
        result.append({ patterns()[first].kind, match.captured() });
        // Every pattern matches at least two characters, so `from` always moves on: in "see $AAPL
        // now" the ticker wins at 4 and the next step starts at 9.
        from = match.capturedEnd();
    }
    return result;
}

QString richText(const QString &content, const QColor &highlight)
{
    const QString style
        = QStringLiteral("color:%1;font-weight:500;text-decoration:none").arg(highlight.name(QColor::HexArgb));
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (const Segment &segment : segments(content)) {
        const QString text = segment.text.toHtmlEscaped();
        switch (segment.kind) {
        case SegmentKind::Plain:
            html += text;
            break;
        case SegmentKind::Url:
            html += QStringLiteral("<a href=\"%1\" style=\"%2\">%1</a>").arg(text, style);
            break;
        case SegmentKind::Ticker:
            // The link drops the "$": "$AAPL" leads to "/company/AAPL", while the shown text keeps
            // it.
            html += QStringLiteral("<a href=\"/company/%1\" style=\"%2\">%3</a>").arg(segment.text.mid(1), style, text);
            break;
        case SegmentKind::Mention:
        case SegmentKind::Hashtag:
            html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
            break;
        }
    }
    html += QStringLiteral("</span>");
    // Newlines become breaks only after the string is built; escaping leaves them as they are, so
    // each line break of the post is kept.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

QString timeAgo(const DateTime &createdAt, const DateTime &now)
{
    constexpr int64_t minute = 60'000'000;
    constexpr int64_t hour = 60 * minute;
    constexpr int64_t day = 24 * hour;
    const int64_t age = now.microsecondsSinceEpoch() - createdAt.microsecondsSinceEpoch();
    // Days are truncated, and the bands are tested from the largest: 400 days reads "1y", exactly
    // 365 reads "12mo", 45 reads "1mo" and 90 minutes reads "1h".
    const int64_t days = age / day;
    if (days > 365)
        return QString::number(days / 365) + QStringLiteral("y");
    if (days > 30)
        return QString::number(days / 30) + QStringLiteral("mo");
    if (days >= 1)
        return QString::number(days) + QStringLiteral("d");
    if (age >= hour)
        return QString::number(age / hour) + QStringLiteral("h");
    // A time ahead gives a negative age, which fails every test above and reads "now".
    if (age < minute)
        return QStringLiteral("now");
    return QString::number(age / minute) + QStringLiteral("m");
}

} // namespace FeedPostTexts
