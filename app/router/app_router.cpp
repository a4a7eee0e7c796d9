/*
 * Resolves locations to pages and keeps them in a root stack and four branch stacks. Every
 * navigation runs resolve (the route match, then the redirect chain), builds pages with pageFor,
 * edits the stacks with replaceAbove and hands the removed pages to finish. finish publishes the
 * top state when it, canPop or the branch changed, then settles each removed page: its veto goes,
 * its pushForResult promise completes and pageRemoved fires. Page keys come from one counter, so
 * no two pages of a router share one.
 */
#include "app/router/app_router.h"

#include "app/core/errors.h"
#include "app/utils/token_storage.h"

#include <QCoro/QCoroFuture>
#include <QJSEngine>
#include <QJSValue>
#include <QPointer>

namespace
{
// Extras are values: a script object becomes a plain map (or list) here, so later changes made by
// the script do not reach the page.
QVariant valueOf(const QVariant &extra)
{
    if (extra.metaType() == QMetaType::fromType<QJSValue>())
        return extra.value<QJSValue>().toVariant();
    return extra;
}

bool sameDestination(const RoutePage &a, const RoutePage &b)
{
    // The page key is left out because it differs for every page; the screen's properties are not
    // compared either.
    return a.screen == b.screen && a.state.location == b.state.location && a.state.extra == b.state.extra;
}
} // namespace

AppRouter::AppRouter(std::vector<AppRoute> routes, QString shellScreen, Redirect redirect, QObject *parent)
    : QObject(parent)
    , m_routes(std::move(routes))
    , m_shellScreen(std::move(shellScreen))
    , m_redirect(std::move(redirect))
    , m_root(new NavigatorStack(this))
{
    // All four branch stacks exist from the start, empty, as children of the router.
    for (NavigatorStack *&stack : m_branches)
        stack = new NavigatorStack(this);
}

AppRouter *AppRouter::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool AppRouter::canPop() const
{
    // With the shell on top, a branch holding more than its first page pops within the branch;
    // otherwise popping needs a second root page.
    if (!m_root->isEmpty() && m_root->top().isShell && branch(m_currentBranch).count() > 1)
        return true;
    return m_root->count() > 1;
}

NavigatorStack *AppRouter::branchNavigator(int index) const
{
    // An out-of-range index gives null to QML instead of letting at() throw.
    return index >= 0 && index < branchCount ? m_branches.at(index) : nullptr;
}

void AppRouter::start()
{
    startTask();
}

QCoro::Task<void> AppRouter::startTask()
{
    // The router may be destroyed while the token is read, and the guard stops go on a dead
    // object; a root stack that is no longer empty means a navigation came first.
    QPointer self(this);
    co_await SecureStorageTokenStorage().getToken();
    if (self && m_root->isEmpty())
        go(QStringLiteral("/"));
}

AppRouter::Target AppRouter::matched(const QString &location, const QVariant &extra) const
{
    const RouteLocation parsed = RouteLocation::parse(location);
    Target target;
    target.state.location = parsed.toString();
    target.state.matchedLocation = parsed.path;
    target.state.queryParameters = parsed.queryParameters;
    target.state.extra = extra;
    // Routes are tried in table order and the first match wins, so a narrow pattern must come
    // before a broader one that also matches its paths.
    for (const AppRoute &route : m_routes) {
        if (auto parameters = route.pattern.match(parsed.path)) {
            target.route = &route;
            target.state.path = route.path();
            target.state.name = route.name;
            target.state.pathParameters = std::move(*parameters);
            target.state.branch = route.branch;
            break;
        }
    }
    return target;
}

AppRouter::Target AppRouter::resolve(const QString &location, const QVariant &extra) const
{
    // For example, if /a redirects to /b and /b to /a, then visited is [/a, /b] when the next
    // location is /a, giving "redirect loop detected /a => /b => /a".
    QStringList visited;
    Target target = matched(location, extra);
    for (;;) {
        visited.append(target.state.location);
        const std::optional<QString> next = m_redirect ? m_redirect(target.state) : std::nullopt;
        // An answer equal to the current location once normalised by parse ends the chain, so a
        // redirect may return its own location to mean stay.
        if (!next || RouteLocation::parse(*next).toString() == target.state.location)
            break;
        const QString nextLocation = RouteLocation::parse(*next).toString();
        const QString chain = visited.join(QStringLiteral(" => ")) + QStringLiteral(" => ") + nextLocation;
        // visited grows by one per step, so five redirects in a row are followed and the sixth
        // fails.
        if (visited.contains(nextLocation) || visited.size() > redirectLimit) {
            // The failed target keeps the state of the location it would have gone to but has no
            // route, so pageFor makes the error page for it.
            Target failed = matched(nextLocation, extra);
            failed.route = nullptr;
            failed.state.error = visited.contains(nextLocation) ? QStringLiteral("redirect loop detected ") + chain
                                                                : QStringLiteral("too many redirects ") + chain;
            return failed;
        }
        target = matched(nextLocation, extra);
    }
    // This is also reached when the last location of a redirect chain matches nothing.
    if (!target.route)
        target.state.error = QStringLiteral("no routes for location: ") + target.state.location;
    return target;
}

const AppRoute *AppRouter::branchRoute(int index) const
{
    for (const AppRoute &route : m_routes) {
        if (route.branch == index)
            return &route;
    }
    return nullptr;
}

QString AppRouter::nextPageKey()
{
    // Pre-increment, so the first key is page-1.
    return QStringLiteral("page-") + QString::number(++m_pageCount);
}

RoutePage AppRouter::pageFor(const Target &target)
{
    RoutePage page;
    page.state = target.state;
    page.state.pageKey = nextPageKey();
    // With no route, the state claims no branch, and go and push put the error page in the root
    // stack.
    if (!target.route) {
        page.screen = QStringLiteral("RouteErrorScreen");
        page.state.branch = -1;
        page.properties = { { QStringLiteral("error"), target.state.error } };
        return page;
    }
    // The builder sees the state with the new page key already set.
    RouteScreen screen = target.route->build(page.state);
    page.screen = std::move(screen.type);
    page.properties = std::move(screen.properties);
    // An invalid extra adds no pageArguments, so the screen keeps its own default.
    if (target.route->kind == AppRoute::Kind::Page && target.state.extra.isValid())
        page.properties.insert(QStringLiteral("pageArguments"), target.state.extra);
    return page;
}

RoutePage AppRouter::shellPage()
{
    RoutePage page;
    page.isShell = true;
    page.screen = m_shellScreen;
    // The shell has no location of its own; finish publishes its current branch's top state
    // instead.
    page.state.pageKey = nextPageKey();
    return page;
}

qsizetype AppRouter::shellIndex() const
{
    // Searches from the bottom: go keeps the shell at index 0, but push may add it higher up.
    const QList<RoutePage> &pages = m_root->pages();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).isShell)
            return i;
    }
    return -1;
}

QList<RoutePage> AppRouter::clearBranches()
{
    QList<RoutePage> removed;
    // Each branch is emptied and its pages are returned, so finish settles their results.
    for (NavigatorStack *stack : m_branches)
        removed.append(stack->replaceAbove(0, {}));
    return removed;
}

QList<RoutePage> AppRouter::showInBranch(const Target &target, bool onTop)
{
    const int index = target.route->branch;
    NavigatorStack &stack = branch(index);
    RoutePage page = pageFor(target);
    QList<RoutePage> removed;
    // onTop pushes over the branch's pages. Otherwise, a branch that already starts at this
    // destination keeps that first page (with its key) and loses only the pages above it; any
    // other branch becomes this one page.
    if (onTop && !stack.isEmpty())
        removed = stack.replaceAbove(stack.count(), { std::move(page) });
    else if (!stack.isEmpty() && sameDestination(stack.pages().first(), page))
        removed = stack.replaceAbove(1, {});
    else
        removed = stack.replaceAbove(0, { std::move(page) });
    m_currentBranch = index;
    return removed;
}

void AppRouter::go(const QString &location, const QVariant &extra)
{
    const Target target = resolve(location, valueOf(extra));
    QList<RoutePage> removed;
    // A branch route always ends with a shell as the only root page. A shell at the bottom stays
    // with its branches and only the pages above it go; otherwise the branches are emptied and a
    // new shell replaces the whole root stack.
    if (target.route && target.route->branch >= 0) {
        const bool shellStays = !m_root->isEmpty() && m_root->pages().first().isShell;
        if (!shellStays)
            removed.append(clearBranches());
        // The branch is ready before the shell's view is made, so the view shows it at once.
        removed.append(showInBranch(target, false));
        removed.append(shellStays ? m_root->replaceAbove(1, {}) : m_root->replaceAbove(0, { shellPage() }));
    } else {
        RoutePage page = pageFor(target);
        // Going to the destination already shown alone leaves that page, its key and any waiting
        // promise in place.
        if (m_root->count() != 1 || !sameDestination(m_root->top(), page))
            removed.append(m_root->replaceAbove(0, { std::move(page) }));
        // A root page never sits above a shell after go, so all branches are emptied.
        removed.append(clearBranches());
    }
    finish(removed);
}

QString AppRouter::push(const QString &location, const QVariant &extra)
{
    const Target target = resolve(location, valueOf(extra));
    QList<RoutePage> removed;
    QString key;
    if (target.route && target.route->branch >= 0) {
        // With a shell in the root stack, the page goes on top of its branch and every root page
        // above the shell goes. Without one, the branch restarts with this page and a new shell is
        // pushed.
        const qsizetype shell = shellIndex();
        removed.append(showInBranch(target, shell >= 0));
        // The key is read from the branch's top because showInBranch may keep an existing first
        // page instead of the one it built.
        key = branch(target.route->branch).top().state.pageKey;
        removed.append(
            shell >= 0 ? m_root->replaceAbove(shell + 1, {}) : m_root->replaceAbove(m_root->count(), { shellPage() }));
    } else {
        RoutePage page = pageFor(target);
        key = page.state.pageKey;
        removed.append(m_root->replaceAbove(m_root->count(), { std::move(page) }));
    }
    finish(removed);
    return key;
}

QCoro::Task<QVariant> AppRouter::pushForResult(QString location, QVariant extra)
{
    const QString key = push(location, extra);
    // The promise is kept by key until finish sees that page removed; the task then resumes with
    // the page's result, or null when it went along with others.
    auto promise = std::make_shared<QPromise<QVariant>>();
    QFuture<QVariant> result = promise->future();
    promise->start();
    m_results.insert(key, std::move(promise));
    co_return co_await result;
}

void AppRouter::pop(const QVariant &result)
{
    if (m_root->isEmpty())
        return;
    QList<RoutePage> removed;
    NavigatorStack &current = branch(m_currentBranch);
    // Inside the shell, the current branch pops first and always keeps its first page; only then
    // does the root stack pop, and it never loses its last page.
    if (m_root->top().isShell && current.count() > 1) {
        removed = current.replaceAbove(current.count() - 1, {});
    } else if (m_root->count() > 1) {
        removed = m_root->replaceAbove(m_root->count() - 1, {});
        // Popping the shell also empties every branch; the popped page stays first in removed, so
        // it alone gets the result.
        if (removed.first().isShell)
            removed.append(clearBranches());
    }
    finish(removed, valueOf(result));
}

void AppRouter::back()
{
    if (!canPop())
        return;
    // The veto is looked up by the key of the published top page.
    if (m_leaveVetoes.contains(m_state.pageKey))
        Q_EMIT leaveRequested(m_state.pageKey);
    else
        pop();
}

void AppRouter::setLeaveVeto(const QString &pageKey, bool vetoes)
{
    // Every real key starts with page-, so an empty key names no page.
    if (pageKey.isEmpty())
        return;
    if (vetoes)
        m_leaveVetoes.insert(pageKey);
    else
        m_leaveVetoes.remove(pageKey);
}

QString AppRouter::namedLocation(
    const QString &name, const QVariantMap &pathParameters, const QVariantMap &queryParameters) const
{
    for (const AppRoute &route : m_routes) {
        if (route.name == name)
            return RouteLocation { route.pattern.location(pathParameters), queryParameters }.toString();
    }
    // Thrown so goNamed and pushNamed can turn it into the error page; other callers must catch
    // it.
    throw StateError("unknown route name: " + name.toStdString());
}

void AppRouter::goNamed(const QString &name, const QVariantMap &pathParameters, const QVariant &extra)
{
    try {
        go(namedLocation(name, pathParameters), extra);
    } catch (const StateError &error) {
        // The error page replaces the whole root stack and every branch is emptied, as go does for
        // an unmatched location.
        finish(m_root->replaceAbove(0, { errorPage(name, QString::fromStdString(error.what())) }) + clearBranches());
    }
}

QString AppRouter::pushNamed(const QString &name, const QVariantMap &pathParameters, const QVariant &extra)
{
    try {
        return push(namedLocation(name, pathParameters), extra);
    } catch (const StateError &error) {
        RoutePage page = errorPage(name, QString::fromStdString(error.what()));
        // The key is read before the page is moved into the stack.
        const QString key = page.state.pageKey;
        finish(m_root->replaceAbove(m_root->count(), { std::move(page) }));
        return key;
    }
}

// The route name stands as the location shown; with no route, pageFor makes the error screen.
RoutePage AppRouter::errorPage(const QString &location, const QString &error)
{
    Target target;
    target.state.location = location;
    target.state.matchedLocation = location;
    target.state.error = error;
    return pageFor(target);
}

void AppRouter::goBranch(int index)
{
    const qsizetype shell = shellIndex();
    // Nothing happens without a shell in the root stack or for an index that no route belongs to.
    if (shell < 0 || index < 0 || index >= branchCount || !branchRoute(index))
        return;
    NavigatorStack &stack = branch(index);
    // A branch resumes at its top page's location and extra, so the redirect is asked again about
    // where the user left it.
    const QString location = stack.isEmpty() ? branchRoute(index)->path() : stack.top().state.location;
    const Target target = resolve(location, stack.isEmpty() ? QVariant() : stack.top().state.extra);
    if (!target.route || target.route->branch != index) {
        // The redirect sends this branch elsewhere (for example after sign-out).
        go(target.state.location, target.state.extra);
        return;
    }
    // The pages above the shell go. A branch that has pages keeps them as they are; an empty one
    // starts with its first route.
    QList<RoutePage> removed = m_root->replaceAbove(shell + 1, {});
    if (stack.isEmpty())
        removed.append(showInBranch(target, false));
    m_currentBranch = index;
    finish(removed);
}

void AppRouter::finish(const QList<RoutePage> &removed, const QVariant &result)
{
    RouteState next;
    // With the shell on top, the published state is that of the current branch's top page.
    if (!m_root->isEmpty())
        next = m_root->top().isShell ? branch(m_currentBranch).top().state : m_root->top().state;
    const bool nextCanPop = canPop();
    // stateChanged fires once when any of the three published values changes, and not at all
    // otherwise.
    if (next != m_state || nextCanPop != m_canPop || m_currentBranch != m_publishedBranch) {
        m_state = std::move(next);
        m_canPop = nextCanPop;
        m_publishedBranch = m_currentBranch;
        Q_EMIT stateChanged();
    }
    // Only the page that was popped gets the result; pages that went with it get null.
    for (qsizetype i = 0; i < removed.size(); ++i) {
        const QString &key = removed.at(i).state.pageKey;
        const QVariant &pageResult = i == 0 ? result : QVariant();
        // The veto and any pending promise of a removed page are dropped, so neither set keeps
        // keys of pages that are gone.
        m_leaveVetoes.remove(key);
        if (const std::shared_ptr<QPromise<QVariant>> promise = m_results.take(key)) {
            // addResult and then finish resume the pushForResult waiting for this page with this
            // value.
            promise->addResult(pageResult);
            promise->finish();
        }
        Q_EMIT pageRemoved(key, pageResult);
    }
}
