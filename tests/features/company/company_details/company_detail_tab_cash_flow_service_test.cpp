/*
 * Checks CompanyDetailTabCashFlowService, reached through its shared instance, against statements
 * built in place. It covers the four AI questions, the activity bars, the verdict summary, the
 * trend and quality chart points, and the cash sources and uses. The helpers build a statement
 * from a date and four headline amounts, and matureYear adds every part so that each net amount
 * equals the sum of its parts. Chart output is turned into Point values or name/value pairs so
 * that whole lists compare at once. Tests that depend on the current year pin the clock, and one
 * also pins the host time zone.
 */
#include "app/features/company/company_details/tabs/services/company_detail_tab_cash_flow_service.h"

#include "support/pinned_clock.h"
#include "support/scoped_time_zone.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace
{
using Amount = std::optional<double>;
using Service = CompanyDetailTabCashFlowService;

Service &cashFlowService()
{
    return Service::instance();
}

// Passes the ticker for all three text arguments of Company, so whatever the service prints to
// name the company is the ticker itself, as in "How is ACME sourcing and using its cash?".
Company cashFlowCompany(const QString &ticker)
{
    const DateTime now = DateTime::utc(2026, 1, 1);
    return Company(ticker, now, now, ticker, ticker);
}

// The server's period-end form: midnight UTC of the last day of the fiscal year.
std::optional<DateTime> yearEnd(int year)
{
    return DateTime::utc(year, 12, 31);
}

// Fills only the date and the four headline amounts. Every other field keeps the default of
// CashFlowStatement, which the tests treat as absent.
CashFlowStatement statement(std::optional<DateTime> date, Amount operating, Amount capex, Amount free, Amount income)
{
    CashFlowStatement s;
    s.date = date;
    s.netCashFromOperating = operating;
    s.capitalExpenditures = capex;
    s.freeCashFlow = free;
    s.netIncome = income;
    return s;
}

// Built without a time spec, so it is local midnight; the chart points are expected on 1 January
// of the period-end year in the local zone.
QDateTime januaryFirst(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0));
}

struct Point {
    QDateTime date;
    QString name;
    double value;
    // Defaulted equality compares value as a double exactly, so expected figures must be ones the
    // service yields exactly, such as 208 or 70.
    friend bool operator==(const Point &, const Point &) = default;
};

std::vector<Point> pointsOf(const QVariantList &maps)
{
    std::vector<Point> points;
    for (const QVariant &map : maps) {
        const QVariantMap m = map.toMap();
        // QVariantMap keys come back sorted, so this checks that each map holds exactly these
        // three keys and no others. EXPECT_EQ is non-fatal, so a bad map is still converted and
        // reported alongside the rest.
        EXPECT_EQ(m.keys(), (QStringList { "date", "name", "value" }));
        points.push_back({ m["date"].toDateTime(), m["name"].toString(), m["value"].toDouble() });
    }
    return points;
}

// Reads only name and value and ignores any other key, which lets it compare the uses list whose
// entries also carry a group.
std::vector<std::pair<QString, double>> namedValues(const QVariantList &maps)
{
    std::vector<std::pair<QString, double>> entries;
    for (const QVariant &map : maps)
        entries.emplace_back(map.toMap()["name"].toString(), map.toMap()["value"].toDouble());
    return entries;
}

// A mature company's latest year: every amount present, outflows negative.
CashFlowStatement matureYear()
{
    // Free cash flow 2.02e9 is operating 2.5e9 plus capex -480e6. Investing -720e6 is -480 - 900 +
    // 700 - 50 + 10 million, and financing -830e6 is 400 - 350 + 25 - 600 - 300 - 5 million, so
    // each net agrees with its parts.
    CashFlowStatement s = statement(yearEnd(2025), 2.5e9, -480e6, 2.02e9, 1.8e9);
    s.depreciationAmortization = 300e6;
    s.changeInWorkingCapital = -120e6;
    s.otherOperatingActivities = 40e6;
    s.stockBasedCompensation = 60e6;
    s.purchaseOfInvestments = -900e6;
    s.saleOfInvestments = 700e6;
    s.acquisitions = -50e6;
    s.otherInvestingActivities = 10e6;
    s.netCashFromInvesting = -720e6;
    s.debtIssuance = 400e6;
    s.debtRepayment = -350e6;
    s.shareIssuance = 25e6;
    s.shareRepurchases = -600e6;
    s.dividendsPaid = -300e6;
    s.otherFinancingActivities = -5e6;
    s.netCashFromFinancing = -830e6;
    return s;
}
} // namespace

TEST(CompanyDetailTabCashFlowService, QuestionsFormatAmountsSignedOrAsMagnitudes)
{
    // Pinned to 2026 so the undated statement's year is derived from a known current year.
    const PinnedClock clock(DateTime::local(2026, 3, 1));
    const CashFlowStatement latest = matureYear();
    CashFlowStatement before = statement(yearEnd(2024), 2.1e9, -450e6, 1.65e9, 0);
    // Undated, with only free cash flow set. Its operating and capex print as "-" and its free
    // cash flow -12.5e3 as ($12.50K). At position 2 with the clock in 2026 it is labelled 2026 - 2
    // = 2024, the same year as the dated statement before it.
    CashFlowStatement undated = statement(std::nullopt, std::nullopt, std::nullopt, -12.5e3, std::nullopt);
    // Latest first; the trends and quality questions read the list in this order. For the latest
    // year, operating 2.5e9 / net income 1.8e9 = 1.389, printed as 1.39x.
    const QList<CashFlowStatement> history { latest, before, undated };

    // The activities question prints signed amounts: outflows in parentheses, as ($720.00M),
    // inflows with a dollar sign, each scaled to B, M or K with two decimals.
    EXPECT_EQ(cashFlowService().generateCashFlowActivitiesAIQuestion(cashFlowCompany("ACME"), latest),
        "Analyze the cash flow statement of ACME and what it reveals about their financial health:\n\n"
        "Operating Cash Flow: $2.50B\n"
        "Investing Cash Flow: ($720.00M)\n"
        "Financing Cash Flow: ($830.00M)\n"
        "Free Cash Flow: $2.02B\n\n"
        "What does this cash flow pattern indicate about the company's stage and strategy?");
    // The undated third statement takes this year minus its position.
    EXPECT_EQ(cashFlowService().generateFreeCashFlowTrendsAIQuestion(history),
        "What do the free cash flow trends tell us about this company's financial strength?\n\n"
        "Recent free cash flow history:\n"
        "\n2025:\n  Operating CF: $2.50B\n  CapEx: ($480.00M)\n  Free Cash Flow: $2.02B\n"
        "\n2024:\n  Operating CF: $2.10B\n  CapEx: ($450.00M)\n  Free Cash Flow: $1.65B\n"
        "\n2024:\n  Operating CF: -\n  CapEx: -\n  Free Cash Flow: ($12.50K)\n"
        "\nIs the company generating sustainable free cash flow? What are the trends?");
    // Investment sales and purchases and debt repayment are left out of the question.
    EXPECT_EQ(cashFlowService().generateCashSourcesUsesAIQuestion(cashFlowCompany("ACME"), latest),
        "How is ACME sourcing and using its cash?\n\n"
        "Major cash sources:\n"
        "  Operating Activities: $2.50B\n  Share Issuance: $25.00M\n  Debt Issuance: $400.00M\n"
        "\nMajor cash uses:\n"
        "  Capital Expenditures: $480.00M\n  Dividends: $300.00M\n  Share Buybacks: $600.00M\n"
        "\nWhat does this tell us about their capital allocation priorities?");
    // Net income 0 gives a ratio of 0; a year without net income has none to print.
    EXPECT_EQ(cashFlowService().generateCashFlowQualityAIQuestion(cashFlowCompany("ACME"), history),
        "Evaluate the quality of ACME's earnings based on cash flow metrics:\n\n"
        "2025: Operating CF/Net Income = 1.39x\n"
        "2024: Operating CF/Net Income = 0.00x\n"
        "2024: Operating CF/Net Income = N/A\n"
        "\nWhat does this ratio tell us about earnings quality? Are earnings backed by cash?");
}

TEST(CompanyDetailTabCashFlowService, ActivityBarsSumTheirPartsAndCountAbsentAmountsAsZero)
{
    // Operating "Other" is otherOperatingActivities 40e6 plus stockBasedCompensation 60e6 = 100e6.
    // Investing "Investments" nets purchases -900e6 and sales 700e6 to -200e6. Financing "Debt" is
    // 400e6 - 350e6 = 50e6 and "Equity" is 25e6 - 600e6 = -575e6. The bar values stay signed,
    // unlike sources and uses.
    const QVariantMap bars = cashFlowService().prepareCashFlowActivitiesData(matureYear());
    using Entries = std::vector<std::pair<QString, double>>;
    EXPECT_EQ(namedValues(bars["operating"].toList()),
        (Entries { { "Net Income", 1.8e9 }, { "D&A", 300e6 }, { "Working Capital", -120e6 }, { "Other", 100e6 } }));
    EXPECT_EQ(namedValues(bars["investing"].toList()),
        (Entries { { "CapEx", -480e6 }, { "Investments", -200e6 }, { "Acquisitions", -50e6 }, { "Other", 10e6 } }));
    EXPECT_EQ(namedValues(bars["financing"].toList()),
        (Entries { { "Debt", 50e6 }, { "Equity", -575e6 }, { "Dividends", -300e6 }, { "Other", -5e6 } }));

    // A default statement still yields four bars in each group, each valued 0.0 rather than left
    // out.
    const QVariantMap empty = cashFlowService().prepareCashFlowActivitiesData(CashFlowStatement {});
    for (const QString key : { "operating", "investing", "financing" }) {
        // ASSERT stops the test at the first group of the wrong size, before its entries are
        // checked.
        ASSERT_EQ(empty[key].toList().size(), 4) << key.toStdString();
        for (const QVariant &entry : empty[key].toList())
            EXPECT_EQ(entry.toMap()["value"], QVariant(0.0));
    }
}

TEST(CompanyDetailTabCashFlowService, VerdictsFollowTheNetAmountsAndNoneWithoutOne)
{
    const QString healthy = "Positive operating cash flow indicates healthy business operations. ";
    const QString consuming = "Negative operating cash flow indicates the business is consuming cash in operations.";
    const QString growth = "Negative investing cash flow suggests investment in growth. ";
    const QString returns = "Negative financing cash flow indicates cash returns to investors. ";
    // One row per statement: the net amounts, the parts that decide any extra sentence, and the
    // text expected under each key, where nullopt means the key is missing from the summary.
    struct Case {
        const char *what;
        Amount operating, income, investing, capex, financing, dividends, buybacks;
        std::optional<QString> operatingText, investingText, financingText;
    } cases[] = {
        { "cash above income",
            100,
            80,
            -5,
            -3,
            -9,
            -2,
            std::nullopt,
            healthy + "Operating cash flow exceeds net income, showing strong earnings quality.",
            growth + "Capital expenditures indicate investment in infrastructure and assets.",
            returns + "Company is returning cash through dividends or share buybacks." },
        { "cash below income",
            100,
            120,
            -5,
            std::nullopt,
            -9,
            std::nullopt,
            -1,
            healthy + "Operating cash flow is less than net income, which may indicate accrual-based earnings.",
            growth,
            returns + "Company is returning cash through dividends or share buybacks." },
        { "cash equal to income", 100, 100, -5, 0, -9, 0, 0, healthy, growth, returns },
        { "no income",
            100,
            std::nullopt,
            0,
            -3,
            0,
            -2,
            -1,
            healthy,
            "Positive investing cash flow may indicate asset sales or investment liquidation.",
            "Positive financing cash flow indicates capital raising through debt or equity." },
        { "zero cash", 0, -50, std::nullopt, -3, std::nullopt, -2, -1, consuming, std::nullopt, std::nullopt },
        { "no net amounts",
            std::nullopt,
            80,
            std::nullopt,
            -3,
            std::nullopt,
            -2,
            -1,
            std::nullopt,
            std::nullopt,
            std::nullopt },
    };
    // Per the table, operating above zero gives the healthy sentence plus a comparison with net
    // income when the two differ, while zero operating reads as consuming. Investing or financing
    // of zero reads as positive. A negative investing adds the capex sentence only for a nonzero
    // capex, and a negative financing adds the returns sentence when dividends or buybacks is
    // nonzero. An absent net amount leaves its key out.
    for (const Case &c : cases) {
        // The date and free cash flow stay absent; only the amounts in the row vary.
        CashFlowStatement s = statement(std::nullopt, c.operating, c.capex, std::nullopt, c.income);
        s.netCashFromInvesting = c.investing;
        s.netCashFromFinancing = c.financing;
        s.dividendsPaid = c.dividends;
        s.shareRepurchases = c.buybacks;
        const QVariantMap summary = cashFlowService().generateCashFlowAnalysisSummary(s);
        // Tells a missing key apart from an empty text, which summary[key].toString() alone would
        // not.
        const auto verdict = [&](const char *key) -> std::optional<QString> {
            return summary.contains(key) ? std::optional(summary[key].toString()) : std::nullopt;
        };
        EXPECT_EQ(verdict("operating"), c.operatingText) << c.what;
        EXPECT_EQ(verdict("investing"), c.investingText) << c.what;
        EXPECT_EQ(verdict("financing"), c.financingText) << c.what;
    }
}

TEST(CompanyDetailTabCashFlowService, LinesAreDatedByThePeriodEndYearWhateverTheHostZone)
{
    // A history whose latest statement is last year's: it is dated 2024, not this year.
    const ScopedTimeZone zone("Pacific/Auckland");
    // Auckland runs ahead of UTC, so the period end, midnight UTC on 31 December, falls later that
    // day locally. With the clock in 2025, the statement's 2024 period end must still label it
    // 2024, not the current year.
    const PinnedClock clock(DateTime::local(2025, 6, 1));
    // Trend points are operating 100, free 70 and capex as the magnitude 30 of -30. Quality gives
    // a CF/NI ratio of 100 / 50 = 2, shown as 200, and an FCF conversion of 70 / 100, shown as 70,
    // both as percentages.
    const QList<CashFlowStatement> history { statement(yearEnd(2024), 100, -30, 70, 50) };

    EXPECT_EQ(pointsOf(cashFlowService().prepareFreeCashFlowTrendsData(history)),
        (std::vector<Point> { { januaryFirst(2024), "Operating CF", 100 },
            { januaryFirst(2024), "Free Cash Flow", 70 },
            { januaryFirst(2024), "CapEx", 30 } }));
    EXPECT_EQ(pointsOf(cashFlowService().prepareCashFlowQualityData(history)),
        (std::vector<Point> {
            { januaryFirst(2024), "CF/NI Ratio", 200 }, { januaryFirst(2024), "FCF Conversion", 70 } }));
}

TEST(CompanyDetailTabCashFlowService, ChartsReadFiveYearsOldestFirstAndQuestionsThree)
{
    const PinnedClock clock(DateTime::local(2026, 3, 1));
    QList<CashFlowStatement> history;
    // Seven undated statements with operating 100 + p and free 90 + p at position p, so each
    // position can be identified by its values.
    for (int p = 0; p < 7; ++p)
        history.append(statement(std::nullopt, 100.0 + p, -10, 90.0 + p, 50));

    // Charts keep positions 0 to 4, dated 2026 - p, and put the oldest first. The front is p = 4,
    // dated 2022 with operating 104, and 15 points are 5 years of three series in the order
    // operating, free, capex.
    const std::vector<Point> trends = pointsOf(cashFlowService().prepareFreeCashFlowTrendsData(history));
    ASSERT_EQ(trends.size(), 15u);
    EXPECT_EQ(trends.front(), (Point { januaryFirst(2022), "Operating CF", 104 }));
    EXPECT_EQ(trends[2], (Point { januaryFirst(2022), "CapEx", 10 }));
    EXPECT_EQ(trends.back(), (Point { januaryFirst(2026), "CapEx", 10 }));
    const std::vector<Point> quality = pointsOf(cashFlowService().prepareCashFlowQualityData(history));
    ASSERT_EQ(quality.size(), 10u);
    // The oldest ratio is 104 / 50 = 2.08, shown as 208, and the newest FCF conversion is 90 /
    // 100, shown as 90. The 10 points are 5 years of two series.
    EXPECT_EQ(quality.front(), (Point { januaryFirst(2022), "CF/NI Ratio", 208 }));
    EXPECT_EQ(quality.back(), (Point { januaryFirst(2026), "FCF Conversion", 90 }));

    // The questions take only positions 0 to 2, dated 2026, 2025 and 2024, so 2023 never appears.
    // Position 2 gives 102 / 50 = 2.04x.
    const QString trendsQuestion = cashFlowService().generateFreeCashFlowTrendsAIQuestion(history);
    EXPECT_TRUE(trendsQuestion.contains("\n2024:\n")) << trendsQuestion.toStdString();
    EXPECT_FALSE(trendsQuestion.contains("\n2023:\n")) << trendsQuestion.toStdString();
    const QString qualityQuestion
        = cashFlowService().generateCashFlowQualityAIQuestion(cashFlowCompany("ACME"), history);
    EXPECT_EQ(qualityQuestion.count("Operating CF/Net Income"), 3);
    EXPECT_TRUE(qualityQuestion.contains("2024: Operating CF/Net Income = 2.04x\n"));
}

TEST(CompanyDetailTabCashFlowService, QualityHasNoRatioWithoutNetIncomeAndZeroOnZeroDivisors)
{
    // One year without net income, and one where operating cash flow and net income are both zero.
    const QList<CashFlowStatement> history {
        statement(yearEnd(2025), 5e9, -1e9, 4e9, std::nullopt),
        statement(yearEnd(2024), 0, -1e9, -1e9, 0),
    };
    // Points run oldest first across years. 2024 expects 0 for both the ratio with income 0 and
    // the conversion with operating 0. 2025 has no CF/NI point without income but converts 4e9 /
    // 5e9 = 80.
    EXPECT_EQ(pointsOf(cashFlowService().prepareCashFlowQualityData(history)),
        (std::vector<Point> { { januaryFirst(2024), "CF/NI Ratio", 0 },
            { januaryFirst(2024), "FCF Conversion", 0 },
            { januaryFirst(2025), "FCF Conversion", 80 } }));
}

TEST(CompanyDetailTabCashFlowService, SourcesAreInflowsAndUsesOutflowsAsMagnitudes)
{
    using Entries = std::vector<std::pair<QString, double>>;
    const CashFlowStatement latest = matureYear();
    // Sources are the positive inflows as they stand; acquisitions, purchases and repayments do
    // not appear here.
    EXPECT_EQ(namedValues(cashFlowService().prepareCashSourcesData(latest)),
        (Entries { { "Operating Activities", 2.5e9 },
            { "Share Issuance", 25e6 },
            { "Debt Issuance", 400e6 },
            { "Investment Sales", 700e6 } }));
    const QVariantList uses = cashFlowService().prepareCashUsesData(latest);
    // Uses are the outflows as positive magnitudes, so capex -480e6 becomes 480e6. Acquisitions of
    // -50e6 is not among them.
    EXPECT_EQ(namedValues(uses),
        (Entries { { "Capital Expenditures", 480e6 },
            { "Dividends", 300e6 },
            { "Share Buybacks", 600e6 },
            { "Debt Repayment", 350e6 },
            { "Investment Purchases", 900e6 } }));
    // Each use also names its group: Investing for capital expenditures and Financing for
    // dividends.
    EXPECT_EQ(uses[0].toMap().keys(), (QStringList { "group", "name", "value" }));
    EXPECT_EQ(uses[0].toMap()["group"], "Investing");
    EXPECT_EQ(uses[1].toMap()["group"], "Financing");

    // Only outflows: no sources, and the question's sources part is empty.
    CashFlowStatement outflows = latest;
    // Negative operating, zero share issuance, absent debt issuance and zero investment sales:
    // zero and absent both count as no source.
    outflows.netCashFromOperating = -1e6;
    outflows.shareIssuance = 0;
    outflows.debtIssuance = std::nullopt;
    outflows.saleOfInvestments = 0;
    EXPECT_TRUE(cashFlowService().prepareCashSourcesData(outflows).isEmpty());
    // The outflows are untouched, so all five uses remain.
    EXPECT_EQ(cashFlowService().prepareCashUsesData(outflows).size(), 5);
    // With no sources, the sources heading is followed directly by the blank line and the uses
    // heading.
    EXPECT_TRUE(cashFlowService()
                    .generateCashSourcesUsesAIQuestion(cashFlowCompany("ACME"), outflows)
                    .contains("Major cash sources:\n\nMajor cash uses:\n  Capital Expenditures: $480.00M\n"));
}
