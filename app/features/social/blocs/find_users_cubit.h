#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/social/blocs/find_users_state.h"
#include "app/features/social/blocs/social_cubit.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>

// One row of the user list: the user and whether a follow or unfollow of theirs runs.
struct FollowUserRow {
    User user;
    bool busy = false;

    bool operator==(const FollowUserRow &) const = default;
};

// The find-users screen: the search typed (asked for once the typing rests for 300 ms), follow
// suggestions, paging and following from the rows, over a SocialCubit of its own. Rows come from the
// social holder's list states: search results only while in search mode and only for the text typed
// now (an answer to an earlier text is dropped), suggestions in either mode. A follow or unfollow leaves
// the rows on show and changes the row once the server agreed; its button waits meanwhile.
class FindUsersCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FindUsersState state READ state NOTIFY stateChanged)
    // Roles "user" (followUserItem), "userId" and "busy".
    Q_PROPERTY(ListModelBase *users READ users CONSTANT)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    static constexpr std::chrono::milliseconds searchDelay { 300 };

    explicit FindUsersCubit(QObject *parent = nullptr);
    // sleep: how the search waits for the typing to rest; tests give waits that they end themselves.
    explicit FindUsersCubit(Sleeper sleep, QObject *parent = nullptr);

    const FindUsersState &state() const { return m_state.get(); }
    ListModelBase *users() { return &m_rows; }
    SocialCubit &social() { return m_social; }

    // The screen opened for a mode: "suggestions" lists them at once, any other mode loads nothing. An
    // empty list that is no search without hits says what the mode ("followers", "following",
    // "suggestions", else searching) would list; the Suggestions action does not change it.
    Q_INVOKABLE void open(const QString &mode);
    // The search field's text changed: back to search mode; an empty text clears the list at once.
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void showSuggestions();
    // Unfollows a followed user, else follows; nothing while that user's request runs.
    Q_INVOKABLE void toggleFollow(const QString &userId);
    // The list moved: from 90 % of its extent on, the next page of the search typed.
    Q_INVOKABLE void listScrolled(qreal position, qreal maxExtent);
    // {"location", "arguments"} of a row's profile.
    Q_INVOKABLE QVariant profileRoute(const QString &userId) const;

Q_SIGNALS:
    void errorShown(const QString &message);

protected:
    void onClose() override;

private:
    // The rows the social holder's state gives, or nothing when it leaves them as they are.
    std::optional<QList<User>> _usersOf(const SocialState &social) const;
    void _refresh();

    StateCell<FindUsersState> m_state { *this };
    RowListModel<FollowUserRow> m_rows;
    SocialCubit m_social;
    Sleeper m_sleep;
    Request m_typing;
    bool m_isSearchMode = true;
    QString m_mode;
    QString m_query;
};
