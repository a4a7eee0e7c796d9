#include "app/models/trading/strategy/candidate_collector.h"

#include "support/strategy_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace StrategyFixtures;

namespace
{

Trade rated(double rating, double strike = 90.0, double entryPrice = 1.0)
{
    Trade result = trade({ leg(LegAction::SELL, "PUT", strike, expirationIn(40)) }, entryPrice);
    result.tradeRating = rating;
    result.id = QString::number(rating) + u'@' + QString::number(strike);
    return result;
}

// An OK candidate: every check passed.
Trade ok(double rating, double strike)
{
    Trade result = rated(rating, strike);
    result.isOK = true;
    result.id = QStringLiteral("ok") + result.id;
    return result;
}

} // namespace

TEST(DuplicateKey, ComparesTheLegsOfTheDuplicateTestExactly)
{
    const int64_t expiration = expirationIn(40);
    const DuplicateKey base = DuplicateKey::of(trade({ leg(LegAction::SELL, "PUT", 90, expiration),
        leg(LegAction::BUY, "PUT", 85, expiration),
        leg(LegAction::SELL, "CALL", 110, expiration),
        leg(LegAction::BUY, "CALL", 115, expiration) }));
    EXPECT_EQ(base.shortPutStrike, 90.0);
    EXPECT_EQ(base.longPutStrike, 85.0);
    EXPECT_EQ(base.shortCallStrike, 110.0);
    EXPECT_EQ(base.longCallStrike, 115.0);

    // The bought call's expiration is not compared; the others are, as instants.
    const DuplicateKey otherLongCallExpiry = DuplicateKey::of(trade({ leg(LegAction::SELL, "PUT", 90, expiration),
        leg(LegAction::BUY, "PUT", 85, expiration),
        leg(LegAction::SELL, "CALL", 110, expiration),
        leg(LegAction::BUY, "CALL", 115, expiration + 86'400) }));
    EXPECT_EQ(base, otherLongCallExpiry);
    EXPECT_EQ(DuplicateKeyHash()(base), DuplicateKeyHash()(otherLongCallExpiry));

    Trade utcExpiry = trade({ leg(LegAction::SELL, "PUT", 90, expiration) });
    utcExpiry.legs[0].expiration = utcExpiry.legs[0].expiration->toUtc();
    EXPECT_EQ(DuplicateKey::of(utcExpiry), DuplicateKey::of(trade({ leg(LegAction::SELL, "PUT", 90, expiration) })));
    EXPECT_NE(DuplicateKey::of(trade({ leg(LegAction::SELL, "PUT", 90) })),
        DuplicateKey::of(trade({ leg(LegAction::SELL, "PUT", 90, expiration) })));

    // -0 equals 0 (and hashes alike); a NaN equals nothing, not even itself.
    DuplicateKey zero, negativeZero, notANumber;
    negativeZero.entryPrice = -0.0;
    notANumber.entryPrice = std::nan("");
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(DuplicateKeyHash()(zero), DuplicateKeyHash()(negativeZero));
    EXPECT_NE(notANumber, notANumber);
}

TEST(CandidateCollector, DropsDuplicatesOfEarlierCallsOnlyAndKeepsTheFiveBestInFoundOrder)
{
    CandidateCollector collector(CandidateCollector::Mode::BestFive, true);
    collector.beginBatch();
    collector.add(rated(5, 90));
    collector.add(rated(5, 90)); // a duplicate within the same call stays
    collector.endBatch();
    collector.beginBatch();
    collector.add(rated(40, 90)); // the same legs and price as a kept one: dropped whatever its rating
    collector.add(rated(12, 91));
    collector.add(rated(30, 92));
    collector.add(rated(std::nan(""), 93));
    collector.add(rated(12, 94));
    collector.add(rated(0, 95));
    collector.endBatch();
    EXPECT_EQ(tradeIds(collector.takeTrades()), QStringList({ "30@92", "12@91", "12@94", "5@90", "5@90" }));
}

TEST(CandidateCollector, RanksANaNRatingLast)
{
    CandidateCollector collector(CandidateCollector::Mode::BestFive, true);
    collector.beginBatch();
    collector.add(rated(std::nan(""), 90));
    collector.add(rated(-1, 91));
    collector.endBatch();
    EXPECT_EQ(tradeIds(collector.takeTrades()), QStringList({ "-1@91", "nan@90" }));
}

TEST(CandidateCollector, BuildsOnlyCandidatesThatMakeTheResult)
{
    CandidateCollector collector(CandidateCollector::Mode::BestFive, true);
    int built = 0;
    collector.beginBatch();
    for (int i = 0; i < 8; ++i) {
        const double rating = i < 5 ? 10.0 : 10.0 - i; // the last three rank behind five of 10
        DuplicateKey key;
        key.shortPutStrike = 90.0 + i;
        collector.offer(key, rating, false, [&] {
            ++built;
            return rated(rating, 90.0 + i);
        });
    }
    collector.endBatch();
    EXPECT_EQ(built, 5);
    EXPECT_FALSE(collector.wouldRank(10.0, false));
    EXPECT_TRUE(collector.wouldRank(10.5, false));
    EXPECT_TRUE(collector.wouldRank(0.0, true));
    EXPECT_EQ(collector.takeTrades().size(), 5u);
}

// A deferred candidate is built only if it is still among the five when the result is taken, best first;
// one generator call on its own builds each at once, in order.
TEST(CandidateCollector, BuildsDeferredCandidatesOnlyIfTheyEndAmongTheFive)
{
    for (const auto mode : { CandidateCollector::Mode::BestFive, CandidateCollector::Mode::KeepAll }) {
        const bool search = mode == CandidateCollector::Mode::BestFive;
        CandidateCollector collector(mode, true);
        std::vector<double> built;
        collector.beginBatch();
        for (int i = 0; i < 8; ++i) {
            // Each ranks above every earlier one, so each enters the five when offered.
            const double rating = i;
            DuplicateKey key;
            key.shortPutStrike = 90.0 + i;
            collector.offerDeferred(key, rating, false, [&built, rating, i] {
                built.push_back(rating);
                return rated(rating, 90.0 + i);
            });
        }
        collector.endBatch();
        EXPECT_EQ(built.size(), search ? 0u : 8u);
        const QStringList ids = tradeIds(collector.takeTrades());
        if (search) {
            EXPECT_EQ(built, std::vector<double>({ 7, 6, 5, 4, 3 }));
            EXPECT_EQ(ids, QStringList({ "7@97", "6@96", "5@95", "4@94", "3@93" }));
        } else {
            EXPECT_EQ(built, std::vector<double>({ 0, 1, 2, 3, 4, 5, 6, 7 }));
            EXPECT_EQ(ids.size(), 8);
        }
    }
}

// The OK candidates come first whatever their rating, so a kind whose candidates all rate 0 keeps the OK
// ones it finds after five others; among themselves both kinds keep the rating and found order.
TEST(CandidateCollector, KeepsTheOkCandidatesFirst)
{
    CandidateCollector collector(CandidateCollector::Mode::BestFive, true);
    collector.beginBatch();
    for (int i = 0; i < 6; ++i)
        collector.add(rated(30, 90 + i));
    collector.add(ok(2, 80));
    collector.add(rated(40, 81));
    collector.add(ok(5, 82));
    collector.add(ok(2, 83));
    collector.endBatch();
    EXPECT_EQ(tradeIds(collector.takeTrades()), QStringList({ "ok5@82", "ok2@80", "ok2@83", "40@81", "30@90" }));
}

TEST(CandidateCollector, AnUnratedSearchIsSettledOnceFiveOkAreKept)
{
    CandidateCollector unrated(CandidateCollector::Mode::BestFive, false);
    CandidateCollector ratedSearch(CandidateCollector::Mode::BestFive, true);
    for (CandidateCollector *collector : { &unrated, &ratedSearch }) {
        collector->beginBatch();
        for (int i = 0; i < 5; ++i)
            collector->add(rated(0, 90 + i));
        // Five that are not OK leave room for an OK one.
        EXPECT_FALSE(collector->isSettled());
        EXPECT_FALSE(collector->wouldRank(0, false));
        EXPECT_TRUE(collector->wouldRank(0, true));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(collector->isSettled());
            collector->add(ok(0, 80 + i));
        }
        collector->endBatch();
    }
    EXPECT_TRUE(unrated.isSettled());
    EXPECT_FALSE(ratedSearch.isSettled());
}

TEST(CandidateCollector, KeepAllKeepsEveryCandidateInOrder)
{
    CandidateCollector collector(CandidateCollector::Mode::KeepAll, true);
    collector.beginBatch();
    for (int i = 0; i < 7; ++i)
        collector.add(rated(i, 90));
    collector.endBatch();
    EXPECT_FALSE(collector.isSettled());
    EXPECT_EQ(
        tradeIds(collector.takeTrades()), QStringList({ "0@90", "1@90", "2@90", "3@90", "4@90", "5@90", "6@90" }));
    EXPECT_EQ(collector.nextSequence(), 1u);
    EXPECT_EQ(collector.nextSequence(), 2u);
}

// A generator call on its own may keep candidates as entries of a source: none is built until asked for,
// built and kept entries stay in the order offered, and a trade asked for twice is the same.
TEST(CandidateCollector, KeepAllBuildsKeptEntriesOnlyWhenAsked)
{
    struct CountingSource : CandidateSource {
        mutable int builds = 0;
        Trade build(size_t entry) const override
        {
            ++builds;
            return rated(0, 100 + double(entry));
        }
    };
    const auto source = std::make_shared<CountingSource>();
    CandidateCollector collector(CandidateCollector::Mode::KeepAll, false);
    ASSERT_TRUE(collector.keepsAll());
    collector.beginBatch();
    collector.add(rated(1, 90));
    collector.keep(source, 0);
    collector.keep(source, 1);
    collector.add(rated(2, 91));
    collector.keep(source, 2);
    collector.endBatch();

    CandidateList candidates = collector.takeCandidates();
    EXPECT_EQ(source->builds, 0);
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates.trade(2).id, "0@101");
    EXPECT_EQ(candidates.trade(2).id, "0@101");
    EXPECT_EQ(candidates.trade(3).id, "2@91");
    EXPECT_EQ(source->builds, 2);
    EXPECT_EQ(tradeIds(candidates.takeTrades()), QStringList({ "1@90", "0@100", "0@101", "2@91", "0@102" }));
    EXPECT_TRUE(candidates.empty());
    EXPECT_FALSE(CandidateCollector(CandidateCollector::Mode::BestFive, false).keepsAll());
}

// The seen keys live in one open-addressed table that grows as keys arrive: every key recorded across its
// growth is found, a key that differs in one field is not, -0 finds 0, and a NaN key is never found.
TEST(DuplicateKeySet, FindsEveryRecordedKeyAcrossGrowth)
{
    const auto keyOf = [](int i) {
        DuplicateKey key;
        key.shortPutStrike = 100.0 + i;
        key.shortPutExpiration = int64_t(i % 7) * 86'400'000'000;
        key.entryPrice = 0.05 * (i % 13);
        return key;
    };
    DuplicateKeySet set;
    EXPECT_FALSE(set.contains(keyOf(0)));
    for (int i = 0; i < 1000; ++i) {
        set.insert(keyOf(i));
        set.insert(keyOf(i)); // recorded once
    }
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(set.contains(keyOf(i))) << i;
        DuplicateKey moved = keyOf(i);
        moved.longCallStrike = 1.0;
        EXPECT_FALSE(set.contains(moved)) << i;
        DuplicateKey undated = keyOf(i);
        undated.shortPutExpiration.reset();
        EXPECT_FALSE(set.contains(undated)) << i;
    }

    DuplicateKey zero, negativeZero, notANumber;
    negativeZero.entryPrice = -0.0;
    notANumber.entryPrice = std::nan("");
    set.insert(zero);
    set.insert(notANumber);
    EXPECT_TRUE(set.contains(negativeZero));
    EXPECT_FALSE(set.contains(notANumber));
}

// The five kept trades stay where they were built while better ones pass them: on seeded runs of ratings
// with ties, NaNs and OK marks the result is always the five OK first, then highest, the earlier found
// first among equals.
TEST(CandidateCollector, KeepsTheFiveBestOverManyReplacements)
{
    uint64_t state = 54;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    for (int run = 0; run < 50; ++run) {
        CandidateCollector collector(CandidateCollector::Mode::BestFive, true);
        struct Offered {
            bool isOk;
            double rank;
            QString id;
        };
        std::vector<Offered> offered;
        for (int batch = 0; batch < 4; ++batch) {
            collector.beginBatch();
            for (int i = 0; i < 12; ++i) {
                const int draw = int(next() % 23);
                const double rating = draw == 0 ? std::nan("") : double(draw % 9);
                const double strike = 100.0 + offered.size();
                const bool isOk = next() % 7 == 0;
                Trade candidate = isOk ? ok(rating, strike) : rated(rating, strike);
                offered.push_back({ isOk, std::isnan(rating) ? -INFINITY : rating, candidate.id });
                collector.add(std::move(candidate));
            }
            collector.endBatch();
        }
        std::stable_sort(offered.begin(), offered.end(), [](const Offered &a, const Offered &b) {
            return a.isOk != b.isOk ? a.isOk : a.rank > b.rank;
        });
        QStringList expected;
        for (size_t i = 0; i < CandidateCollector::resultSize; ++i)
            expected.push_back(offered[i].id);
        ASSERT_EQ(tradeIds(collector.takeTrades()), expected) << "run " << run;
    }
}
