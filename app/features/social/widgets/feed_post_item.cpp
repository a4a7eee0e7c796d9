/*
 * Turns one post from the server into the finished texts and flags of a post cell, all worked out
 * once in the constructor, so the view only reads fields. The post's counts, images and author
 * fill the main part. A post with a trade is passed to describeTrade, which fills the trade fields
 * of the same item.
 */
#include "app/features/social/widgets/feed_post_item.h"

#include "app/core/clock.h"
#include "app/features/social/widgets/feed_post_texts.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/models/trading/trade/trade_enums.h"
#include "app/utils/number_format.h"

#include <QVariantMap>
#include <algorithm>

namespace
{
constexpr int shownImageLimit = 4;

void describeTrade(const Trade &trade, FeedPostItem &item)
{
    item.hasTrade = true;
    item.trade = QVariant::fromValue(trade);
    item.tradeId = trade.id;
    item.tradeStatus = enumName(trade.status);
    item.tradeTicker = trade.ticker;
    item.tradeDescription = trade.strategyDescription();
    // An open trade shows what it would make now, the others what they made.
    const bool open = trade.status == TradeStatus::OPEN;
    const std::optional<double> amount = open ? trade.unrealizedPnl : trade.realizedPnl;
    const std::optional<double> percent = open ? trade.unrealizedPnlPercent : trade.realizedPnlPercent;
    if (amount) {
        // Only a gain above zero gets the "+" sign: 0 reads without one.
        item.tradeProfitable = *amount > 0;
        const QString sign = item.tradeProfitable ? QStringLiteral("+") : QString();
        item.tradeAmountText = sign + NumberFormat::qDollars(*amount);
        if (percent)
            item.tradePercentText = sign + NumberFormat::qFixed(*percent, 2) + QStringLiteral("%");
    }
    item.tradeEntryText = NumberFormat::qDollars(trade.entryPrice);
    if (trade.exitPrice)
        item.tradeExitText = NumberFormat::qDollars(*trade.exitPrice);
    if (const std::optional<int64_t> days = trade.daysToExpiration()) {
        item.tradeDteText = QString::number(*days);
        // Fewer than 6 days is soon: 5 is, 6 is not.
        item.tradeDteSoon = *days < 6;
    }
    // The trade's probability is a percentage already (78.4 reads "78%").
    if (trade.probabilityOfProfit)
        item.tradePopText = NumberFormat::qFixed(*trade.probabilityOfProfit, 0) + QStringLiteral("%");
}
} // namespace

FeedPostItem::FeedPostItem(const UserPost &post)
    : postId(post.id)
    , userId(post.userId)
    , content(post.content)
    , hasContent(!post.content.isEmpty())
    , shownImages(post.imageUrls.mid(0, shownImageLimit))
    , hiddenImageCount(int(std::max<qsizetype>(0, post.imageUrls.size() - shownImageLimit)))
    , isLiked(post.isLikedByUser)
    , likesText(QString::number(post.likesCount))
    , commentsText(QString::number(post.commentsCount))
    , sharesText(QString::number(post.sharesCount))
{
    // A single image is drawn alone, so tiles are made only for a grid; with 7 images the fourth
    // tile's moreText is "+3".
    if (shownImages.size() > 1) {
        for (qsizetype i = 0; i < shownImages.size(); ++i) {
            const bool last = i == shownImages.size() - 1 && hiddenImageCount > 0;
            imageTiles.append(QVariantMap { { QStringLiteral("url"), shownImages[i] },
                { QStringLiteral("moreText"), last ? QStringLiteral("+%1").arg(hiddenImageCount) : QString() } });
        }
    }
    if (post.viewsCount > 0)
        viewsText = QString::fromStdString(NumberFormat::compactCount(post.viewsCount));
    // A post without a creation time is aged against now itself and reads "now".
    ageText = FeedPostTexts::timeAgo(post.createdAt.value_or(Clock::now()), Clock::now());
    if (const std::optional<User> &user = post.user) {
        hasAuthor = true;
        // A display name, even an empty one, wins over the user name. The initial comes from the
        // display name alone, so a user with only a user name shows "U".
        authorName = user->displayName ? *user->displayName : user->username.value_or(QStringLiteral("Unknown"));
        const QString displayName = user->displayName.value_or(QString());
        authorInitial = displayName.isEmpty() ? QStringLiteral("U") : displayName.left(1).toUpper();
        photoUrl = user->photoUrl.value_or(QString());
        if (user->username)
            handleText = QStringLiteral("@") + *user->username + QStringLiteral(" •");
        profileArguments = QVariant::fromValue(UserProfileScreenArguments::of(*user));
    }
    if (post.trade)
        describeTrade(*post.trade, *this);
}

QString FeedPostItem::richText(const QColor &highlight) const
{
    return FeedPostTexts::richText(content, highlight);
}

bool FeedPostItem::isOwnPost(const QString &currentUserId) const
{
    return hasAuthor && !currentUserId.isEmpty() && currentUserId == userId;
}
