#pragma once

#include "app/core/base_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where the update control stands, with the chip's texts. Only an offered update, a download, a
// downloaded installer and a failure are shown.
struct AppUpdateState : BaseState {
    Q_GADGET
    QML_VALUE_TYPE(appUpdateState)
    Q_PROPERTY(bool isShown READ isShown)
    Q_PROPERTY(bool isAvailable READ isAvailable)
    Q_PROPERTY(bool isDownloading READ isDownloading)
    Q_PROPERTY(bool isReadyToInstall READ isReadyToInstall)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isChecking READ isChecking)
    Q_PROPERTY(bool isUpToDate READ isUpToDate)
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(QString tooltip READ tooltip)
    // Downloaded share (0 to 1), or -1 while the size is unknown.
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString latestVersion MEMBER latestVersion)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(QString installerPath MEMBER installerPath)
    // Where the downloaded installer waits when it cannot be started here.
    Q_PROPERTY(QString savedText READ savedText)

public:
    enum class Status { Idle, Checking, Available, Downloading, ReadyToInstall, Error, UpToDate };

    Status status = Status::Idle;
    double progress = -1;
    QString latestVersion;
    QString errorMessage;
    QString installerPath;

    static AppUpdateState withStatus(Status status, QString latestVersion = {});

    bool isShown() const;
    bool isAvailable() const { return status == Status::Available; }
    bool isDownloading() const { return status == Status::Downloading; }
    bool isReadyToInstall() const { return status == Status::ReadyToInstall; }
    bool isError() const { return status == Status::Error; }
    bool isChecking() const { return status == Status::Checking; }
    bool isUpToDate() const { return status == Status::UpToDate; }
    QString label() const;
    QString tooltip() const;
    QString savedText() const;

    friend bool operator==(const AppUpdateState &, const AppUpdateState &) = default;
};
