/*
 * Keeps daily candle series per ticker and day range, and merges concurrent requests for the same
 * range. get first looks for a kept entry young enough. Failing that, it waits on a request
 * already pending for the same key, and only otherwise starts one through MarketDataService. That
 * result is kept and handed to the waiters through the PendingCandles signal. Kept entries and
 * pending requests both live in the shared Store, so a request that outlives its cache still has
 * them.
 */
#include "app/services/market/candle_cache.h"

#include "app/core/clock.h"
#include "app/services/market/market_data_service.h"

#include <QCoro/QCoroSignal>
#include <QHash>
#include <QObject>
#include <algorithm>
#include <exception>
#include <optional>

namespace
{
// One request under way; the askers who came after the first wait for `settled`.
class PendingCandles : public QObject
{
    Q_OBJECT

public:
    // Set only on success; failure is set otherwise. Waiters read either one only after settled
    // has fired.
    std::optional<CandleCache::Entry> entry;
    std::exception_ptr failure;

Q_SIGNALS:
    void settled();
};
} // namespace

struct CandleCache::Store {
    std::size_t capacity;
    QHash<QString, Entry> kept;
    QHash<QString, std::shared_ptr<PendingCandles>> pending;

    // Inserting a key that is already kept replaces its entry without growing the store. Past
    // capacity, the single entry with the earliest fetchedAt is removed after a scan of all kept
    // entries, so with capacity 300 the 301st key drops exactly one.
    void keep(const QString &key, const Entry &entry)
    {
        kept.insert(key, entry);
        if (kept.size() <= qsizetype(capacity))
            return;
        const auto oldest = std::min_element(kept.cbegin(), kept.cend(), [](const Entry &a, const Entry &b) {
            return a.fetchedAt.differenceInMicroseconds(b.fetchedAt) < 0;
        });
        kept.erase(oldest);
    }
};

CandleCache::CandleCache(std::size_t capacity)
    : m_store(std::make_shared<Store>(Store { capacity, {}, {} }))
{
}

CandleCache::~CandleCache() = default;

CandleCache &CandleCache::shared()
{
    static CandleCache cache;
    return cache;
}

std::size_t CandleCache::size() const
{
    return std::size_t(m_store->kept.size());
}

QCoro::Task<CandleCache::Entry> CandleCache::get(
    QString ticker, DateTime from, DateTime to, std::chrono::milliseconds maxAge)
{
    // The store outlives this cache while a request of it runs.
    const std::shared_ptr<Store> store = m_store;
    // The key has the form ticker|from-day|to-day. Because only calendar days enter it, two
    // instants on the same day share one entry.
    const QString key = ticker + QLatin1Char('|') + MarketDataService::dateText(from) + QLatin1Char('|')
        + MarketDataService::dateText(to);
    const auto found = store->kept.constFind(key);
    // A kept entry counts only while its age in microseconds is below maxAge. With maxAge zero it
    // never does, and a fresh request runs.
    if (found != store->kept.cend()
        && Clock::now().differenceInMicroseconds(found->fetchedAt)
            < std::chrono::duration_cast<std::chrono::microseconds>(maxAge).count())
        co_return *found;

    // A later asker for a key whose request is under way waits for that request's settled signal
    // instead of sending its own.
    if (const std::shared_ptr<PendingCandles> running = store->pending.value(key)) {
        co_await qCoro(running.get(), &PendingCandles::settled);
        if (running->failure)
            std::rethrow_exception(running->failure);
        co_return Entry(*running->entry); // a copy: QCoro moves from a returned lvalue
    }

    const auto pending = std::make_shared<PendingCandles>();
    // Registered before the first await, so askers that arrive during the request find it.
    store->pending.insert(key, pending);
    try {
        MarketDataService service;
        std::vector<Candle> candles = co_await service.getCandles(ticker, from, to);
        pending->entry = Entry { std::move(candles), Clock::now() };
        store->keep(key, *pending->entry);
    } catch (...) {
        pending->failure = std::current_exception();
    }
    // Removed before the signal, so an asker arriving afterwards gets the kept entry or starts a
    // new request rather than waiting on a signal that has already fired.
    store->pending.remove(key);
    Q_EMIT pending->settled();
    if (pending->failure)
        std::rethrow_exception(pending->failure);
    co_return Entry(*pending->entry);
}

#include "candle_cache.moc"
