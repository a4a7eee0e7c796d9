#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/widgets/charts/candles/candle_list.h"
#include "app/widgets/charts/candles/candles_graph_service.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The candle chart's state: nothing before the first list (initial), then the candles oldest first
// (loaded).
struct CandlesGraphState {
    Q_GADGET
    QML_VALUE_TYPE(candlesGraphState)
    Q_PROPERTY(bool isLoaded MEMBER isLoaded)
    Q_PROPERTY(CandleList candles MEMBER candles)

public:
    bool isLoaded = false;
    CandleList candles;

    friend bool operator==(const CandlesGraphState &, const CandlesGraphState &) = default;
};

// Holder of a candle chart: puts a copy of the caller's candles in date order and records one
// "Candles Graph Viewed" per list it takes up. The caller's list is never changed.
class CandlesGraphCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CandlesGraphState state READ state NOTIFY stateChanged)

public:
    explicit CandlesGraphCubit(QObject *parent = nullptr);

    const CandlesGraphState &state() const { return m_state.get(); }

    // Sorts a copy oldest first, publishes it and, with at least one candle, records the event.
    void initialize(std::span<const Candle> candles, const QString &symbol);
    // Takes up a list from the view (a CandleList or the server's candle maps): a list whose content
    // differs from the one shown (ticker, count, first or last date) initialises again; the same
    // content in a new list object changes nothing, since screens build a new list at every state.
    Q_INVOKABLE void show(const QVariant &candles);

private:
    // What tells two candle lists apart.
    struct Content {
        QString symbol;
        size_t count = 0;
        int64_t first = 0; // microseconds since the epoch
        int64_t last = 0;
        friend bool operator==(const Content &, const Content &) = default;
    };
    static Content contentOf(std::span<const Candle> candles, const QString &symbol);

    StateCell<CandlesGraphState> m_state { *this };
    CandlesGraphService m_service;
    std::optional<Content> m_content;
};
