#pragma once

#include "app/models/trading/strategy/candidate_list.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The fields by which two candidates of one kind count as the same trade: the strikes and expirations of
// the first sold put, sold call and bought put, the strike of the first bought call, and the entry price.
// Numbers compare exactly (a NaN is never equal), expirations as instants, an absent one equal to another
// absent one. Plain numbers, so that a generator makes one before it builds the candidate; the kind is
// the collector's own.
struct DuplicateKey {
    double shortPutStrike = 0.0;
    std::optional<int64_t> shortPutExpiration; // microseconds since the epoch
    double shortCallStrike = 0.0;
    std::optional<int64_t> shortCallExpiration;
    double longPutStrike = 0.0;
    std::optional<int64_t> longPutExpiration;
    double longCallStrike = 0.0;
    double entryPrice = 0.0;

    // The trade's key; its kind is left to the caller.
    static DuplicateKey of(const Trade &trade);
    static std::optional<int64_t> instant(const std::optional<DateTime> &time);

    friend bool operator==(const DuplicateKey &, const DuplicateKey &) = default;
};

struct DuplicateKeyHash {
    size_t operator()(const DuplicateKey &key) const;
};

// The keys that a search has seen, in one open-addressed table: recording a key allocates nothing but the
// table's occasional growth, so the search's memory follows the candidates it keeps, not those it weighs.
class DuplicateKeySet
{
public:
    bool contains(const DuplicateKey &key) const;
    // Adds the key unless an equal one is held (a key with a NaN equals none, so it is always added).
    void insert(const DuplicateKey &key);
    // The same with the key's DuplicateKeyHash, for a caller that has it already.
    bool contains(const DuplicateKey &key, size_t hash) const;
    void insert(const DuplicateKey &key, size_t hash);

private:
    size_t slotOf(const DuplicateKey &key, size_t hash) const;
    void grow();

    std::vector<DuplicateKey> m_keys; // in the order added
    // Open addressing, a power of two in size and at most half used: 0 for a free slot, else the key's
    // 32 low hash bits over its place in m_keys, from 1.
    std::vector<uint64_t> m_table;
};

// Gathers the candidates of one kind's search (or of one generator call). Generators offer candidates in the
// order they find them; a search drops every candidate that duplicates one kept by an earlier generator
// call (duplicates within one call stay) and keeps five: the OK candidates (every check passed) first, then
// the highest rated, the earlier found first among equals (a rating that is not a number ranks last). So
// a kind whose candidates all rate alike still keeps the OK ones it finds, and "only best trades" has them
// to show. Holding only those five lets a generator skip building a candidate that would not make the
// result.
class CandidateCollector
{
public:
    enum class Mode {
        KeepAll, // one generator call on its own: every candidate, in order
        BestFive, // a search
    };
    static constexpr size_t resultSize = 5;

    // `rated` says whether the kind rates its candidates; an unrated kind's result is settled once five OK
    // candidates are kept, since later ones (all rated 0) rank behind them.
    CandidateCollector(Mode mode, bool rated);

    // Brackets one generator call.
    void beginBatch();
    void endBatch();

    // Whether a candidate with this key duplicates one kept by an earlier generator call.
    bool isDuplicate(const DuplicateKey &key) const;
    // Whether a new candidate with this rating and OK mark would be among the five kept so far (always in
    // KeepAll).
    bool wouldRank(double rating, bool isOk) const;
    // True once no further candidate can change the result.
    bool isSettled() const;

    // Offers a candidate by its key, rating and OK mark (its trade's isOK); `build` makes the trade only
    // when it is kept in the result.
    template <typename Build> void offer(const DuplicateKey &key, double rating, bool isOk, Build &&build)
    {
        if (!wouldRank(rating, isOk) || !accept(key))
            return;
        if (m_mode == Mode::KeepAll)
            m_all.add(build());
        else
            slotFor(rating, isOk).template emplace<Trade>(build());
    }
    // Offers a candidate whose trade `make` builds only when the result is taken (at once when every
    // candidate is kept), so that a rated search builds its five trades however many candidates pass
    // through the five on the way. `make` holds by value what it reads of the generator's own variables;
    // the strategy, its chain and the filter outlive the search.
    template <typename Make> void offerDeferred(const DuplicateKey &key, double rating, bool isOk, Make &&make)
    {
        if (!wouldRank(rating, isOk) || !accept(key))
            return;
        if (m_mode == Mode::KeepAll)
            m_all.add(make());
        else
            slotFor(rating, isOk).template emplace<Recipe>(std::forward<Make>(make));
    }
    // Offers a built candidate; its key, rating and OK mark are read from it.
    void add(Trade trade);

    // Whether every candidate is kept (one generator call on its own): a generator may then `keep` its
    // candidates as entries of a CandidateSource instead of offering them, and build none of them.
    bool keepsAll() const { return m_mode == Mode::KeepAll; }
    // Keeps the candidate that `source` builds from its `entry` (when every candidate is kept).
    void keep(const std::shared_ptr<const CandidateSource> &source, size_t entry);

    // The per-collection number that makes every candidate's id unique, from 1 on.
    uint64_t nextSequence() { return ++m_sequence; }

    // The kept candidates, best first (in the order offered when every candidate is kept).
    std::vector<Trade> takeTrades();
    // Every kept candidate, in the order offered, their trades built when asked for (when every candidate is
    // kept).
    CandidateList takeCandidates();

private:
    // Records the key of a candidate that is not a duplicate; false for a duplicate.
    bool accept(const DuplicateKey &key);
    using Recipe = std::function<Trade()>;
    // A kept candidate of a search: built, or to be built when the result is taken.
    using Kept = std::variant<Recipe, Trade>;
    struct Ranked {
        bool isOk;
        double rank;
        size_t slot; // in m_kept
        // Whether this candidate goes before `other`, found earlier: OK first, then by rank.
        bool outranks(const Ranked &other) const { return isOk != other.isOk ? isOk : rank > other.rank; }
    };
    // Ranks a new candidate among the kept ones and gives the slot to fill with it: a new one, or that of
    // the candidate it pushes out of the five.
    Kept &slotFor(double rating, bool isOk);
    static Ranked rankOf(double rating, bool isOk);

    Mode m_mode;
    bool m_rated;
    DuplicateKeySet m_seen; // keys of earlier generator calls
    std::vector<std::pair<DuplicateKey, size_t>> m_batchKeys; // keys of the current call, with their hashes
    CandidateList m_all; // every candidate, in KeepAll
    // The kept candidates of a search where they were made, and which of them ranks where (best first,
    // with its rank): a trade is moved once, when the result is taken, however often better ones pass it.
    std::vector<Kept> m_kept;
    std::vector<Ranked> m_order;
    uint64_t m_sequence = 0;
};
