#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the find-users screen shows besides its rows: search or suggestions, the spinner, the empty
// texts and whether a further page may come.
struct FindUsersState {
    Q_GADGET
    QML_VALUE_TYPE(findUsersState)
    Q_PROPERTY(bool isSearchMode MEMBER isSearchMode)
    Q_PROPERTY(QString query MEMBER query)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isEmpty MEMBER isEmpty)
    Q_PROPERTY(bool noResults MEMBER noResults)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage)
    Q_PROPERTY(bool hasMore MEMBER hasMore)

public:
    // The list shows search results; false after the suggestions were asked for.
    bool isSearchMode = true;
    // The text typed into the search field.
    QString query;
    // Nothing to show yet while a first answer is on its way.
    bool isLoading = false;
    bool isEmpty = true;
    // The empty list is a search without hits (its icon is the crossed-out search).
    bool noResults = false;
    QString emptyTitle;
    QString emptyMessage;
    bool hasMore = false;

    friend bool operator==(const FindUsersState &, const FindUsersState &) = default;
};
