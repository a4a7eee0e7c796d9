/*
 * Asks the correlation service for matches and turns its "betas" list into Correlation records
 * ordered by absolute beta. send wraps exchange, so any failure is logged, reported and thrown on
 * with one prefix. exchange adds an ID token when one is available, posts the question built by
 * body and requires status 200. It then hands decoding and read to the reply-reading thread. read
 * treats null or empty betas as no matches and skips unreadable ones, writing out the first few in
 * detail and summing up the rest.
 */
#include "app/services/analysis/correlation_request.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/core/log_excerpt.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_response.h"
#include "app/services/api/http_transfer.h"
#include "app/services/api/reply_reading.h"
#include "app/services/auth/auth_service.h"
#include "app/services/common/unreadable_items.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace CorrelationRequest
{

namespace
{
// The value as bounded JSON text for the development log, which writes nothing in a product build: there
// the answer is not written out at all.
QString text(const Json &value)
{
    // When logging is off, an empty string comes back and no excerpt is built at all.
    return AppLog::enabled() ? LogExcerpt::ofJson(value) : QString();
}

// The matches whose reading is written out in full; beyond them an answer of any length logs a summary.
constexpr size_t correlationMatchesLogged = 3;

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Reads one match; `logged` writes its reading out step by step.
Correlation readElement(const Json &element, bool logged)
{
    // Matches that are not logged skip all the step-by-step output; the reading itself is the same
    // either way.
    if (!logged)
        return Correlation::fromJson(element);
    appLog().d("Parsing correlation JSON: " + text(element));
    // A non-object element has its raw fields logged as those of an empty Json; fromJson below
    // decides whether it reads.
    for (const char *key : { "prediction_growth_percent", "prediction_bullish", "prediction_bearish", "beta" })
        appLog().d(QStringLiteral("Raw %1: ").arg(QLatin1String(key))
            + LogExcerpt::of(JsonField::textFormValue(element.is_object() ? JsonField::get(element, key) : Json())));
    Correlation correlation = Correlation::fromJson(element);
    appLog().d("Parsed predictionGrowthPercent: " + NumberFormat::qShortest(correlation.predictionGrowthPercent));
    appLog().d("Parsed predictionBullish: " + flagText(correlation.predictionBullish));
    appLog().d("Parsed predictionBearish: " + flagText(correlation.predictionBearish));
    return correlation;
}

QCoro::Task<std::vector<Correlation>> exchange(
    std::chrono::milliseconds limit, const QString &secondTicker, const QString &strategy, const QString &ticker)
{
    // The token is awaited first; without one the request still goes out, only with no
    // Authorization header.
    const std::optional<QString> token = co_await AuthService::instance().getIdToken();
    const QUrl url(AppSettings::correlationBaseUrl() + QStringLiteral("/get_correlation"));
    HttpHeaders headers { { "Accept", "application/json" }, { "Content-Type", "application/json; charset=utf-8" } };
    if (token)
        headers.emplace_back("Authorization", "Bearer " + token->toUtf8());

    HttpResponse response
        = co_await httpTransfer("POST", url, std::move(headers), body(ticker, secondTicker, strategy), limit);
    const QString status = QString::number(response.statusCode);
    appLog().d("Correlation API response status: " + status);
    appLog().d("Correlation API response body: " + LogExcerpt::ofBytes(response.body));
    // Any status other than 200, other 2xx codes included, fails after the body is logged at error
    // level.
    if (response.statusCode != 200) {
        appLog().e("Correlation API failed with status " + status + ": " + LogExcerpt::ofBytes(response.body));
        throw PlainException("Failed to get correlation data: " + status.toStdString());
    }
    // The answer may be of any size: it is decoded and read off the calling thread. (Made apart from the
    // co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.)
    auto readAnswer = [response = std::move(response), ticker, secondTicker] {
        // The lambda owns the moved response and copies of both tickers, so the reading thread
        // needs nothing from this frame.
        const Json answer = decodeJson(response);
        appLog().d("Decoded JSON data: " + text(answer));
        return read(answer, ticker, secondTicker);
    };
    co_return co_await ReplyReading::run(std::move(readAnswer));
}
} // namespace

QByteArray body(const QString &ticker, const QString &secondTicker, const QString &strategy)
{
    // The timeframe goes out as the fixed number 70 in every question.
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
    // Null betas are not an error: the answer gives no matches, with a warning.
    if (betas.is_null()) {
        appLog().w("The correlation answer for " + ticker + " vs " + secondTicker + " has no betas");
        return {};
    }
    JsonField::listValue(betas, "betas");
    appLog().d("Found " + QString::number(betas.size()) + " betas in response");
    if (betas.empty()) {
        appLog().w("No correlations found for " + ticker + " vs " + secondTicker);
        return {};
    }
    std::vector<Correlation> correlations;
    correlations.reserve(betas.size());
    UnreadableItems unreadable(QStringLiteral("correlations"));
    size_t index = 0;
    for (const Json &element : betas) {
        try {
            // index counts every element, readable or not, so only the first three elements get
            // step-by-step logs, even when some of them fail.
            correlations.push_back(readElement(element, index++ < correlationMatchesLogged));
        } catch (const std::exception &error) {
            // The first few failures are written out whole; the rest are counted.
            if (unreadable.count() < UnreadableItems::examplesKept)
                appLog().e("Failed to parse correlation: " + LogExcerpt::of(QString::fromStdString(errorText(error)))
                    + ", json: " + text(element));
            // The count is checked before this add, so exactly the first examplesKept failures are
            // written out in full.
            unreadable.add(error);
        }
    }
    // The summary appears only when there were more failures than were written out, and it is
    // measured against the full betas count.
    if (unreadable.count() > UnreadableItems::examplesKept)
        appLog().e(unreadable.summary(qsizetype(betas.size())));
    appLog().d("Successfully parsed " + QString::number(correlations.size()) + " correlations");
    // stable_sort keeps the server's order among equal absolute betas; a beta of -0.8 sorts ahead
    // of 0.5.
    std::stable_sort(correlations.begin(), correlations.end(), [](const Correlation &a, const Correlation &b) {
        return std::abs(a.beta) > std::abs(b.beta);
    });
    return correlations;
}

QCoro::Task<std::vector<Correlation>> send(
    std::chrono::milliseconds limit, QString secondTicker, QString strategy, QString ticker)
{
    // The text is taken inside the handler, where current_exception still names the failure, and
    // is thrown only after the handler ends.
    QString failure;
    try {
        co_return co_await exchange(limit, secondTicker, strategy, ticker);
    } catch (...) {
        failure = QString::fromStdString(errorText(std::current_exception()));
        appLog().e("Failed to get correlation data: " + failure);
        Environment::instance().captureException(std::current_exception());
    }
    // Reached only after a caught failure, since a success returns from inside the try.
    throw PlainException("Failed to get correlation data: " + failure.toStdString());
}

} // namespace CorrelationRequest
