#include "tools/chart_gallery/gallery_data.h"

#include "tools/market_data/financial_data.h"
#include "tools/market_data/market_data.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QVariantMap>

namespace
{
constexpr int64_t secondsPerDay = 86'400;

// A figure of a record, null when the record lacks it.
Json figureOf(const Json &record, const QString &key)
{
    const auto found = record.find(key.toStdString());
    return found != record.end() ? *found : Json();
}

QDateTime timeOf(const Json &text)
{
    return QDateTime::fromString(QString::fromStdString(text.get<std::string>()), Qt::ISODateWithMs);
}

QVariantMap linePoint(const Json &date, double value, const QString &name)
{
    return {
        { QStringLiteral("date"), timeOf(date) }, { QStringLiteral("value"), value }, { QStringLiteral("name"), name }
    };
}

QVariantMap bar(const QString &name, double value)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}
} // namespace

GalleryData::GalleryData(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentSecsSinceEpoch())
{
}

QVariantList GalleryData::closes(const QStringList &tickers) const
{
    QVariantList points;
    for (const QString &ticker : tickers) {
        const auto candles = MarketData::candles(ticker.toStdString(), 0, m_now / secondsPerDay);
        if (!candles)
            continue;
        for (const Json &candle : *candles)
            points.append(linePoint(candle["date"], candle["close"].get<double>(), ticker));
    }
    return points;
}

QVariantList GalleryData::recentCloses(const QString &ticker, int days) const
{
    const int64_t today = m_now / secondsPerDay;
    QVariantList points;
    if (const auto candles = MarketData::candles(ticker.toStdString(), today - days, today)) {
        for (const Json &candle : *candles)
            points.append(linePoint(candle["date"], candle["close"].get<double>(), ticker));
    }
    return points;
}

QVariantList GalleryData::dailyCandles(const QString &ticker, int days) const
{
    const int64_t today = m_now / secondsPerDay;
    const auto candles = MarketData::candles(ticker.toStdString(), today - days, today);
    if (!candles)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(candles->dump())).toVariant().toList();
}

QVariantList GalleryData::keyMetrics(const QString &ticker, const QStringList &keys) const
{
    QVariantList points;
    const auto years = MarketData::keyMetrics(ticker.toStdString(), MarketData::financialYears, m_now);
    if (!years)
        return points;
    // The server sends the newest year first; the chart reads them by date.
    for (const QString &key : keys) {
        for (const Json &year : *years) {
            const Json figure = figureOf(year, key);
            if (figure.is_number())
                points.append(linePoint(year["date"], figure.get<double>(), key));
        }
    }
    return points;
}

QVariantList GalleryData::incomeFigure(const QString &ticker, const QString &key, const QString &name) const
{
    QVariantList points;
    if (const auto years = MarketData::incomeStatements(ticker.toStdString(), MarketData::financialYears, m_now)) {
        for (const Json &year : *years) {
            const Json figure = figureOf(year, key);
            if (figure.is_number())
                points.append(linePoint(year["date"], figure.get<double>(), name));
        }
    }
    return points;
}

QVariantList GalleryData::marketCaps(const QStringList &tickers) const
{
    QVariantList bars;
    for (const QString &ticker : tickers) {
        const auto company = MarketData::company(ticker.toStdString(), m_now);
        const Json cap = company ? figureOf(*company, QStringLiteral("marketCap")) : Json();
        if (cap.is_number())
            bars.append(bar(ticker, cap.get<double>()));
    }
    return bars;
}

QVariantList GalleryData::latestRatio(const QStringList &tickers, const QString &key) const
{
    QVariantList bars;
    for (const QString &ticker : tickers) {
        const auto years = MarketData::financialRatios(ticker.toStdString(), 1, m_now);
        const Json figure = years && !years->empty() ? figureOf(years->front(), key) : Json();
        if (figure.is_number())
            bars.append(bar(ticker, figure.get<double>()));
    }
    return bars;
}

QVariantList GalleryData::assets(const QString &ticker) const
{
    static const std::pair<const char *, const char *> parts[] = { { "Cash", "cashAndCashEquivalents" },
        { "Short-term investments", "shortTermInvestments" },
        { "Receivables", "netReceivables" },
        { "Inventory", "inventory" },
        { "Other current assets", "otherCurrentAssets" },
        { "Property and equipment", "propertyPlantEquipmentNet" },
        { "Goodwill and intangibles", "intangibleAssets" },
        { "Long-term investments", "longTermInvestments" },
        { "Other non-current assets", "otherNonCurrentAssets" } };
    QVariantList items;
    const auto years = MarketData::balanceSheets(ticker.toStdString(), 1, m_now);
    if (!years || years->empty())
        return items;
    for (const auto &[name, key] : parts) {
        const Json figure = figureOf(years->front(), QString::fromLatin1(key));
        if (figure.is_number())
            items.append(bar(QString::fromLatin1(name), figure.get<double>()));
    }
    return items;
}

QVariantList GalleryData::sectorCompanies() const
{
    QVariantList companies;
    for (const Json &company : MarketData::companyList(m_now, 200)) {
        companies.append(
            QVariantMap { { QStringLiteral("name"), QString::fromStdString(company["ticker"].get<std::string>()) },
                { QStringLiteral("value"), company["marketCap"].get<double>() },
                { QStringLiteral("group"), QString::fromStdString(company["sector"].get<std::string>()) },
                { QStringLiteral("secondary_value"), company["changePercent"].get<double>() / 100 } });
    }
    return companies;
}
