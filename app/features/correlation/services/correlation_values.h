#pragma once

#include "app/trevasca/entity/k_line_entity.h"

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// An immutable list that every state holding it shares: copying it copies a pointer. Two lists are
// equal when they are the same object or hold equal elements.
template <typename T> class SharedList
{
public:
    SharedList() = default;
    explicit SharedList(std::vector<T> items)
        : m_items(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items)))
    {
    }

    const std::vector<T> &items() const
    {
        static const std::vector<T> none;
        return m_items ? *m_items : none;
    }
    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    const T &operator[](std::size_t i) const { return items()[i]; }
    // The list itself, for a reader that keeps it (null when empty).
    const std::shared_ptr<const std::vector<T>> &shared() const { return m_items; }

    friend bool operator==(const SharedList &a, const SharedList &b)
    {
        return a.m_items == b.m_items || a.items() == b.items();
    }

private:
    std::shared_ptr<const std::vector<T>> m_items;
};

// Candle entities of a chart, oldest first.
using CandleEntities = SharedList<Trevasca::KLineEntity>;

// One bar of the distribution of predicted moves; bounds, middle and share in percent.
struct HistogramBin {
    double binStart = 0;
    double binEnd = 0;
    int count = 0;
    double percentage = 0; // of all matches
    double move = 0;
    QString lbl;

    friend bool operator==(const HistogramBin &, const HistogramBin &) = default;
};

// How the matches of a search split: counts and mean predicted moves of the bullish and bearish ones.
struct CorrelationStats {
    int bullishCorrelations = 0;
    int bearishCorrelations = 0;
    int allCorrelations = 0;
    double bullishMove = 0;
    double bearishMove = 0;

    friend bool operator==(const CorrelationStats &, const CorrelationStats &) = default;
};

// What a search's matches give the screen: the candles around the matched windows by second ticker, a
// prediction candle per match (all, bullish, bearish) and the predicted moves, in the matches' order.
struct ProcessedCorrelations {
    QMap<QString, CandleEntities> correlationCandles;
    CandleEntities futureCandles;
    CandleEntities bullishFutureCandles;
    CandleEntities bearishFutureCandles;
    QList<double> moves;
};
