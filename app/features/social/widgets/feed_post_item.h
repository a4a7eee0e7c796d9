#pragma once

#include "app/models/social/user_post.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What a post cell shows of one post, every text made here. The age is taken when the item is made
// (a list model makes it on each read of its row).
struct FeedPostItem {
    Q_GADGET
    QML_VALUE_TYPE(feedPostItem)
    Q_PROPERTY(QString postId MEMBER postId)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(bool hasAuthor MEMBER hasAuthor)
    Q_PROPERTY(QString authorName MEMBER authorName)
    Q_PROPERTY(QString authorInitial MEMBER authorInitial)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString handleText MEMBER handleText)
    Q_PROPERTY(QString ageText MEMBER ageText)
    Q_PROPERTY(bool hasContent MEMBER hasContent)
    Q_PROPERTY(QStringList shownImages MEMBER shownImages)
    Q_PROPERTY(int hiddenImageCount MEMBER hiddenImageCount)
    Q_PROPERTY(QVariantList imageTiles MEMBER imageTiles)
    Q_PROPERTY(bool isLiked MEMBER isLiked)
    Q_PROPERTY(QString likesText MEMBER likesText)
    Q_PROPERTY(QString commentsText MEMBER commentsText)
    Q_PROPERTY(QString sharesText MEMBER sharesText)
    Q_PROPERTY(QString viewsText MEMBER viewsText)
    Q_PROPERTY(bool hasTrade MEMBER hasTrade)
    Q_PROPERTY(QVariant trade MEMBER trade)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(QString tradeStatus MEMBER tradeStatus)
    Q_PROPERTY(QString tradeTicker MEMBER tradeTicker)
    Q_PROPERTY(QString tradeDescription MEMBER tradeDescription)
    Q_PROPERTY(QString tradeAmountText MEMBER tradeAmountText)
    Q_PROPERTY(QString tradePercentText MEMBER tradePercentText)
    Q_PROPERTY(bool tradeProfitable MEMBER tradeProfitable)
    Q_PROPERTY(QString tradeEntryText MEMBER tradeEntryText)
    Q_PROPERTY(QString tradeExitText MEMBER tradeExitText)
    Q_PROPERTY(QString tradeDteText MEMBER tradeDteText)
    Q_PROPERTY(bool tradeDteSoon MEMBER tradeDteSoon)
    Q_PROPERTY(QString tradePopText MEMBER tradePopText)
    Q_PROPERTY(QVariant profileArguments MEMBER profileArguments)

public:
    FeedPostItem() = default;
    explicit FeedPostItem(const UserPost &post);

    // The post's text as rich text with its highlighted parts in `highlight`.
    Q_INVOKABLE QString richText(const QColor &highlight) const;
    // The post has an author and is the signed-in user's (an empty id is nobody).
    Q_INVOKABLE bool isOwnPost(const QString &currentUserId) const;

    QString postId;
    QString userId;
    QString content;
    bool hasAuthor = false;
    QString authorName; // display name (even empty), else user name, else "Unknown"
    QString authorInitial; // of the display name, else "U"
    QString photoUrl; // empty without a photo
    QString handleText; // "@name •", empty without a user name
    QString ageText;
    bool hasContent = false;
    QStringList shownImages; // the first four
    int hiddenImageCount = 0; // images beyond the four shown
    // The grid's tiles when there are two images or more: {"url", "moreText"}, the last shown tile's
    // "moreText" counting the hidden images ("+3"), the others' empty.
    QVariantList imageTiles;
    bool isLiked = false;
    QString likesText;
    QString commentsText;
    QString sharesText;
    QString viewsText; // compact; empty without views
    bool hasTrade = false;
    QVariant trade; // the Trade, for the trade's page
    QString tradeId;
    QString tradeStatus; // "OPEN", "CLOSED", ...
    QString tradeTicker;
    QString tradeDescription;
    QString tradeAmountText; // the profit ("+$12.50", "$-40.00"); empty when unknown
    QString tradePercentText; // "+2.50%", "-8.00%"; empty when unknown
    bool tradeProfitable = false;
    QString tradeEntryText;
    QString tradeExitText; // empty without an exit
    QString tradeDteText; // empty without an expiration ahead
    bool tradeDteSoon = false; // fewer than 6 days
    QString tradePopText; // "78%"; empty when unknown
    QVariant profileArguments; // UserProfileScreenArguments of the author

    friend bool operator==(const FeedPostItem &, const FeedPostItem &) = default;
};
