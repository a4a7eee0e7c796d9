#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/trading/blocs/trades_list_state.h"
#include "app/features/trading/widgets/trade_cell_row.h"
#include "app/services/trading/trading_service.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The trades a trades list shows, with the sort and status filter applied to them. Owners seed it with
// the trades they were given; it reloads from the server only through loadTrades. The cells' rows follow
// the shown trades.
class TradesListCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TradesListState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *rows READ rows CONSTANT)
    // The trades list screen's title, from what it was opened with.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit TradesListCubit(QObject *parent = nullptr);

    const TradesListState &state() const { return m_state.get(); }
    ListModelBase *rows() { return &m_rows; }
    const QList<TradeCellRow> &cellRows() const { return m_rows.rows(); }
    const QString &title() const { return m_title; }

    // The trades list screen's start: reads its page arguments, seeds the list (sorted by date,
    // descending, count 0), takes the title and records the screen's opening.
    Q_INVOKABLE void open(const QVariant &pageArguments);

    // An owner's own loaded state; its trades are also what "all" brings back.
    void seed(TradesListState loaded);
    // The user's trades (of the company's ticker when one is given), in the server's order, unsorted and
    // unfiltered.
    void loadTrades(std::optional<Company> company);
    Q_INVOKABLE void loadTrades(const QVariant &company);
    // While loaded: narrows the shown trades (active, closed, profitable, losing); "all" brings back the
    // trades last seeded or loaded, in the current sort, without a request.
    void filterByStatus(TradeStatusFilter filter);
    Q_INVOKABLE void filterByStatus(int filter);
    // While loaded: the shown trades in the order of the key; descending reverses it.
    void sortTrades(TradeSortCriteria criteria, bool ascending);
    Q_INVOKABLE void sortTrades(int criteria, bool ascending);
    Q_INVOKABLE void trackScreenOpen() const;
    // The shown trade of the row, for opening its details.
    Q_INVOKABLE void openTrade(int row);

Q_SIGNALS:
    // The trade (a Trade value) whose details to open.
    void tradeOpened(const QVariant &trade);
    void titleChanged();

private:
    void publish(TradesListState next);

    StateCell<TradesListState> m_state { *this };
    RowListModel<TradeCellRow> m_rows { tradeCellRoles, [](const TradeCellRow &row) { return row.id; } };
    QList<Trade> m_unfiltered; // the trades last seeded or loaded
    QString m_title;
    TradingService m_service;
    Request m_load;
};
