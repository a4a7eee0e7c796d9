#pragma once

#include "app/core/date_time.h"
#include "app/models/market/candle.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Where a market-list row's mini graph stands: before its first fetch, loading, loaded with the chart
// points of its candles, or failed (with the candles it showed before, when it had some).
struct ListTileGraphState {
    Q_GADGET
    QML_VALUE_TYPE(listTileGraphState)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)

public:
    enum class Kind { Initial, Loading, Loaded, Error };

    Kind kind = Kind::Initial;
    // Loaded
    QList<Candle> candles {};
    QVariantList chartData {};
    QString symbol {};
    DateTime fetchedAt {};
    // Error
    QString message {};
    QString code {};
    std::optional<QList<Candle>> previousCandles {};

    static ListTileGraphState loading() { return { .kind = Kind::Loading }; }
    static ListTileGraphState loaded(QList<Candle> candles, QVariantList chartData, QString symbol, DateTime fetchedAt)
    {
        return { .kind = Kind::Loaded,
            .candles = std::move(candles),
            .chartData = std::move(chartData),
            .symbol = std::move(symbol),
            .fetchedAt = fetchedAt };
    }
    static ListTileGraphState error(std::optional<QList<Candle>> previousCandles)
    {
        return { .kind = Kind::Error,
            .message = QStringLiteral("Failed to load chart data"),
            .code = QStringLiteral("CANDLE_FETCH_ERROR"),
            .previousCandles = std::move(previousCandles) };
    }
    // A loaded state of the same symbol with new data.
    ListTileGraphState copyWith(QList<Candle> nextCandles, QVariantList nextChartData, DateTime nextFetchedAt) const
    {
        return loaded(std::move(nextCandles), std::move(nextChartData), symbol, nextFetchedAt);
    }

    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }

    friend bool operator==(const ListTileGraphState &, const ListTileGraphState &) = default;
};
