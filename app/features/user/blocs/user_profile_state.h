#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the profile screen shows, every text made in C++. The posts themselves are the social holder's
// list model.
struct UserProfileState {
    Q_GADGET
    QML_VALUE_TYPE(userProfileState)
    Q_PROPERTY(bool unavailable MEMBER unavailable)
    Q_PROPERTY(bool headerLoading MEMBER headerLoading)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString sinceText MEMBER sinceText)
    Q_PROPERTY(QString bio MEMBER bio)
    Q_PROPERTY(QString followersText MEMBER followersText)
    Q_PROPERTY(QString followingText MEMBER followingText)
    Q_PROPERTY(QString postsText MEMBER postsText)
    Q_PROPERTY(bool isOwn MEMBER isOwn)
    Q_PROPERTY(bool showSettings MEMBER showSettings)
    Q_PROPERTY(bool showOwnActions MEMBER showOwnActions)
    Q_PROPERTY(bool showFollow MEMBER showFollow)
    Q_PROPERTY(bool isFollowing MEMBER isFollowing)
    Q_PROPERTY(bool followBusy MEMBER followBusy)
    Q_PROPERTY(bool editMode MEMBER editMode)
    Q_PROPERTY(bool saving MEMBER saving)
    Q_PROPERTY(QString editDisplayName MEMBER editDisplayName)
    Q_PROPERTY(QString editUserName MEMBER editUserName)
    Q_PROPERTY(QString editBio MEMBER editBio)
    Q_PROPERTY(QString currentUserId MEMBER currentUserId)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(bool noPosts MEMBER noPosts)

public:
    // Neither a user to show nor a signed-in user: "Unable to load profile...".
    bool unavailable = false;
    // The header's skeleton instead of the user.
    bool headerLoading = false;
    // The user could not be read: a placeholder user (or the signed-in user's own data), dimmed.
    bool failed = false;
    QString title;
    QString photoUrl; // empty: the placeholder face
    QString userName; // empty: not shown
    QString sinceText; // "Since Mar 05, 2024"
    QString bio; // empty: not shown
    QString followersText;
    QString followingText;
    QString postsText;
    bool isOwn = false;
    bool showSettings = false; // the own profile or the profile tab
    bool showOwnActions = false; // "Edit Profile" and "Create a Post"
    bool showFollow = false;
    bool isFollowing = false;
    bool followBusy = false; // the follow or unfollow of this user runs
    bool editMode = false;
    bool saving = false;
    // The edit form's values: what was typed, else the user's.
    QString editDisplayName;
    QString editUserName;
    QString editBio;
    QString currentUserId; // the signed-in user's id, empty while unknown
    bool hasMore = false; // a further page of posts may come
    bool noPosts = false; // loaded (or failed) without posts

    friend bool operator==(const UserProfileState &, const UserProfileState &) = default;
};
