#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/social/blocs/social_cubit.h"
#include "app/features/user/blocs/my_user_cubit.h"
#include "app/features/user/blocs/user_profile_state.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The profile screen: which user it shows (the arguments' id, else their user's, else the signed-in
// user's), whether that is the signed-in user's own profile, the user as last read or changed here
// (kept through every later state, so the header stays while posts reload), following, editing and
// saving the profile, and paging the posts. It owns the screen's SocialCubit and reads the app-wide
// signed-in user from `myUser`, which the screen sets before `open`.
class UserProfileCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserProfileState state READ state NOTIFY stateChanged)
    Q_PROPERTY(MyUserCubit *myUser READ myUser WRITE setMyUser NOTIFY myUserChanged)
    // The posts (its `posts` model) and the actions on them.
    Q_PROPERTY(SocialCubit *social READ social CONSTANT)

public:
    explicit UserProfileCubit(QObject *parent = nullptr);

    const UserProfileState &state() const { return m_state.get(); }
    MyUserCubit *myUser() const { return m_myUser; }
    void setMyUser(MyUserCubit *myUser);
    SocialCubit *social() { return &m_social; }
    // The id of the user shown; empty when unavailable.
    const QString &profileId() const { return m_profileId; }

    // user: the user's JSON object or nothing. Loads the profile (and the signed-in user when the app
    // holds none).
    Q_INVOKABLE void open(const QVariant &user, const QString &userId, bool startInEditMode, bool openedAsTab);
    Q_INVOKABLE void toggleFollow();
    Q_INVOKABLE void startEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void editDisplayName(const QString &text);
    Q_INVOKABLE void editUserName(const QString &text);
    Q_INVOKABLE void editBio(const QString &text);
    // Sends only the fields typed into (an untouched form sends {}), then reads the profile again.
    Q_INVOKABLE void save();
    // The user and the first page of posts again.
    Q_INVOKABLE void refresh();
    // The posts moved: from 90 % of their extent on, the next page.
    Q_INVOKABLE void postsScrolled(qreal position, qreal maxExtent);

Q_SIGNALS:
    void myUserChanged();
    // A notice for the snack bar; isError shows it red.
    void noticeShown(const QString &message, bool isError);

protected:
    void onClose() override;

private:
    void _onSocialState();
    void _onSocialError(const QString &message);
    void _refresh();

    StateCell<UserProfileState> m_state { *this };
    SocialCubit m_social;
    QPointer<MyUserCubit> m_myUser;
    QString m_profileId;
    bool m_unavailable = false;
    bool m_openedAsTab = false;
    bool m_editMode = false;
    bool m_saving = false;
    std::optional<User> m_currentUser;
    std::optional<User> m_profileUser;
    std::optional<QString> m_editedDisplayName;
    std::optional<QString> m_editedUserName;
    std::optional<QString> m_editedBio;
    Request m_save;
};
