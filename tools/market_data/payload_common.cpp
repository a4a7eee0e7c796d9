/*
 * Small helpers shared by the generated company and research answers. They build a company id from
 * the ticker, seed a generator from ticker and purpose so each purpose gets its own repeatable
 * sequence, draw a full name, and give the UTC calendar year of a moment.
 */
#include "tools/market_data/payload_common.h"

#include "tools/market_data/price_history.h"
#include "tools/market_data/series_cache.h"

#include <iterator>

namespace MarketData
{

namespace
{
const char *const firstNames[] = { "Amy",
    "Luca",
    "Priya",
    "Daniel",
    "Maria",
    "Kevin",
    "Sofia",
    "Jonathan",
    "Rachel",
    "Omar",
    "Helen",
    "Marcus",
    "Grace",
    "Thomas",
    "Nadia",
    "Victor" };
const char *const lastNames[] = { "Hood",
    "Maestri",
    "Raman",
    "Whitfield",
    "Alvarez",
    "Okafor",
    "Lindqvist",
    "Brandt",
    "Kessler",
    "Haddad",
    "Moreau",
    "Ellison",
    "Tanaka",
    "Reyes",
    "Sato",
    "Campbell" };

} // namespace

std::string companyId(const Listing &listing)
{
    return "cmp_" + listing.ticker;
}

SplitMix randomFor(const Listing &listing, const std::string &purpose)
{
    return SplitMix(hashText(listing.ticker + "/" + purpose));
}

std::string personName(SplitMix &random, bool &female)
{
    // Each name takes two next() draws, first name then last name, so callers' later draws depend
    // on this order. female is true exactly when the drawn first-name index is even.
    const size_t first = size_t(random.next() % std::size(firstNames));
    female = first % 2 == 0;
    return std::string(firstNames[first]) + " " + lastNames[random.next() % std::size(lastNames)];
}

int currentYear(int64_t nowSeconds)
{
    return civilFromDays(dayOf(nowSeconds)).year;
}

} // namespace MarketData
