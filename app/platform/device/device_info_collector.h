#pragma once

#include "app/core/json.h"
#include "app/utils/environment.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

// Facts about the device that the server keeps with the device registration.
class DeviceInfoCollector
{
public:
    // What the operating system says about itself.
    struct SystemFacts {
        QString computerName;
        // The owner the system was registered to, where it keeps one.
        std::optional<QString> registeredOwner;
        int majorVersion = 0;
        int minorVersion = 0;
        int buildNumber = 0;
    };
    // Where the facts come from; each throws when it cannot be read. Tests give their own.
    struct Sources {
        std::function<PackageInfo()> package;
        std::function<SystemFacts()> system;
    };
    static Sources platformSources();

    // "WINDOWS" and "Windows" on Windows; this system's own names elsewhere.
    static QString deviceType();
    static QString systemName();

    // {"appVersion", "buildNumber", "deviceType", "platform", "deviceName", "manufacturer", "osVersion",
    // "isPhysicalDevice", "supportsBiometric"} in that order. Unreadable package facts give "0.0.0" and
    // "1"; unreadable system facts leave only "deviceType" and "platform".
    static QCoro::Task<Json> collectDeviceInfo(Sources sources = platformSources());

private:
    static void _collectSystemInfo(Json &info, const Sources &sources);
};
