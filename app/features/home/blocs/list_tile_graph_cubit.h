#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/home/blocs/list_tile_graph_state.h"
#include "app/features/home/services/list_tile_graph_service.h"

#include <QTimer>
#include <optional>

// The mini graph of one market-list row: fetches the symbol's last 30 days when the row is first shown
// and keeps them fresh on a 300 s tick (every 10 minutes while the market is open, after 2 hours while
// it is closed). Closing the row's holder stops the tick.
class ListTileGraphCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListTileGraphState state READ state NOTIFY stateChanged)
    // Setting a symbol fetches its candles once the current work is done.
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)

public:
    explicit ListTileGraphCubit(QObject *parent = nullptr);
    ListTileGraphCubit(QString symbol, CandleCache &cache, QObject *parent = nullptr);
    ~ListTileGraphCubit() override;

    const ListTileGraphState &state() const { return m_state.get(); }
    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    Q_INVOKABLE void fetchCandles();
    // A silent fetch that only ever replaces loaded data; one runs at a time.
    void refreshCandles();
    std::optional<ListTileGraphState> currentLoadedState() const;

    // The periodic tick; tests fire it through onRefreshTick().
    const QTimer &refreshTimer() const { return m_refreshTimer; }
    void onRefreshTick();

Q_SIGNALS:
    void symbolChanged();

protected:
    void onClose() override;

private:
    void _startRefreshTimer();
    void scheduleFetch();

    StateCell<ListTileGraphState> m_state { *this };
    QString m_symbol;
    ListTileGraphService m_service;
    QTimer m_refreshTimer;
    Request m_fetch;
    Request m_refresh;
    bool m_refreshing = false;
};
