#pragma once

#include "app/models/trading/trade/trade_enums.h"

// The journal lists' choices. Their text forms are "TradeSortCriteria.date" and the like (enumText).
enum class TradeSortCriteria { date, profit, ticker, status, tradeRating };
enum class TradeStatusFilter { all, active, closed, profitable, losing };
// The three forms of a trade cell.
enum class TradeCellType { mobileCell, desktopRow, desktopCard };
// The two forms of a trade log row.
enum class TradeEntryCellType { mobileCell, desktopRow };

template <> struct EnumWireNames<TradeSortCriteria> {
    static constexpr std::string_view type = "TradeSortCriteria";
    static constexpr std::array<std::string_view, 5> values = { "date", "profit", "ticker", "status", "tradeRating" };
};
template <> struct EnumWireNames<TradeStatusFilter> {
    static constexpr std::string_view type = "TradeStatusFilter";
    static constexpr std::array<std::string_view, 5> values = { "all", "active", "closed", "profitable", "losing" };
};
template <> struct EnumWireNames<TradeCellType> {
    static constexpr std::string_view type = "TradeCellType";
    static constexpr std::array<std::string_view, 3> values = { "mobileCell", "desktopRow", "desktopCard" };
};
template <> struct EnumWireNames<TradeEntryCellType> {
    static constexpr std::string_view type = "TradeEntryCellType";
    static constexpr std::array<std::string_view, 2> values = { "mobileCell", "desktopRow" };
};
