/*
 * Decides whether a Qt Quick window's screen is still changing, and waits for it to stop.
 * unsettledReason checks the app's count of pending server requests, then whether the window is
 * exposed, then walks the visible item tree depth-first and returns the first reason found.
 * waitUntilSettled polls that check every 50 ms. It succeeds only once no reason has appeared for
 * the whole quiet period, and it gives up when the limit passes.
 */
#include "screen_settle.h"

#include "app/services/api/request_activity.h"

#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace
{
// Status values shared by Image, Loader and the other loading items of Qt Quick.
constexpr int loadingStatus = 2;

// indexOf gives -1 when there is no "_QML" suffix, and left(-1) keeps the whole class name.
QString typeName(const QObject &object)
{
    QString name = QString::fromLatin1(object.metaObject()->className());
    // QML types carry a suffix ("CircularSpinner_QMLTYPE_12").
    return name.left(name.indexOf(QStringLiteral("_QML")));
}

// Walks up the meta-object chain, so a QML type built on the named type also counts. The match is
// a prefix match, so "RoundedImage_QMLTYPE_3" matches "RoundedImage".
bool isOfType(const QObject &object, const char *name)
{
    for (const QMetaObject *type = object.metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith(name))
            return true;
    }
    return false;
}

// A state holder (an object whose "state" is a value with "isLoading") that is loading.
bool holderIsLoading(const QObject &object)
{
    const int index = object.metaObject()->indexOfProperty("state");
    if (index < 0)
        return false;
    const QVariant state = object.metaObject()->property(index).read(&object);
    const QMetaObject *stateType = state.metaType().metaObject();
    // readOnGadget needs a pointer to a gadget. A state that is a QObject pointer, or a plain
    // value, is therefore ignored rather than read.
    if (!stateType || !(state.metaType().flags() & QMetaType::IsGadget))
        return false;
    const int loading = stateType->indexOfProperty("isLoading");
    return loading >= 0 && stateType->property(loading).readOnGadget(state.constData()).toBool();
}

// Checks run in order and the first match gives the reason. A CircularSpinner counts whenever it
// is visible, since the caller has already checked visibility; a BusyIndicator counts only while
// it is running.
std::optional<QString> itemReason(const QQuickItem &item)
{
    if (item.property("busy").toBool())
        return typeName(item) + QStringLiteral(" is busy (a page transition runs)");
    if ((item.inherits("QQuickImageBase") || item.inherits("QQuickLoader"))
        && item.property("status").toInt() == loadingStatus)
        return typeName(item) + QStringLiteral(" is loading");
    if (isOfType(item, "RoundedImage") && item.property("loading").toBool())
        return QStringLiteral("a rounded image is loading");
    if (isOfType(item, "CircularSpinner")
        || (item.inherits("QQuickBusyIndicator") && item.property("running").toBool()))
        return QStringLiteral("a loading spinner shows");
    return std::nullopt;
}

std::optional<QString> visibleReason(const QQuickItem &item)
{
    // An invisible item hides its whole subtree, so none of its children are inspected.
    if (!item.isVisible())
        return std::nullopt;
    if (auto reason = itemReason(item))
        return reason;
    for (const QObject *child : item.children()) {
        // Items are left to the recursion below. Only non-item children, such as state holders
        // declared as plain objects, are checked here.
        if (!qobject_cast<const QQuickItem *>(child) && holderIsLoading(*child))
            return typeName(*child) + QStringLiteral(" is loading");
    }
    for (const QQuickItem *child : item.childItems()) {
        if (auto reason = visibleReason(*child))
            return reason;
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> unsettledReason(QQuickWindow &window)
{
    if (const int pending = RequestActivity::pending(); pending > 0)
        return QStringLiteral("%1 server request(s) under way").arg(pending);
    if (!window.isExposed())
        return QStringLiteral("the window is not on screen");
    return visibleReason(*window.contentItem());
}

QCoro::Task<std::optional<QString>> waitUntilSettled(
    QQuickWindow &window, std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    // Example with a quiet period of 800 ms: if a reason is last seen at 300 ms, calm restarts
    // then, and the wait succeeds at the first poll from about 1100 ms on.
    const QDeadlineTimer deadline(limit);
    QElapsedTimer calm;
    calm.start();
    QString lastReason;
    for (;;) {
        if (const std::optional<QString> reason = unsettledReason(window)) {
            lastReason = *reason;
            calm.restart();
        } else if (calm.elapsed() >= quiet.count()) {
            co_return std::nullopt;
        }
        // The deadline is tested after the settled check, so a screen that turns quiet right at
        // the limit still counts as settled. lastReason stays empty only if the screen was never
        // unsettled but the quiet period is longer than the limit.
        if (deadline.hasExpired()) {
            co_return lastReason.isEmpty() ? QStringLiteral("it was not quiet for %1 ms yet").arg(quiet.count())
                                           : lastReason;
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    }
}
