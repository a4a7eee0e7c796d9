/*
 * Holds the process-wide singleton that loads preferences and package information through
 * replaceable platform loaders. It relays the store's warnings as queued events, forwards
 * exceptions to the crash reporter and records analytics calls locally. Init must finish before
 * prefs or packageInfo are used; until then both throw StateError. The tracking check reads
 * preferences only when some user id is excluded.
 */
#include "app/utils/environment.h"

#include "app/core/console.h"
#include "app/core/errors.h"
#include "app/utils/crash_reporter.h"
#include "app/utils/user_preference_keys.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

namespace
{
const char *const notInitialized = "Environment not initialized. Call Environment().init() first.";

// Users whose activity is never tracked (none at present).
const QStringList &excludedUserIds()
{
    static const QStringList ids;
    return ids;
}
} // namespace

Environment &Environment::instance()
{
    static Environment *environment = new Environment; // lives for the process
    return *environment;
}

Environment::Environment()
    : m_platform(defaultPlatform())
{
}

Environment::Platform Environment::defaultPlatform()
{
    return {
        [] { return std::make_unique<PreferenceStore>(); },
        [] {
            return PackageInfo { QStringLiteral("Orvantis"),
                QStringLiteral("com.orvantis.app"),
                QStringLiteral(ORVANTIS_VERSION),
                QStringLiteral("1"),
                QString() };
        },
    };
}

void Environment::resetForTesting(Platform platform)
{
    m_platform = std::move(platform);
    // Clearing the loaded store and info makes prefs and packageInfo throw again until the next
    // init.
    m_prefs.reset();
    m_packageInfo.reset();
    m_initialized = false;
}

QCoro::Task<void> Environment::init()
{
    // Calls after a successful init do nothing.
    if (m_initialized)
        co_return;
    // Both loaders run before any member is assigned, so an exception from either leaves every
    // member as it was.
    auto prefs = m_platform.loadPreferences();
    auto packageInfo = m_platform.loadPackageInfo();
    m_prefs = std::move(prefs);
    // Called on the store's own thread: the events carry them to the UI thread. A save that finds damage
    // tells it before its own failure, and so do these when both came before them.
    m_prefs->onDamagedFile([this](const QString &copy) {
        addEvent({ { QStringLiteral("type"), settingsDamaged }, { QStringLiteral("copy"), copy } });
    });
    m_prefs->onSaveFailure([this](const QString &reason) {
        addEvent({ { QStringLiteral("type"), settingsNotSaved }, { QStringLiteral("reason"), reason } });
    });
    m_packageInfo = std::move(packageInfo);
    // The flag is set last, after the callbacks are attached and both values stored, so
    // isInitialized never reports a half-built state.
    m_initialized = true;
}

PreferenceStore &Environment::prefs() const
{
    if (!m_prefs)
        throw StateError(notInitialized);
    return *m_prefs;
}

const PackageInfo &Environment::packageInfo() const
{
    if (!m_packageInfo)
        throw StateError(notInitialized);
    return *m_packageInfo;
}

void Environment::addEvent(const QMap<QString, QString> &event)
{
    // A queued call on this object posts the emission to the thread the object lives on, so the
    // caller returns before any listener runs; the lambda holds its own copy of the event.
    QMetaObject::invokeMethod(
        this, [this, event] { Q_EMIT eventAdded(event); }, Qt::QueuedConnection);
}

void Environment::captureException(std::exception_ptr error, const QString &stackTrace) noexcept
{
    // Any exception from the reporter is swallowed here, since one escaping a noexcept function
    // would terminate the process.
    try {
        CrashReporter::instance().capture(error, stackTrace);
    } catch (...) {
        // Reporting must never become a failure of its own.
    }
}

void Environment::captureException(const std::exception &error, const QString &stackTrace) noexcept
{
    try {
        CrashReporter::instance().capture(error, stackTrace);
    } catch (...) {
    }
}

void Environment::mixpanelTrack(const QString &event, QVariantMap &properties) const
{
    consoleLine(QStringLiteral("Mixpanel track: ") + event);
    // When tracking is disabled the platform tag is left out, but the event is still emitted to
    // listeners.
    if (!disableTracking())
        properties.insert(QStringLiteral("platform"), QStringLiteral("win"));
    Q_EMIT tracked(event, properties);
}

void Environment::mixpanelTrack(const QString &event) const
{
    QVariantMap properties;
    mixpanelTrack(event, properties);
}

bool Environment::disableTracking() const
{
    // With nobody excluded the stored user id need not (and before init cannot) be read.
    if (excludedUserIds().isEmpty())
        return false;
    const auto userId = prefs().getString(UserPreferenceKeys::userId);
    // A missing stored user id never counts as excluded.
    return userId && excludedUserIds().contains(*userId);
}

void Environment::trackLogin() const
{
    // The login properties are fixed; mixpanelTrack adds the platform tag when tracking is
    // enabled.
    QVariantMap properties { { QStringLiteral("Login Type"), QStringLiteral("PhoneNumber") },
        { QStringLiteral("matomoName"), QStringLiteral("PhoneNumber") },
        { QStringLiteral("matomoAction"), QString() } };
    mixpanelTrack(QStringLiteral("Login Success"), properties);
}

void Environment::setMixpanelUser(const QString &userId, const QString &contact) const
{
    CrashReporter::instance().setUser(userId, contact);
}

QCoro::Task<void> Environment::initAnalytics()
{
    co_return;
}

QString Environment::backgroundImage(bool themeIsDark)
{
    // isDarkMode passes the flag through unchanged, so the choice follows themeIsDark alone.
    return isDarkMode(themeIsDark) ? QStringLiteral("assets/screen_background4.png")
                                   : QStringLiteral("assets/screen_background_light.png");
}
