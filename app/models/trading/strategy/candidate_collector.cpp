#include "app/models/trading/strategy/candidate_collector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace
{

size_t hashDouble(double value)
{
    // Equal values must hash alike: -0.0 equals 0.0 (and a NaN equals nothing, so its hash is free).
    return std::hash<double>()(value == 0.0 ? 0.0 : value);
}

size_t hashInstant(const std::optional<int64_t> &instant)
{
    return instant ? std::hash<int64_t>()(*instant) : 0x9E3779B9U;
}

void combine(size_t &seed, size_t value)
{
    seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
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
    size_t seed = hashDouble(key.shortPutStrike);
    combine(seed, hashInstant(key.shortPutExpiration));
    combine(seed, hashDouble(key.shortCallStrike));
    combine(seed, hashInstant(key.shortCallExpiration));
    combine(seed, hashDouble(key.longPutStrike));
    combine(seed, hashInstant(key.longPutExpiration));
    combine(seed, hashDouble(key.longCallStrike));
    combine(seed, hashDouble(key.entryPrice));
    return seed;
}

CandidateCollector::CandidateCollector(Mode mode, bool rated)
    : m_mode(mode)
    , m_rated(rated)
{
}

void CandidateCollector::beginBatch()
{
    m_batchKeys.clear();
}

void CandidateCollector::endBatch()
{
    m_seen.insert(m_batchKeys.begin(), m_batchKeys.end());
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
    if (isDuplicate(key))
        return false;
    m_batchKeys.push_back(key);
    return true;
}

double CandidateCollector::rankOf(double rating)
{
    return std::isnan(rating) ? -std::numeric_limits<double>::infinity() : rating;
}

bool CandidateCollector::wouldRank(double rating) const
{
    // A later candidate passes an earlier one only with a strictly higher rating.
    return m_mode == Mode::KeepAll || m_kept.size() < resultSize || rankOf(rating) > m_ranks.back();
}

bool CandidateCollector::isSettled() const
{
    return m_mode == Mode::BestFive && !m_rated && m_kept.size() >= resultSize;
}

void CandidateCollector::insert(double rating, Trade &&trade)
{
    const double rank = rankOf(rating);
    if (m_mode == Mode::KeepAll) {
        m_kept.push_back(std::move(trade));
        m_ranks.push_back(rank);
        return;
    }
    const auto position = std::find_if(m_ranks.begin(), m_ranks.end(), [rank](double kept) { return rank > kept; });
    const auto index = position - m_ranks.begin();
    m_ranks.insert(position, rank);
    m_kept.insert(m_kept.begin() + index, std::move(trade));
    if (m_kept.size() > resultSize) {
        m_kept.pop_back();
        m_ranks.pop_back();
    }
}

void CandidateCollector::add(Trade trade)
{
    const DuplicateKey key = DuplicateKey::of(trade);
    const double rating = trade.tradeRating.value_or(0.0);
    offer(key, rating, [&trade] { return std::move(trade); });
}

std::vector<Trade> CandidateCollector::takeTrades()
{
    m_ranks.clear();
    return std::exchange(m_kept, {});
}
