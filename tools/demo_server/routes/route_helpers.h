#pragma once

#include "tools/demo_server/demo_server.h"

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

// Small pieces the demo routes share.
namespace DemoRoutes
{

// Whole seconds since the epoch; the demo market's latest bar is today's.
inline int64_t now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// ISO-8601 UTC text with milliseconds, as the server writes its times.
inline std::string isoText(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

inline std::string ticker(const DemoServer::Request &request)
{
    return request.params.value(QStringLiteral("ticker")).toStdString();
}

// The "limit" query value, or the fallback when it is absent or not a positive whole number.
inline size_t limit(const DemoServer::Request &request, size_t fallback)
{
    bool ok = false;
    const uint value = request.query.queryItemValue(QStringLiteral("limit")).toUInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// The base address of this server's API as the caller reached it, for the addresses of its images.
inline std::string apiBase(const DemoServer::Request &request)
{
    const QByteArray host = request.header("Host");
    return "http://" + (host.isEmpty() ? QByteArray("127.0.0.1") : host).toStdString() + DemoServer::apiPrefix;
}

// The data, or 404 for a ticker the demo market does not list.
inline DemoServer::Reply orNotFound(const DemoServer::Request &request, std::optional<Json> data)
{
    if (!data)
        return DemoServer::Reply::error(404, "NOT_FOUND", "Unknown ticker: " + ticker(request));
    return DemoServer::Reply::data(std::move(*data));
}

} // namespace DemoRoutes
