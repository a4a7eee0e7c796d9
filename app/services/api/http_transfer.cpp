#include "app/services/api/http_transfer.h"

#include "app/core/app_settings.h"
#include "app/services/api/one_shot_body.h"
#include "app/services/api/request_activity.h"

#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace
{
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Failures after which the request cannot have reached the server.
bool neverSent(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

// Qt reports HTTP error statuses as errors too; these are responses. Connection, proxy and protocol
// failures, a refused re-send and a cut-off body are not.
bool isCompleteResponse(const QNetworkReply &reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const auto error = reply.error();
    if (error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError)
        return true;
    const bool transport = (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)
        || error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolFailure;
    return !transport;
}

QNetworkRequest makeRequest(const QUrl &url, const HttpHeaders &headers, bool get)
{
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // One connection per request, no cookies kept, and the token never follows a redirect elsewhere.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        get ? QNetworkRequest::SameOriginRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
    return request;
}
} // namespace

TransferFailure::TransferFailure(Kind kind, bool reachedServer, const std::string &detail)
    : std::runtime_error(detail)
    , m_kind(kind)
    , m_reachedServer(reachedServer)
{
}

QCoro::Task<HttpResponse> httpTransfer(QNetworkAccessManager &network,
    QByteArray verb,
    QUrl url,
    HttpHeaders headers,
    std::optional<QByteArray> body,
    std::chrono::milliseconds limit)
{
    const RequestActivity::Scope underWay;
    QNetworkRequest request = makeRequest(url, headers, !body);
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    if (body) {
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        auto *device = new OneShotBody(*body, nullptr);
        reply.reset(network.sendCustomRequest(request, verb, device));
        device->setParent(reply.get());
    } else {
        reply.reset(network.sendCustomRequest(request, verb));
    }

    // Qt's own transfer timeout only measures inactivity; this limit covers the whole exchange. The
    // timer belongs to the reply, so it never outlives it.
    auto timedOut = std::make_shared<bool>(false);
    QNetworkReply *const pending = reply.get();
    QTimer::singleShot(limit, pending, [timedOut, pending] {
        if (pending->isFinished())
            return;
        *timedOut = true;
        pending->abort();
    });
    // Qt keeps the whole body in memory: stop as soon as it is announced or grows beyond the limit. What
    // Qt holds is counted, so a gzipped body counts as it inflates.
    const qint64 maxBytes = AppSettings::maxResponseBytes();
    auto tooLarge = std::make_shared<bool>(false);
    const auto checkSize = [tooLarge, pending, maxBytes](qint64 size) {
        if (size <= maxBytes || *tooLarge)
            return;
        *tooLarge = true;
        if (!pending->isFinished())
            pending->abort();
    };
    QObject::connect(pending, &QNetworkReply::metaDataChanged, pending, [checkSize, pending] {
        const QVariant announced = pending->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            checkSize(announced.toLongLong());
    });
    QObject::connect(
        pending, &QNetworkReply::readyRead, pending, [checkSize, pending] { checkSize(pending->bytesAvailable()); });
    if (!pending->isFinished())
        co_await qCoro(pending, &QNetworkReply::finished);
    checkSize(reply->bytesAvailable());

    if (*tooLarge) {
        throw TransferFailure(
            TransferFailure::Kind::TooLarge, true, "Response larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (*timedOut)
        throw TransferFailure(TransferFailure::Kind::Timeout, true, "Request timed out");
    if (!isCompleteResponse(*reply)) {
        throw TransferFailure(
            TransferFailure::Kind::Socket, !neverSent(reply->error()), reply->errorString().toStdString());
    }
    co_return HttpResponse { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        reply->readAll(),
        reply->rawHeader("Content-Type"),
        reply->request().url(),
        reply->rawHeader("Content-Encoding") };
}
