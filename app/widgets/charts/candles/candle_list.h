#pragma once

#include "app/models/market/candle.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <span>
#include <vector>

// A read-only, shared list of price bars as QML passes it to the candle chart: a holder publishes one,
// or a screen hands over the server's candle maps (read as the server's records; a malformed map is
// left out and logged).
class CandleList
{
    Q_GADGET
    QML_VALUE_TYPE(candleList)
    Q_PROPERTY(int count READ count)

public:
    CandleList() = default;
    explicit CandleList(std::vector<Candle> candles);
    // A CandleList, or a list of candle maps in the server's form.
    static CandleList fromVariant(const QVariant &value);

    std::span<const Candle> candles() const
    {
        return m_candles ? std::span<const Candle>(*m_candles) : std::span<const Candle>();
    }
    int count() const { return m_candles ? int(m_candles->size()) : 0; }

    // The same list: states that carry one compare cheaply.
    friend bool operator==(const CandleList &a, const CandleList &b) { return a.m_candles == b.m_candles; }

private:
    std::shared_ptr<const std::vector<Candle>> m_candles;
};
