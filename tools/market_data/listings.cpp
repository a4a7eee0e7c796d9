/*
 * Holds the fixed demo universe: company listings, broad index funds and comparison funds, each
 * built once as a function-local static and returned by reference. Ticker lookups scan these
 * tables and return pointers into them, or null when nothing matches. growthPerYear turns a
 * listing's sector into a base yearly growth pace and adds a small ticker-seeded offset. The
 * fiscal-year code uses this pace for its revenue trend and quarterly split, and it also matches
 * listings' sectors against its own shape table.
 */
#include "tools/market_data/listings.h"

#include "tools/common/split_mix.h"

#include <algorithm>
#include <string_view>

namespace MarketData
{

// The vector is built on the first call, and C++ makes that initialisation thread-safe. It then
// lives until the program ends and, being const, never changes, so pointers handed out by
// findListing stay valid. Rows use positional aggregate initialisation, so values must follow the
// order of Listing's members; adding or moving a member shifts every row. Every sector string used
// here appears in the growth table below and in the fiscal-year sector table, so no listing falls
// back to default growth or shape. Lookups stop at the first match, so a repeated ticker would
// hide the later row.
const std::vector<Listing> &listings()
{
    // clang-format off
    static const std::vector<Listing> all = {
        {"AAPL", "Apple Inc.", "Technology", "Consumer Electronics", "NASDAQ", "Tim Cook", "One Apple Park Way", "Cupertino", "CA", "95014", "408 996 1010", "https://www.apple.com", "1980-12-12", 161000, 15460000000, 185.0, 1.29, 0.24, 0.005, true, true, true},
        {"MSFT", "Microsoft Corporation", "Technology", "Software - Infrastructure", "NASDAQ", "Satya Nadella", "One Microsoft Way", "Redmond", "WA", "98052", "425 882 8080", "https://www.microsoft.com", "1986-03-13", 221000, 7430000000, 405.0, 0.90, 0.23, 0.007, true, true, true},
        {"NVDA", "NVIDIA Corporation", "Technology", "Semiconductors", "NASDAQ", "Jensen Huang", "2788 San Tomas Expressway", "Santa Clara", "CA", "95051", "408 486 2000", "https://www.nvidia.com", "1999-01-22", 29600, 24500000000, 95.0, 1.70, 0.50, 0.0003, true, true, true},
        {"AMZN", "Amazon.com, Inc.", "Consumer Cyclical", "Internet Retail", "NASDAQ", "Andy Jassy", "410 Terry Avenue North", "Seattle", "WA", "98109", "206 266 1000", "https://www.amazon.com", "1997-05-15", 1525000, 10390000000, 175.0, 1.15, 0.32, 0.0, true, true, true},
        {"GOOGL", "Alphabet Inc.", "Communication Services", "Internet Content & Information", "NASDAQ", "Sundar Pichai", "1600 Amphitheatre Parkway", "Mountain View", "CA", "94043", "650 253 0000", "https://abc.xyz", "2004-08-19", 182502, 12400000000, 140.0, 1.05, 0.30, 0.0, true, true, false},
        {"META", "Meta Platforms, Inc.", "Communication Services", "Internet Content & Information", "NASDAQ", "Mark Zuckerberg", "1 Meta Way", "Menlo Park", "CA", "94025", "650 543 4800", "https://investor.atmeta.com", "2012-05-18", 67317, 2550000000, 490.0, 1.20, 0.38, 0.004, true, true, false},
        {"TSLA", "Tesla, Inc.", "Consumer Cyclical", "Auto - Manufacturers", "NASDAQ", "Elon Musk", "1 Tesla Road", "Austin", "TX", "78725", "512 516 8177", "https://www.tesla.com", "2010-06-29", 140473, 3180000000, 190.0, 2.30, 0.55, 0.0, true, true, false},
        {"JPM", "JPMorgan Chase & Co.", "Financial Services", "Banks - Diversified", "NYSE", "Jamie Dimon", "383 Madison Avenue", "New York", "NY", "10017", "212 270 6000", "https://www.jpmorganchase.com", "1980-03-17", 309926, 2870000000, 185.0, 1.10, 0.22, 0.023, true, false, true},
        {"V", "Visa Inc.", "Financial Services", "Credit Services", "NYSE", "Ryan McInerney", "P.O. Box 8999", "San Francisco", "CA", "94128", "650 432 3200", "https://usa.visa.com", "2008-03-19", 28800, 2010000000, 280.0, 0.95, 0.20, 0.008, true, false, true},
        {"JNJ", "Johnson & Johnson", "Healthcare", "Drug Manufacturers - General", "NYSE", "Joaquin Duato", "One Johnson & Johnson Plaza", "New Brunswick", "NJ", "08933", "732 524 0400", "https://www.jnj.com", "1944-09-25", 131900, 2410000000, 158.0, 0.55, 0.16, 0.030, true, false, true},
        {"UNH", "UnitedHealth Group Incorporated", "Healthcare", "Medical - Healthcare Plans", "NYSE", "Andrew Witty", "9900 Bren Road East", "Minnetonka", "MN", "55343", "952 936 1300", "https://www.unitedhealthgroup.com", "1984-10-17", 440000, 920000000, 510.0, 0.60, 0.22, 0.015, true, false, true},
        {"XOM", "Exxon Mobil Corporation", "Energy", "Oil & Gas Integrated", "NYSE", "Darren Woods", "22777 Springwoods Village Parkway", "Spring", "TX", "77389", "972 940 6000", "https://corporate.exxonmobil.com", "1978-01-13", 62000, 3970000000, 110.0, 0.90, 0.25, 0.034, true, false, false},
        {"CVX", "Chevron Corporation", "Energy", "Oil & Gas Integrated", "NYSE", "Mike Wirth", "6001 Bollinger Canyon Road", "San Ramon", "CA", "94583", "925 842 1000", "https://www.chevron.com", "1921-06-24", 43846, 1870000000, 155.0, 1.10, 0.25, 0.041, true, false, true},
        {"PG", "The Procter & Gamble Company", "Consumer Defensive", "Household & Personal Products", "NYSE", "Jon Moeller", "One Procter & Gamble Plaza", "Cincinnati", "OH", "45202", "513 983 1100", "https://us.pg.com", "1978-01-13", 107000, 2360000000, 160.0, 0.42, 0.15, 0.024, true, false, true},
        {"KO", "The Coca-Cola Company", "Consumer Defensive", "Beverages - Non-Alcoholic", "NYSE", "James Quincey", "One Coca-Cola Plaza", "Atlanta", "GA", "30313", "404 676 2121", "https://www.coca-colacompany.com", "1919-09-05", 79100, 4310000000, 60.0, 0.60, 0.14, 0.031, true, false, true},
        {"PEP", "PepsiCo, Inc.", "Consumer Defensive", "Beverages - Non-Alcoholic", "NASDAQ", "Ramon Laguarta", "700 Anderson Hill Road", "Purchase", "NY", "10577", "914 253 2000", "https://www.pepsico.com", "1972-06-01", 318000, 1375000000, 168.0, 0.55, 0.15, 0.030, true, true, false},
        {"WMT", "Walmart Inc.", "Consumer Defensive", "Discount Stores", "NYSE", "Doug McMillon", "702 South West 8th Street", "Bentonville", "AR", "72716", "479 273 4000", "https://corporate.walmart.com", "1972-08-25", 2100000, 8050000000, 60.0, 0.50, 0.18, 0.014, true, false, true},
        {"COST", "Costco Wholesale Corporation", "Consumer Defensive", "Discount Stores", "NASDAQ", "Ron Vachris", "999 Lake Drive", "Issaquah", "WA", "98027", "425 313 8100", "https://www.costco.com", "1985-12-05", 316000, 443000000, 720.0, 0.75, 0.20, 0.006, true, true, false},
        {"HD", "The Home Depot, Inc.", "Consumer Cyclical", "Home Improvement", "NYSE", "Ted Decker", "2455 Paces Ferry Road", "Atlanta", "GA", "30339", "770 433 8211", "https://www.homedepot.com", "1981-09-22", 463100, 990000000, 370.0, 1.00, 0.22, 0.024, true, false, true},
        {"NKE", "NIKE, Inc.", "Consumer Cyclical", "Apparel - Footwear & Accessories", "NYSE", "John Donahoe", "One Bowerman Drive", "Beaverton", "OR", "97005", "503 671 6453", "https://about.nike.com", "1980-12-02", 83700, 1510000000, 100.0, 1.10, 0.28, 0.015, true, false, true},
        {"MCD", "McDonald's Corporation", "Consumer Cyclical", "Restaurants", "NYSE", "Chris Kempczinski", "110 North Carpenter Street", "Chicago", "IL", "60607", "630 623 3000", "https://corporate.mcdonalds.com", "1966-07-05", 150000, 720000000, 290.0, 0.70, 0.17, 0.023, true, false, true},
        {"DIS", "The Walt Disney Company", "Communication Services", "Entertainment", "NYSE", "Bob Iger", "500 South Buena Vista Street", "Burbank", "CA", "91521", "818 560 1000", "https://thewaltdisneycompany.com", "1962-01-02", 225000, 1830000000, 110.0, 1.20, 0.28, 0.008, true, false, true},
        {"NFLX", "Netflix, Inc.", "Communication Services", "Entertainment", "NASDAQ", "Ted Sarandos", "121 Albright Way", "Los Gatos", "CA", "95032", "408 540 3700", "https://www.netflix.com", "2002-05-23", 13000, 432000000, 600.0, 1.25, 0.38, 0.0, true, true, false},
        {"AMD", "Advanced Micro Devices, Inc.", "Technology", "Semiconductors", "NASDAQ", "Lisa Su", "2485 Augustine Drive", "Santa Clara", "CA", "95054", "408 749 4000", "https://www.amd.com", "1972-09-27", 26000, 1615000000, 175.0, 1.70, 0.50, 0.0, true, true, false},
        {"INTC", "Intel Corporation", "Technology", "Semiconductors", "NASDAQ", "Pat Gelsinger", "2200 Mission College Boulevard", "Santa Clara", "CA", "95054", "408 765 8080", "https://www.intel.com", "1971-10-13", 124800, 4230000000, 43.0, 1.00, 0.35, 0.012, true, true, true},
        {"CSCO", "Cisco Systems, Inc.", "Technology", "Communication Equipment", "NASDAQ", "Chuck Robbins", "170 West Tasman Drive", "San Jose", "CA", "95134", "408 526 4000", "https://www.cisco.com", "1990-02-16", 84900, 4050000000, 49.0, 0.85, 0.20, 0.032, true, true, true},
        {"ORCL", "Oracle Corporation", "Technology", "Software - Infrastructure", "NYSE", "Safra Catz", "2300 Oracle Way", "Austin", "TX", "78741", "737 867 1000", "https://www.oracle.com", "1986-03-12", 164000, 2750000000, 120.0, 1.00, 0.30, 0.013, true, false, false},
        {"CRM", "Salesforce, Inc.", "Technology", "Software - Application", "NYSE", "Marc Benioff", "415 Mission Street", "San Francisco", "CA", "94105", "415 901 7000", "https://www.salesforce.com", "2004-06-23", 72682, 970000000, 300.0, 1.30, 0.32, 0.005, true, false, true},
        {"ADBE", "Adobe Inc.", "Technology", "Software - Application", "NASDAQ", "Shantanu Narayen", "345 Park Avenue", "San Jose", "CA", "95110", "408 536 6000", "https://www.adobe.com", "1986-08-20", 29945, 450000000, 560.0, 1.30, 0.33, 0.0, true, true, false},
        {"PLTR", "Palantir Technologies Inc.", "Technology", "Software - Infrastructure", "NYSE", "Alex Karp", "1200 17th Street", "Denver", "CO", "80202", "720 358 3679", "https://www.palantir.com", "2020-09-30", 3735, 2200000000, 24.0, 2.50, 0.60, 0.0, false, false, false},
        {"PFE", "Pfizer Inc.", "Healthcare", "Drug Manufacturers - General", "NYSE", "Albert Bourla", "66 Hudson Boulevard East", "New York", "NY", "10001", "212 733 2323", "https://www.pfizer.com", "1942-06-22", 88000, 5650000000, 28.0, 0.60, 0.22, 0.058, true, false, false},
        {"MRK", "Merck & Co., Inc.", "Healthcare", "Drug Manufacturers - General", "NYSE", "Robert Davis", "126 East Lincoln Avenue", "Rahway", "NJ", "07065", "908 740 4000", "https://www.merck.com", "1978-01-13", 72000, 2530000000, 125.0, 0.40, 0.18, 0.025, true, false, true},
        {"BA", "The Boeing Company", "Industrials", "Aerospace & Defense", "NYSE", "Dave Calhoun", "929 Long Bridge Drive", "Arlington", "VA", "22202", "703 465 3500", "https://www.boeing.com", "1962-01-02", 171000, 610000000, 200.0, 1.50, 0.35, 0.0, true, false, true},
        {"CAT", "Caterpillar Inc.", "Industrials", "Agricultural - Machinery", "NYSE", "Jim Umpleby", "5205 North O'Connor Boulevard", "Irving", "TX", "75039", "972 891 7700", "https://www.caterpillar.com", "1929-12-02", 113200, 490000000, 330.0, 1.10, 0.27, 0.016, true, false, true},
        {"GS", "The Goldman Sachs Group, Inc.", "Financial Services", "Financial - Capital Markets", "NYSE", "David Solomon", "200 West Street", "New York", "NY", "10282", "212 902 1000", "https://www.goldmansachs.com", "1999-05-04", 45300, 325000000, 390.0, 1.35, 0.25, 0.028, true, false, true},
        {"BAC", "Bank of America Corporation", "Financial Services", "Banks - Diversified", "NYSE", "Brian Moynihan", "100 North Tryon Street", "Charlotte", "NC", "28255", "704 386 5681", "https://www.bankofamerica.com", "1973-02-21", 213000, 7900000000, 35.0, 1.35, 0.27, 0.027, true, false, false},
        {"NEE", "NextEra Energy, Inc.", "Utilities", "Regulated Electric", "NYSE", "John Ketchum", "700 Universe Boulevard", "Juno Beach", "FL", "33408", "561 694 4000", "https://www.nexteraenergy.com", "1950-03-08", 16800, 2050000000, 60.0, 0.50, 0.22, 0.032, true, false, false},
        {"AMT", "American Tower Corporation", "Real Estate", "REIT - Specialty", "NYSE", "Steven Vondran", "116 Huntington Avenue", "Boston", "MA", "02116", "617 375 7500", "https://www.americantower.com", "1998-02-27", 5643, 467000000, 200.0, 0.85, 0.25, 0.033, true, false, false},
        {"FCX", "Freeport-McMoRan Inc.", "Basic Materials", "Copper", "NYSE", "Kathleen Quirk", "333 North Central Avenue", "Phoenix", "AZ", "85004", "602 366 8100", "https://www.fcx.com", "1995-07-10", 27200, 1435000000, 42.0, 1.90, 0.40, 0.014, true, false, false},
        // Each company above has a peer of its own industry, so that every industry average is one of peers.
        {"SONO", "Sonos, Inc.", "Technology", "Consumer Electronics", "NASDAQ", "Tom Conrad", "614 Chapala Street", "Santa Barbara", "CA", "93101", "805 965 3001", "https://www.sonos.com", "2018-08-02", 1500, 121000000, 14.0, 1.90, 0.45, 0.0, false, false, false},
        {"MSI", "Motorola Solutions, Inc.", "Technology", "Communication Equipment", "NYSE", "Greg Brown", "500 West Monroe Street", "Chicago", "IL", "60661", "847 576 5000", "https://www.motorolasolutions.com", "1962-01-02", 21000, 167000000, 420.0, 0.95, 0.20, 0.010, true, false, false},
        {"EBAY", "eBay Inc.", "Consumer Cyclical", "Internet Retail", "NASDAQ", "Jamie Iannone", "2025 Hamilton Avenue", "San Jose", "CA", "95125", "408 376 7008", "https://www.ebayinc.com", "1998-09-24", 11600, 480000000, 55.0, 1.30, 0.28, 0.020, true, false, false},
        {"GM", "General Motors Company", "Consumer Cyclical", "Auto - Manufacturers", "NYSE", "Mary Barra", "300 Renaissance Center", "Detroit", "MI", "48265", "313 667 1500", "https://www.gm.com", "2010-11-18", 163000, 1000000000, 48.0, 1.40, 0.33, 0.010, true, false, false},
        {"MA", "Mastercard Incorporated", "Financial Services", "Credit Services", "NYSE", "Michael Miebach", "2000 Purchase Street", "Purchase", "NY", "10577", "914 249 2000", "https://www.mastercard.com", "2006-05-25", 33400, 920000000, 460.0, 1.05, 0.21, 0.006, true, false, false},
        {"ELV", "Elevance Health, Inc.", "Healthcare", "Medical - Healthcare Plans", "NYSE", "Gail Boudreaux", "220 Virginia Avenue", "Indianapolis", "IN", "46204", "833 401 1577", "https://www.elevancehealth.com", "2001-10-30", 104200, 232000000, 480.0, 0.75, 0.24, 0.013, true, false, false},
        {"CL", "Colgate-Palmolive Company", "Consumer Defensive", "Household & Personal Products", "NYSE", "Noel Wallace", "300 Park Avenue", "New York", "NY", "10022", "212 310 2000", "https://www.colgatepalmolive.com", "1978-01-13", 34000, 820000000, 90.0, 0.40, 0.15, 0.022, true, false, false},
        {"LOW", "Lowe's Companies, Inc.", "Consumer Cyclical", "Home Improvement", "NYSE", "Marvin Ellison", "1000 Lowes Boulevard", "Mooresville", "NC", "28117", "704 758 1000", "https://corporate.lowes.com", "1961-10-10", 284000, 565000000, 240.0, 1.05, 0.24, 0.019, true, false, false},
        {"DECK", "Deckers Outdoor Corporation", "Consumer Cyclical", "Apparel - Footwear & Accessories", "NYSE", "Stefano Caroti", "250 Coromar Drive", "Goleta", "CA", "93117", "805 967 7611", "https://www.deckers.com", "1993-10-15", 5500, 152000000, 150.0, 1.10, 0.38, 0.0, true, false, false},
        {"SBUX", "Starbucks Corporation", "Consumer Cyclical", "Restaurants", "NASDAQ", "Brian Niccol", "2401 Utah Avenue South", "Seattle", "WA", "98134", "206 447 1575", "https://www.starbucks.com", "1992-06-26", 361000, 1135000000, 90.0, 0.95, 0.26, 0.026, true, true, false},
        {"LMT", "Lockheed Martin Corporation", "Industrials", "Aerospace & Defense", "NYSE", "Jim Taiclet", "6801 Rockledge Drive", "Bethesda", "MD", "20817", "301 897 6000", "https://www.lockheedmartin.com", "1995-03-16", 121000, 236000000, 470.0, 0.45, 0.18, 0.027, true, false, false},
        {"DE", "Deere & Company", "Industrials", "Agricultural - Machinery", "NYSE", "John May", "One John Deere Place", "Moline", "IL", "61265", "309 765 8000", "https://www.deere.com", "1972-06-01", 75800, 271000000, 400.0, 0.95, 0.25, 0.015, true, false, false},
        {"MS", "Morgan Stanley", "Financial Services", "Financial - Capital Markets", "NYSE", "Ted Pick", "1585 Broadway", "New York", "NY", "10036", "212 761 4000", "https://www.morganstanley.com", "1993-02-23", 80000, 1610000000, 105.0, 1.30, 0.26, 0.034, true, false, false},
        {"DUK", "Duke Energy Corporation", "Utilities", "Regulated Electric", "NYSE", "Harry Sideris", "526 South Church Street", "Charlotte", "NC", "28202", "704 382 3853", "https://www.duke-energy.com", "1961-01-02", 27000, 777000000, 105.0, 0.45, 0.18, 0.040, true, false, false},
        {"CCI", "Crown Castle Inc.", "Real Estate", "REIT - Specialty", "NYSE", "Steven Moskowitz", "8020 Katy Freeway", "Houston", "TX", "77024", "713 570 3000", "https://www.crowncastle.com", "1998-08-18", 3900, 434000000, 100.0, 0.85, 0.26, 0.060, true, false, false},
        {"SCCO", "Southern Copper Corporation", "Basic Materials", "Copper", "NYSE", "Oscar Gonzalez Rocha", "7310 North 16th Street", "Phoenix", "AZ", "85020", "602 264 1375", "https://southerncoppercorp.com", "1996-01-05", 16000, 796000000, 100.0, 1.10, 0.33, 0.025, false, false, false},
    };
    // clang-format on
    return all;
}

// Built once like listings(); findIndexFund searches this table before comparisonFunds.
const std::vector<IndexFund> &indexFunds()
{
    // clang-format off
    static const std::vector<IndexFund> all = {
        { "SPY", "SPDR S&P 500 ETF Trust", "S&P 500", 510.0, 0.15, 1.0, 75000000, 0.08, "NYSE ARCA", "1993-01-22", "State Street Global Advisors", "https://www.ssga.com" },
        { "QQQ", "Invesco QQQ Trust", "Nasdaq-100", 440.0, 0.20, 1.18, 45000000, 0.08, "NASDAQ", "1999-03-10", "Invesco", "https://www.invesco.com" },
        { "DIA", "SPDR Dow Jones Industrial Average ETF Trust", "Dow Jones Industrial Average", 390.0, 0.14, 0.88, 3500000, 0.08, "NYSE ARCA", "1998-01-20", "State Street Global Advisors", "https://www.ssga.com" },
        { "IWM", "iShares Russell 2000 ETF", "Russell 2000", 205.0, 0.22, 1.12, 30000000, 0.08, "NYSE ARCA", "2000-05-22", "BlackRock", "https://www.ishares.com" },
    };
    // clang-format on
    return all;
}

// findIndexFund reaches this table only when indexFunds has no match, so a ticker repeated here
// would never be found. One row passes a thirteenth value where the others pass twelve; the others
// leave that last member to its default.
const std::vector<IndexFund> &comparisonFunds()
{
    // Negative betas move against the market: long bonds and volatility rise when shares fall.
    // clang-format off
    static const std::vector<IndexFund> all = {
        { "TLT", "iShares 20+ Year Treasury Bond ETF", "ICE U.S. Treasury 20+ Year", 92.0, 0.15, -0.35, 38000000, 0.0, "NASDAQ", "2002-07-22", "BlackRock", "https://www.ishares.com" },
        { "USO", "United States Oil Fund, LP", "WTI Crude Oil Futures", 72.0, 0.35, 0.9, 4500000, 0.03, "NYSE ARCA", "2006-04-10", "United States Commodity Funds", "https://www.uscfinvestments.com" },
        { "GLD", "SPDR Gold Shares", "LBMA Gold Price", 190.0, 0.14, 0.1, 8000000, 0.06, "NYSE ARCA", "2004-11-18", "World Gold Trust Services", "https://www.spdrgoldshares.com" },
        { "VIX", "CBOE Volatility Index", "CBOE Volatility Index", 17.0, 0.85, -4.5, 1000000, 0.0, "CBOE", "1993-01-19", "Cboe Global Markets", "https://www.cboe.com", "Index" },
        { "EEM", "iShares MSCI Emerging Markets ETF", "MSCI Emerging Markets", 41.0, 0.19, 0.95, 30000000, 0.03, "NYSE ARCA", "2003-04-07", "BlackRock", "https://www.ishares.com" },
        { "EFA", "iShares MSCI EAFE ETF", "MSCI EAFE", 76.0, 0.16, 0.85, 15000000, 0.05, "NYSE ARCA", "2001-08-14", "BlackRock", "https://www.ishares.com" },
    };
    // clang-format on
    return all;
}

// Exact, case-sensitive match, so a lower-case ticker finds nothing. Callers must check for
// nullptr before use; a non-null result points into the static table and stays valid for the whole
// run.
const Listing *findListing(const std::string &ticker)
{
    // Binding by reference keeps the static table itself, so the pointer returned below points
    // into it; a plain auto would copy the vector and leave that pointer dangling once the
    // function returns.
    const auto &all = listings();
    // find_if stops at the first row with this ticker.
    const auto it = std::find_if(all.begin(), all.end(), [&](const Listing &l) { return l.ticker == ticker; });
    // &*it turns the iterator into a pointer to the stored element.
    return it == all.end() ? nullptr : &*it;
}

// The result is the sector's base pace plus an offset that depends only on the ticker.
// fiscalYear's revenue trend and fiscalQuarter's quarterly steps both call this, so they agree on
// one pace per listing.
double growthPerYear(const Listing &listing)
{
    // Local to this function; it pairs a sector name with its base pace.
    struct SectorGrowth {
        std::string_view sector;
        double growth;
    };
    // static constexpr makes the table a compile-time constant, built once rather than on every
    // call.
    static constexpr SectorGrowth paces[] = {
        { "Technology", 0.11 },
        { "Communication Services", 0.09 },
        { "Consumer Cyclical", 0.07 },
        { "Consumer Defensive", 0.04 },
        { "Financial Services", 0.06 },
        { "Healthcare", 0.05 },
        { "Energy", 0.03 },
        { "Industrials", 0.05 },
        { "Utilities", 0.04 },
        { "Real Estate", 0.04 },
        { "Basic Materials", 0.04 },
    };
    // Same exact, case-sensitive comparison as the sector lookup in the fiscal-year code.
    const auto it = std::find_if(
        std::begin(paces), std::end(paces), [&](const SectorGrowth &pace) { return pace.sector == listing.sector; });
    // Sectors missing from the table get 0.06, within the range the table spans (0.03 to 0.11).
    const double pace = it == std::end(paces) ? 0.06 : it->growth;
    // The seed comes from the ticker alone, not the year, so the offset is the same for every year
    // of a listing and on every call.
    SplitMix random(hashText(listing.ticker + "/growth"));
    // If uniform() returns values in [0, 1), the offset lies in [−0.02, 0.02). A draw of 0.75
    // gives a Technology listing 0.11 + 0.04 · 0.25 = 0.12, and a draw of 0.1 gives 0.094.
    return pace + 0.04 * (random.uniform() - 0.5);
}

// Searches both fund tables and never the company listings, so a company's ticker gives nullptr
// here.
const IndexFund *findIndexFund(const std::string &ticker)
{
    // A braced list of pointers to the two static vectors, in search order; iterating over
    // pointers avoids copying either table, and the element pointer returned below stays valid.
    for (const auto *all : { &indexFunds(), &comparisonFunds() }) {
        // First match within a table wins, as in findListing.
        const auto it = std::find_if(all->begin(), all->end(), [&](const IndexFund &f) { return f.ticker == ticker; });
        // Returning at once means indexFunds shadows comparisonFunds for any ticker both might
        // hold.
        if (it != all->end())
            return &*it;
    }
    // Reached only when neither fund table has the ticker; callers must check for nullptr.
    return nullptr;
}

} // namespace MarketData
