#pragma once

#include "app/core/json.h"
#include "app/models/company/company.h"
#include "app/models/trading/option/option_chain_side.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

// One expiration of a chain with its sides in insertion order.
struct OptionChainExpiration {
    int64_t expiration = 0; // seconds since the epoch
    std::vector<OptionChainSide> sides;

    const OptionChainSide *side(QStringView name) const;
};

// The option chain of one underlying: expirations in insertion order, each with its sides, each side with
// its strikes. A plain value: the strategy search shares one, unchanged, among the kinds it runs on worker
// threads. The lookups allocate nothing and change nothing; the views they return stay valid while the
// chain lives and is not changed.
class OptionChain
{
public:
    // The placeholder chain: one expiration 0 with one side "" holding strike 0.0 with no options, and a
    // company without id, name or ticker created now.
    OptionChain();

    // The option-chain reply: expiration (decimal seconds) -> side -> strike (decimal) -> list of options.
    // The placeholder (company included) stays first; expirations below 1,000,000,000 are skipped; strikes are stored
    // in ascending order. Throws TypeError when a level is of the wrong kind or an option does not read.
    static OptionChain fromJson(const Json &json);

    const std::vector<OptionChainExpiration> &expirations() const { return m_expirations; }
    const OptionChainExpiration *findExpiration(int64_t expiration) const;
    const OptionChainSide *findSide(int64_t expiration, QStringView side) const;

    // Adds the expiration (with empty "call" and "put" sides) and then the side when missing.
    OptionChainSide &addSide(int64_t expiration, const QString &side);
    // Stores options under the strike of that expiration and side, replacing an equal strike's list.
    void setOptions(int64_t expiration, const QString &side, double strike, std::vector<Option> options);

    // Whole days from now to the expiration, truncated toward zero. Throws std::out_of_range beyond the
    // representable instants.
    static int64_t daysToExpiration(int64_t expiration);
    // Every option of the expiration and side, strike by strike; empty when either is missing.
    std::span<const Option> optionsForExpirationAndSide(int64_t expiration, QStringView side) const;
    // The options' own strikes, each once, in the same order.
    std::span<const double> strikesForExpirationAndSide(int64_t expiration, QStringView side) const;
    // The option nearest to price (the later one on a tie); null when there is none.
    const Option *closestOptionToPrice(QStringView side, int64_t expiration, double price) const;
    // True when the strikes lie exactly symmetric around the at-the-money strike, or their mid-point lies
    // above the current price by less than 5 %.
    // Inline: the neutral kinds test it for every pair they try.
    static bool isAroundNeutralSpread(
        const Option &lower, const Option &higher, double atTheMoneyStrike, double currentPrice)
    {
        const double midDeviation = (lower.strike + higher.strike) * 0.5 / currentPrice - 1;
        return higher.strike - atTheMoneyStrike == atTheMoneyStrike - lower.strike
            || (midDeviation > 0 && midDeviation < 0.05);
    }

    // The underlying; the code that fetches the chain sets it after reading.
    Company company;

private:
    OptionChainExpiration &addExpiration(int64_t expiration);

    std::vector<OptionChainExpiration> m_expirations;
};
