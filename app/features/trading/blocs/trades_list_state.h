#pragma once

#include "app/features/trading/blocs/trades_list_enums.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A trades list: initial, loading, the trades as shown with their sort and status filter, or the failure.
struct TradesListState {
    Q_GADGET
    QML_VALUE_TYPE(tradesListState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int count MEMBER count)
    // The sort as an index of TradeSortCriteria (date when none), the direction and the status filter's
    // index (all when none): the filter and sort dialog's starting values.
    Q_PROPERTY(int sortIndex READ sortIndex)
    Q_PROPERTY(bool sortAscending MEMBER sortAscending)
    Q_PROPERTY(int statusIndex READ statusIndex)

public:
    enum class Kind { Initial, Loading, Loaded, Error };
    Kind kind = Kind::Initial;
    QList<Trade> trades; // Loaded: in display order
    std::optional<Company> company; // Loaded: the list's company, for reloads
    int count = 0; // Loaded: how many trades the last server load returned; 0 when seeded
    std::optional<TradeSortCriteria> sortCriteria;
    bool sortAscending = true;
    std::optional<TradeStatusFilter> statusFilter;
    QString message; // Error

    static TradesListState of(Kind kind)
    {
        TradesListState state;
        state.kind = kind;
        return state;
    }
    static TradesListState loaded(QList<Trade> trades,
        std::optional<Company> company,
        int count,
        std::optional<TradeSortCriteria> sortCriteria = std::nullopt,
        bool sortAscending = true,
        std::optional<TradeStatusFilter> statusFilter = std::nullopt)
    {
        TradesListState state = of(Kind::Loaded);
        state.trades = std::move(trades);
        state.company = std::move(company);
        state.count = count;
        state.sortCriteria = sortCriteria;
        state.sortAscending = sortAscending;
        state.statusFilter = statusFilter;
        return state;
    }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    int sortIndex() const { return int(sortCriteria.value_or(TradeSortCriteria::date)); }
    int statusIndex() const { return int(statusFilter.value_or(TradeStatusFilter::all)); }

    // Trades and the company compare by their ids.
    friend bool operator==(const TradesListState &a, const TradesListState &b);
};
