/*
 * Checks DeviceInfoCollector::collectDeviceInfo, which takes a package source and a system-facts
 * source as callbacks and yields a task that these tests await. The result is a JSON object with a
 * fixed key order; empty versions take defaults, a missing manufacturer drops its key, and a
 * source that throws loses only its own group of keys.
 */
#include "app/core/errors.h"
#include "app/platform/device/device_info_collector.h"
#include "support/await_task.h"
#include "support/console_capture.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace
{
using Facts = DeviceInfoCollector::SystemFacts;

PackageInfo package(QString version, QString build)
{
    return { QStringLiteral("Orvantis"), QStringLiteral("com.orvantis.app"), std::move(version), std::move(build), {} };
}

// Awaits the task to completion so each test can inspect the finished JSON.
Json collect(std::function<PackageInfo()> packageSource, std::function<Facts()> systemSource)
{
    return awaitTask(DeviceInfoCollector::collectDeviceInfo({ std::move(packageSource), std::move(systemSource) }));
}

// Collects keys in the object's own order, which the tests compare.
QStringList keysOf(const Json &info)
{
    QStringList keys;
    for (const auto &item : info.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

TEST(DeviceInfoCollector, DescribesTheDeviceInTheRegistrationsOrder)
{
    TestEnvironment environment;
    const Json info = collect([] { return package("2.4.1", "87"); },
        [] {
            // From the checks below, the last three numbers are major, minor and build: osVersion
            // joins all three, and platform appends major.minor to systemName.
            return Facts { QStringLiteral("desk-7"), QStringLiteral("Ann Lee"), 10, 0, 22631 };
        });
    EXPECT_EQ(keysOf(info),
        (QStringList { "appVersion",
            "buildNumber",
            "deviceType",
            "platform",
            "deviceName",
            "manufacturer",
            "osVersion",
            "isPhysicalDevice",
            "supportsBiometric" }));
    EXPECT_EQ(info.at("appVersion"), "2.4.1");
    EXPECT_EQ(info.at("buildNumber"), "87");
    EXPECT_EQ(info.at("deviceType"), DeviceInfoCollector::deviceType().toStdString());
    EXPECT_EQ(info.at("platform"), QString(DeviceInfoCollector::systemName() + " 10.0").toStdString());
    EXPECT_EQ(info.at("deviceName"), "desk-7");
    EXPECT_EQ(info.at("manufacturer"), "Ann Lee");
    EXPECT_EQ(info.at("osVersion"), "10.0.22631");
    EXPECT_EQ(info.at("isPhysicalDevice"), true);
    // supportsBiometric follows the system version: major 10 gives true here and 6.3 gives false
    // in the next test.
    EXPECT_EQ(info.at("supportsBiometric"), true);
}

TEST(DeviceInfoCollector, OlderSystemsAndEmptyVersionsTakeTheirDefaults)
{
    TestEnvironment environment;
    const Json info = collect([] { return package("", ""); },
        [] {
            return Facts { QStringLiteral("old"), std::nullopt, 6, 3, 9600 };
        });
    // An empty version becomes 0.0.0 and an empty build 1, the same values a failing package
    // source gives.
    EXPECT_EQ(info.at("appVersion"), "0.0.0");
    EXPECT_EQ(info.at("buildNumber"), "1");
    EXPECT_EQ(info.at("supportsBiometric"), false);
    EXPECT_EQ(info.at("osVersion"), "6.3.9600");
    EXPECT_FALSE(info.contains("manufacturer"));
}

TEST(DeviceInfoCollector, EachUnreadableGroupFallsBackOnItsOwn)
{
    TestEnvironment environment;
    ConsoleCapture console;
    const Json noPackage = collect([]() -> PackageInfo { throw StateError("no package"); },
        [] {
            return Facts { QStringLiteral("desk"), std::nullopt, 10, 0, 1 };
        });
    EXPECT_EQ(noPackage.at("appVersion"), "0.0.0");
    EXPECT_EQ(noPackage.at("buildNumber"), "1");
    EXPECT_EQ(noPackage.at("deviceName"), "desk");
    // The failure is logged with the StateError text after a Bad state prefix, and the system keys
    // are still filled.
    EXPECT_TRUE(console.lines().contains("[E] Error getting package info: Bad state: no package"));

    const Json noSystem
        = collect([] { return package("1.0.0", "3"); }, []() -> Facts { throw StateError("no system"); });
    // Without system facts only the first four keys remain, and platform is the bare system name.
    EXPECT_EQ(keysOf(noSystem), (QStringList { "appVersion", "buildNumber", "deviceType", "platform" }));
    EXPECT_EQ(noSystem.at("platform"), DeviceInfoCollector::systemName().toStdString());
}
} // namespace
