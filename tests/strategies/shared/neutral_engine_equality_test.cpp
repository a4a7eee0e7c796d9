// The neutral kinds' engine (bucketed spreads, cached at-the-money strikes, candidates built only when kept,
// an early stop once five are kept) against the literal transcription of their loops, on seeded random
// chains: every candidate of every expiration, and the search's five, must be the same trades in the same
// order.
#include "app/models/trading/strategy/strategy_model.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/number_format.h"
#include "strategies/reference/literal_neutral_strategies.h"
#include "strategies/reference/random_chains.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{

const QStringList neutralKinds = { QStringLiteral("SHORT_IRON_CONDOR"),
    QStringLiteral("LONG_IRON_CONDOR"),
    QStringLiteral("SHORT_BUTTERFLY"),
    QStringLiteral("LONG_BUTTERFLY"),
    QStringLiteral("SHORT_STRANGLE"),
    QStringLiteral("LONG_STRANGLE"),
    QStringLiteral("SHORT_STRADDLE"),
    QStringLiteral("LONG_STRADDLE") };

// Everything but the ids, whose sequence numbers differ: the engine builds only the candidates it keeps.
std::vector<std::string> fullText(const std::vector<Trade> &trades)
{
    std::vector<std::string> texts;
    for (const Trade &trade : trades) {
        Json json = trade.toJson();
        json.erase("id");
        for (Json &leg : json["legs"])
            leg.erase("id");
        texts.push_back(json.dump());
    }
    return texts;
}

// The fields that the generators set, in a form quicker to make than the full text (every candidate of
// every expiration is compared), with the ids: a generator call on its own builds every candidate it finds,
// in order, as the transcription does.
std::vector<std::string> generatedFields(const std::vector<Trade> &trades)
{
    std::vector<std::string> texts;
    for (const Trade &trade : trades) {
        std::string text = trade.id.toStdString() + ';';
        const auto add = [&text](const std::optional<double> &value) {
            text += value ? NumberFormat::shortest(*value) : std::string("-");
            text += ';';
        };
        text += trade.ticker.toStdString() + ';' + trade.strategyType.value_or(QString()).toStdString() + ';';
        text += std::to_string(int(trade.type)) + std::to_string(int(trade.status)) + std::to_string(int(trade.privacy))
            + ';';
        add(trade.entryPrice);
        add(trade.probabilityOfProfit);
        add(trade.breakEvenPrice);
        for (const double breakEven : trade.breakEvenPrices.value_or(QList<double>()))
            add(breakEven);
        add(trade.maxProfit);
        add(trade.maxLoss);
        add(trade.tradeRating);
        text += trade.isOK ? (*trade.isOK ? "ok;" : "not ok;") : "-;";
        for (const auto &figure : { trade.expectedMoveUp,
                 trade.expectedMoveDown,
                 trade.targetPriceMovePercentileUp,
                 trade.targetPriceMovePercentileDown,
                 trade.marginRequirement,
                 trade.marginToPremiumRatio,
                 trade.profitToDebitRatio,
                 trade.premiumToUnderlyingRatio })
            add(figure);
        for (const TradeLegV2 &leg : trade.legs) {
            text += std::to_string(int(leg.action)) + leg.optionType.value_or(QString()).toStdString();
            add(leg.strike);
            add(leg.premium);
            text += std::to_string(leg.expiration ? leg.expiration->microsecondsSinceEpoch() : 0) + ';';
            text += leg.option ? leg.option->optionId.toStdString() + '@' + NumberFormat::shortest(leg.option->strike)
                               : std::string("-");
            text += ';' + leg.id.toStdString();
        }
        texts.push_back(text);
    }
    return texts;
}

// The first difference between the engine's trades and the literal transcription's, if any.
::testing::AssertionResult sameTrades(const std::vector<std::string> &engine, const std::vector<std::string> &literal)
{
    for (size_t i = 0; i < std::min(engine.size(), literal.size()); ++i) {
        if (engine[i] != literal[i])
            return ::testing::AssertionFailure()
                << "trade " << i << " differs:\n  engine:  " << engine[i] << "\n  literal: " << literal[i];
    }
    if (engine.size() != literal.size())
        return ::testing::AssertionFailure()
            << engine.size() << " trades from the engine, " << literal.size() << " from the literal transcription";
    return ::testing::AssertionSuccess();
}

struct Tally {
    size_t candidates = 0;
    size_t fullSearches = 0; // searches that returned five
};

// Every kind searches the one shared chain, as the kinds of a company's search do.
void expectEngineMatchesLiteral(
    const std::shared_ptr<const OptionChain> &chain, std::mt19937_64 &random, const DateTime &now, Tally &tally)
{
    for (const QString &kind : neutralKinds) {
        SCOPED_TRACE(kind.toStdString());
        const auto strategy = StrategyCatalogue::withId(kind);
        strategy->setOptionChain(chain);
        const StrategyFilterOption filter = RandomChains::filter(random, kind, now);
        for (const OptionChainExpiration &expiration : chain->expirations()) {
            for (const OptionChainSide &side : expiration.sides) {
                if (side.options().empty())
                    continue;
                // Any option of the expiration will do: the generator reads its expiration only.
                const Option &option = side.options()[random() % side.options().size()];
                const auto literal = generatedFields(LiteralNeutral::generate(*strategy, option, filter));
                const auto engine = strategy->generateTradeIfAny(option, filter);
                ASSERT_TRUE(sameTrades(generatedFields(engine), literal));
                // The candidate list builds each trade when asked, in any order, as it would have been built
                // at once: here the last first.
                const CandidateList candidates = strategy->candidatesFor(option, filter);
                std::vector<Trade> lastFirst;
                for (size_t i = candidates.size(); i-- > 0;)
                    lastFirst.push_back(candidates.trade(i));
                std::reverse(lastFirst.begin(), lastFirst.end());
                ASSERT_TRUE(sameTrades(generatedFields(lastFirst), literal));
                tally.candidates += engine.size();
            }
        }
        const auto found = strategy->findTrades(filter);
        ASSERT_TRUE(sameTrades(fullText(found), fullText(LiteralNeutral::findTrades(*strategy, filter))));
        tally.fullSearches += found.size() == 5;
    }
}

class NeutralEngineEquality : public ::testing::Test
{
protected:
    PinnedClock m_clock { DateTime::local(2024, 3, 1, 12) };
};

TEST_F(NeutralEngineEquality, RandomChains)
{
    Tally tally;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937_64 random(seed);
        const auto chain = std::make_shared<const OptionChain>(RandomChains::chain(random, m_clock.now()));
        expectEngineMatchesLiteral(chain, random, m_clock.now(), tally);
        if (HasFatalFailure())
            return;
    }
    // The comparison means something only when the chains make candidates, and the early stop only when
    // searches fill up.
    EXPECT_GT(tally.candidates, 10'000U);
    EXPECT_GT(tally.fullSearches, 100U);
}

// Each awkward case at a high rate: empty sides, no quoted price, zero deltas, repeated option ids, strikes
// off their keys, options of another expiration, nonsense quotes, prices half-way between strikes, chains
// without implied volatility and volatilities that are 0, negative or not numbers.
TEST_F(NeutralEngineEquality, EdgeChains)
{
    const struct {
        const char *name;
        RandomChains::Profile profile;
    } cases[] = {
        { "empty sides", { .emptySide = 0.5 } },
        { "no quoted mid", { .noQuotedMid = 1.0 } },
        { "zero deltas", { .zeroDelta = 0.6 } },
        { "repeated ids", { .duplicateId = 0.4 } },
        { "strikes off their keys", { .strikeOffKey = 0.4 } },
        { "other expirations", { .otherExpiration = 0.4 } },
        { "junk quotes", { .junkQuote = 0.5 } },
        { "ties", { .priceBetweenStrikes = 1.0 } },
        { "no volatility", { .noVolatility = 1.0 } },
        { "junk volatilities", { .junkVolatility = 0.5 } },
    };
    for (const auto &edge : cases) {
        SCOPED_TRACE(edge.name);
        Tally tally;
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::mt19937_64 random(seed * 7919);
            const auto chain
                = std::make_shared<const OptionChain>(RandomChains::chain(random, m_clock.now(), edge.profile));
            expectEngineMatchesLiteral(chain, random, m_clock.now(), tally);
            if (HasFatalFailure())
                return;
        }
        EXPECT_GT(tally.candidates, 0U);
    }
}

} // namespace
