/*
 * Tests Company::fromJson and toJson. The reader accepts both the server keys image, ipoDate and
 * currentEmployeeCount and the writer's own logoUrl, ipo and employees, and prefers the server
 * keys. The id is always taken from the ticker. Strict fields throw TypeError on a wrong kind,
 * while dates, prices and the market cap become absent, or fall back to the pinned clock for
 * createdAt and updatedAt.
 */
#include "app/core/errors.h"
#include "app/models/company/company.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
Json fullServerCompany()
{
    // Includes an id that must be ignored, a timestamp with microseconds, a null isDow30, a price
    // as text, an "n/a" average and an unknown key.
    return Json::parse(R"({
        "id": "ignored", "ticker": "MSFT", "name": "Microsoft Corporation",
        "createdAt": "2024-01-02T03:04:05.000Z", "updatedAt": "2024-02-03T04:05:06.123456Z",
        "description": "Software", "sector": "Technology", "industry": "Software - Infrastructure",
        "exchange": "NASDAQ", "website": "https://www.microsoft.com", "image": "https://img/msft.png",
        "country": "US", "currency": "USD", "ipoDate": "1986-03-13", "marketCap": 2.5e12,
        "currentEmployeeCount": 221000, "phone": "425 882 8080", "address": "One Microsoft Way",
        "city": "Redmond", "state": "WA", "zip": "98052", "ceo": "Satya Nadella",
        "isActive": false, "isSP500": true, "isNasdaq100": true, "isDow30": null,
        "currentPrice": "415.5", "changePercent": -1.25, "lastUpdated": "2024-03-05T20:00:00Z",
        "currentAsk": 415.6, "currentBid": 415.4, "currentMid": 415.5, "beta": 0.9, "volume": 21000000,
        "fiftyTwoWeekLow": 309.45, "fiftyTwoWeekHigh": 430.82, "fiftyDayAverage": 405, "twoHundredDayAverage": "n/a",
        "somethingElse": [1, 2]
    })");
}
} // namespace

TEST(Company, MinimalObjectTakesDefaultsAndTheReadingTime)
{
    const PinnedClock clock(DateTime::local(2024, 3, 5, 9, 30));
    const Company company = Company::fromJson(Json { { "ticker", "AAPL" }, { "name", "Apple" } });
    EXPECT_EQ(company.id, "AAPL");
    EXPECT_EQ(company.ticker, "AAPL");
    EXPECT_EQ(company.name, "Apple");
    // With no timestamps given, both take the pinned reading time.
    EXPECT_EQ(company.createdAt, clock.now());
    EXPECT_EQ(company.updatedAt, clock.now());
    // isActive defaults to true and every index flag to false, and with no marketCap the formatted
    // value is empty.
    EXPECT_TRUE(company.isActive);
    EXPECT_FALSE(company.isSP500 || company.isNasdaq100 || company.isDow30);
    EXPECT_FALSE(company.description || company.logoUrl || company.ipo || company.marketCap || company.employees);
    EXPECT_FALSE(company.currentPrice || company.lastUpdated || company.twoHundredDayAverage);
    EXPECT_FALSE(company.formattedMarketCap());
}

TEST(Company, ReadsEveryServerKey)
{
    const Company c = Company::fromJson(fullServerCompany());
    EXPECT_EQ(c.id, "MSFT");
    EXPECT_EQ(c.createdAt, DateTime::utc(2024, 1, 2, 3, 4, 5));
    // Six fractional digits are kept and split into 123 milliseconds and 456 microseconds.
    EXPECT_EQ(c.updatedAt, DateTime::utc(2024, 2, 3, 4, 5, 6, 123, 456));
    EXPECT_EQ(c.logoUrl, "https://img/msft.png");
    EXPECT_EQ(c.ipo, "1986-03-13");
    // The float 2.5e12 is read into an exact BigInt.
    EXPECT_EQ(c.marketCap, BigInt(2'500'000'000'000));
    EXPECT_EQ(c.employees, 221000);
    EXPECT_EQ(c.ceo, "Satya Nadella");
    EXPECT_EQ(c.zip, "98052");
    EXPECT_FALSE(c.isActive);
    EXPECT_TRUE(c.isSP500);
    EXPECT_TRUE(c.isNasdaq100);
    EXPECT_FALSE(c.isDow30);
    EXPECT_EQ(c.currentPrice, 415.5);
    EXPECT_EQ(c.changePercent, -1.25);
    EXPECT_EQ(c.lastUpdated, DateTime::utc(2024, 3, 5, 20));
    EXPECT_EQ(c.volume, 21000000.0);
    EXPECT_EQ(c.fiftyDayAverage, 405.0);
    EXPECT_FALSE(c.twoHundredDayAverage);
    // 2.5e12 is at least a billion, so it is shown in B, giving "$2500.00B".
    EXPECT_EQ(c.formattedMarketCap(), "$2500.00B");
}

TEST(Company, WritesEveryKeyInOrderWithNulls)
{
    const Company c = Company::fromJson(fullServerCompany());
    const Json json = c.toJson();
    const std::vector<std::string> keys = jsonKeys(json);
    const std::vector<std::string> expected = { "id",
        "createdAt",
        "updatedAt",
        "ticker",
        "name",
        "description",
        "sector",
        "industry",
        "exchange",
        "website",
        "logoUrl",
        "country",
        "currency",
        "ipo",
        "marketCap",
        "employees",
        "phone",
        "address",
        "city",
        "state",
        "zip",
        "ceo",
        "isActive",
        "isSP500",
        "isNasdaq100",
        "isDow30",
        "currentPrice",
        "changePercent",
        "lastUpdated",
        "currentAsk",
        "currentBid",
        "currentMid",
        "beta",
        "volume",
        "fiftyTwoWeekLow",
        "fiftyTwoWeekHigh",
        "fiftyDayAverage",
        "twoHundredDayAverage" };
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["createdAt"], "2024-01-02T03:04:05.000Z");
    EXPECT_EQ(json["updatedAt"], "2024-02-03T04:05:06.123456Z");
    // The market cap is written as integer text, and volume is written as a float even though it
    // was read from an integer.
    EXPECT_EQ(json["marketCap"], "2500000000000");
    EXPECT_EQ(json["employees"], 221000);
    EXPECT_EQ(json["currentPrice"].dump(), "415.5");
    EXPECT_EQ(json["volume"].dump(), "21000000.0");
    EXPECT_TRUE(json["twoHundredDayAverage"].is_null());
    EXPECT_EQ(json["isDow30"], false);

    const Company minimal = Company::fromJson(Json { { "ticker", "AAPL" }, { "name", "Apple" } });
    const Json minimalJson = minimal.toJson();
    // Absent optionals are written as null, never left out.
    EXPECT_TRUE(minimalJson["marketCap"].is_null());
    EXPECT_TRUE(minimalJson["lastUpdated"].is_null());
    EXPECT_TRUE(minimalJson["logoUrl"].is_null());
}

// The writer uses "logoUrl", "ipo" and "employees"; a stored company must come back whole.
TEST(Company, SurvivesAWriteAndReadUnchanged)
{
    const Json written = Company::fromJson(fullServerCompany()).toJson();
    // Because the writer uses the second spellings, this read back only works if the reader
    // accepts them.
    EXPECT_EQ(Company::fromJson(written).toJson(), written);

    const Company back = Company::fromJson(written);
    EXPECT_EQ(back.logoUrl, "https://img/msft.png");
    EXPECT_EQ(back.ipo, "1986-03-13");
    EXPECT_EQ(back.employees, 221000);
}

TEST(Company, ServerKeysWinOverStoredKeysAndIdIsIgnored)
{
    Json json = fullServerCompany();
    json["logoUrl"] = "https://img/other.png";
    json["ipo"] = "2000-01-01";
    json["employees"] = 5;
    const Company c = Company::fromJson(json);
    EXPECT_EQ(c.logoUrl, "https://img/msft.png");
    EXPECT_EQ(c.ipo, "1986-03-13");
    EXPECT_EQ(c.employees, 221000);
    EXPECT_EQ(c.id, "MSFT");
}

TEST(Company, WrongKindsFailTheRead)
{
    const Json base { { "ticker", "AAPL" }, { "name", "Apple" } };
    // ticker and name must be text, and the other descriptive fields also reject numbers, arrays
    // and objects. The employee count must be an integer, so 1500.0 throws. Flags must be JSON
    // booleans, so "true", 1 and 0 all throw.
    const std::vector<std::pair<std::string, Json>> cases = {
        { "ticker", nullptr },
        { "ticker", 1 },
        { "name", nullptr },
        { "name", true },
        { "sector", 3 },
        { "image", Json::array() },
        { "ipoDate", 19860313 },
        { "ceo", Json::object() },
        { "currentEmployeeCount", 1500.0 },
        { "currentEmployeeCount", "1500" },
        { "employees", 2.5 },
        { "isActive", "true" },
        { "isSP500", 1 },
        { "isNasdaq100", "false" },
        { "isDow30", 0 },
    };
    for (const auto &[key, value] : cases) {
        Json json = base;
        json[key] = value;
        EXPECT_THROW(Company::fromJson(json), TypeError) << key << " = " << value.dump();
    }
    Json withoutName = base;
    withoutName.erase("name");
    // A missing name is an error, not a default.
    EXPECT_THROW(Company::fromJson(withoutName), TypeError);
    EXPECT_THROW(Company::fromJson(Json::array()), TypeError);
}

TEST(Company, LenientFieldsBecomeAbsentInsteadOfFailing)
{
    const PinnedClock clock(DateTime::local(2024, 3, 5));
    // These fields are lenient: a JSON number for createdAt, free text for dates and the market
    // cap, a boolean price or an array for beta yield absent values or the pinned time instead of
    // an exception.
    const Json json { { "ticker", "AAPL" },
        { "name", "Apple" },
        { "createdAt", 1709600000000 },
        { "updatedAt", "soon" },
        { "marketCap", "3 trillion" },
        { "currentPrice", true },
        { "lastUpdated", "never" },
        { "beta", Json::array() } };
    const Company c = Company::fromJson(json);
    EXPECT_EQ(c.createdAt, clock.now());
    EXPECT_EQ(c.updatedAt, clock.now());
    EXPECT_FALSE(c.marketCap);
    EXPECT_FALSE(c.currentPrice);
    EXPECT_FALSE(c.lastUpdated);
    EXPECT_FALSE(c.beta);
}

TEST(Company, FormattedMarketCap)
{
    // Below a million the value is printed as a plain integer. From a million up it is scaled with
    // two decimals, and 999,999,999 gives "$1000.00M" because the unit is chosen before rounding.
    // A negative value falls to the plain form.
    const std::vector<std::pair<BigInt, std::string>> cases = {
        { BigInt(999'999'999), "$1000.00M" },
        { BigInt(1'000'000'000), "$1.00B" },
        { BigInt(999'999), "$999999" },
        { BigInt(2'500'000'000), "$2.50B" },
        { BigInt(0), "$0" },
        { BigInt(1'000'000), "$1.00M" },
        { BigInt(3'000'000'000'000), "$3000.00B" },
        { BigInt(-5'000'000'000), "$-5000000000" },
    };
    for (const auto &[cap, expected] : cases) {
        Company company("X", DateTime::utc(2024), DateTime::utc(2024), "X", "X Corp");
        company.marketCap = cap;
        EXPECT_EQ(company.formattedMarketCap(), QString::fromStdString(expected)) << cap;
    }
}
