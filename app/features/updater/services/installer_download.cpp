/*
 * Downloads an installer over HTTP into a file that is replaced only when the whole transfer
 * succeeds. The address is checked before the request and again against the reply's final address
 * after redirects. The body goes into a QSaveFile through the readyRead handler, and the coroutine
 * waits for `finished` before it checks the status, the network error and the last write. Every
 * failure throws PlainException, and the reply is aborted and deleted whenever the coroutine ends,
 * by return or by throw.
 */
#include "app/features/updater/services/installer_download.h"

#include "app/core/errors.h"

#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <memory>

namespace
{
// A reply left behind (the download was given up) says nothing more and goes.
struct AbortAndDelete {
    void operator()(QNetworkReply *reply) const
    {
        // Disconnecting first stops the readyRead and progress lambdas from running after the
        // coroutine's locals they capture are gone.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
};

// A transfer that stalls this long is given up; a large installer may take much longer in total.
constexpr int stallLimitMs = 60'000;

bool isLoopback(const QString &host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

[[noreturn]] void fail(const QString &message)
{
    throw PlainException(message.toStdString());
}
} // namespace

bool isTrustedInstallerUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

QCoro::Task<void> downloadInstaller(
    QNetworkAccessManager &network, QUrl url, QString path, std::function<void(qint64 received, qint64 total)> progress)
{
    if (!isTrustedInstallerUrl(url))
        fail(QStringLiteral("Refusing to download the installer from an untrusted address: ") + url.toString());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot write the installer to ") + path + QStringLiteral(": ") + file.errorString());

    QNetworkRequest request(url);
    // Redirects are followed, except from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(stallLimitMs);
    std::unique_ptr<QNetworkReply, AbortAndDelete> reply(network.get(request));
    // The lambdas and checks use this raw pointer, while `reply` keeps ownership until the
    // coroutine leaves.
    QNetworkReply *const pending = reply.get();
    bool writeFailed = false;
    QObject::connect(pending, &QNetworkReply::readyRead, pending, [pending, &file, &writeFailed] {
        // Only a complete answer with status 200 is worth keeping.
        if (pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        const QByteArray chunk = pending->readAll();
        // A short write is only remembered here, because an exception cannot leave a Qt slot; it
        // is reported after `finished`.
        if (file.write(chunk) != chunk.size())
            writeFailed = true;
    });
    QObject::connect(pending, &QNetworkReply::downloadProgress, pending, [progress](qint64 received, qint64 total) {
        if (progress)
            progress(received, total);
    });
    // The reply may already be finished, and waiting for a signal that was already sent would
    // never resume.
    if (!pending->isFinished())
        co_await qCoro(pending, &QNetworkReply::finished);

    const QVariant status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        fail(QStringLiteral("There was an issue downloading the file, please try again later.\n")
            + pending->errorString());
    if (status.toInt() != 200) {
        fail(QStringLiteral("There was an issue downloading the file, please try again later.\nCode ")
            + QString::number(status.toInt()));
    }
    // After redirects, url() is the final address, so a redirect to plain http on another host is
    // refused here.
    if (!isTrustedInstallerUrl(pending->url()))
        fail(QStringLiteral("Refusing to download the installer from an untrusted address: ")
            + pending->url().toString());
    if (pending->error() != QNetworkReply::NoError)
        fail(QStringLiteral("There was an issue downloading the file, please try again later.\n")
            + pending->errorString());
    // Bytes still buffered when `finished` arrived were not read by the readyRead handler.
    // commit() puts the file in place; without it the partial file is dropped.
    const QByteArray rest = pending->readAll();
    if (writeFailed || file.write(rest) != rest.size() || !file.commit())
        fail(QStringLiteral("Cannot write the installer to ") + path + QStringLiteral(": ") + file.errorString());
}
