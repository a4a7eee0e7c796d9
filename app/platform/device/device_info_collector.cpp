/*
 * Gathers app package facts and operating system facts into one JSON object for device
 * registration. collectDeviceInfo reads the package source, then _collectSystemInfo reads the
 * system source. Each read sits in its own try block, so a failure of one still leaves the other's
 * fields and only substitutes defaults for its own. The sources are plain functions, so the
 * platform readers can be swapped without touching the collection.
 */
#include "app/platform/device/device_info_collector.h"

#include "app/core/errors.h"

#include <QOperatingSystemVersion>
#include <QSettings>
#include <QSysInfo>
#include <QVersionNumber>

namespace
{
QString caughtText()
{
    // Meaningful only inside a catch block, where current_exception refers to the exception being
    // handled.
    return QString::fromStdString(errorText(std::current_exception()));
}

DeviceInfoCollector::SystemFacts readSystemFacts()
{
    DeviceInfoCollector::SystemFacts facts;
    facts.computerName = QSysInfo::machineHostName();
#ifdef Q_OS_WIN
    const QSettings registry(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"), QSettings::NativeFormat);
    // An empty owner is treated as none, so manufacturer is then left out.
    if (const QString owner = registry.value(QStringLiteral("RegisteredOwner")).toString(); !owner.isEmpty())
        facts.registeredOwner = owner;
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    facts.majorVersion = version.majorVersion();
    facts.minorVersion = version.minorVersion();
    facts.buildNumber = version.microVersion();
#else
    // The kernel's version stands for the system's here (no registered owner either).
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    // Only the leading numeric parts count: a kernel version "6.5.0-14-generic" gives major 6,
    // minor 5 and build 0.
    facts.majorVersion = version.majorVersion();
    facts.minorVersion = version.minorVersion();
    facts.buildNumber = version.microVersion();
#endif
    // Fails only when both the host name and the major version are missing; either one alone is
    // accepted.
    if (facts.computerName.isEmpty() && facts.majorVersion == 0)
        throw StateError("the system did not describe itself");
    return facts;
}
} // namespace

DeviceInfoCollector::Sources DeviceInfoCollector::platformSources()
{
    return { [] { return Environment::instance().packageInfo(); }, readSystemFacts };
}

QString DeviceInfoCollector::deviceType()
{
#ifdef Q_OS_WIN
    return QStringLiteral("WINDOWS");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MACOS");
#else
    return QStringLiteral("LINUX");
#endif
}

QString DeviceInfoCollector::systemName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

QCoro::Task<Json> DeviceInfoCollector::collectDeviceInfo(Sources sources)
{
    Json info = Json::object();
    try {
        const PackageInfo package = sources.package();
        // Empty package values are replaced, so an empty version is sent as "0.0.0" and an empty
        // build number as "1", while the log shows both the raw and the used value.
        const QString version = package.version.isEmpty() ? QStringLiteral("0.0.0") : package.version;
        const QString build = package.buildNumber.isEmpty() ? QStringLiteral("1") : package.buildNumber;
        info["appVersion"] = version.toStdString();
        info["buildNumber"] = build.toStdString();
        appLog().i(QStringLiteral("=== PACKAGE INFO ==="));
        appLog().i(QStringLiteral("App Name: ") + package.appName);
        appLog().i(QStringLiteral("Package Name: ") + package.packageName);
        appLog().i(QStringLiteral("Version: ") + package.version + QStringLiteral(" (used: ") + version + ')');
        appLog().i(QStringLiteral("Build Number: ") + package.buildNumber + QStringLiteral(" (used: ") + build + ')');
        appLog().i(QStringLiteral("Build Signature: ") + package.buildSignature);
    } catch (...) {
        appLog().e(QStringLiteral("Error getting package info: ") + caughtText());
        // These overwrite anything written above before the failure, so both keys are always
        // present.
        info["appVersion"] = "0.0.0";
        info["buildNumber"] = "1";
    }
    _collectSystemInfo(info, sources);
    co_return info;
}

void DeviceInfoCollector::_collectSystemInfo(Json &info, const Sources &sources)
{
    try {
        // Read first, so that a failure leaves nothing half written.
        const SystemFacts facts = sources.system();
        info["deviceType"] = deviceType().toStdString();
        // With major 10, minor 0 and build 19045, this gives "Windows 10.0" here and osVersion
        // "10.0.19045" below.
        info["platform"] = QStringLiteral("%1 %2.%3")
                               .arg(systemName())
                               .arg(facts.majorVersion)
                               .arg(facts.minorVersion)
                               .toStdString();
        info["deviceName"] = facts.computerName.toStdString();
        if (facts.registeredOwner)
            info["manufacturer"] = facts.registeredOwner->toStdString();
        info["osVersion"] = QStringLiteral("%1.%2.%3")
                                .arg(facts.majorVersion)
                                .arg(facts.minorVersion)
                                .arg(facts.buildNumber)
                                .toStdString();
        info["isPhysicalDevice"] = true;
        // Only the major version decides: 10 gives true, while a Linux kernel major of 6 gives
        // false.
        info["supportsBiometric"] = facts.majorVersion > 9;
    } catch (...) {
        appLog().e(QStringLiteral("Error collecting ") + systemName() + QStringLiteral(" info: ") + caughtText());
        info["deviceType"] = deviceType().toStdString();
        // Without facts, the platform is just the system name, with no version.
        info["platform"] = systemName().toStdString();
    }
}
