#pragma once

#include "app/core/errors.h"
#include "app/utils/app_log.h"
#include "app/utils/preference_store.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <memory>

struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;
    QString buildSignature;
};

// The process-wide environment: preferences and package information (after init), the diagnostic
// log, the app-wide event stream, crash reports and analytics. Used on the UI thread, but for addEvent.
class Environment : public QObject
{
    Q_OBJECT

public:
    static Environment &instance();

    // Loads the preference store and then the package information, once. A failure leaves the
    // environment uninitialised, so a later call tries again.
    QCoro::Task<void> init();
    bool isInitialized() const { return m_initialized; }

    // Both throw StateError("Environment not initialized. Call Environment().init() first.") before init.
    PreferenceStore &prefs() const;
    const PackageInfo &packageInfo() const;

    const AppLog &appLog() const { return m_log; }

    // App-wide notifications, delivered on the UI thread after the adding code has continued. Any thread
    // may add one.
    void addEvent(const QMap<QString, QString> &event);
    // The event of a preference save that failed: {"type": settingsNotSaved, "reason": why}. Each failing
    // streak of the store sends one.
    static inline const QString settingsNotSaved = QStringLiteral("settings_not_saved");
    // The event of a preference file that did not read whole: {"type": settingsDamaged, "copy": where the
    // file as it was is kept}. Sent once.
    static inline const QString settingsDamaged = QStringLiteral("settings_damaged");

    void captureException(std::exception_ptr error, const QString &stackTrace = {}) noexcept;
    void captureException(const std::exception &error, const QString &stackTrace = {}) noexcept;

    // Writes "Mixpanel track: <event>" and tags the caller's property map with the platform; sends nothing.
    void mixpanelTrack(const QString &event, QVariantMap &properties) const;
    void mixpanelTrack(const QString &event) const;
    bool disableTracking() const;
    void trackLogin() const;
    // Tags later crash reports with the signed-in user: its id and `contact` (e-mail, else phone). The
    // user's side hands them over (UserStorageHelper::identifyLocalUser).
    void setMixpanelUser(const QString &userId, const QString &contact) const;
    // The analytics set-up that start-up awaits; there is nothing to set up.
    QCoro::Task<void> initAnalytics();

    static bool isDarkMode(bool themeIsDark) { return themeIsDark; }
    static QString backgroundImage(bool themeIsDark);

    // Where init gets its data from; tests give a temporary store or one that fails.
    struct Platform {
        std::function<std::unique_ptr<PreferenceStore>()> loadPreferences;
        std::function<PackageInfo()> loadPackageInfo;
    };
    static Platform defaultPlatform();
    // Replaces the data sources and forgets anything loaded, as in a new process.
    void resetForTesting(Platform platform);

Q_SIGNALS:
    void eventAdded(const QMap<QString, QString> &event);
    // Each analytics event as recorded, with its properties (the platform tag included); nothing is sent.
    void tracked(const QString &event, const QVariantMap &properties) const;

private:
    Environment();

    Platform m_platform;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::optional<PackageInfo> m_packageInfo;
    bool m_initialized = false;
    AppLog m_log;
};

// The development log of the process-wide environment.
inline const AppLog &appLog()
{
    return Environment::instance().appLog();
}

// Hands the exception being handled to the crash reports; call it inside a catch handler.
inline void reportCurrentException() noexcept
{
    Environment::instance().captureException(std::current_exception());
}

// Writes "<what><error>" to the development log and hands the error to the crash reports with `what`.
inline void logAndReport(const QString &what, std::exception_ptr error)
{
    appLog().e(what + QString::fromStdString(errorText(error)));
    Environment::instance().captureException(error, what);
}

// The preferences of the process-wide environment.
inline PreferenceStore &appPrefs()
{
    return Environment::instance().prefs();
}
