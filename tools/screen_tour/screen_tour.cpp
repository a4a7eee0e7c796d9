#include "screen_tour.h"

#include "app/features/auth/services/login_service.h"
#include "app/features/auth/services/login_verification_service.h"
#include "app/features/options/blocs/strategy_definitions.h"
#include "app/features/options/blocs/strategy_item.h"
#include "app/router/app_router.h"
#include "app/router/route_pattern.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/token_storage.h"
#include "screen_settle.h"

#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
// The demo server's demo user and the code it always accepts for it.
const QString demoPhone = QStringLiteral("+15555550100");
const QString demoCountry = QStringLiteral("US");
const QString demoCode = QStringLiteral("123456");
// Start-up is not bound by a short settle limit.
constexpr std::chrono::milliseconds startLimit = std::chrono::seconds(30);

void note(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(double(duration.count()) / 1000.0);
}

// Screens that take a catalogue strategy as their extra: {"strategyDefinition": id} becomes the catalogue's
// definition and {"strategy": id} the strategy kind, as the app's own navigation hands them over.
QVariant catalogueExtra(const QVariant &extra)
{
    const QVariantMap map = extra.toMap();
    if (extra.typeId() != QMetaType::QVariantMap || map.size() != 1)
        return extra;
    if (map.contains(QStringLiteral("strategyDefinition")))
        return StrategyDefinitions::withId(map.value(QStringLiteral("strategyDefinition")).toString());
    if (map.contains(QStringLiteral("strategy")))
        return QVariant::fromValue(StrategyItem::withId(map.value(QStringLiteral("strategy")).toString()));
    return extra;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

ScreenTour::ScreenTour(const TourOptions &options, QQuickWindow &window)
    : m_options(options)
    , m_window(window)
{
}

QCoro::Task<int> ScreenTour::run()
{
    co_await waitForStart();
    co_await signIn();
    int failed = 0;
    for (const QString &route : m_options.routes) {
        try {
            co_await visit(route);
        } catch (const TourFailure &failure) {
            note(failure.message());
            ++failed;
        }
    }
    co_return failed;
}

// Start-up ends with the router's first page (the sign-in screen, as nobody is signed in yet).
QCoro::Task<void> ScreenTour::waitForStart()
{
    const std::chrono::milliseconds limit = std::max(m_options.settleLimit, startLimit);
    const QDeadlineTimer deadline(limit);
    while (AppRouter::instance().state().location.isEmpty()) {
        if (deadline.hasExpired())
            throw TourFailure(QStringLiteral("The app did not start within %1 s (it stays on the splash screen; "
                                             "see the log)")
                                  .arg(seconds(limit)));
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    }
}

// The code request of the sign-in screen and the code check of the verification screen, as they make
// them: the session lands in the app's own stores, so the router sees the user signed in.
QCoro::Task<void> ScreenTour::signIn()
{
    const Json sent = co_await LoginService().authenticateWithPhoneNumber(demoPhone, demoCountry);
    if (sent.value("success", false) != true)
        throw TourFailure(QStringLiteral("The server did not send a sign-in code to the demo user %1 (is it the demo "
                                         "server?)")
                              .arg(demoPhone));
    LoginVerificationService verification(AuthService::instance());
    bool verified = false;
    try {
        verified = co_await verification.verifyPhoneCode(demoPhone, demoCode);
    } catch (const std::exception &error) {
        throw TourFailure(QStringLiteral("The demo user's session could not be kept: %1").arg(error.what()));
    }
    if (!verified)
        throw TourFailure(QStringLiteral("The server refused the demo user's code %1").arg(demoCode));
    verification.saveLoginMethod();
    if (!SecureStorageTokenStorage::hasToken())
        throw TourFailure(QStringLiteral("Signed in, but the app does not see the token"));
}

QCoro::Task<void> ScreenTour::visit(QString route)
{
    AppRouter &router = AppRouter::instance();
    const QVariant extra = catalogueExtra(m_options.extras.value(route));
    if (m_options.over.isEmpty()) {
        router.go(route, extra);
    } else {
        router.go(m_options.over);
        co_await settle(m_options.over);
        router.push(route, extra);
    }
    const RouteState opened = router.state();
    if (opened.isError())
        throw TourFailure(QStringLiteral("%1 did not open: %2").arg(route, opened.error));
    if (opened.matchedLocation != RouteLocation::parse(route).path)
        note(QStringLiteral("%1 leads to %2").arg(route, opened.location));
    const QStringList clicks = m_options.clicks.value(route);
    // Clicks land at the first picture's size, so that they reach the layout that is pictured.
    if (!clicks.isEmpty())
        m_window.resize(m_options.sizes.first());
    for (const QString &name : clicks) {
        co_await settle(route);
        click(route, name);
    }
    for (const QSize &size : m_options.sizes)
        co_await capture(route, size);
}

void ScreenTour::click(const QString &route, const QString &target)
{
    // "name" is the last shown button of that name in the visual tree: the newest page's (pages below keep
    // theirs). "name#n" is the n-th, counted from 1 in tree order (a list's rows in their order).
    const qsizetype mark = target.lastIndexOf(QLatin1Char('#'));
    bool numbered = false;
    const int place = mark > 0 ? target.mid(mark + 1).toInt(&numbered) : 0;
    const QString objectName = numbered ? target.left(mark) : target;
    QList<QQuickItem *> buttons;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == objectName && item->metaObject()->indexOfSignal("clicked()") >= 0)
            buttons.append(item);
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(m_window.contentItem());
    QQuickItem *button = nullptr;
    if (!numbered && !buttons.isEmpty())
        button = buttons.last();
    else if (numbered && place >= 1 && place <= buttons.size())
        button = buttons[place - 1];
    if (!button)
        throw TourFailure(QStringLiteral("%1: no visible button named %2 to click").arg(route, target));
    // A switch or a check box turns as a click turns it, then tells of the change and the click.
    if (button->property("checkable").toBool()) {
        QMetaObject::invokeMethod(button, "toggle");
        QMetaObject::invokeMethod(button, "toggled");
    }
    QMetaObject::invokeMethod(button, "clicked");
}

QCoro::Task<void> ScreenTour::capture(QString route, QSize size)
{
    const QSize minimum = m_window.minimumSize();
    if (size.width() < minimum.width() || size.height() < minimum.height())
        throw TourFailure(
            QStringLiteral("%1 at %2: the window's minimum size is %3").arg(route, sizeText(size), sizeText(minimum)));
    const QString pageKey = AppRouter::instance().state().pageKey;
    // The app sizes its window itself at some steps (the shell does once it shows), so the size is set
    // again until it holds through a settled screen.
    for (int attempt = 1; m_window.size() != size || attempt == 1; ++attempt) {
        if (attempt > 3)
            throw TourFailure(QStringLiteral("%1: the window does not keep the size %2 (it is %3)")
                                  .arg(route, sizeText(size), sizeText(m_window.size())));
        m_window.resize(size);
        co_await settle(route);
    }
    const RouteState shown = AppRouter::instance().state();
    if (shown.pageKey != pageKey)
        throw TourFailure(QStringLiteral("%1 left for %2 by itself before it settled").arg(route, shown.location));

    const QImage picture = m_window.grabWindow();
    const QString path
        = QDir(m_options.outputDir)
              .absoluteFilePath(screenshotName(route, size, m_options.sizes.size() > 1) + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path, "PNG"))
        throw TourFailure(QStringLiteral("%1: could not save the picture %2").arg(route, path));
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
}

QCoro::Task<void> ScreenTour::settle(QString what)
{
    const auto reason = co_await waitUntilSettled(m_window, m_options.quietPeriod, m_options.settleLimit);
    if (reason)
        throw TourFailure(
            QStringLiteral("%1 did not settle within %2 s: %3").arg(what, seconds(m_options.settleLimit), *reason));
}
