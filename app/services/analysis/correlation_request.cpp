#include "app/services/analysis/correlation_request.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_response.h"
#include "app/services/api/http_transfer.h"
#include "app/services/auth/auth_service.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace CorrelationRequest
{

namespace
{
const AppLog &log()
{
    return Environment::instance().appLog();
}

// The value as JSON text for the development log, which writes nothing in a product build: there the
// answer is not written out at all.
QString text(const Json &value)
{
    return AppLog::enabled() ? QString::fromStdString(value.dump()) : QString();
}

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

Correlation readElement(const Json &element)
{
    log().d("Parsing correlation JSON: " + text(element));
    for (const char *key : { "prediction_growth_percent", "prediction_bullish", "prediction_bearish", "beta" })
        log().d(QStringLiteral("Raw %1: ").arg(QLatin1String(key))
            + JsonField::textFormValue(element.is_object() ? JsonField::get(element, key) : Json()));
    Correlation correlation = Correlation::fromJson(element);
    log().d("Parsed predictionGrowthPercent: " + NumberFormat::qShortest(correlation.predictionGrowthPercent));
    log().d("Parsed predictionBullish: " + flagText(correlation.predictionBullish));
    log().d("Parsed predictionBearish: " + flagText(correlation.predictionBearish));
    return correlation;
}

QCoro::Task<std::vector<Correlation>> exchange(QNetworkAccessManager &network,
    std::chrono::milliseconds limit,
    const QString &secondTicker,
    const QString &strategy,
    const QString &ticker)
{
    const std::optional<QString> token = co_await AuthService::instance().getIdToken();
    const QUrl url(AppSettings::correlationBaseUrl() + QStringLiteral("/get_correlation"));
    HttpHeaders headers { { "Accept", "application/json" }, { "Content-Type", "application/json; charset=utf-8" } };
    if (token)
        headers.emplace_back("Authorization", "Bearer " + token->toUtf8());

    const HttpResponse response
        = co_await httpTransfer(network, "POST", url, std::move(headers), body(ticker, secondTicker, strategy), limit);
    const QString status = QString::number(response.statusCode);
    log().d("Correlation API response status: " + status);
    log().d("Correlation API response body: " + QString::fromUtf8(response.body));
    if (response.statusCode != 200) {
        log().e("Correlation API failed with status " + status + ": " + QString::fromUtf8(response.body));
        throw PlainException("Failed to get correlation data: " + status.toStdString());
    }
    const Json answer = decodeJson(response);
    log().d("Decoded JSON data: " + text(answer));
    co_return read(answer, ticker, secondTicker);
}
} // namespace

QByteArray body(const QString &ticker, const QString &secondTicker, const QString &strategy)
{
    const Json question {
        { "ticker", ticker.toStdString() },
        { "second_ticker", secondTicker.toStdString() },
        { "timeframe", 70 },
        { "correlation_strategy", strategy.toStdString() },
    };
    return QByteArray::fromStdString(question.dump());
}

std::vector<Correlation> read(const Json &answer, const QString &ticker, const QString &secondTicker)
{
    JsonField::requireObject(answer, "correlation answer");
    const Json &betas = JsonField::get(answer, "betas");
    if (betas.is_null()) {
        log().w("The correlation answer for " + ticker + " vs " + secondTicker + " has no betas");
        return {};
    }
    JsonField::listValue(betas, "betas");
    log().d("Found " + QString::number(betas.size()) + " betas in response");
    if (betas.empty()) {
        log().w("No correlations found for " + ticker + " vs " + secondTicker);
        return {};
    }
    std::vector<Correlation> correlations;
    for (const Json &element : betas) {
        try {
            correlations.push_back(readElement(element));
        } catch (const std::exception &error) {
            log().e("Failed to parse correlation: " + QString::fromStdString(errorText(error))
                + ", json: " + text(element));
        }
    }
    log().d("Successfully parsed " + QString::number(correlations.size()) + " correlations");
    std::stable_sort(correlations.begin(), correlations.end(), [](const Correlation &a, const Correlation &b) {
        return std::abs(a.beta) > std::abs(b.beta);
    });
    return correlations;
}

QCoro::Task<std::vector<Correlation>> send(std::shared_ptr<QNetworkAccessManager> network,
    std::chrono::milliseconds limit,
    QString secondTicker,
    QString strategy,
    QString ticker)
{
    QString failure;
    try {
        co_return co_await exchange(*network, limit, secondTicker, strategy, ticker);
    } catch (...) {
        failure = QString::fromStdString(errorText(std::current_exception()));
        log().e("Failed to get correlation data: " + failure);
        Environment::instance().captureException(std::current_exception());
    }
    throw PlainException("Failed to get correlation data: " + failure.toStdString());
}

} // namespace CorrelationRequest
