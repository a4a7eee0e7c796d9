#pragma once

#include "app/models/trading/trade/trade.h"

#include <cstddef>
#include <memory>
#include <vector>

// What a generator keeps of the candidates it does not build yet: a few plain entries (its legs' options in
// the shared chain and the numbers that make it a candidate) and what it needs to build each one's trade.
// A trade built from an entry is the same on every call: its identity is fixed with the entry.
class CandidateSource
{
public:
    virtual ~CandidateSource() = default;
    virtual Trade build(size_t entry) const = 0;
};

// The candidates of one generator call, in the order found: built trades, or entries of a CandidateSource
// built only when a caller asks for their trade. A list of thousands of candidates costs a few plain
// numbers each until then. Building reads the strategy that made the list, which must outlive it.
class CandidateList
{
public:
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The candidate's trade.
    Trade trade(size_t index) const;
    // Every candidate's trade, in order; the list is left empty.
    std::vector<Trade> takeTrades();

    void add(Trade trade);
    // Adds the candidate that `source` builds from its `entry`.
    void add(const std::shared_ptr<const CandidateSource> &source, size_t entry);

private:
    // A built trade (no source: `index` is its place in m_built) or a source's entry.
    struct Entry {
        const CandidateSource *source;
        size_t index;
    };
    std::vector<Entry> m_entries;
    std::vector<Trade> m_built;
    std::vector<std::shared_ptr<const CandidateSource>> m_sources; // each held once
};
