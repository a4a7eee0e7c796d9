#pragma once

#include "app/core/json.h"
#include "app/features/user/blocs/my_user_cubit.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The social server for view tests: a fresh environment signed in, the feed's pages as told, and
// posting, liking and deleting that succeed unless told otherwise. Posts are "p0", "p1", ... by user
// "u1" (the signed-in user), with text "Post n about $AAPL".
class SocialFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SocialFixtures(QObject *parent = nullptr);
    ~SocialFixtures() override;

    Q_INVOKABLE void start();
    // The signed-in user "u1" in the holder: with a user name (a complete profile) or without.
    Q_INVOKABLE void publishMe(MyUserCubit *cubit, bool complete);
    // Feed answers in turn, each a page of that many posts; the last one repeats.
    Q_INVOKABLE void feedPages(const QList<int> &counts);
    // Creating a post fails with a server error, or succeeds again.
    Q_INVOKABLE void setPostingFails(bool fails);
    Q_INVOKABLE int feedRequestCount() const;
    // The query of the latest feed request ("limit=20&offset=20").
    Q_INVOKABLE QString lastFeedQuery() const;
    Q_INVOKABLE int postRequestCount() const;
    Q_INVOKABLE QString lastPostedContent() const;
    Q_INVOKABLE int deleteRequestCount(const QString &postId) const;

private:
    std::unique_ptr<ApiTestContext> m_context;
};
