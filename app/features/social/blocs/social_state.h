#pragma once

#include "app/core/date_time.h"
#include "app/models/social/user_post.h"
#include "app/models/user/user.h"
#include "app/models/user/user_follow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <cstdint>
#include <optional>

// Where the social holder stands: one kind at a time with the fields of that kind. Posts compare as
// objects (PostRef), so a list in which one post was replaced differs; `loadedAt` is taken for every
// feed answer, so every answer is published. Views read the kind and the counts; the posts themselves
// reach them through the holder's list model.
struct SocialState {
    Q_GADGET
    QML_VALUE_TYPE(socialState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isFeedLoaded READ isFeedLoaded)
    Q_PROPERTY(bool isUserPostsLoaded READ isUserPostsLoaded)
    Q_PROPERTY(bool isUserSearchResults READ isUserSearchResults)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(int offset MEMBER offset)
    Q_PROPERTY(int postCount READ postCount)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString query MEMBER query)

public:
    enum class Kind {
        Initial, // nothing loaded; also after the search was cleared
        Loading, // a first page, a profile or an action is under way
        Error, // message: the text form of the failure
        FeedLoaded, // posts, hasMore, offset, loadedAt
        UserPostsLoaded, // userId, posts, hasMore, offset, user
        UserSearchResults, // query, users, hasMore, offset
        FollowSuggestionsLoaded, // users
        PostLiked, // post: the server's copy after the like
        PostUnliked, // post
        PostCreated, // post
        PostDeleted, // postId
        UserFollowed, // follow
        UserUnfollowed, // userId
    };
    Q_ENUM(Kind)

    Kind kind = Kind::Initial;
    QString message;
    QList<PostRef> posts;
    bool hasMore = false;
    int offset = 0; // the items the server sent so far: the offset of the next page
    DateTime loadedAt;
    QString userId;
    std::optional<User> user;
    QString query;
    QList<User> users;
    PostRef post;
    QString postId;
    std::optional<UserFollow> follow;

    static SocialState initial() { return {}; }
    static SocialState loading() { return of(Kind::Loading); }
    static SocialState error(QString message)
    {
        SocialState state = of(Kind::Error);
        state.message = std::move(message);
        return state;
    }
    static SocialState feedLoaded(QList<PostRef> posts, bool hasMore, int offset, DateTime loadedAt)
    {
        SocialState state = of(Kind::FeedLoaded);
        state.posts = std::move(posts);
        state.hasMore = hasMore;
        state.offset = offset;
        state.loadedAt = loadedAt;
        return state;
    }
    static SocialState userPostsLoaded(
        QString userId, QList<PostRef> posts, bool hasMore, int offset, std::optional<User> user)
    {
        SocialState state = of(Kind::UserPostsLoaded);
        state.userId = std::move(userId);
        state.posts = std::move(posts);
        state.hasMore = hasMore;
        state.offset = offset;
        state.user = std::move(user);
        return state;
    }
    static SocialState userSearchResults(QString query, QList<User> users, bool hasMore, int offset)
    {
        SocialState state = of(Kind::UserSearchResults);
        state.query = std::move(query);
        state.users = std::move(users);
        state.hasMore = hasMore;
        state.offset = offset;
        return state;
    }
    static SocialState followSuggestionsLoaded(QList<User> users)
    {
        SocialState state = of(Kind::FollowSuggestionsLoaded);
        state.users = std::move(users);
        return state;
    }
    // PostLiked, PostUnliked or PostCreated.
    static SocialState withPost(Kind kind, PostRef post)
    {
        SocialState state = of(kind);
        state.post = std::move(post);
        return state;
    }
    static SocialState postDeleted(QString postId)
    {
        SocialState state = of(Kind::PostDeleted);
        state.postId = std::move(postId);
        return state;
    }
    static SocialState userFollowed(UserFollow follow)
    {
        SocialState state = of(Kind::UserFollowed);
        state.follow = std::move(follow);
        return state;
    }
    static SocialState userUnfollowed(QString userId)
    {
        SocialState state = of(Kind::UserUnfollowed);
        state.userId = std::move(userId);
        return state;
    }

    // The user after the signed-in user followed (or unfollowed) them: the flag set and the followers
    // count one up (or down) from the count held, an absent count being 0 and no count below 0.
    static User followChanged(const User &user, bool following)
    {
        User changed = user;
        changed.isFollowing = following;
        changed.followersCount = std::max<int64_t>(0, user.followersCount.value_or(0) + (following ? 1 : -1));
        return changed;
    }
    // This state with the user of `userId` changed by a follow or unfollow wherever it holds them: the
    // profile of a user's posts and the users of a search or of the suggestions.
    SocialState withFollow(const QString &userId, bool following) const
    {
        SocialState changed = *this;
        if (changed.user && changed.user->id == userId)
            changed.user = followChanged(*changed.user, following);
        for (User &held : changed.users) {
            if (held.id == userId)
                held = followChanged(held, following);
        }
        return changed;
    }
    // A state that a screen shows as its list: the feed, a user's posts, search results or suggestions.
    bool isList() const { return holdsPosts() || isUserSearchResults() || kind == Kind::FollowSuggestionsLoaded; }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isError() const { return kind == Kind::Error; }
    bool isFeedLoaded() const { return kind == Kind::FeedLoaded; }
    bool isUserPostsLoaded() const { return kind == Kind::UserPostsLoaded; }
    bool isUserSearchResults() const { return kind == Kind::UserSearchResults; }
    // A list of posts: the feed or one user's posts.
    bool holdsPosts() const { return isFeedLoaded() || isUserPostsLoaded(); }
    int postCount() const { return int(posts.size()); }

    friend bool operator==(const SocialState &, const SocialState &) = default;

private:
    static SocialState of(Kind kind)
    {
        SocialState state;
        state.kind = kind;
        return state;
    }
};
