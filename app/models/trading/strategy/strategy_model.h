#pragma once

#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/strategy/candidate_list.h"
#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CandidateCollector;

// What a strategy is built with. The defaults are the base class's; each kind fixes some of them.
struct StrategySettings {
    std::optional<QString> id; // the kind id, such as "SHORT_PUT"
    std::optional<QString> name; // display name, copied into each candidate's strategyName
    bool isShort = false;
    bool isCovered = false;
    bool isBullish = false;
    bool isBearish = false;
    bool isNeutral = false;
    // The chain to search, shared and never changed: every kind of one company's search reads the same
    // one, from any thread. The placeholder chain when none is given.
    std::shared_ptr<const OptionChain> optionChain;
    QString sideToCheck = QStringLiteral("call"); // "call" or "put"
    int maxDte = 55;
    int minDte = 30;
    double maxDelta = 0.5;
};

// One option strategy kind bound to an option chain and the search bounds. Its kind turns options of
// the chain into candidate trades and describes a finished candidate for the screens; the base holds
// the search over a whole chain and the catalogue. Plain data and logic without Qt objects: searches of
// several kinds run at once on worker threads over one shared chain, which none of them changes.
class Strategy
{
public:
    static constexpr double minimumDelta = 0.2;

    explicit Strategy(StrategySettings settings = {});
    virtual ~Strategy() = default;
    Strategy(const Strategy &) = default;
    Strategy &operator=(const Strategy &) = delete;

    const std::optional<QString> &id() const { return m_settings.id; }
    const std::optional<QString> &name() const { return m_settings.name; }
    bool isShort() const { return m_settings.isShort; }
    bool isCovered() const { return m_settings.isCovered; }
    bool isBullish() const { return m_settings.isBullish; }
    bool isBearish() const { return m_settings.isBearish; }
    bool isNeutral() const { return m_settings.isNeutral; }
    const OptionChain &optionChain() const { return *m_settings.optionChain; }
    // A null chain stands for the placeholder chain.
    void setOptionChain(std::shared_ptr<const OptionChain> chain);
    const QString &sideToCheck() const { return m_settings.sideToCheck; }
    bool checksCalls() const { return m_settings.sideToCheck == QLatin1String("call"); }
    int maxDte() const { return m_settings.maxDte; }
    int minDte() const { return m_settings.minDte; }
    double maxDelta() const { return m_settings.maxDelta; }
    double minDelta() const { return minimumDelta; }

    // The candidates that this kind builds from one option of its chain, in the order built.
    std::vector<Trade> generateTradeIfAny(const Option &option, const StrategyFilterOption &filterOptions) const;
    // The same candidates, each built as a trade only when asked for (the list reads this strategy).
    CandidateList candidatesFor(const Option &option, const StrategyFilterOption &filterOptions) const;
    // Statistics rows of a trade.
    virtual std::vector<DisplayRow> tradeStats(const Trade &trade) const;
    // Checklist rows of a trade; none unless the kind has checks.
    virtual std::vector<DisplayRow> tradeDescription(
        const Trade &trade, const StrategyFilterOption &filterOptions) const;
    virtual QString getReadableName() const;

    // Runs this kind over its chain: the expirations inside the window of days, the options of its side
    // inside the delta window (once per expiration for the neutral kinds), duplicates of earlier
    // candidates dropped; at most five candidates, the highest rated first. A generator's error ends
    // the search.
    std::vector<Trade> findTrades(const StrategyFilterOption &filterOptions) const;
    // Removes from the batch every trade that duplicates one of the kept trades.
    static std::vector<Trade> &cleanTrades(std::vector<Trade> &batch, const std::vector<Trade> &kept);

    // Rows that explain a trade's rating points.
    std::vector<DisplayRow> tradePointsDescription(const Trade &trade) const;
    // The payoff picture of the kind.
    QString graphImage() const;
    static QString graphImageFor(const QString &id);

    // The kinds whose generator picks all its legs from the chain: called once per expiration.
    static bool isNeutralKind(const QString &id);

protected:
    // Offers to the collector the candidates built on one option. The base builds none.
    virtual void generateCandidates(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const;
    // "Short" or "Long", as the readable names begin.
    QString direction() const { return isShort() ? QStringLiteral("Short") : QStringLiteral("Long"); }
    // "Credit" in red for a short strategy, else "Debit" in green: the entry price for the whole position.
    DisplayRow entryRow(const Trade &trade) const;
    // Whether the kind rates its candidates (an unrated kind's candidates all rate 0).
    virtual bool ratesCandidates() const { return false; }

private:
    void runGenerator(
        const Option &option, const StrategyFilterOption &filterOptions, CandidateCollector &collector) const;

    StrategySettings m_settings;
};
