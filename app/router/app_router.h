#pragma once

#include "app/router/app_route.h"
#include "app/router/navigator_stack.h"
#include "app/router/route_state.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

// The app's router: a root stack of pages, and the navigation shell whose branches (the tabs) each keep
// a stack of their own while the shell stays in the root stack. Screens navigate by location:
//
//   go("/settings")                    the root stack becomes that one page
//   go("/options-tab")                 the shell, showing the options branch
//   push("/company/AAPL", extra)       a page above the current one; its result comes from pop
//   goBranch(1)                        the companies branch, as it was left
//
// Every navigation asks the redirect first (at most `redirectLimit` times in a row). A location that
// matches no route opens the error page. Extras are values (records or string-keyed maps); an extra
// from QML arrives as a plain map or list.
class AppRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(RouteState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stateChanged)
    Q_PROPERTY(int currentBranch READ currentBranch NOTIFY stateChanged)
    Q_PROPERTY(NavigatorStack *rootNavigator READ rootNavigator CONSTANT)

public:
    static constexpr int branchCount = 4;
    static constexpr int redirectLimit = 5;
    // A new location, or none to stay.
    using Redirect = std::function<std::optional<QString>(const RouteState &state)>;

    // shellScreen: the QML type of the shell; routes with a branch (0 to 3) open inside it, and the
    // first route of each branch is where the branch starts.
    AppRouter(std::vector<AppRoute> routes, QString shellScreen, Redirect redirect, QObject *parent = nullptr);

    // The app's router, with the app's routes and redirect, made on first use. The composition root
    // defines it (app/main/app_routes.cpp), so the router itself knows no screen.
    static AppRouter &instance();
    static AppRouter *create(QQmlEngine *, QJSEngine *);

    // The state of the page on top: the current location, parameters and extra.
    const RouteState &state() const { return m_state; }
    bool canPop() const;
    int currentBranch() const { return m_currentBranch; }
    NavigatorStack *rootNavigator() const { return m_root; }
    Q_INVOKABLE NavigatorStack *branchNavigator(int branch) const;

    // Opens "/" (which the redirect leaves at once) unless a navigation came first. The redirect
    // answers from the stored sign-in that the secure store keeps in memory, so the stored token is
    // read once before.
    Q_INVOKABLE void start();

    // Replaces the whole stack with the location's page. A shell that stays keeps its branches.
    Q_INVOKABLE void go(const QString &location, const QVariant &extra = {});
    // Puts the location's page above the current one and returns its key. A branch's location goes on
    // top of that branch, with the shell brought back to the top of the root stack.
    Q_INVOKABLE QString push(const QString &location, const QVariant &extra = {});
    // As push; ends with the result that the page is popped with (null when it goes otherwise).
    QCoro::Task<QVariant> pushForResult(QString location, QVariant extra = {});
    // Takes the top page away with a result for whoever pushed it. Nothing happens when nothing can go.
    Q_INVOKABLE void pop(const QVariant &result = {});
    // The user asks to leave the top page (back control, Escape, the mouse's back button). A page that
    // holds a veto is asked instead (leaveRequested) and leaves by pop() once the user agrees; any other
    // page is popped.
    Q_INVOKABLE void back();
    // While set, back() on that page asks it instead of popping it; pop() and go() are never refused.
    Q_INVOKABLE void setLeaveVeto(const QString &pageKey, bool vetoes);

    // The location of a named route; throws StateError for an unknown name or a missing parameter.
    QString namedLocation(
        const QString &name, const QVariantMap &pathParameters = {}, const QVariantMap &queryParameters = {}) const;
    // As go and push by name; an unknown name or a missing parameter opens the error page.
    Q_INVOKABLE void goNamed(const QString &name, const QVariantMap &pathParameters = {}, const QVariant &extra = {});
    Q_INVOKABLE QString pushNamed(
        const QString &name, const QVariantMap &pathParameters = {}, const QVariant &extra = {});

    // Shows a shell branch where it was left (its first route the first time); pages above the shell go.
    Q_INVOKABLE void goBranch(int branch);

Q_SIGNALS:
    void stateChanged();
    // A page left its navigator: with the result it was popped with, else null.
    void pageRemoved(const QString &pageKey, const QVariant &result);
    // back() was asked for a page that holds a veto.
    void leaveRequested(const QString &pageKey);

private:
    struct Target {
        RouteState state;
        const AppRoute *route = nullptr; // none: the error page
    };

    Target resolve(const QString &location, const QVariant &extra) const;
    Target matched(const QString &location, const QVariant &extra) const;
    const AppRoute *branchRoute(int branch) const;
    RoutePage pageFor(const Target &target);
    RoutePage errorPage(const QString &location, const QString &error);
    RoutePage shellPage();
    qsizetype shellIndex() const;
    NavigatorStack &branch(int index) const { return *m_branches.at(index); }
    QList<RoutePage> showInBranch(const Target &target, bool onTop);
    QList<RoutePage> clearBranches();
    QString nextPageKey();
    void finish(const QList<RoutePage> &removed, const QVariant &result = {});
    QCoro::Task<void> startTask();

    std::vector<AppRoute> m_routes;
    QString m_shellScreen;
    Redirect m_redirect;
    NavigatorStack *m_root;
    std::array<NavigatorStack *, branchCount> m_branches {};
    int m_currentBranch = 0;
    int m_publishedBranch = 0;
    RouteState m_state;
    bool m_canPop = false;
    quint64 m_pageCount = 0;
    // What pushForResult waits for, by page key.
    QHash<QString, std::shared_ptr<QPromise<QVariant>>> m_results;
    QSet<QString> m_leaveVetoes;
};
