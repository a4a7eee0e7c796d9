#pragma once

#include "app/models/social/user_post.h"
#include "app/models/user/user.h"
#include "app/models/user/user_follow.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The client of the server's "/social" family: the feed, a user's posts, posting, liking and deleting,
// following, user search and follow suggestions, all over the one ApiClient. Paged requests ask for
// `pageSize` items from the given offset; ids in paths are percent-encoded.
//
// Failures of the exchange pass as the client's ApiException; a payload of the wrong kind ("data" not
// an array for a page, not an object otherwise) is its "PARSE_ERROR". A wrapped payload without its
// inner "data", or a single post or user that cannot be read, fails with TypeError. In a page of posts
// an unreadable post is left out so that the rest of the page still shows; the page's unreadable posts
// are reported together (one log line and one crash report, with the first few failures). Records are
// made on the client's reading thread.

// A page of posts: the readable ones, and how many items the server sent, which is what paging counts
// (a full page with a post left out still has more after it, and the next one starts after all it sent).
struct PostPage {
    QList<UserPost> posts;
    int served = 0;
};

class SocialService
{
public:
    static constexpr int pageSize = 20;

    QCoro::Task<PostPage> getFeed(int offset) const;
    QCoro::Task<PostPage> getUserPosts(QString userId, int offset) const;
    // imageUrls are sent only when there are any.
    QCoro::Task<UserPost> createPost(QString content, QStringList imageUrls) const;
    QCoro::Task<void> deletePost(QString postId) const;
    // The post as the server holds it after the change.
    QCoro::Task<UserPost> likePost(QString postId) const;
    QCoro::Task<UserPost> unlikePost(QString postId) const;
    QCoro::Task<UserFollow> followUser(QString userId) const;
    QCoro::Task<void> unfollowUser(QString userId) const;
    QCoro::Task<QList<User>> searchUsers(QString query, int offset) const;
    QCoro::Task<QList<User>> getFollowSuggestions() const;

    // The readable posts of a page's items in order; the unreadable ones are counted and reported once.
    static PostPage readPosts(const Json &items);
};
