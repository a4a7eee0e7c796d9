#pragma once

#include "app/core/json.h"
#include "app/models/analysis/correlation.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <vector>

// The question to the correlation service and the reading of its answer, apart from the service object
// so that a request in flight needs nothing of it.
namespace CorrelationRequest
{

// {"ticker": ticker, "second_ticker": secondTicker, "timeframe": 70, "correlation_strategy": strategy}
// as compact JSON text, keys in this order.
QByteArray body(const QString &ticker, const QString &secondTicker, const QString &strategy);

// The records of an answer's "betas", largest absolute beta first. An element that does not read is
// logged and dropped; a missing or empty "betas" gives none. Throws TypeError when the answer is not an
// object or "betas" is not a list.
std::vector<Correlation> read(const Json &answer, const QString &ticker, const QString &secondTicker);

// POSTs the question to the correlation service's "/get_correlation" with the signed-in user's token
// and reads the answer. Any failure, including no answer within limit and a status other than 200, is
// logged, reported and thrown as PlainException("Failed to get correlation data: " + its text).
QCoro::Task<std::vector<Correlation>> send(
    std::chrono::milliseconds limit, QString secondTicker, QString strategy, QString ticker);

} // namespace CorrelationRequest
