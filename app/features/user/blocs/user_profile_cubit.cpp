/*
 * Builds the profile screen's state from three sources: the arguments given to open, the app-wide
 * signed-in user from MyUserCubit, and the profile and post states of the owned SocialCubit. Each
 * input (a social state, a follow request's progress, a change of the signed-in user, an edit)
 * first updates member fields and then calls _refresh. _refresh derives the whole UserProfileState
 * anew from those fields and publishes it. Saving goes through UserService, then publishes the
 * updated user app-wide and asks for the profile again.
 */
#include "app/features/user/blocs/user_profile_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/features/user/screens/user_profile_screen_arguments.h"
#include "app/services/user/user_service.h"
#include "app/utils/number_format.h"

namespace
{
std::optional<QString> storedUserId()
{
    try {
        // Before preferences exist, currentUserId throws StateError; only that type is caught.
        return User::currentUserId();
    } catch (const StateError &) {
        return std::nullopt; // no preferences yet: nobody is stored
    }
}

QString sinceText(const std::optional<DateTime> &createdAt)
{
    // Without a creation date, the text shows today's date.
    return QStringLiteral("Since ") + NumberFormat::qDay(createdAt.value_or(Clock::now()));
}

QString countText(const std::optional<int64_t> &count)
{
    // A missing count shows as "0".
    return QString::number(count.value_or(0));
}

// Shown when the user cannot be read and the profile is not the signed-in user's.
User placeholderUser()
{
    User user(QString(), Clock::now(), Clock::now());
    user.displayName = QStringLiteral("User");
    user.username = QStringLiteral("username");
    user.followersCount = 0;
    user.followingCount = 0;
    user.postsCount = 0;
    return user;
}
} // namespace

UserProfileCubit::UserProfileCubit(QObject *parent)
    : StateHolder(parent)
{
    connect(&m_social, &StateHolder::stateChanged, this, &UserProfileCubit::_onSocialState);
    connect(&m_social, &SocialCubit::errorShown, this, &UserProfileCubit::_onSocialError);
    // Follow progress changes no fields here; republishing keeps followBusy in step with the
    // running request.
    connect(&m_social, &SocialCubit::followRunningChanged, this, &UserProfileCubit::_refresh);
}

void UserProfileCubit::setMyUser(MyUserCubit *myUser)
{
    if (m_myUser == myUser)
        return;
    if (m_myUser)
        disconnect(m_myUser, nullptr, this, nullptr);
    m_myUser = myUser;
    if (m_myUser) {
        connect(m_myUser, &StateHolder::stateChanged, this, [this] {
            m_currentUser = m_myUser->user();
            _refresh();
        });
        // The user is read at once, so the state does not wait for the holder's next change.
        m_currentUser = m_myUser->user();
    }
    Q_EMIT myUserChanged();
    _refresh();
}

void UserProfileCubit::open(const QVariant &user, const QString &userId, bool startInEditMode, bool openedAsTab)
{
    m_openedAsTab = openedAsTab;
    m_editMode = startInEditMode;
    const std::optional<User> given = UserProfileScreenArguments::userOf(user);
    const std::optional<User> signedIn = m_myUser ? m_myUser->user() : std::nullopt;
    // The id comes from the explicit userId, else the given user's id, else the stored id. For
    // example, open(null, "", …) with the stored id "u1" shows "u1". With no stored id, the
    // signed-in user is shown, or else the profile is unavailable.
    const QString id = !userId.isEmpty() ? userId : given ? given->id : storedUserId().value_or(QString());
    if (!id.isEmpty())
        m_profileId = id;
    else if (signedIn)
        m_profileId = signedIn->id;
    else
        m_unavailable = true;
    if (!m_unavailable) {
        // The signed-in user is requested only when the app holds none. When it arrives, the
        // stateChanged connection updates m_currentUser, so isOwn can be decided.
        if (!signedIn && m_myUser)
            m_myUser->loadMe();
        m_social.loadUserProfile(m_profileId);
    }
    _refresh();
}

void UserProfileCubit::toggleFollow()
{
    // With no user known, or with a follow request already running for this user, the tap is
    // ignored, so a double tap does not send two requests.
    if (!m_profileUser || m_social.isFollowRunning(m_profileUser->id))
        return;
    // A missing isFollowing counts as not following.
    if (m_profileUser->isFollowing.value_or(false))
        m_social.unfollowUser(m_profileUser->id);
    else
        m_social.followUser(m_profileUser->id);
}

void UserProfileCubit::startEdit()
{
    m_editMode = true;
    _refresh();
}

void UserProfileCubit::cancelEdit()
{
    m_editMode = false;
    // With the typed values cleared, _refresh fills the fields from the user again.
    m_editedDisplayName.reset();
    m_editedUserName.reset();
    m_editedBio.reset();
    _refresh();
}

void UserProfileCubit::editDisplayName(const QString &text)
{
    m_editedDisplayName = text;
    _refresh();
}

void UserProfileCubit::editUserName(const QString &text)
{
    m_editedUserName = text;
    _refresh();
}

void UserProfileCubit::editBio(const QString &text)
{
    m_editedBio = text;
    _refresh();
}

void UserProfileCubit::save()
{
    // A second save while one is running is ignored.
    if (m_saving)
        return;
    Json fields = Json::object();
    // Only fields that were typed into are sent. A field typed down to "" is still sent, because
    // the optional holds it.
    if (m_editedDisplayName)
        fields["displayName"] = m_editedDisplayName->toStdString();
    if (m_editedUserName)
        fields["username"] = m_editedUserName->toStdString();
    if (m_editedBio)
        fields["bio"] = m_editedBio->toStdString();
    // Saving is published before the request starts, so the screen shows it as busy at once.
    m_saving = true;
    _refresh();
    launch(
        m_save,
        UserService::instance().updateProfile(std::move(fields)),
        [this](User updated) {
            m_saving = false;
            if (m_myUser)
                m_myUser->publish(updated);
            // The profile is requested again, while the user returned by the server is shown at
            // once a few lines below.
            refresh();
            m_editMode = false;
            m_editedDisplayName.reset();
            m_editedUserName.reset();
            m_editedBio.reset();
            m_profileUser = std::move(updated);
            _refresh();
            Q_EMIT noticeShown(QStringLiteral("Profile updated successfully"), false);
        },
        [this](std::exception_ptr error) {
            m_saving = false;
            _refresh();
            Q_EMIT noticeShown(
                QStringLiteral("Error updating profile: ") + QString::fromStdString(errorText(error)), true);
        });
}

void UserProfileCubit::refresh()
{
    if (!m_unavailable)
        m_social.loadUserProfile(m_profileId);
}

void UserProfileCubit::postsScrolled(qreal position, qreal maxExtent)
{
    const SocialState &social = m_social.state();
    // The next page loads once position reaches 90 % of maxExtent (900 of 1000). It also needs a
    // loaded posts page with more to come and at least one post.
    if (position >= 0.9 * maxExtent && social.isUserPostsLoaded() && social.hasMore && !social.posts.isEmpty())
        m_social.loadMoreUserPosts(m_profileId);
}

void UserProfileCubit::onClose()
{
    m_social.close();
}

void UserProfileCubit::_onSocialState()
{
    using Kind = SocialState::Kind;
    const SocialState social = m_social.state();
    switch (social.kind) {
    case Kind::UserPostsLoaded:
        // The user sent with the posts wins; otherwise the author of the first post is used.
        if (social.user)
            m_profileUser = social.user;
        else if (!social.posts.isEmpty() && social.posts.first()->user)
            m_profileUser = social.posts.first()->user;
        break;
    case Kind::UserFollowed:
        // Only a follow of the shown user changes its follow state.
        if (m_profileUser && social.follow && social.follow->followingId == m_profileUser->id)
            m_profileUser = SocialState::followChanged(*m_profileUser, true);
        break;
    case Kind::UserUnfollowed:
        if (m_profileUser && social.userId == m_profileUser->id)
            m_profileUser = SocialState::followChanged(*m_profileUser, false);
        break;
    case Kind::PostCreated:
    case Kind::PostDeleted:
        // The counts and the first page as the server now has them.
        refresh();
        break;
    default:
        break;
    }
    _refresh();
}

void UserProfileCubit::_onSocialError(const QString &message)
{
    // Before a user is known the header's failure form tells it.
    if (m_profileUser)
        Q_EMIT noticeShown(message, true);
}

void UserProfileCubit::_refresh()
{
    UserProfileState next;
    next.unavailable = m_unavailable;
    next.currentUserId = m_currentUser ? m_currentUser->id : QString();
    next.editMode = m_editMode;
    next.saving = m_saving;
    if (m_unavailable) {
        m_state.publish(next);
        return;
    }
    const SocialState &social = m_social.state();
    // Loading and failure count only while no profile user is known; once one is known, the header
    // keeps showing it.
    const bool loading = social.isLoading() && !m_profileUser;
    next.failed = social.isError() && !m_profileUser;
    // The id check makes the profile the user's own before the profile user has been read; the
    // user check covers the case where the ids differ but the read user is the signed-in one.
    const bool ownById = m_currentUser && m_currentUser->id == m_profileId;
    const bool ownByUser = m_currentUser && m_profileUser && m_currentUser->id == m_profileUser->id;
    // Before the profile is read, the user's own profile can already show the signed-in user.
    const std::optional<User> shown = m_profileUser ? m_profileUser : ownById ? m_currentUser : std::nullopt;
    next.isOwn = ownById || ownByUser;
    next.title = shown ? shown->displayName.value_or(shown->username.value_or(QStringLiteral("User Profile")))
                       : QStringLiteral("User Profile");
    next.headerLoading = loading || (!shown && !next.failed);
    // The placeholder fills the fields when nobody is shown, while headerLoading or failed tells
    // the screen what to display.
    const User user = shown ? *shown : placeholderUser();
    next.photoUrl = user.photoUrl.value_or(QString());
    next.userName = user.username.value_or(QString());
    next.sinceText = sinceText(user.createdAt);
    next.bio = user.bio.value_or(QString());
    next.followersText = countText(user.followersCount);
    next.followingText = countText(user.followingCount);
    next.postsText = countText(user.postsCount);
    // The settings control shows on the user's own profile, or whenever the profile is opened as a
    // tab.
    next.showSettings = next.isOwn || m_openedAsTab;
    next.showOwnActions = !m_editMode && next.showSettings;
    next.showFollow = shown.has_value() && !next.isOwn;
    next.isFollowing = user.isFollowing.value_or(false);
    next.followBusy = m_profileUser && m_social.isFollowRunning(m_profileUser->id);
    // A typed value wins over the user's stored value.
    next.editDisplayName = m_editedDisplayName.value_or(user.displayName.value_or(QString()));
    next.editUserName = m_editedUserName.value_or(user.username.value_or(QString()));
    next.editBio = m_editedBio.value_or(user.bio.value_or(QString()));
    next.hasMore = social.isUserPostsLoaded() && social.hasMore;
    // Counting the model's rows while nothing is loading keeps an empty list during a load from
    // reading as "no posts".
    next.noPosts = m_social.posts()->rowCount() == 0 && !social.isLoading();
    m_state.publish(next);
}
