#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the update control works with: the running and the latest version, where the Windows installer
// lies and its published SHA-256 digest (when the server gives one), and where it is saved.
struct UpdateSettings {
    Q_GADGET
    QML_VALUE_TYPE(updateSettings)

public:
    QString appName = QStringLiteral("Orvantis");
    QString currentVersion;
    std::optional<QString> latestVersion;
    QString binaryUrl;
    std::optional<QString> sha256;
    QString downloadPath;
    bool startAfterDownload = true;
    bool exitAfterStart = true;

    friend bool operator==(const UpdateSettings &, const UpdateSettings &) = default;
};
