/*
 * Holds an option chain as a vector of expirations, each holding a vector of named sides. It
 * offers lookups by linear search and builders that find an entry or add it. fromJson hands the
 * JSON tree to OptionChainReading::readChain and logs each skipped expiration through the app log.
 * addSide goes through addExpiration, which seeds a new expiration with "call" and "put" sides, so
 * setOptions needs no earlier calls. The lookups return an empty span or null when the expiration
 * or the side is missing.
 */
#include "app/models/trading/option/option_chain_model.h"

#include "app/core/clock.h"
#include "app/core/date_time.h"
#include "app/models/trading/option/option_chain_reading.h"
#include "app/utils/environment.h"
#include "app/utils/types.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
Company placeholderCompany()
{
    const DateTime now = Clock::now();
    return Company(QString(), now, now, QString(), QString());
}
} // namespace

const OptionChainSide *OptionChainExpiration::side(QStringView name) const
{
    for (const OptionChainSide &side : sides) {
        if (side.name() == name)
            return &side;
    }
    return nullptr;
}

OptionChain::OptionChain()
    : company(placeholderCompany())
{
    // The placeholder is built directly because addExpiration would give it "call" and "put" sides
    // instead of the single side with an empty name.
    OptionChainExpiration placeholder;
    placeholder.sides.emplace_back(QString());
    placeholder.sides.back().setOptions(0.0, {});
    m_expirations.push_back(std::move(placeholder));
}

OptionChain OptionChain::fromJson(const Json &json)
{
    return OptionChainReading::readChain<OptionChainReading::JsonTree>(&json, [](int64_t expiration) {
        Environment::instance().appLog().d(QStringLiteral("Skipping invalid expiration: %1").arg(expiration));
    });
}

const OptionChainExpiration *OptionChain::findExpiration(int64_t expiration) const
{
    // addExpiration reuses an existing entry, so each expiration appears once and the first match
    // is the only one; the search is linear in the number of expirations.
    for (const OptionChainExpiration &entry : m_expirations) {
        if (entry.expiration == expiration)
            return &entry;
    }
    return nullptr;
}

const OptionChainSide *OptionChain::findSide(int64_t expiration, QStringView side) const
{
    const OptionChainExpiration *entry = findExpiration(expiration);
    return entry ? entry->side(side) : nullptr;
}

OptionChainExpiration &OptionChain::addExpiration(int64_t expiration)
{
    for (OptionChainExpiration &entry : m_expirations) {
        if (entry.expiration == expiration)
            return entry;
    }
    // A new expiration always starts with "call" and "put" sides, even when the caller asked for
    // another side name.
    OptionChainExpiration added { expiration, {} };
    added.sides.emplace_back(QStringLiteral("call"));
    added.sides.emplace_back(QStringLiteral("put"));
    m_expirations.push_back(std::move(added));
    // The reference points into m_expirations, and a later push_back can reallocate the vector and
    // invalidate it.
    return m_expirations.back();
}

OptionChainSide &OptionChain::addSide(int64_t expiration, const QString &side)
{
    OptionChainExpiration &entry = addExpiration(expiration);
    for (OptionChainSide &existing : entry.sides) {
        if (existing.name() == side)
            return existing;
    }
    // The same holds for sides: adding one may move earlier sides of this expiration.
    entry.sides.emplace_back(side);
    return entry.sides.back();
}

void OptionChain::setOptions(int64_t expiration, const QString &side, double strike, std::vector<Option> options)
{
    addSide(expiration, side).setOptions(strike, std::move(options));
}

int64_t OptionChain::daysToExpiration(int64_t expiration)
{
    constexpr int64_t maxMilliseconds = DateTime::maxMicroseconds / 1000;
    // maxMicroseconds divided by 1000 twice is the bound in seconds, so the multiplication by
    // 1,000,000 below stays within what DateTime can hold.
    if (expiration > maxMilliseconds / 1000 || expiration < -maxMilliseconds / 1000)
        throw std::out_of_range("Expiration out of range: " + std::to_string(expiration));
    const int64_t micros = expiration * 1'000'000 - Clock::now().microsecondsSinceEpoch();
    // Integer division truncates toward zero. An expiration two and a half days ahead gives 2, and
    // one half a day past gives 0, not -1.
    return micros / DateTime::microsecondsPerDay;
}

std::span<const Option> OptionChain::optionsForExpirationAndSide(int64_t expiration, QStringView side) const
{
    const OptionChainSide *found = findSide(expiration, side);
    return found ? found->options() : std::span<const Option>();
}

std::span<const double> OptionChain::strikesForExpirationAndSide(int64_t expiration, QStringView side) const
{
    const OptionChainSide *found = findSide(expiration, side);
    return found ? found->optionStrikes() : std::span<const double>();
}

const Option *OptionChain::closestOptionToPrice(QStringView side, int64_t expiration, double price) const
{
    const OptionChainSide *found = findSide(expiration, side);
    // Null comes back both when the side is missing and when the side holds no option near the
    // price.
    return found ? found->closestToPrice(price) : nullptr;
}
