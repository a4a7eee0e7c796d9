/*
 * Runs the trade journal's reads and writes for TradingCubit and publishes their outcomes. The log
 * and its statistics are read one after the other in a coroutine, their card rows are built on the
 * reading pool through ReplyReading::run, and the UI-side continuation hands the rows to the page
 * model before publishing TradingStateV2. The journal's trades follow the same path into their own
 * state cell and the page's trades section, passing through the m_tradesLoad request handle.
 * Writes go through run, which publishes Loading first and then the result or the failure's text.
 * The destructor queues a heap release that first asks the remembered script engine to collect
 * garbage.
 */
#include "app/features/trading/blocs/trading_cubit.h"

#include "app/core/errors.h"
#include "app/core/process_heap.h"
#include "app/services/api/reply_reading.h"
#include "app/utils/environment.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace
{
// Carries the records, the statistics and the built rows back from the pool as one value, so the
// UI continuation gets all three with a single move.
struct TradeLogRead {
    std::vector<TradeLog> entries;
    Json stats;
    QList<TradeLogRow> rows;
};

// The cards' rows of a journal's records, made on the reading pool: thousands of them held the UI thread
// for long.
template <typename Row, typename Record> QList<Row> journalRowsOf(const std::vector<Record> &records)
{
    QList<Row> rows;
    // The record count is known up front, so the list allocates once.
    rows.reserve(qsizetype(records.size()));
    for (const Record &record : records)
        rows.append(Row::of(record));
    return rows;
}

// One after the other; the service is a copy, so nothing of the holder is read after a resume.
QCoro::Task<TradeLogRead> readLogAndStats(TradingService service)
{
    std::vector<TradeLog> entries = co_await service.readTradeLog();
    // The statistics are requested only after the log read succeeds; if readTradeLog throws, this
    // line never runs and the whole task fails.
    Json stats = co_await service.readTradeLogStats();
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
    auto withRows = [read = TradeLogRead { std::move(entries), std::move(stats), {} }]() mutable {
        read.rows = journalRowsOf<TradeLogRow>(read.entries);
        return std::move(read);
    };
    // The captured entries and statistics move into the pooled job; the rows are built there and
    // the filled TradeLogRead comes back to the awaiting caller.
    co_return co_await ReplyReading::run(std::move(withRows));
}

// The journal's trades as their cards' rows; the trades themselves are freed on the pool.
QCoro::Task<QList<JournalTradeRow>> readJournalTradeRows(TradingService service)
{
    std::vector<Trade> trades = co_await service.getUserTrades();
    // The vector moves into the capture, so this coroutine frame no longer holds the trades once
    // the job is handed over.
    auto rows = [trades = std::move(trades)] { return journalRowsOf<JournalTradeRow>(trades); };
    co_return co_await ReplyReading::run(std::move(rows));
}

// Equal when both are empty, or both hold trades with identical toJson output; one empty and one
// present is always unequal.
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

TradingCubit::~TradingCubit()
{
    close();
    // A long journal's cards, and the script engine's copies of their rows, go with the screen that read
    // it: give that memory back now rather than keep it (the engine's own pace collects late).
    if (m_scriptEngine)
        ProcessHeap::releaseFreedSoon([engine = m_scriptEngine] {
            // The pointer is guarded, so the engine may be gone by the time the release runs; the
            // check skips collection in that case.
            if (engine)
                engine->collectGarbage();
        });
}

template <typename T, typename Publish> void TradingCubit::run(QCoro::Task<T> task, Publish publish)
{
    // Loading goes out before the task starts, so a view sees it even when the task finishes at
    // once.
    m_state.publish(TradingStateV2::of(TradingStateV2::Kind::Loading));
    // launchEach gets no request handle, so overlapping writes each publish their own result or
    // error in turn.
    launchEach(std::move(task), std::move(publish), [this](std::exception_ptr error) { publishFailure(error); });
}

void TradingCubit::publishFailure(std::exception_ptr error)
{
    TradingStateV2 failed = TradingStateV2::of(TradingStateV2::Kind::Error);
    failed.message = QString::fromStdString(errorText(error));
    m_state.publish(std::move(failed));
}

void TradingCubit::loadTradeLog()
{
    // qmlEngine returns null for an object not created by QML; in that case the destructor skips
    // garbage collection.
    m_scriptEngine = qmlEngine(this);
    // The page section and the state both show loading, so both views agree until the read ends.
    m_page.loading(JournalPageModel::Section::Executions);
    m_state.publish(TradingStateV2::of(TradingStateV2::Kind::Loading));
    launchEach(
        readLogAndStats(m_service),
        [this](TradeLogRead read) {
            // The rows reach the page before TradeLogLoaded is published, so a view reacting to
            // that state already finds them.
            m_page.showEntries(std::move(read.rows));
            ProcessHeap::releaseFreedSoon(); // what reading a long log left in the reading pool's heaps
            TradingStateV2 loaded = TradingStateV2::of(TradingStateV2::Kind::TradeLogLoaded);
            loaded.entries = std::move(read.entries);
            loaded.stats = std::move(read.stats);
            m_state.publish(std::move(loaded));
        },
        [this](std::exception_ptr error) {
            // A failure marks only the executions section of the page and also publishes the error
            // state.
            m_page.failed(JournalPageModel::Section::Executions, QString::fromStdString(errorText(error)));
            publishFailure(error);
        });
}

void TradingCubit::loadJournalTrades()
{
    m_scriptEngine = qmlEngine(this);
    m_page.loading(JournalPageModel::Section::Trades);
    // Journal trades use their own state cell, so this read never replaces the log's
    // TradingStateV2.
    m_journalTrades.publish(JournalTradesState::of(JournalTradesState::Kind::Loading));
    launch(
        m_tradesLoad,
        readJournalTradeRows(m_service),
        [this](QList<JournalTradeRow> rows) {
            // The count is taken before the rows are moved into the page.
            const int count = int(rows.size());
            m_page.showTrades(std::move(rows));
            ProcessHeap::releaseFreedSoon();
            m_journalTrades.publish(JournalTradesState::of(JournalTradesState::Kind::Loaded, count));
        },
        [this](std::exception_ptr error) {
            const QString message = QString::fromStdString(errorText(error));
            m_page.failed(JournalPageModel::Section::Trades, message);
            m_journalTrades.publish(JournalTradesState::of(JournalTradesState::Kind::Error, 0, message));
        });
}

void TradingCubit::openTrade(int row)
{
    const QList<JournalTradeRow> &rows = m_page.trades();
    // An index outside the page's trades, such as -1 or the list's size, emits nothing.
    if (row < 0 || row >= rows.size())
        return;
    // The trade is wrapped under the key "trade", the form the trade entry page takes as
    // arguments.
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
    // The service takes its arguments in a different order from this method: reason, notes,
    // commission, price, then date.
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
    // Notes pass only when the variant holds a QString; null, undefined or a number give no notes.
    // An unknown reason name falls back to MANUAL, and the exit date stays unset.
    closeTrade(tradeId,
        exitPrice,
        exitCommission,
        notes.typeId() == QMetaType::QString ? std::optional(notes.toString()) : std::nullopt,
        enumByName<TradeCloseReason>(closeReason.toStdString()).value_or(TradeCloseReason::MANUAL));
}

void TradingCubit::trackTradeLogOpen() const
{
    // The analytics properties name the screen twice and send an empty action.
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trades Log") },
        { QStringLiteral("matomoName"), QStringLiteral("Trades Log") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
