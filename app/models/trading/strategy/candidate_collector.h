#pragma once

#include "app/models/trading/trade/trade.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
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

// Gathers the candidates of one kind's search (or of one generator call). Generators offer candidates in the
// order they find them; a search drops every candidate that duplicates one kept by an earlier generator
// call (duplicates within one call stay) and keeps the five highest rated, the earlier found first among
// equal ratings (a rating that is not a number ranks last). Holding only those five lets a generator
// skip building a candidate that would not make the result.
class CandidateCollector
{
public:
    enum class Mode {
        KeepAll, // one generator call on its own: every candidate, in order
        BestFive, // a search
    };
    static constexpr size_t resultSize = 5;

    // `rated` says whether the kind rates its candidates; an unrated kind's result is settled once five
    // candidates are kept, since later ones (all rated 0) rank behind them.
    CandidateCollector(Mode mode, bool rated);

    // Brackets one generator call.
    void beginBatch();
    void endBatch();

    // Whether a candidate with this key duplicates one kept by an earlier generator call.
    bool isDuplicate(const DuplicateKey &key) const;
    // Whether a new candidate with this rating would be among the five kept so far (always in KeepAll).
    bool wouldRank(double rating) const;
    // True once no further candidate can change the result.
    bool isSettled() const;

    // Offers a candidate by its key and rating; `build` makes the trade only when it is kept in the
    // result.
    template <typename Build> void offer(const DuplicateKey &key, double rating, Build &&build)
    {
        if (accept(key) && wouldRank(rating))
            insert(rating, build());
    }
    // Offers a built candidate; its key and rating are read from it.
    void add(Trade trade);

    // The per-collection number that makes every candidate's id unique, from 1 on.
    uint64_t nextSequence() { return ++m_sequence; }

    // The kept candidates, best first.
    std::vector<Trade> takeTrades();

private:
    // Records the key of a candidate that is not a duplicate; false for a duplicate.
    bool accept(const DuplicateKey &key);
    void insert(double rating, Trade &&trade);
    static double rankOf(double rating);

    Mode m_mode;
    bool m_rated;
    std::unordered_set<DuplicateKey, DuplicateKeyHash> m_seen; // keys of earlier generator calls
    std::vector<DuplicateKey> m_batchKeys; // keys of the current call
    // The kept candidates, best first, and their ranks beside them: apart, so that taking the result moves
    // the trades' vector as it is.
    std::vector<Trade> m_kept;
    std::vector<double> m_ranks;
    uint64_t m_sequence = 0;
};
