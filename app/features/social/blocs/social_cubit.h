#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/social/blocs/social_state.h"
#include "app/features/user/blocs/my_user_cubit.h"
#include "app/services/social/social_service.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <exception>

// One row of a list of posts: the post as an object, so that a replaced post changes its row.
struct PostRow {
    PostRef post;

    bool operator==(const PostRow &) const = default;
};

// The holder behind everything social: the feed, one user's posts with the profile, the user search,
// follow suggestions and the actions on posts and users. The feed, profile and find-users screens
// each make their own and close it with the screen.
//
// Lists are paged by SocialService::pageSize; a page of that size means there may be more. Paging
// counts what the server sent, so a post left out as unreadable moves neither the offset nor the end.
// One page request runs at a time: a first page makes a running one stale, and a next page is not
// asked for while one is under way. A failed first page or action publishes the error state; a failed next page,
// like, unlike, delete, follow or unfollow keeps the list on show and only reports (errorShown).
class SocialCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SocialState state READ state NOTIFY stateChanged)
    // The posts of the latest feed or user-posts state; role "post" (FeedPostItem) and "postId".
    Q_PROPERTY(ListModelBase *posts READ posts CONSTANT)

public:
    explicit SocialCubit(QObject *parent = nullptr);

    const SocialState &state() const { return m_state.get(); }
    ListModelBase *posts() { return &m_posts; }

    // The first page of the feed.
    Q_INVOKABLE void loadFeed();
    // The next page of the feed, when the feed is held, may have more and no page is under way.
    Q_INVOKABLE void loadMoreFeed();
    // The feed's list moved: from 90 % of its extent on, the next page (a list that fits has no extent,
    // so any move counts).
    Q_INVOKABLE void feedScrolled(qreal position, qreal maxExtent);
    Q_INVOKABLE void loadUserPosts(const QString &userId);
    Q_INVOKABLE void loadMoreUserPosts(const QString &userId);
    // The user, then the first page of the user's posts; a user the server does not know is an error.
    Q_INVOKABLE void loadUserProfile(const QString &userId);
    Q_INVOKABLE void searchUsers(const QString &query);
    // The next page of the held results, only while they are of this query.
    Q_INVOKABLE void loadMoreSearchResults(const QString &query);
    Q_INVOKABLE void clearSearchResults();
    Q_INVOKABLE void loadFollowSuggestions();
    Q_INVOKABLE void likePost(const QString &postId);
    Q_INVOKABLE void unlikePost(const QString &postId);
    // Unlikes a held post that the user likes, else likes it.
    Q_INVOKABLE void toggleLike(const QString &postId);
    // content without leading and trailing white space; nothing is sent when that is empty.
    Q_INVOKABLE void createPost(const QString &content, const QStringList &imageUrls = {});
    Q_INVOKABLE void deletePost(const QString &postId);
    // A follow or unfollow leaves the list on show: its result state is followed by the list held then,
    // with the user's flag and followers count changed (SocialState::withFollow); a failure keeps the
    // list and only reports. A request for a user whose follow or unfollow runs is ignored.
    Q_INVOKABLE void followUser(const QString &userId);
    Q_INVOKABLE void unfollowUser(const QString &userId);
    Q_INVOKABLE bool isFollowRunning(const QString &userId) const { return m_followsRunning.contains(userId); }

    // Where completing the profile leads: {"location", "arguments"} of the signed-in user's profile in
    // edit mode (the user `me` holds, else the id stored on this machine), or {"location": "/profile"}
    // when no user is known. `me` may be null.
    Q_INVOKABLE static QVariant completeProfileRoute(MyUserCubit *me);

Q_SIGNALS:
    // A failure to tell the user: the text form of the error.
    void errorShown(const QString &message);
    void postCreated();
    void postDeleted(const QString &postId);
    // A follow or unfollow of the user started or ended (isFollowRunning).
    void followRunningChanged(const QString &userId);

private:
    void _loadFeed(bool loadMore, int offset);
    void _loadUserPosts(const QString &userId, bool loadMore, int offset);
    void _searchUsers(const QString &query, bool loadMore, int offset);
    void _like(const QString &postId, bool like);
    void _follow(const QString &userId, bool follow);
    // Shows the error state, and tells the user when it is a new one.
    void _fail(std::exception_ptr error);
    // Keeps what is on show and only tells the user.
    void _report(std::exception_ptr error);
    // Publishes; the posts model follows a state that holds posts.
    void _publish(SocialState next);

    StateCell<SocialState> m_state { *this };
    RowListModel<PostRow> m_posts;
    SocialService m_service;
    Request m_page;
    bool m_loadingMore = false;
    QSet<QString> m_followsRunning;
};
