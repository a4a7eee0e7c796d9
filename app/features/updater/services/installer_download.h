#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// Where an installer may come from: https, or plain http on this machine (the demo server).
bool isTrustedInstallerUrl(const QUrl &url);

// Streams the installer at `url` into the file at `path`, which is replaced only once the whole body has
// arrived. `progress` is told the bytes received and the total (-1 while unknown). Fails with
// PlainException: an untrusted address, a status other than 200 ("There was an issue downloading the
// file, please try again later.\nCode 404"), a broken connection, or a file that cannot be written.
QCoro::Task<void> downloadInstaller(QNetworkAccessManager &network,
    QUrl url,
    QString path,
    std::function<void(qint64 received, qint64 total)> progress);
