/*
 * Keeps a generator's candidates in the order found, each as an entry that points at a trade
 * already built in m_built or at a source entry built on demand. m_sources holds each shared
 * source, so the raw pointers in entries stay valid while the list lives.
 */
#include "app/models/trading/strategy/candidate_list.h"

#include <utility>

Trade CandidateList::trade(size_t index) const
{
    const Entry &entry = m_entries.at(index);
    // at() throws std::out_of_range for an index of size() or more.
    return entry.source ? entry.source->build(entry.index) : m_built[entry.index];
}

std::vector<Trade> CandidateList::takeTrades()
{
    std::vector<Trade> trades;
    trades.reserve(m_entries.size());
    // Every source entry is built before the reset below releases m_sources, which would otherwise
    // leave the entries' raw source pointers dangling.
    for (const Entry &entry : m_entries)
        trades.push_back(entry.source ? entry.source->build(entry.index) : std::move(m_built[entry.index]));
    *this = {};
    return trades;
}

void CandidateList::add(Trade trade)
{
    m_entries.push_back({ nullptr, m_built.size() });
    m_built.push_back(std::move(trade));
}

void CandidateList::add(const std::shared_ptr<const CandidateSource> &source, size_t entry)
{
    // A generator call offers the entries of one source, so only a change of source is recorded.
    if (m_sources.empty() || m_sources.back() != source)
        m_sources.push_back(source);
    m_entries.push_back({ source.get(), entry });
}
