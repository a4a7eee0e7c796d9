/*
 * Drives the find-users screen by turning its own SocialCubit's states into rows and a
 * FindUsersState. Every change in the social holder, in its running follows, or in this cubit's
 * mode, query or search flag goes through _refresh. _refresh rebuilds the rows (or keeps the old
 * ones), marks which have a follow running, then derives the spinner, empty texts and paging.
 * Typing waits on m_typing through the injected sleeper, and a wait whose text is no longer the
 * query does nothing. The social holder's errors are passed on as errorShown.
 */
#include "app/features/social/blocs/find_users_cubit.h"

#include "app/features/social/widgets/follow_user_item.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/utils/environment.h"

#include <QCoro/QCoroTimer>
#include <QVariantMap>

namespace
{
// userId is also the key that m_rows finds rows by, through the key function given in the
// constructor.
constexpr RowRole<FollowUserRow> rowRoles[] = {
    { "user", [](const FollowUserRow &row) -> QVariant { return QVariant::fromValue(FollowUserItem(row.user)); } },
    { "userId", [](const FollowUserRow &row) -> QVariant { return row.user.id; } },
    { "busy", [](const FollowUserRow &row) -> QVariant { return row.busy; } },
};

struct EmptyTexts {
    QString title;
    QString message;
};

// What an empty list says: a search without hits, else what the screen was opened for.
EmptyTexts emptyTextsOf(bool noResults, const QString &mode)
{
    if (noResults)
        return { QStringLiteral("No users found"), QStringLiteral("Try a different search term") };
    if (mode == QStringLiteral("followers"))
        return { QStringLiteral("No followers yet"), QStringLiteral("Share great content to gain followers") };
    if (mode == QStringLiteral("following"))
        return { QStringLiteral("Not following anyone"), QStringLiteral("Find interesting people to follow") };
    if (mode == QStringLiteral("suggestions"))
        return { QStringLiteral("No suggestions available"), QStringLiteral("Check back later for new suggestions") };
    return { QStringLiteral("Start searching for users"), QStringLiteral("Use the search bar above") };
}
} // namespace

// The default sleeper is QCoro's timer sleep.
FindUsersCubit::FindUsersCubit(QObject *parent)
    : FindUsersCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

FindUsersCubit::FindUsersCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_rows(rowRoles, [](const FollowUserRow &row) { return row.user.id; })
    , m_sleep(std::move(sleep))
{
    // Both signals lead to _refresh, so a busy flag changes even when the social state does not.
    // The last call builds rows and state from the holder's initial state.
    connect(&m_social, &StateHolder::stateChanged, this, &FindUsersCubit::_refresh);
    connect(&m_social, &SocialCubit::followRunningChanged, this, &FindUsersCubit::_refresh);
    connect(&m_social, &SocialCubit::errorShown, this, &FindUsersCubit::errorShown);
    _refresh();
}

void FindUsersCubit::open(const QString &mode)
{
    m_mode = mode;
    _refresh();
    // m_mode is set before _refresh, so the empty texts already match the mode; only "suggestions"
    // loads anything.
    if (mode == QStringLiteral("suggestions"))
        m_social.loadFollowSuggestions();
}

void FindUsersCubit::searchChanged(const QString &text)
{
    m_query = text;
    m_isSearchMode = true;
    if (text.isEmpty()) {
        m_social.clearSearchResults(); // a wait under way finds its text gone
    } else {
        // After the wait, the text is searched only if it is still the query. Typing "an" then
        // "ann" within 300 ms leaves the "an" wait finding m_query == "ann", so it does nothing.
        launch(m_typing, m_sleep(searchDelay), [this, text] {
            if (m_query == text)
                m_social.searchUsers(text);
        });
    }
    _refresh();
}

void FindUsersCubit::showSuggestions()
{
    // Search mode is left first, so the refreshes the load causes no longer take search results.
    // The Loading state it publishes empties the rows until the suggestions arrive.
    m_isSearchMode = false;
    _refresh();
    m_social.loadFollowSuggestions();
}

void FindUsersCubit::toggleFollow(const QString &userId)
{
    // A user not in the rows, or with a request running, is ignored. An unknown isFollowing counts
    // as not following.
    const qsizetype row = m_rows.indexOf(userId);
    if (row < 0 || m_social.isFollowRunning(userId))
        return;
    if (m_rows.rows()[row].user.isFollowing.value_or(false))
        m_social.unfollowUser(userId);
    else
        m_social.followUser(userId);
}

void FindUsersCubit::listScrolled(qreal position, qreal maxExtent)
{
    // Position 900 of a 1000 extent reaches the 90 % mark. The social holder still refuses while a
    // page is loading or when its results are for another query.
    if (position >= 0.9 * maxExtent && m_isSearchMode && !m_query.isEmpty() && state().hasMore)
        m_social.loadMoreSearchResults(m_query);
}

// An empty QVariant for a user not in the rows.
QVariant FindUsersCubit::profileRoute(const QString &userId) const
{
    const qsizetype row = m_rows.indexOf(userId);
    if (row < 0)
        return {};
    const User &user = m_rows.rows()[row].user;
    Environment::instance().appLog().d(QStringLiteral("User tapped: ") + user.username.value_or(QString()));
    return QVariantMap { { QStringLiteral("location"), UserProfileScreenArguments::locationOf(user.id) },
        { QStringLiteral("arguments"), QVariant::fromValue(UserProfileScreenArguments::of(user)) } };
}

void FindUsersCubit::onClose()
{
    m_social.close();
}

std::optional<QList<User>> FindUsersCubit::_usersOf(const SocialState &social) const
{
    using Kind = SocialState::Kind;
    switch (social.kind) {
    case Kind::UserSearchResults:
        // Results of a text no longer typed, or while the suggestions show, are dropped.
        if (m_isSearchMode && social.query == m_query)
            return social.users;
        return std::nullopt;
    case Kind::FollowSuggestionsLoaded:
        return social.users;
    // These kinds empty the list.
    case Kind::Initial:
    case Kind::Loading:
    case Kind::Error:
        return QList<User> {};
    default:
        return std::nullopt; // a follow's result: the list it changed follows
    }
}

void FindUsersCubit::_refresh()
{
    // After close, nothing is rebuilt or published.
    if (isClosed())
        return;
    const SocialState &social = m_social.state();
    QList<FollowUserRow> rows;
    if (const std::optional<QList<User>> users = _usersOf(social)) {
        for (const User &user : *users)
            rows.append(FollowUserRow { user });
    } else {
        rows = m_rows.rows();
    }
    // busy is recomputed on every refresh, for new and kept rows alike.
    for (FollowUserRow &row : rows)
        row.busy = m_social.isFollowRunning(row.user.id);
    m_rows.replace(std::move(rows));

    FindUsersState next;
    next.isSearchMode = m_isSearchMode;
    next.query = m_query;
    const bool noRows = m_rows.rowCount() == 0;
    // isLoading and isEmpty exclude each other: an empty list while loading shows the spinner, not
    // the empty texts.
    next.isLoading = social.isLoading() && noRows;
    next.isEmpty = noRows && !next.isLoading;
    // noResults depends only on mode and query, not on the row count; it chooses which empty texts
    // are set.
    next.noResults = m_isSearchMode && !m_query.isEmpty();
    const EmptyTexts empty = emptyTextsOf(next.noResults, m_mode);
    next.emptyTitle = empty.title;
    next.emptyMessage = empty.message;
    // hasMore requires the held results to be for the text typed now and search mode to be on, the
    // same rule _usersOf uses to accept them.
    next.hasMore = social.isUserSearchResults() && social.hasMore && m_isSearchMode && social.query == m_query;
    m_state.publish(next);
}
