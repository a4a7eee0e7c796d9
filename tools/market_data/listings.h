#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The demo market: a few dozen real-looking US companies and the index funds the overview shows.
namespace MarketData
{

struct Listing {
    std::string ticker;
    std::string name;
    std::string sector;
    std::string industry;
    std::string exchange;
    std::string ceo;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    std::string phone;
    std::string website;
    std::string ipoDate;
    int64_t employees;
    int64_t sharesOutstanding;
    // Price level the history starts from and hovers around.
    double basePrice;
    double beta;
    // Annualised volatility of daily returns.
    double volatility;
    // Yearly dividends as a share of the price.
    double dividendYield;
    bool isSP500;
    bool isNasdaq100;
    bool isDow30;
};

struct IndexFund {
    std::string ticker;
    std::string name;
    std::string index;
    double basePrice;
    double volatility;
    // Movement against the market reference.
    double beta;
    int64_t averageVolume;
    // Yearly growth of the level the history drifts back to.
    double trendPerYear = 0.08;
    std::string exchange = "NYSE ARCA";
    std::string inceptionDate;
    std::string issuer;
    std::string website;
    // What the instrument is: an exchange-traded fund, or an index itself (the volatility index).
    std::string kind = "Exchange Traded Fund";
};

const std::vector<Listing> &listings();
const std::vector<IndexFund> &indexFunds();
// The bond, oil, gold, volatility and foreign-share instruments that the similar-chart search compares
// with; the market overview does not list them.
const std::vector<IndexFund> &comparisonFunds();
// nullptr when the ticker is not listed.
const Listing *findListing(const std::string &ticker);
// Yearly growth of the company's business, which its price level follows: its sector's pace with a
// lasting difference of its own.
double growthPerYear(const Listing &listing);
// An index fund or a comparison instrument.
const IndexFund *findIndexFund(const std::string &ticker);

// The market reference the stocks move with.
inline constexpr const char *marketTicker = "SPY";

} // namespace MarketData
