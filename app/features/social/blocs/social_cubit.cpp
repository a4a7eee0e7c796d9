/*
 * Holds the social screens' state: one SocialState published through _publish, which mirrors any
 * posts it holds into the m_posts list model. Feed, user-post, profile and search loads all run
 * through the single m_page request. A first page publishes Loading and replaces the state. A
 * further page appends only when the held state is still of the same kind and subject, and
 * m_loadingMore keeps a second further page from starting. Likes, posts, deletions, suggestions
 * and follows use launchEach; likes and follows publish a one-off result state, then republish the
 * list held before with the change applied. First-page failures become the Error state; other
 * failures are only emitted as errorShown.
 */
#include "app/features/social/blocs/social_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/features/social/widgets/feed_post_item.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/services/api/api_exception.h"
#include "app/services/user/user_service.h"

#include <memory>
#include <optional>

namespace
{
// postId is also the key that m_posts finds rows by.
constexpr RowRole<PostRow> postRoles[] = {
    { "post", [](const PostRow &row) -> QVariant { return QVariant::fromValue(FeedPostItem(*row.post)); } },
    { "postId", [](const PostRow &row) -> QVariant { return row.post->id; } },
};

// Each post is moved into its own shared const instance, so states and rows point at the same
// posts.
QList<PostRef> refsOf(QList<UserPost> posts)
{
    QList<PostRef> refs;
    refs.reserve(posts.size());
    for (UserPost &post : posts)
        refs.append(std::make_shared<const UserPost>(std::move(post)));
    return refs;
}

// Paging follows what the server sent, whatever of it could be read.
bool isFull(qsizetype served)
{
    return served == SocialService::pageSize;
}

// Rethrowing is how the stored exception's type is inspected. Anything but an ApiException with
// status 404 counts as a real failure.
bool isNotFound(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &apiError) {
        return apiError.statusCode() == 404;
    } catch (...) {
        return false;
    }
}

// A user's first page of posts; a user without posts on the server (404) has none.
QCoro::Task<PostPage> firstPostsOf(SocialService service, QString userId)
{
    // Offset 0. The error is rethrown after the catch unless it is a 404, which yields an empty
    // PostPage.
    std::exception_ptr failure;
    try {
        co_return co_await service.getUserPosts(userId, 0);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isNotFound(failure))
        std::rethrow_exception(failure);
    co_return PostPage {};
}

struct Profile {
    User user;
    PostPage posts;
};

// The user is fetched first, then the posts. A failure of either fails the whole profile, except
// the posts' 404.
QCoro::Task<Profile> profileOf(SocialService service, QString userId)
{
    User user = co_await UserService::instance().getById(userId);
    PostPage posts = co_await firstPostsOf(service, userId);
    co_return Profile { std::move(user), std::move(posts) };
}
} // namespace

SocialCubit::SocialCubit(QObject *parent)
    : StateHolder(parent)
    , m_posts(postRoles, [](const PostRow &row) { return row.post->id; })
{
}

void SocialCubit::loadFeed()
{
    _loadFeed(false, 0);
}

void SocialCubit::loadMoreFeed()
{
    // Only a loaded feed whose last page was full pages further, and not while another further
    // page runs. held.offset is the count served so far.
    const SocialState &held = m_state.get();
    if (held.isFeedLoaded() && held.hasMore && !m_loadingMore)
        _loadFeed(true, held.offset);
}

void SocialCubit::feedScrolled(qreal position, qreal maxExtent)
{
    // 450 of a 500 extent is enough; an empty feed never pages.
    if (position >= 0.9 * maxExtent && !m_state.get().posts.isEmpty())
        loadMoreFeed();
}

void SocialCubit::_loadFeed(bool loadMore, int offset)
{
    // A further page keeps the held state on show; a first page replaces it with Loading.
    if (!loadMore)
        _publish(SocialState::loading());
    m_loadingMore = loadMore;
    launch(
        m_page,
        m_service.getFeed(offset),
        [this, loadMore, offset](PostPage page) {
            m_loadingMore = false;
            const SocialState &held = m_state.get();
            const bool hasMore = isFull(page.served);
            // With 20 posts held at offset 20, a page serving 20 gives 40 posts at offset 40. If
            // the feed was replaced meanwhile, the page starts a fresh feed at offset page.served.
            if (loadMore && held.isFeedLoaded())
                _publish(SocialState::feedLoaded(
                    held.posts + refsOf(std::move(page.posts)), hasMore, offset + page.served, Clock::now()));
            else
                _publish(SocialState::feedLoaded(refsOf(std::move(page.posts)), hasMore, page.served, Clock::now()));
        },
        [this, loadMore](std::exception_ptr error) {
            m_loadingMore = false;
            // A failed further page keeps the loaded list and only reports; a failed first page
            // replaces it with Error.
            loadMore ? _report(error) : _fail(error);
        });
}

void SocialCubit::loadUserPosts(const QString &userId)
{
    _loadUserPosts(userId, false, 0);
}

void SocialCubit::loadMoreUserPosts(const QString &userId)
{
    const SocialState &held = m_state.get();
    // A further page is only for the user whose posts are held.
    if (held.isUserPostsLoaded() && held.hasMore && held.userId == userId && !m_loadingMore)
        _loadUserPosts(userId, true, held.offset);
}

void SocialCubit::_loadUserPosts(const QString &userId, bool loadMore, int offset)
{
    // A first page keeps the profile of this user that is on show.
    const SocialState &shown = m_state.get();
    // Read before Loading is published, since Loading replaces the state the user comes from.
    const std::optional<User> heldUser
        = shown.isUserPostsLoaded() && shown.userId == userId ? shown.user : std::nullopt;
    if (!loadMore)
        _publish(SocialState::loading());
    m_loadingMore = loadMore;
    // First pages go through firstPostsOf, so a 404 gives an empty list; further pages call the
    // service directly.
    auto page = loadMore ? m_service.getUserPosts(userId, offset) : firstPostsOf(m_service, userId);
    launch(
        m_page,
        std::move(page),
        [this, userId, loadMore, offset, heldUser](PostPage page) {
            m_loadingMore = false;
            const SocialState &held = m_state.get();
            const bool hasMore = isFull(page.served);
            // A further page arriving when the held list is not this user's starts the list
            // afresh, with heldUser.
            if (loadMore && held.isUserPostsLoaded() && held.userId == userId)
                _publish(SocialState::userPostsLoaded(
                    userId, held.posts + refsOf(std::move(page.posts)), hasMore, offset + page.served, held.user));
            else
                _publish(SocialState::userPostsLoaded(
                    userId, refsOf(std::move(page.posts)), hasMore, page.served, heldUser));
        },
        [this, loadMore](std::exception_ptr error) {
            m_loadingMore = false;
            loadMore ? _report(error) : _fail(error);
        });
}

void SocialCubit::loadUserProfile(const QString &userId)
{
    // m_loadingMore is cleared, since this load publishes a new first-page state.
    _publish(SocialState::loading());
    m_loadingMore = false;
    launch(
        m_page,
        profileOf(m_service, userId),
        [this, userId](Profile profile) {
            // hasMore and offset both come from the first page's served count.
            const int served = profile.posts.served;
            _publish(SocialState::userPostsLoaded(
                userId, refsOf(std::move(profile.posts.posts)), isFull(served), served, std::move(profile.user)));
        },
        [this](std::exception_ptr error) { _fail(error); });
}

void SocialCubit::searchUsers(const QString &query)
{
    _searchUsers(query, false, 0);
}

void SocialCubit::loadMoreSearchResults(const QString &query)
{
    const SocialState &held = m_state.get();
    if (held.isUserSearchResults() && held.hasMore && held.query == query && !m_loadingMore)
        _searchUsers(query, true, held.offset);
}

void SocialCubit::_searchUsers(const QString &query, bool loadMore, int offset)
{
    if (!loadMore)
        _publish(SocialState::loading());
    m_loadingMore = loadMore;
    launch(
        m_page,
        m_service.searchUsers(query, offset),
        [this, query, loadMore, offset](QList<User> users) {
            m_loadingMore = false;
            const SocialState &held = m_state.get();
            // A search publishes Loading or pages held results: the initial state means it was cleared.
            if (held.isInitial())
                return;
            // Search pages are judged by the number of users read, unlike posts, which use served.
            const bool hasMore = isFull(users.size());
            const int length = int(users.size());
            if (loadMore && held.isUserSearchResults() && held.query == query)
                _publish(SocialState::userSearchResults(query, held.users + users, hasMore, offset + length));
            else
                _publish(SocialState::userSearchResults(query, std::move(users), hasMore, length));
        },
        [this, loadMore](std::exception_ptr error) {
            m_loadingMore = false;
            // An error arriving after the search was cleared is dropped.
            if (!m_state.get().isInitial())
                loadMore ? _report(error) : _fail(error);
        });
}

void SocialCubit::clearSearchResults()
{
    // Clearing also resets m_loadingMore, so a later search can page even if a further page was
    // running.
    m_loadingMore = false;
    _publish(SocialState::initial());
}

void SocialCubit::loadFollowSuggestions()
{
    _publish(SocialState::loading());
    launchEach(
        m_service.getFollowSuggestions(),
        [this](QList<User> users) { _publish(SocialState::followSuggestionsLoaded(std::move(users))); },
        [this](std::exception_ptr error) { _fail(error); });
}

void SocialCubit::likePost(const QString &postId)
{
    _like(postId, true);
}

void SocialCubit::unlikePost(const QString &postId)
{
    _like(postId, false);
}

void SocialCubit::toggleLike(const QString &postId)
{
    // An id not in the held posts does nothing; otherwise the held isLikedByUser decides between
    // like and unlike.
    for (const PostRef &post : m_state.get().posts) {
        if (post->id == postId) {
            _like(postId, !post->isLikedByUser);
            return;
        }
    }
}

void SocialCubit::_like(const QString &postId, bool like)
{
    launchEach(
        like ? m_service.likePost(postId) : m_service.unlikePost(postId),
        [this, like](UserPost answer) {
            const auto post = std::make_shared<const UserPost>(std::move(answer));
            // The held state is copied before the PostLiked or PostUnliked state replaces it. The
            // copy is then republished with every post of that id swapped for the server's answer.
            SocialState replaced = m_state.get();
            _publish(SocialState::withPost(like ? SocialState::Kind::PostLiked : SocialState::Kind::PostUnliked, post));
            if (!replaced.holdsPosts())
                return;
            for (PostRef &held : replaced.posts) {
                if (held->id == post->id)
                    held = post;
            }
            _publish(std::move(replaced));
        },
        [this](std::exception_ptr error) { _report(error); });
}

void SocialCubit::createPost(const QString &content, const QStringList &imageUrls)
{
    // Blank or whitespace-only content posts nothing; what is sent is the trimmed text.
    const QString text = content.trimmed();
    if (text.isEmpty())
        return;
    _publish(SocialState::loading());
    launchEach(
        m_service.createPost(text, imageUrls),
        [this](UserPost post) {
            _publish(SocialState::withPost(
                SocialState::Kind::PostCreated, std::make_shared<const UserPost>(std::move(post))));
            Q_EMIT postCreated();
        },
        [this](std::exception_ptr error) { _fail(error); });
}

void SocialCubit::deletePost(const QString &postId)
{
    launchEach(
        m_service.deletePost(postId),
        [this, postId] {
            // The list held before is not republished here; listeners get the id through the state
            // and the signal.
            _publish(SocialState::postDeleted(postId));
            Q_EMIT postDeleted(postId);
        },
        [this](std::exception_ptr error) { _report(error); });
}

void SocialCubit::followUser(const QString &userId)
{
    _follow(userId, true);
}

void SocialCubit::unfollowUser(const QString &userId)
{
    _follow(userId, false);
}

void SocialCubit::_follow(const QString &userId, bool follow)
{
    // One request per user at a time: a second follow or unfollow for the same user while one runs
    // is ignored.
    if (m_followsRunning.contains(userId))
        return;
    m_followsRunning.insert(userId);
    Q_EMIT followRunningChanged(userId);
    // Runs on success and failure alike, so the running mark and a row's busy flag always clear.
    const auto settle = [this, userId] {
        m_followsRunning.remove(userId);
        Q_EMIT followRunningChanged(userId);
    };
    const auto done = [this, userId, follow, settle](std::optional<UserFollow> answer) {
        // Copied first because the follow result state replaces it. Only a list state comes back,
        // with withFollow applied.
        const SocialState held = m_state.get();
        _publish(answer ? SocialState::userFollowed(std::move(*answer)) : SocialState::userUnfollowed(userId));
        if (held.isList())
            _publish(held.withFollow(userId, follow));
        // settle comes last, so the refresh it triggers already sees the republished list.
        settle();
    };
    const auto failed = [this, settle](std::exception_ptr error) {
        settle();
        _report(error);
    };
    if (follow)
        launchEach(
            m_service.followUser(userId), [done](UserFollow answer) { done(std::move(answer)); }, failed);
    else
        launchEach(
            m_service.unfollowUser(userId), [done] { done(std::nullopt); }, failed);
}

QVariant SocialCubit::completeProfileRoute(MyUserCubit *me)
{
    UserProfileScreenArguments arguments;
    // The profile comes from the signed-in user when the cubit has one; otherwise only the stored
    // id is known.
    if (const std::optional<User> &user = me ? me->user() : std::nullopt) {
        arguments = UserProfileScreenArguments::of(*user);
    } else {
        std::optional<QString> stored;
        try {
            stored = User::currentUserId();
        } catch (const StateError &) {
            // no preferences yet: nobody is stored
        }
        // Without a stored id, or with an empty one, the route is the bare "/profile" without
        // arguments.
        if (!stored || stored->isEmpty())
            return QVariantMap { { QStringLiteral("location"), QStringLiteral("/profile") } };
        arguments.userId = *stored;
    }
    // Every route with arguments opens the profile in edit mode.
    arguments.startInEditMode = true;
    return QVariantMap { { QStringLiteral("location"), UserProfileScreenArguments::locationOf(arguments.userId) },
        { QStringLiteral("arguments"), QVariant::fromValue(arguments) } };
}

void SocialCubit::_fail(std::exception_ptr error)
{
    const QString message = QString::fromStdString(errorText(error));
    // The signal depends on what publish returns, unlike _report, which always emits.
    if (m_state.publish(SocialState::error(message)))
        Q_EMIT errorShown(message);
}

void SocialCubit::_report(std::exception_ptr error)
{
    Q_EMIT errorShown(QString::fromStdString(errorText(error)));
}

void SocialCubit::_publish(SocialState next)
{
    // Rows are rebuilt only for states that hold posts, and only while open; other states leave
    // the post rows as they were.
    if (next.holdsPosts() && !isClosed()) {
        QList<PostRow> rows;
        rows.reserve(next.posts.size());
        for (const PostRef &post : next.posts)
            rows.append(PostRow { post });
        m_posts.replace(std::move(rows));
    }
    m_state.publish(std::move(next));
}
