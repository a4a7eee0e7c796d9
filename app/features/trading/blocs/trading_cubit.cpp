#include "app/features/trading/blocs/trading_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <QVariantMap>

namespace
{
struct TradeLogRead {
    std::vector<TradeLog> entries;
    Json stats;
};

// One after the other; the service is a copy, so nothing of the holder is read after a resume.
QCoro::Task<TradeLogRead> readLogAndStats(TradingService service)
{
    std::vector<TradeLog> entries = co_await service.readTradeLog();
    Json stats = co_await service.readTradeLogStats();
    co_return TradeLogRead { std::move(entries), std::move(stats) };
}

bool sameTrade(const std::optional<Trade> &a, const std::optional<Trade> &b)
{
    return a.has_value() == b.has_value() && (!a || a->toJson() == b->toJson());
}
} // namespace

bool operator==(const TradingStateV2 &a, const TradingStateV2 &b)
{
    return a.kind == b.kind && a.entries == b.entries && a.stats == b.stats && a.entry == b.entry
        && sameTrade(a.trade, b.trade) && a.message == b.message;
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
    run(readLogAndStats(m_service), [this](TradeLogRead read) {
        TradingStateV2 loaded = TradingStateV2::of(TradingStateV2::Kind::TradeLogLoaded);
        loaded.entries = std::move(read.entries);
        loaded.stats = std::move(read.stats);
        QList<TradeLogRow> rows;
        for (const TradeLog &entry : loaded.entries)
            rows.append(TradeLogRow::of(entry));
        m_logRows.replace(std::move(rows));
        m_state.publish(std::move(loaded));
    });
}

void TradingCubit::loadJournalTrades()
{
    m_journalTrades.publish(JournalTradesState { JournalTradesState::Kind::Loading });
    launch(
        m_tradesLoad,
        m_service.getUserTrades(),
        [this](std::vector<Trade> trades) {
            QList<JournalTradeRow> rows;
            for (const Trade &trade : trades)
                rows.append(JournalTradeRow::of(trade));
            m_tradeRows.replace(std::move(rows));
            m_journalTrades.publish(JournalTradesState { JournalTradesState::Kind::Loaded, int(trades.size()) });
        },
        [this](std::exception_ptr error) {
            m_journalTrades.publish(
                JournalTradesState { JournalTradesState::Kind::Error, 0, QString::fromStdString(errorText(error)) });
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
