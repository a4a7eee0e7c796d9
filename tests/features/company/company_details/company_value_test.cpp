/*
 * Checks CompanyValue, which wraps a shared Company for views, and the CompanyDetailsTabs table
 * mapping tab indexes to titles, keys and view names. CompanyValue tests cover placeholders, field
 * reads that leave absent numbers invalid, equality by shared object and conversion from QVariant.
 */
#include "app/features/company/company_details/blocs/company_details_tabs.h"
#include "app/features/company/company_details/blocs/company_value.h"

#include "support/pinned_clock.h"

#include <gtest/gtest.h>

namespace
{
// currentMid is a present 0 and currentPrice and logoUrl are never set, so the read test can tell
// a zero from an absent value.
CompanyRef quoted()
{
    Company company(QStringLiteral("AAPL"), {}, {}, QStringLiteral("AAPL"), QStringLiteral("Apple Inc."));
    company.description = QStringLiteral("Phones.");
    company.currentMid = 0.0;
    company.beta = 1.2;
    return std::make_shared<const Company>(std::move(company));
}
} // namespace

TEST(CompanyValueTest, APlaceholderIsTheTickerAloneStampedNow)
{
    // The pinned clock fixes now, so the placeholder's timestamps can be compared exactly.
    const PinnedClock clock(DateTime::utc(2026, 12, 15, 12));
    const CompanyValue value = CompanyValue::placeholder(QStringLiteral("ACME"));
    ASSERT_FALSE(value.isEmpty());
    const Company &company = *value.company();
    EXPECT_EQ(company.id, "ACME");
    EXPECT_EQ(company.ticker, "ACME");
    EXPECT_EQ(company.name, "ACME");
    EXPECT_EQ(company.createdAt, clock.now());
    EXPECT_EQ(company.updatedAt, clock.now());
    EXPECT_FALSE(company.description || company.logoUrl || company.currentMid || company.beta);
    EXPECT_EQ(value.description(), "");
    EXPECT_FALSE(value.currentMid().isValid());

    // An empty ticker gives an empty value, not a placeholder.
    EXPECT_TRUE(CompanyValue::placeholder(QString()).isEmpty());
}

// Absent numbers are undefined in QML, a zero is a number; an empty value reads as nothing.
TEST(CompanyValueTest, ReadsPresentFieldsAndLeavesAbsentOnesUndefined)
{
    const CompanyValue value(quoted());
    EXPECT_EQ(value.name(), "Apple Inc.");
    EXPECT_EQ(value.description(), "Phones.");
    EXPECT_EQ(value.currentMid(), QVariant(0.0));
    EXPECT_EQ(value.beta(), QVariant(1.2));
    EXPECT_FALSE(value.currentPrice().isValid());
    EXPECT_EQ(value.logoUrl(), "");

    const CompanyValue empty;
    EXPECT_EQ(empty.ticker(), "");
    EXPECT_FALSE(empty.beta().isValid());
}

// A newer object of the same company is a change that views see; the same object is none.
TEST(CompanyValueTest, ValuesAreEqualOnlyWhenTheyShareTheCompany)
{
    const CompanyRef company = quoted();
    EXPECT_EQ(CompanyValue(company), CompanyValue(company));
    // A copy with equal fields is a different object, so its value compares unequal.
    EXPECT_NE(CompanyValue(company), CompanyValue(std::make_shared<const Company>(*company)));

    EXPECT_EQ(CompanyValue::fromVariant(QVariant::fromValue(CompanyValue(company))).company(), company);
    EXPECT_EQ(CompanyValue::fromVariant(QVariant::fromValue(company)).company(), company);
    // Only a wrapped CompanyValue or a CompanyRef converts; an integer or a map, even one carrying
    // a ticker, gives an empty value.
    EXPECT_TRUE(CompanyValue::fromVariant(QVariant(5)).isEmpty());
    EXPECT_TRUE(
        CompanyValue::fromVariant(QVariantMap { { QStringLiteral("ticker"), QStringLiteral("AAPL") } }).isEmpty());
}

TEST(CompanyDetailsTabsTest, NineTabsInOrderAndOutsideTheTableIsInfo)
{
    EXPECT_EQ(CompanyDetailsTabs::titles(),
        QStringList({ "Info",
            "Valuation",
            "Growth",
            "Earnings",
            "Balance Sheet",
            "Cash Flow",
            "Risk & Quality",
            "Dividends",
            "Trades" }));
    EXPECT_EQ(CompanyDetailsTabs::key(4), "balance_sheet_tab");
    EXPECT_EQ(CompanyDetailsTabs::view(4), "CompanyDetailTabBalanceSheet");
    // Any index outside 0 to 8 falls back to the Info tab's key.
    for (int outside : { -1, 9, 100 })
        EXPECT_EQ(CompanyDetailsTabs::key(outside), "info_tab") << outside;
    EXPECT_EQ(CompanyDetailsTabs::indexOf("Dividends"), 7);
    // indexOf matches titles case-sensitively and returns -1 on no match.
    EXPECT_EQ(CompanyDetailsTabs::indexOf("dividends"), -1);
}
