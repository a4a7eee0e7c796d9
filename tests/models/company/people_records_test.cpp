/*
 * Tests reading and writing of the Executive, ExecutiveCompensation and EmployeeCount records.
 * Each starts from an inline JSON sample, checks parsed fields and written key order, then reads
 * and writes a second time to get identical JSON. Single keys are then swapped for values of the
 * wrong kind, which must throw TypeError. The records differ in leniency: Executive clamps pay and
 * writes absent values as null, while compensation and employee counts leave absent values out.
 */
#include "app/core/errors.h"
#include "app/models/company/employee_count.h"
#include "app/models/company/executive.h"
#include "app/models/company/executive_compensation.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Pay is an integer here, and titleSince is a bare date with no time or zone.
Json executiveJson()
{
    return Json::parse(R"({"id": "e1", "createdAt": "2024-01-01T00:00:00.000Z", "updatedAt": "2024-01-02T00:00:00.000Z",
        "companyId": "c1", "ticker": "AAPL", "name": "Tim Cook", "title": "CEO", "pay": 3000000,
        "currencyPay": "USD", "gender": "male", "yearBorn": 1960, "titleSince": "2011-08-24"})");
}

// Amount forms are mixed on purpose: salary and total are text, bonus is fractional, stock awards
// are an integer, and the remaining amounts are absent.
Json compensationJson()
{
    return Json::parse(R"({"id": "x1", "ticker": "AAPL", "executiveName": "Tim Cook", "executiveTitle": "CEO",
        "fiscalYear": 2023, "salary": "3000000", "bonus": 1234.9, "stockAwards": 46970283,
        "totalCompensation": "63209845", "compensationCurrency": "USD", "isNamedExecutive": true})");
}

// changePercent is the integer -1 and must be written as -1.0. The breakdown keys are not in
// alphabetical order, which makes the kept order visible.
Json employeeCountJson()
{
    return Json::parse(R"({"id": "n1", "ticker": "AAPL", "reportDate": "2023-11-03T00:00:00.000Z",
        "periodEnd": "2023-09-30T00:00:00.000Z", "formType": "10-K", "employeeCount": 161000,
        "fullTimeEmployees": 150000, "segmentBreakdown": {"Retail": 60000, "Corporate": 101000},
        "changePercent": -1})");
}
} // namespace

TEST(Executive, ReadsAndWritesEveryKeyInOrder)
{
    const Executive e = Executive::fromJson(executiveJson());
    EXPECT_EQ(e.name, "Tim Cook");
    EXPECT_EQ(e.pay, 3000000);
    EXPECT_EQ(e.yearBorn, 1960);
    ASSERT_TRUE(e.titleSince);
    // A date-only titleSince is read as local time, not UTC, and is written back as midnight with
    // no zone suffix.
    EXPECT_FALSE(e.titleSince->isUtc());
    const Json json = e.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "companyId",
            "ticker",
            "name",
            "title",
            "pay",
            "currencyPay",
            "gender",
            "yearBorn",
            "titleSince" }));
    // Pay is held as an integer but written as text.
    EXPECT_EQ(json["pay"], "3000000");
    EXPECT_EQ(json["titleSince"], "2011-08-24T00:00:00.000");
    EXPECT_EQ(Executive::fromJson(json).toJson(), json);
}

TEST(Executive, PayIsClampedAndAbsentPayIsWrittenAsNull)
{
    Json json = executiveJson();
    json["pay"] = "12345678901234567890123";
    EXPECT_EQ(Executive::fromJson(json).pay, std::numeric_limits<int64_t>::max());
    json["pay"] = "-12345678901234567890123";
    EXPECT_EQ(Executive::fromJson(json).pay, std::numeric_limits<int64_t>::min());
    json["pay"] = 1234.9;
    EXPECT_EQ(Executive::fromJson(json).pay, 1234);
    json.erase("pay");
    json.erase("titleSince");
    const Json written = Executive::fromJson(json).toJson();
    ASSERT_TRUE(written.contains("pay"));
    EXPECT_TRUE(written["pay"].is_null());
    EXPECT_TRUE(written["titleSince"].is_null());
}

// A float that holds a whole value, 1960.0, still fails for yearBorn.
TEST(Executive, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "id", nullptr },
             { "companyId", 7 },
             { "title", nullptr },
             { "gender", false },
             { "yearBorn", 1960.0 } }) {
        Json json = executiveJson();
        json[key] = value;
        EXPECT_THROW(Executive::fromJson(json), TypeError) << key;
    }
}

// Amounts become BigInt values. Text "3000000" parses, 1234.9 truncates to 1234, and 1e20 keeps
// all its digits. Unreadable text or a boolean leaves an optional amount empty, but
// totalCompensation becomes 0 whether unreadable or missing.
TEST(ExecutiveCompensation, ReadsAmountsLeniently)
{
    const ExecutiveCompensation c = ExecutiveCompensation::fromJson(compensationJson());
    EXPECT_EQ(c.salary, BigInt(3000000));
    EXPECT_EQ(c.bonus, BigInt(1234));
    EXPECT_EQ(c.stockAwards, BigInt(46970283));
    EXPECT_FALSE(c.optionAwards);
    EXPECT_EQ(c.totalCompensation, BigInt(63209845));
    EXPECT_TRUE(c.isNamedExecutive);

    Json json = compensationJson();
    json["salary"] = "n/a";
    json["totalCompensation"] = "n/a";
    json["pensionValue"] = 1e20;
    json["otherCompensation"] = true;
    const ExecutiveCompensation odd = ExecutiveCompensation::fromJson(json);
    EXPECT_FALSE(odd.salary);
    EXPECT_EQ(odd.totalCompensation, BigInt(0));
    EXPECT_EQ(odd.pensionValue->str(), "100000000000000000000");
    EXPECT_FALSE(odd.otherCompensation);
    json.erase("totalCompensation");
    EXPECT_EQ(ExecutiveCompensation::fromJson(json).totalCompensation, BigInt(0));
}

// The absent optional amounts are left out of the written keys, unlike Executive, which writes
// null. Amounts go out as integer text, so bonus 1234.9 becomes "1234".
TEST(ExecutiveCompensation, WritesOnlyPresentAmounts)
{
    const Json json = ExecutiveCompensation::fromJson(compensationJson()).toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "ticker",
            "executiveName",
            "executiveTitle",
            "fiscalYear",
            "salary",
            "bonus",
            "stockAwards",
            "totalCompensation",
            "compensationCurrency",
            "isNamedExecutive" }));
    EXPECT_EQ(json["bonus"], "1234");
    EXPECT_EQ(json["totalCompensation"], "63209845");
    EXPECT_EQ(ExecutiveCompensation::fromJson(json).toJson(), json);
}

// fiscalYear must be a JSON integer, so both the text "2023" and the float 2023.0 fail. The
// currency and the named-executive flag may not be null.
TEST(ExecutiveCompensation, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "fiscalYear", "2023" },
             { "fiscalYear", 2023.0 },
             { "isNamedExecutive", nullptr },
             { "compensationCurrency", nullptr },
             { "executiveName", 1 } }) {
        Json json = compensationJson();
        json[key] = value;
        EXPECT_THROW(ExecutiveCompensation::fromJson(json), TypeError) << key;
    }
}

// The segment breakdown keeps the order it was read in, Retail before Corporate, both in the
// parsed map and in the written dump.
TEST(EmployeeCount, ReadsAndWritesOnlyPresentFigures)
{
    const EmployeeCount n = EmployeeCount::fromJson(employeeCountJson());
    EXPECT_EQ(n.employeeCount, 161000);
    EXPECT_EQ(n.periodEnd, DateTime::utc(2023, 9, 30));
    ASSERT_TRUE(n.segmentBreakdown);
    EXPECT_EQ(*n.segmentBreakdown, (EmployeeCount::SegmentBreakdown { { "Retail", 60000 }, { "Corporate", 101000 } }));
    EXPECT_EQ(n.changePercent, -1.0);
    const Json json = n.toJson();
    EXPECT_EQ(jsonKeys(json),
        (std::vector<std::string> { "id",
            "createdAt",
            "updatedAt",
            "ticker",
            "reportDate",
            "periodEnd",
            "formType",
            "employeeCount",
            "fullTimeEmployees",
            "segmentBreakdown",
            "changePercent" }));
    EXPECT_EQ(json["segmentBreakdown"].dump(), R"({"Retail":60000,"Corporate":101000})");
    EXPECT_EQ(json["changePercent"].dump(), "-1.0");
    EXPECT_EQ(EmployeeCount::fromJson(json).toJson(), json);
}

// With only id, ticker and count, reportDate, periodEnd and createdAt all take the pinned time.
// The breakdown is empty and the formType key is omitted.
TEST(EmployeeCount, MissingReportDatesAreTheReadingTime)
{
    const PinnedClock clock(DateTime::local(2024, 6, 1));
    const EmployeeCount n = EmployeeCount::fromJson(Json { { "id", "n" }, { "ticker", "T" }, { "employeeCount", 5 } });
    EXPECT_EQ(n.reportDate, clock.now());
    EXPECT_EQ(n.periodEnd, clock.now());
    EXPECT_EQ(n.createdAt, clock.now());
    EXPECT_FALSE(n.segmentBreakdown);
    EXPECT_FALSE(n.toJson().contains("formType"));
}

// Counts must be JSON integers, the breakdown an object of integers, changePercent a number rather
// than text, and formType text.
TEST(EmployeeCount, WrongKindsFailTheRead)
{
    for (const auto &[key, value] : std::vector<std::pair<std::string, Json>> { { "employeeCount", nullptr },
             { "employeeCount", 1.5 },
             { "segmentBreakdown", Json { { "Retail", 2.5 } } },
             { "segmentBreakdown", Json::array({ 1 }) },
             { "changePercent", "3" },
             { "formType", 10 } }) {
        Json json = employeeCountJson();
        json[key] = value;
        EXPECT_THROW(EmployeeCount::fromJson(json), TypeError) << key << " = " << value.dump();
    }
}
