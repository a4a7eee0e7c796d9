// Rules shared by the five period records: the wire format, the required head and the lenient figures.
#include "app/core/errors.h"
#include "app/models/company/balance_sheet.h"
#include "app/models/company/cash_flow_statement.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"
#include "app/models/company/income_statement.h"

#include "support/json_fixture.h"
#include "support/json_keys.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
// Every fixture opens with these five keys, so index 5 of its key list is the first figure, and
// the subspan in the empty-head test skips exactly the head.
constexpr int kHeadKeys = 5; // id, createdAt, updatedAt, financialStatementId, date

// Maps each record kind to its server fixture. The primary template has no body, so a kind without
// a specialization does not compile.
template <typename Record> struct ServerSample;
template <> struct ServerSample<BalanceSheet> {
    static constexpr const char *path = "financial/balance_sheet.json";
};
template <> struct ServerSample<IncomeStatement> {
    static constexpr const char *path = "financial/income_statement.json";
};
template <> struct ServerSample<CashFlowStatement> {
    static constexpr const char *path = "financial/cash_flow_statement.json";
};
template <> struct ServerSample<FinancialRatios> {
    static constexpr const char *path = "financial/financial_ratios.json";
};
template <> struct ServerSample<FinancialMetrics> {
    static constexpr const char *path = "financial/financial_metrics.json";
};

// sample must stay declared before firstFigure, because members initialize in declaration order
// and firstFigure is computed from sample.
template <typename Record> class FinancialRecordTest : public ::testing::Test
{
protected:
    const Json sample = loadJsonFixture(ServerSample<Record>::path);
    // The first figure after the head.
    const std::string firstFigure = jsonKeys(sample)[kHeadKeys];
};

using RecordKinds
    = ::testing::Types<BalanceSheet, IncomeStatement, CashFlowStatement, FinancialRatios, FinancialMetrics>;
// Every TYPED_TEST below runs once per record kind, five times in all.
TYPED_TEST_SUITE(FinancialRecordTest, RecordKinds);
} // namespace

TYPED_TEST(FinancialRecordTest, ReadsEveryServerKeyAndWritesItBackInOrder)
{
    const auto record = TypeParam::fromJson(this->sample);
    EXPECT_EQ(record.id.toStdString(), this->sample["id"]);
    // All five fixtures share this statement id, creation time and period date, so the same
    // expectations hold for each kind.
    EXPECT_EQ(record.financialStatementId, QStringLiteral("fs_aapl_2023_annual"));
    EXPECT_EQ(record.createdAt, DateTime::utc(2023, 11, 3, 14, 22, 5, 120));
    EXPECT_EQ(record.date, DateTime::utc(2023, 9, 30));

    const Json written = record.toJson();
    EXPECT_EQ(jsonKeys(written), jsonKeys(this->sample));
    for (const auto &[key, value] : this->sample.items()) {
        // A null written value means the reader dropped the key. Numbers are compared as doubles
        // because integer fixture values come back as floats.
        ASSERT_FALSE(written[key].is_null()) << key << " was not read";
        if (value.is_number())
            EXPECT_EQ(written[key].template get<double>(), value.template get<double>()) << key;
        else
            EXPECT_EQ(written[key], value) << key;
    }
    // Reading the written JSON must give a record equal to the first, so the written forms must be
    // readable by fromJson.
    EXPECT_EQ(TypeParam::fromJson(written), record);
}

// The two identifiers are strict text: null, a number, an array or an absent key each throw
// TypeError. This differs from figures, which fall back to empty.
TYPED_TEST(FinancialRecordTest, FailsWithoutTextIdentifiers)
{
    for (const char *key : { "id", "financialStatementId" }) {
        for (const Json &bad : { Json(nullptr), Json(12), Json::array({ "x" }) }) {
            Json json = this->sample;
            json[key] = bad;
            EXPECT_THROW(TypeParam::fromJson(json), TypeError) << key << " = " << bad.dump();
        }
        Json json = this->sample;
        json.erase(key);
        EXPECT_THROW(TypeParam::fromJson(json), TypeError) << key << " missing";
    }
}

// With only the identifiers, both timestamps take the pinned time and the date is empty. Every
// fixture key is still written, each figure as null, and local time is written with milliseconds
// and no zone suffix.
TYPED_TEST(FinancialRecordTest, HeadAloneGivesEmptyFiguresStampedNow)
{
    const DateTime now = DateTime::local(2024, 5, 6, 7, 8, 9);
    PinnedClock clock(now);
    const auto record = TypeParam::fromJson(Json { { "id", "a" }, { "financialStatementId", "b" } });
    EXPECT_EQ(record.createdAt, now);
    EXPECT_EQ(record.updatedAt, now);
    EXPECT_FALSE(record.date);

    const Json written = record.toJson();
    const auto keys = jsonKeys(written);
    EXPECT_EQ(keys, jsonKeys(this->sample));
    EXPECT_EQ(written["createdAt"], "2024-05-06T07:08:09.000");
    EXPECT_TRUE(written["date"].is_null());
    for (const auto &figure : std::span(keys).subspan(kHeadKeys))
        EXPECT_TRUE(written[figure].is_null()) << figure;
}

// Bad timestamps do not fail the read. A numeric updatedAt becomes the pinned now, non-date text
// in date becomes empty, and the valid createdAt is kept.
TYPED_TEST(FinancialRecordTest, UnreadableValuesBecomeEmptyOrNow)
{
    const DateTime now = DateTime::local(2024, 5, 6);
    PinnedClock clock(now);
    Json json = this->sample;
    json["updatedAt"] = 1699021325120; // epoch numbers are not dates
    json["date"] = "end of year";
    const auto record = TypeParam::fromJson(json);
    EXPECT_EQ(record.createdAt, DateTime::utc(2023, 11, 3, 14, 22, 5, 120));
    EXPECT_EQ(record.updatedAt, now);
    EXPECT_FALSE(record.date);

    struct Case {
        Json sent;
        Json written;
    };
    // Figures read leniently. Numeric text parses even padded and in exponent form, so " -4e3 "
    // gives -4000.0; other text, booleans, arrays and objects become null, and integer 1500000000
    // comes back as float 1.5e9.
    const Case cases[] = {
        { "123.5", 123.5 },
        { " -4e3 ", -4000.0 },
        { "n/a", nullptr },
        { true, nullptr },
        { Json::array({ 1 }), nullptr },
        { Json::object(), nullptr },
        { 1500000000, 1.5e9 },
    };
    for (const auto &c : cases) {
        json[this->firstFigure] = c.sent;
        const Json written = TypeParam::fromJson(json).toJson()[this->firstFigure];
        EXPECT_EQ(written, c.written) << c.sent.dump();
        // Whole numbers are kept as doubles.
        EXPECT_EQ(written.is_number_float(), c.written.is_number()) << c.sent.dump();
    }
}
