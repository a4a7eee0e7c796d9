#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/json.h"
#include "app/features/trading/widgets/journal_page_model.h"
#include "app/models/trading/journal/trade_log.h"
#include "app/models/trading/trade/trade.h"
#include "app/services/trading/trading_service.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>
#include <vector>

class QQmlEngine;

// The trade journal's writes and log: initial, loading (at the start of every operation), the log of
// executions with its statistics, the record just made, the trade just closed, or the failure's text.
struct TradingStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(tradingStateV2)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isLogLoaded READ isLogLoaded)
    Q_PROPERTY(bool isEntryCreated READ isEntryCreated)
    Q_PROPERTY(bool isTradeClosed READ isTradeClosed)
    Q_PROPERTY(int entryCount READ entryCount)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Initial, Loading, TradeLogLoaded, TradeLogEntryCreated, TradeClosed, Error };
    Kind kind = Kind::Initial;
    std::vector<TradeLog> entries; // TradeLogLoaded, server order
    Json stats = Json::object(); // TradeLogLoaded
    std::optional<TradeLog> entry; // TradeLogEntryCreated
    std::optional<Trade> trade; // TradeClosed
    QString message; // Error

    static TradingStateV2 of(Kind kind)
    {
        TradingStateV2 state;
        state.kind = kind;
        return state;
    }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isError() const { return kind == Kind::Error; }
    bool isLogLoaded() const { return kind == Kind::TradeLogLoaded; }
    bool isEntryCreated() const { return kind == Kind::TradeLogEntryCreated; }
    bool isTradeClosed() const { return kind == Kind::TradeClosed; }
    int entryCount() const { return int(entries.size()); }

    // Records compare by identity (their ids and time stamps), trades by their JSON.
    friend bool operator==(const TradingStateV2 &a, const TradingStateV2 &b);
};

// The journal's own trades ("/trades"), read apart from the log so that either shows when the other
// fails: initial, loading, loaded (their rows in the holder's tradeRows) or the failure's text.
struct JournalTradesState {
    Q_GADGET
    QML_VALUE_TYPE(journalTradesState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Initial, Loading, Loaded, Error };
    Kind kind = Kind::Initial;
    int count = 0; // Loaded
    QString message; // Error

    static JournalTradesState of(Kind kind, int count = 0, QString message = {})
    {
        JournalTradesState state;
        state.kind = kind;
        state.count = count;
        state.message = std::move(message);
        return state;
    }

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }

    friend bool operator==(const JournalTradesState &, const JournalTradesState &) = default;
};

// Holder of the journal's writes and log reads; the app-wide one only closes trades, the trade log screen
// and the stock trade dialog own one each. Every operation publishes Loading, then its result or
// TradingErrorV2 with the failure's text; operations are not queued and do not make one another stale.
// The trade log screen also reads the journal's trades through it, into a state of their own
// (journalTrades; a later read makes an earlier one stale). Nothing fails towards the caller.
class TradingCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TradingStateV2 state READ state NOTIFY stateChanged)
    Q_PROPERTY(JournalTradesState journalTrades READ journalTrades NOTIFY stateChanged)
    // The trade log's page: the journal's trades last loaded (each opening its trade entry page,
    // openTrade), then the log's buys and sells, each section with its own state.
    Q_PROPERTY(JournalPageModel *page READ page CONSTANT)

public:
    using StateHolder::StateHolder;
    // Once a journal was read, the memory its screen freed goes back to the system.
    ~TradingCubit() override;

    const TradingStateV2 &state() const { return m_state.get(); }
    const JournalTradesState &journalTrades() const { return m_journalTrades.get(); }
    JournalPageModel *page() { return &m_page; }
    const QList<TradeLogRow> &logRowList() const { return m_page.entries(); }
    const QList<JournalTradeRow> &tradeRowList() const { return m_page.trades(); }

    // The log, then its statistics; a log that cannot be read is an error, not an empty one. The cards'
    // rows are made off the UI thread, as the records are.
    Q_INVOKABLE void loadTradeLog();
    // The journal's trades, on their own: neither read waits for or fails the other.
    Q_INVOKABLE void loadJournalTrades();
    // Emits tradeOpened with the trade at that index of the page's trades.
    Q_INVOKABLE void openTrade(int row);
    void addTradeLogEntry(NewTradeLogEntry entry);
    void closeTrade(QString tradeId,
        double exitPrice,
        double exitCommission,
        std::optional<QString> notes,
        TradeCloseReason closeReason,
        std::optional<DateTime> exitDate = std::nullopt);
    // The trade log screen's "Screen Open" event.
    Q_INVOKABLE void trackTradeLogOpen() const;
    // For views: `notes` a text or nothing, `closeReason` the reason's name ("MANUAL").
    Q_INVOKABLE void closeTrade(const QString &tradeId,
        double exitPrice,
        double exitCommission,
        const QVariant &notes,
        const QString &closeReason);

Q_SIGNALS:
    // The trade entry page's arguments: {"trade": the Trade}.
    void tradeOpened(const QVariant &extra);

private:
    template <typename T, typename Publish> void run(QCoro::Task<T> task, Publish publish);
    void publishFailure(std::exception_ptr error);

    StateCell<TradingStateV2> m_state { *this };
    StateCell<JournalTradesState> m_journalTrades { *this };
    JournalPageModel m_page;
    TradingService m_service;
    Request m_tradesLoad;
    // The engine of the screen that read a journal, whose garbage goes before the memory is given back.
    QPointer<QQmlEngine> m_scriptEngine;
};
