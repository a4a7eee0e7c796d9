/*
 * Checks CashFlowTabSections, which builds one section map per key (activities, fcf, sources,
 * quality) from a CompanyDetailTabCashFlowState. The state comes from the real
 * CompanyDetailTabCashFlowService, fed a history whose first statement serves as the latest year,
 * so the tests check the builder against the service's own output. Each section carries a title,
 * askAI, shown, caption, failure, showMoreKey and its body, and a showMore entry under the section
 * key opens its explanatory text. The fixture clears CrashReporter before each test and resets the
 * "activities" builder override after it, since both outlive a single test.
 */
#include "app/features/company/company_details/tabs/widgets/cash_flow_tab_sections.h"

#include "app/core/errors.h"
#include "app/features/company/company_details/tabs/services/company_detail_tab_cash_flow_service.h"
#include "app/utils/crash_reporter.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using CashFlowSectionsState = CompanyDetailTabCashFlowState;

namespace
{
// A year with an inflow and an outflow of each kind the sources and uses read.
CashFlowStatement fullYear()
{
    CashFlowStatement s;
    s.date = DateTime::utc(2025, 12, 31);
    // Operating cash of 110e9 above net income of 90e9 is what produces the operating verdict
    // about strong earnings quality checked below.
    s.netIncome = 90e9;
    s.netCashFromOperating = 110e9;
    s.netCashFromInvesting = -5e9;
    s.netCashFromFinancing = -100e9;
    s.freeCashFlow = 100e9;
    s.capitalExpenditures = -10e9;
    s.shareRepurchases = -80e9;
    s.debtIssuance = 5e9;
    return s;
}

// The state the holder publishes for a history, made by the analysis service.
CashFlowSectionsState loaded(const QList<CashFlowStatement> &history)
{
    const auto &service = CompanyDetailTabCashFlowService::instance();
    // front() is taken as the latest year, so the history must not be empty and must list the
    // newest statement first.
    const CashFlowStatement &latest = history.front();
    CashFlowSectionsState state;
    state.historicalCashFlowStatements = history;
    // The per-year inputs read only the latest statement, while trends and quality read the whole
    // history.
    state.cashFlowActivitiesData = service.prepareCashFlowActivitiesData(latest);
    state.cashFlowAnalysisSummary = service.generateCashFlowAnalysisSummary(latest);
    state.freeCashFlowTrendsData = service.prepareFreeCashFlowTrendsData(history);
    state.cashSourcesData = service.prepareCashSourcesData(latest);
    state.cashUsesData = service.prepareCashUsesData(latest);
    state.cashFlowQualityData = service.prepareCashFlowQualityData(history);
    return state;
}

QVariantMap cashFlowSectionsSection(const QVariantMap &sections, const QString &key)
{
    return sections.value(key).toMap();
}

// Collects column titles in order so a whole row can be compared as one list.
QStringList titles(const QVariantList &columns)
{
    QStringList list;
    for (const QVariant &column : columns)
        list.append(column.toMap().value("title").toString());
    return list;
}

class CashFlowTabSectionsTest : public testing::Test
{
protected:
    TestEnvironment environment;
    CashFlowTabSections builder;

    // Clearing reports first keeps the report counts in the failure test to this test's builds.
    CashFlowTabSectionsTest() { CrashReporter::instance().clearReports(); }
    // An empty function restores the default activities builder so an override cannot reach later
    // tests.
    ~CashFlowTabSectionsTest() override { CashFlowTabSections::setBuilderForTesting("activities", {}); }
};
} // namespace

TEST_F(CashFlowTabSectionsTest, FourSectionsInOrderEachWithAskAIAndItsCaption)
{
    const QVariantMap sections = builder.build(loaded({ fullYear() }));
    // Unlike the caption, showMoreKey equals the section key, and the activities caption is empty.
    EXPECT_EQ(builder.keys(), (QStringList { "activities", "fcf", "sources", "quality" }));
    struct Expected {
        const char *key;
        const char *title;
        const char *caption;
    } expected[] = {
        { "activities", "Cash Flow Activities", "" },
        { "fcf", "Free Cash Flow Trends", "Operating cash flow, capital expenditures, and resulting free cash flow" },
        { "sources", "Cash Sources and Uses", "How the company generates and allocates cash" },
        { "quality", "Cash Flow Quality", "Cash flow to net income ratio and free cash flow conversion" },
    };
    for (const Expected &e : expected) {
        const QVariantMap s = cashFlowSectionsSection(sections, e.key);
        EXPECT_EQ(s.value("title"), e.title) << e.key;
        EXPECT_TRUE(s.value("askAI").toBool()) << e.key;
        EXPECT_TRUE(s.value("shown").toBool()) << e.key;
        EXPECT_EQ(s.value("failure"), "") << e.key;
        EXPECT_EQ(s.value("caption").toString(), e.caption) << e.key;
        EXPECT_EQ(s.value("showMoreKey"), e.key) << e.key;
    }
    // One year of history gives three free-cash-flow series entries and two quality entries.
    EXPECT_EQ(cashFlowSectionsSection(sections, "fcf").value("chartData").toList().size(), 3);
    EXPECT_EQ(cashFlowSectionsSection(sections, "quality").value("chartData").toList().size(), 2);
}

TEST_F(CashFlowTabSectionsTest, ActivityColumnsFitTheirBarsAndShowOnlyTheVerdictsThereAre)
{
    CashFlowStatement year = fullYear();
    // With the investing net amount unset the investing column still has its bars but no verdict.
    year.netCashFromInvesting.reset(); // no net amount, no verdict
    const QVariantList columns
        = cashFlowSectionsSection(builder.build(loaded({ year })), "activities").value("columns").toList();
    ASSERT_EQ(
        titles(columns), (QStringList { "Operating Activities", "Investing Activities", "Financing Activities" }));
    for (const QVariant &column : columns) {
        EXPECT_EQ(column.toMap().value("chartData").toList().size(), 4);
        // Each column has four bars, so its height is 4 × 44 + 50 = 226.
        EXPECT_EQ(column.toMap().value("boxHeight"), 226) << "44 per bar and 50 for the axes";
    }
    EXPECT_EQ(columns[0].toMap().value("summary"),
        "Positive operating cash flow indicates healthy business operations. Operating cash flow exceeds net income, "
        "showing strong earnings quality.");
    EXPECT_FALSE(columns[1].toMap().value("hasSummary").toBool());
    EXPECT_TRUE(columns[2].toMap().value("hasSummary").toBool());
}

TEST_F(CashFlowTabSectionsTest, TheSourcesRowHoldsAColumnPerNonEmptySideAndHidesWithNeither)
{
    struct Case {
        const char *what;
        bool sources;
        bool uses;
        QStringList columns;
    } cases[] = {
        { "both", true, true, { "Cash Sources", "Cash Uses" } },
        { "sources only", true, false, { "Cash Sources" } },
        { "uses only", false, true, { "Cash Uses" } },
        { "neither", false, false, {} },
    };
    // Each case copies the full state and empties one side, both sides or neither.
    const CashFlowSectionsState full = loaded({ fullYear() });
    for (const Case &c : cases) {
        CashFlowSectionsState state = full;
        if (!c.sources)
            state.cashSourcesData.clear();
        if (!c.uses)
            state.cashUsesData.clear();
        const QVariantMap sections = builder.build(state);
        const QVariantMap sources = cashFlowSectionsSection(sections, "sources");
        // The sources section is shown when at least one side has data, with one column per
        // non-empty side; quality stays shown in every case.
        EXPECT_EQ(sources.value("shown").toBool(), c.sources || c.uses) << c.what;
        EXPECT_EQ(titles(sources.value("columns").toList()), c.columns) << c.what;
        EXPECT_TRUE(cashFlowSectionsSection(sections, "quality").value("shown").toBool()) << c.what;
    }
}

TEST_F(CashFlowTabSectionsTest, ASectionWithoutItsDataIsHidden)
{
    struct Case {
        const char *key;
        void (*clear)(CashFlowSectionsState &);
    } cases[] = {
        { "activities", [](CashFlowSectionsState &s) { s.cashFlowActivitiesData.remove("operating"); } },
        { "activities", [](CashFlowSectionsState &s) { s.cashFlowActivitiesData["operating"] = QVariantList(); } },
        { "fcf", [](CashFlowSectionsState &s) { s.freeCashFlowTrendsData.clear(); } },
        { "quality", [](CashFlowSectionsState &s) { s.cashFlowQualityData.clear(); } },
    };
    for (const Case &c : cases) {
        CashFlowSectionsState state = loaded({ fullYear() });
        c.clear(state);
        const QVariantMap sections = builder.build(state);
        // Every section except the one whose data was removed stays shown.
        for (const QString &key : builder.keys())
            EXPECT_EQ(cashFlowSectionsSection(sections, key).value("shown").toBool(), key != c.key)
                << c.key << " / " << key.toStdString();
    }
}

TEST_F(CashFlowTabSectionsTest, ExplanatoryTextsOpenByKeyAsWritten)
{
    CashFlowSectionsState state = loaded({ fullYear() });
    for (const QString &key : builder.keys()) {
        const QVariantMap closed = cashFlowSectionsSection(builder.build(state), key);
        EXPECT_FALSE(closed.value("detailsOpen").toBool()) << key.toStdString();
        // A closed section's text is an empty QString.
        EXPECT_EQ(closed.value("detailsText"), QString()) << key.toStdString();
    }
    // A false entry keeps fcf closed just as a missing entry would.
    state.showMore = { { "activities", true }, { "fcf", false }, { "sources", true }, { "quality", true } };
    const QVariantMap sections = builder.build(state);
    EXPECT_FALSE(cashFlowSectionsSection(sections, "fcf").value("detailsOpen").toBool());

    const QString activities = cashFlowSectionsSection(sections, "activities").value("detailsText").toString();
    // The texts keep their "**" emphasis and "•" bullets as written rather than being converted.
    EXPECT_TRUE(activities.startsWith("Understanding the three sections of the cash flow statement:\n\n**Operating "
                                      "Activities**: Cash generated or consumed by core business operations\n• Starts"))
        << activities.toStdString();
    EXPECT_TRUE(activities.endsWith("• **Turnaround**: Variable patterns as business restructures"));
    EXPECT_EQ(cashFlowSectionsSection(sections, "sources").value("detailsText"),
        "Cash sources are the latest year's inflows: operating cash flow, share and debt issuance and investment "
        "sales. Cash uses are its outflows, shown as positive amounts: capital expenditures, dividends, share "
        "buybacks, debt repayment and investment purchases.");
    const QString quality = cashFlowSectionsSection(sections, "quality").value("detailsText").toString();
    EXPECT_TRUE(quality.startsWith("Cash flow quality metrics help assess earnings reliability:\n\n**Operating CF"));
    EXPECT_TRUE(quality.endsWith(
        "Remember: \"Cash is king\" - earnings can be manipulated, but cash flows are much harder to fake."));

    state.showMore = { { "fcf", true } };
    const QString fcf = cashFlowSectionsSection(builder.build(state), "fcf").value("detailsText").toString();
    EXPECT_TRUE(fcf.startsWith("Free Cash Flow (FCF) is arguably the most important financial metric:\n\n"
                               "**Definition**: FCF = Operating Cash Flow - Capital Expenditures\n\n"));
    // Five blank-line breaks mean six paragraphs.
    EXPECT_EQ(fcf.count("\n\n"), 5) << "six paragraphs";
}

TEST_F(CashFlowTabSectionsTest, AFailingBodyKeepsItsHeaderAndIsReportedOncePerFailure)
{
    CashFlowTabSections::setBuilderForTesting(
        "activities", [](const CashFlowSectionsState &) -> QVariantMap { throw StateError("bars broke"); });
    CashFlowSectionsState state = loaded({ fullYear() });
    const QVariantMap sections = builder.build(state);
    const QVariantMap activities = cashFlowSectionsSection(sections, "activities");
    EXPECT_EQ(activities.value("failure"), "Could not load Cash Flow Activities: Bad state: bars broke");
    EXPECT_EQ(activities.value("title"), "Cash Flow Activities");
    EXPECT_TRUE(activities.value("askAI").toBool());
    // A failed body keeps its header (title and askAI) but has no columns.
    EXPECT_FALSE(activities.contains("columns"));
    EXPECT_EQ(cashFlowSectionsSection(sections, "fcf").value("failure"), "");
    EXPECT_TRUE(cashFlowSectionsSection(sections, "fcf").contains("chartData"));

    state.showMore = { { "fcf", true } };
    builder.build(state);
    // Rebuilding with a different showMore repeats the same failure and adds no report.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u) << "the same failure again is not a new report";

    CashFlowTabSections::setBuilderForTesting("activities", {});
    // The restored builder succeeds, and the failure string empties.
    EXPECT_EQ(cashFlowSectionsSection(builder.build(state), "activities").value("failure"), "");
    CashFlowTabSections::setBuilderForTesting(
        "activities", [](const CashFlowSectionsState &) -> QVariantMap { throw StateError("bars broke"); });
    builder.build(state);
    // The same failure after a successful build counts as new and is reported again, giving two
    // reports.
    EXPECT_EQ(CrashReporter::instance().reports().size(), 2u) << "a failure after a recovery is reported";
}
