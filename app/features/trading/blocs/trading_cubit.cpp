#include "app/features/trading/blocs/trading_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <QVariantMap>
#include <algorithm>

namespace
{
struct JournalRead {
    std::vector<TradeLog> entries;
    Json stats;
    std::vector<Trade> trades;
};

// One after the other; the service is a copy, so nothing of the holder is read after a resume.
QCoro::Task<JournalRead> readJournal(TradingService service)
{
    std::vector<TradeLog> entries = co_await service.readTradeLog();
    Json stats = co_await service.readTradeLogStats();
    std::vector<Trade> trades = co_await service.getUserTrades();
    co_return JournalRead { std::move(entries), std::move(stats), std::move(trades) };
}

bool sameTrade(const std::optional<Trade> &a, const std::optional<Trade> &b)
{
    return a.has_value() == b.has_value() && (!a || a->toJson() == b->toJson());
}

bool sameTrades(const std::vector<Trade> &a, const std::vector<Trade> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Trade &x, const Trade &y) {
        return x.toJson() == y.toJson();
    });
}
} // namespace

bool operator==(const TradingStateV2 &a, const TradingStateV2 &b)
{
    return a.kind == b.kind && a.entries == b.entries && a.stats == b.stats && sameTrades(a.trades, b.trades)
        && a.entry == b.entry && sameTrade(a.trade, b.trade) && a.message == b.message;
}

template <typename T, typename Publish> void TradingCubit::run(QCoro::Task<T> task, Publish publish)
{
    m_state.publish(TradingStateV2::of(TradingStateV2::Kind::Loading));
    launchEach(std::move(task), std::move(publish), [this](std::exception_ptr error) {
        TradingStateV2 failed = TradingStateV2::of(TradingStateV2::Kind::Error);
        failed.message = QString::fromStdString(errorText(error));
        m_state.publish(std::move(failed));
    });
}

void TradingCubit::loadTradeLog()
{
    run(readJournal(m_service), [this](JournalRead read) {
        TradingStateV2 loaded = TradingStateV2::of(TradingStateV2::Kind::TradeLogLoaded);
        loaded.entries = std::move(read.entries);
        loaded.stats = std::move(read.stats);
        loaded.trades = std::move(read.trades);
        QList<TradeLogRow> rows;
        for (const TradeLog &entry : loaded.entries)
            rows.append(TradeLogRow::of(entry));
        m_logRows.replace(std::move(rows));
        QList<JournalTradeRow> tradeRows;
        for (const Trade &trade : loaded.trades)
            tradeRows.append(JournalTradeRow::of(trade));
        m_tradeRows.replace(std::move(tradeRows));
        m_state.publish(std::move(loaded));
    });
}

void TradingCubit::openTrade(int row)
{
    const QList<JournalTradeRow> &rows = m_tradeRows.rows();
    if (row < 0 || row >= rows.size())
        return;
    Q_EMIT tradeOpened(QVariantMap { { QStringLiteral("trade"), rows[row].trade } });
}

void TradingCubit::addTradeLogEntry(NewTradeLogEntry entry)
{
    run(m_service.addTradeLogEntry(std::move(entry)), [this](TradeLog created) {
        TradingStateV2 next = TradingStateV2::of(TradingStateV2::Kind::TradeLogEntryCreated);
        next.entry = std::move(created);
        m_state.publish(std::move(next));
    });
}

void TradingCubit::closeTrade(QString tradeId,
    double exitPrice,
    double exitCommission,
    std::optional<QString> notes,
    TradeCloseReason closeReason,
    std::optional<DateTime> exitDate)
{
    run(m_service.closeTrade(std::move(tradeId), closeReason, std::move(notes), exitCommission, exitPrice, exitDate),
        [this](Trade closed) {
            TradingStateV2 next = TradingStateV2::of(TradingStateV2::Kind::TradeClosed);
            next.trade = std::move(closed);
            m_state.publish(std::move(next));
        });
}

void TradingCubit::closeTrade(
    const QString &tradeId, double exitPrice, double exitCommission, const QVariant &notes, const QString &closeReason)
{
    closeTrade(tradeId,
        exitPrice,
        exitCommission,
        notes.typeId() == QMetaType::QString ? std::optional(notes.toString()) : std::nullopt,
        enumByName<TradeCloseReason>(closeReason.toStdString()).value_or(TradeCloseReason::MANUAL));
}

void TradingCubit::trackTradeLogOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trades Log") },
        { QStringLiteral("matomoName"), QStringLiteral("Trades Log") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
