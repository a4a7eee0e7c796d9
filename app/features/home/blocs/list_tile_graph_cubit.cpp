/*
 * Holds the candle chart of one symbol's list tile. Setting a symbol queues fetchCandles, which
 * publishes a loading state and then a loaded or error state from the cache-backed service. A
 * non-empty load starts a five-minute timer whose ticks call refreshCandles when the loaded data
 * is due; a refresh replaces the candles in the loaded state without publishing a loading state
 * first. Closing stops the timer.
 */
#include "app/features/home/blocs/list_tile_graph_cubit.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

using namespace std::chrono_literals;

namespace
{
constexpr auto refreshInterval = 300s;

// Moves each candle from the vector into the QList instead of copying it.
QList<Candle> toList(std::vector<Candle> candles)
{
    return QList<Candle>(std::make_move_iterator(candles.begin()), std::make_move_iterator(candles.end()));
}
} // namespace

ListTileGraphCubit::ListTileGraphCubit(QObject *parent)
    : ListTileGraphCubit({}, CandleCache::shared(), parent)
{
}

// An empty symbol fetches nothing until setSymbol gives one.
ListTileGraphCubit::ListTileGraphCubit(QString symbol, CandleCache &cache, QObject *parent)
    : StateHolder(parent)
    , m_symbol(std::move(symbol))
    , m_service(cache)
{
    m_refreshTimer.setInterval(refreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ListTileGraphCubit::onRefreshTick);
    if (!m_symbol.isEmpty())
        scheduleFetch();
}

ListTileGraphCubit::~ListTileGraphCubit()
{
    close();
}

void ListTileGraphCubit::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    Q_EMIT symbolChanged();
    scheduleFetch();
}

void ListTileGraphCubit::scheduleFetch()
{
    // Queued, so the fetch starts from the event loop once the constructor or setter has returned.
    QMetaObject::invokeMethod(this, whileOpen([this] { fetchCandles(); }), Qt::QueuedConnection);
}

std::optional<ListTileGraphState> ListTileGraphCubit::currentLoadedState() const
{
    return state().isLoaded() ? std::optional(state()) : std::nullopt;
}

void ListTileGraphCubit::fetchCandles()
{
    if (m_symbol.isEmpty()) {
        appLog().d(QStringLiteral("ListTileGraphCubitV2: Skipping fetchCandles - symbol is null or empty"));
        return;
    }
    const std::optional<ListTileGraphState> loaded = currentLoadedState();
    // A loaded state that shouldRefreshCandles still finds fresh is kept, and no request is made.
    if (loaded && !ListTileGraphService::shouldRefreshCandles(loaded->fetchedAt))
        return;
    m_state.publish(ListTileGraphState::loading());
    const QString symbol = m_symbol;
    // Keeps the loaded candles so the error state can still show them.
    const std::optional<QList<Candle>> previous = loaded ? std::optional(loaded->candles) : std::nullopt;
    launch(
        m_fetch,
        m_service.fetchCandles(symbol),
        [this, symbol](CandleCache::Entry entry) {
            QList<Candle> candles = toList(std::move(entry.candles));
            // An empty answer publishes a loaded state with no candles or points; it neither
            // tracks the display nor starts the refresh timer.
            if (candles.isEmpty()) {
                m_state.publish(ListTileGraphState::loaded({}, {}, symbol, entry.fetchedAt));
                return;
            }
            QVariantList points = ListTileGraphService::transformCandlesForChart(candles);
            m_state.publish(ListTileGraphState::loaded(std::move(candles), std::move(points), symbol, entry.fetchedAt));
            ListTileGraphService::trackGraphDisplayed(symbol);
            _startRefreshTimer();
        },
        [this, symbol, previous](std::exception_ptr error) {
            const QString text = QString::fromStdString(errorText(error));
            appLog().d(QStringLiteral("Error fetching candles for %1: %2").arg(symbol, text));
            Environment::instance().captureException(error);
            ListTileGraphService::trackGraphError(symbol, text);
            m_state.publish(ListTileGraphState::error(previous));
        });
}

void ListTileGraphCubit::refreshCandles()
{
    // m_refreshing stops a tick from starting a second refresh while one runs; with no symbol or
    // no loaded state there is nothing to refresh.
    if (m_refreshing || m_symbol.isEmpty() || !state().isLoaded())
        return;
    m_refreshing = true;
    const QString symbol = m_symbol;
    launch(
        m_refresh,
        m_service.fetchCandles(symbol),
        [this](CandleCache::Entry entry) {
            m_refreshing = false;
            // A state no longer loaded, e.g. after a new fetch began, is not overwritten, and an
            // empty answer keeps the candles already shown.
            if (entry.candles.empty() || !state().isLoaded())
                return;
            QList<Candle> candles = toList(std::move(entry.candles));
            QVariantList points = ListTileGraphService::transformCandlesForChart(candles);
            m_state.publish(state().copyWith(std::move(candles), std::move(points), entry.fetchedAt));
        },
        [this, symbol](std::exception_ptr error) {
            m_refreshing = false;
            appLog().d(QStringLiteral("Error refreshing candles for %1: %2")
                           .arg(symbol, QString::fromStdString(errorText(error))));
            Environment::instance().captureException(error);
        });
}

void ListTileGraphCubit::_startRefreshTimer()
{
    m_refreshTimer.start();
}

void ListTileGraphCubit::onRefreshTick()
{
    // A tick arriving after closing stops the timer instead of refreshing.
    if (isClosed()) {
        m_refreshTimer.stop();
        return;
    }
    const std::optional<ListTileGraphState> loaded = currentLoadedState();
    if (loaded && ListTileGraphService::shouldRefreshCandles(loaded->fetchedAt))
        refreshCandles();
}

void ListTileGraphCubit::onClose()
{
    m_refreshTimer.stop();
}
