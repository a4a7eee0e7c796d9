#include "app/models/trading/strategy/candidate_collector.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace
{

// A number's bits as the key compares it: -0.0 equals 0.0 (and a NaN equals nothing, so its bits are free).
uint64_t bitsOf(double value)
{
    return std::bit_cast<uint64_t>(value == 0.0 ? 0.0 : value);
}

uint64_t bitsOf(const std::optional<int64_t> &instant)
{
    return instant ? uint64_t(*instant) : 0x9E3779B97F4A7C15ULL;
}

// One step per field: bijective in both the running value and the field, so keys that differ in one field
// never meet; the finaliser of SplitMix64 then spreads every bit into the table's low ones.
void fold(uint64_t &seed, uint64_t bits)
{
    seed = (seed ^ bits) * 0x100000001B3ULL;
}

uint64_t finish(uint64_t bits)
{
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31);
}

} // namespace

std::optional<int64_t> DuplicateKey::instant(const std::optional<DateTime> &time)
{
    return time ? std::optional<int64_t>(time->microsecondsSinceEpoch()) : std::nullopt;
}

DuplicateKey DuplicateKey::of(const Trade &trade)
{
    DuplicateKey key;
    key.shortPutStrike = trade.shortPutStrike();
    key.shortPutExpiration = instant(trade.shortPutExpiration());
    key.shortCallStrike = trade.shortCallStrike();
    key.shortCallExpiration = instant(trade.shortCallExpiration());
    key.longPutStrike = trade.longPutStrike();
    key.longPutExpiration = instant(trade.longPutExpiration());
    key.longCallStrike = trade.longCallStrike();
    key.entryPrice = trade.entryPrice;
    return key;
}

size_t DuplicateKeyHash::operator()(const DuplicateKey &key) const
{
    uint64_t seed = 0xCBF29CE484222325ULL;
    fold(seed, bitsOf(key.shortPutStrike));
    fold(seed, bitsOf(key.shortPutExpiration));
    fold(seed, bitsOf(key.shortCallStrike));
    fold(seed, bitsOf(key.shortCallExpiration));
    fold(seed, bitsOf(key.longPutStrike));
    fold(seed, bitsOf(key.longPutExpiration));
    fold(seed, bitsOf(key.longCallStrike));
    fold(seed, bitsOf(key.entryPrice));
    return size_t(finish(seed));
}

size_t DuplicateKeySet::slotOf(const DuplicateKey &key, size_t hash) const
{
    // Linear probing from the key's home slot to the key or the first free slot; the hash bits held in an
    // entry spare most comparisons of whole keys.
    const size_t mask = m_table.size() - 1;
    const uint32_t tag = uint32_t(hash);
    size_t slot = hash & mask;
    while (const uint64_t entry = m_table[slot]) {
        if (uint32_t(entry >> 32) == tag && m_keys[uint32_t(entry) - 1] == key)
            return slot;
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool DuplicateKeySet::contains(const DuplicateKey &key) const
{
    return contains(key, DuplicateKeyHash()(key));
}

bool DuplicateKeySet::contains(const DuplicateKey &key, size_t hash) const
{
    return !m_keys.empty() && m_table[slotOf(key, hash)] != 0;
}

void DuplicateKeySet::insert(const DuplicateKey &key)
{
    insert(key, DuplicateKeyHash()(key));
}

void DuplicateKeySet::insert(const DuplicateKey &key, size_t hash)
{
    if (2 * (m_keys.size() + 1) > m_table.size())
        grow();
    uint64_t &entry = m_table[slotOf(key, hash)];
    if (entry != 0)
        return;
    m_keys.push_back(key);
    entry = (uint64_t(uint32_t(hash)) << 32) | uint64_t(m_keys.size());
}

void DuplicateKeySet::grow()
{
    // The table's size stays below 2^32, so an entry's 32 hash bits place it again without the key.
    const std::vector<uint64_t> held
        = std::exchange(m_table, std::vector<uint64_t>(std::max<size_t>(64, 2 * m_table.size())));
    const size_t mask = m_table.size() - 1;
    for (const uint64_t entry : held) {
        if (entry == 0)
            continue;
        size_t slot = size_t(entry >> 32) & mask;
        while (m_table[slot] != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = entry;
    }
}

CandidateCollector::CandidateCollector(Mode mode, bool rated)
    : m_mode(mode)
    , m_rated(rated)
{
    // The kept trades never move while the search runs.
    if (mode == Mode::BestFive)
        m_kept.reserve(resultSize);
}

void CandidateCollector::beginBatch()
{
    m_batchKeys.clear();
}

void CandidateCollector::endBatch()
{
    for (const auto &[key, hash] : m_batchKeys)
        m_seen.insert(key, hash);
    m_batchKeys.clear();
}

bool CandidateCollector::isDuplicate(const DuplicateKey &key) const
{
    return m_mode == Mode::BestFive && m_seen.contains(key);
}

bool CandidateCollector::accept(const DuplicateKey &key)
{
    if (m_mode == Mode::KeepAll)
        return true;
    const size_t hash = DuplicateKeyHash()(key);
    if (m_seen.contains(key, hash))
        return false;
    m_batchKeys.emplace_back(key, hash);
    return true;
}

CandidateCollector::Ranked CandidateCollector::rankOf(double rating, bool isOk)
{
    return { isOk, std::isnan(rating) ? -std::numeric_limits<double>::infinity() : rating, 0 };
}

bool CandidateCollector::wouldRank(double rating, bool isOk) const
{
    // A later candidate passes an earlier one only by ranking strictly higher.
    return m_mode == Mode::KeepAll || m_order.size() < resultSize || rankOf(rating, isOk).outranks(m_order.back());
}

bool CandidateCollector::isSettled() const
{
    // Five OK candidates of an unrated kind: nothing later can pass them.
    return m_mode == Mode::BestFive && !m_rated && m_order.size() >= resultSize && m_order.back().isOk;
}

CandidateCollector::Kept &CandidateCollector::slotFor(double rating, bool isOk)
{
    Ranked ranked = rankOf(rating, isOk);
    const auto index = std::find_if(m_order.begin(), m_order.end(), [&ranked](const Ranked &kept) {
        return ranked.outranks(kept);
    }) - m_order.begin();
    ranked.slot = m_kept.size();
    if (m_order.size() < resultSize) {
        m_kept.emplace_back();
    } else {
        // The last ranked candidate drops out; the new one takes its place.
        ranked.slot = m_order.back().slot;
        m_order.pop_back();
    }
    m_order.insert(m_order.begin() + index, ranked);
    return m_kept[ranked.slot];
}

void CandidateCollector::add(Trade trade)
{
    const DuplicateKey key = DuplicateKey::of(trade);
    const double rating = trade.tradeRating.value_or(0.0);
    const bool isOk = trade.isOK.value_or(false);
    offer(key, rating, isOk, [&trade] { return std::move(trade); });
}

void CandidateCollector::keep(const std::shared_ptr<const CandidateSource> &source, size_t entry)
{
    Q_ASSERT(m_mode == Mode::KeepAll);
    m_all.add(source, entry);
}

CandidateList CandidateCollector::takeCandidates()
{
    Q_ASSERT(m_mode == Mode::KeepAll);
    return std::exchange(m_all, {});
}

std::vector<Trade> CandidateCollector::takeTrades()
{
    if (m_mode == Mode::KeepAll)
        return m_all.takeTrades();
    std::vector<Trade> trades;
    trades.reserve(m_order.size());
    // Candidates still to be built are built best first, so their ids' sequence numbers follow the rank.
    for (const Ranked &ranked : m_order) {
        Kept &kept = m_kept[ranked.slot];
        if (Trade *trade = std::get_if<Trade>(&kept))
            trades.push_back(std::move(*trade));
        else
            trades.push_back(std::get<Recipe>(kept)());
    }
    m_order.clear();
    m_kept.clear();
    return trades;
}
