/*
 * Checks BalanceSheetTabSections, which takes a CompanyDetailTabBalanceSheetState plus
 * BalanceSheetRatioInputs and returns a map of section maps keyed by the names keys() lists in
 * display order. Each section carries a title, askAI and shown flags, a caption, explanatory text
 * opened through showMore, and either chart data, columns or ratio cards, plus a failure string.
 * loadedState gives every chart input one small entry so all sections have data, and the tests
 * then remove pieces to hide sections. setBuilderForTesting replaces one section's body with a
 * throwing lambda and CrashReporter is process-wide, so the fixture clears reports before each
 * test and restores the overridden builders after it. The last test compares the complete long
 * explanatory texts word for word.
 */
#include "app/features/company/company_details/tabs/widgets/balance_sheet_tab_sections.h"

#include "app/core/errors.h"
#include "app/utils/crash_reporter.h"
#include "features/company/company_details/balance_sheet_fixtures.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using BalanceSheetSectionsState = CompanyDetailTabBalanceSheetState;

namespace
{
// Every chart input gets one entry, and the long-term position gets a summary, so a build from
// this state shows every section. Tests then remove parts to check hiding.
BalanceSheetSectionsState loadedState(std::vector<BalanceSheet> history)
{
    BalanceSheetSectionsState state;
    state.historicalBalanceSheet = std::move(history);
    state.financialPositionData = { { "shortTerm", QVariantList { QVariantMap { { "name", "Assets" } } } },
        { "longTerm", QVariantList { QVariantMap { { "name", "Assets" } } } } };
    state.financialPositionSummary = { { "longTerm", "verdict" } };
    state.debtToEquityData = { QVariantMap { { "name", "totalDebt" } } };
    state.balanceSheetAssetsData = { QVariantMap { { "name", "Inventory" } } };
    state.balanceSheetLiabilitiesData = { QVariantMap { { "name", "Total Debt" } } };
    return state;
}

// A missing key yields an empty map, so a lookup reads an invalid QVariant and the expectation
// fails instead of the test crashing.
QVariantMap section(const QVariantMap &sections, const QString &key)
{
    return sections.value(key).toMap();
}

class BalanceSheetTabSectionsTest : public testing::Test
{
protected:
    TestEnvironment environment;
    BalanceSheetTabSections builder;

    // Reports are cleared first so the count checked at the end of the failure test covers only
    // that test's builds.
    BalanceSheetTabSectionsTest() { CrashReporter::instance().clearReports(); }
    // Handing back an empty function restores the "assets" and "leverage" builders, so a throwing
    // override cannot leak into later tests in the same process.
    ~BalanceSheetTabSectionsTest() override
    {
        for (const char *key : { "assets", "leverage" })
            BalanceSheetTabSections::setBuilderForTesting(key, {});
    }
};
} // namespace

// Titles are read in keys() order and marked "+AI" where askAI is set; the two ratio sections at
// the end carry no askAI.
TEST_F(BalanceSheetTabSectionsTest, SectionsComeInOrderWithTheirHeaders)
{
    const QVariantMap sections = builder.build(loadedState({ BalanceSheetFixtures::sheet(2024) }), {});
    QStringList titles;
    for (const QString &key : builder.keys())
        titles.append(section(sections, key).value("title").toString()
            + (section(sections, key).value("askAI").toBool() ? "+AI" : ""));
    EXPECT_EQ(titles,
        QStringList({ "Short and Long Term Financial Position+AI",
            "Debt to Equity History+AI",
            "Balance Sheet Assets+AI",
            "Balance Sheet Liabilities and Equity+AI",
            "Liquidity Ratios",
            "Leverage & Solvency Metrics" }));
    // The position section has a short-term and a long-term column. One entry gives 94, which is
    // 44 plus 50. The column with a summary expects 200 and carries the summary text, while the
    // short-term column has no summary.
    const QVariantList columns = section(sections, "position").value("columns").toList();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].toMap().value("boxHeight"), 94) << "44 per entry and 50";
    EXPECT_FALSE(columns[0].toMap().value("hasSummary").toBool());
    EXPECT_EQ(columns[1].toMap().value("boxHeight"), 200);
    EXPECT_EQ(columns[1].toMap().value("summary"), "verdict");

    // Emptying debtToEquityData hides that section. Removing only longTerm hides the whole
    // position section even though shortTerm still has an entry. Liquidity stays shown with no
    // ratio inputs at all.
    BalanceSheetSectionsState empty = loadedState({ BalanceSheetFixtures::sheet(2024) });
    empty.debtToEquityData.clear();
    empty.financialPositionData.remove("longTerm");
    const QVariantMap some = builder.build(empty, {});
    EXPECT_FALSE(section(some, "debtToEquity").value("shown").toBool());
    EXPECT_FALSE(section(some, "position").value("shown").toBool());
    EXPECT_TRUE(section(some, "liquidity").value("shown").toBool());
}

TEST_F(BalanceSheetTabSectionsTest, CaptionsGiveThePeriodEndOfTheLatestSheet)
{
    // With the 2024 sheet listed before 2023, both captions carry the 2024 period-end date from
    // the fixture.
    const QVariantMap dated
        = builder.build(loadedState({ BalanceSheetFixtures::sheet(2024), BalanceSheetFixtures::sheet(2023) }), {});
    EXPECT_EQ(section(dated, "assets").value("caption"), "Balance Sheet Assets on 2024-09-30 (Last report date)");
    EXPECT_EQ(
        section(dated, "liabilities").value("caption"), "Liabilities and Equity on 2024-09-30 (Last report date)");

    Json undated = BalanceSheetFixtures::sheetJson(2024);
    // Without a date field the caption drops the " on <date>" part but keeps "(Last report date)".
    undated.erase("date");
    const QVariantMap withoutDate = builder.build(loadedState({ BalanceSheet::fromJson(undated) }), {});
    EXPECT_EQ(section(withoutDate, "assets").value("caption"), "Balance Sheet Assets (Last report date)");
}

TEST_F(BalanceSheetTabSectionsTest, ExplanatoryTextsOpenWithTheirKeys)
{
    BalanceSheetSectionsState state = loadedState({ BalanceSheetFixtures::sheet(2024) });
    // A closed debt-to-equity section shows a bolded opening of its long text cut off with "...".
    EXPECT_EQ(section(builder.build(state, {}), "debtToEquity").value("detailsHtml"),
        "<b>The debt-to-equity (D/E) ratio </b>is a financial metric that compares a company's total debt to its "
        "shareholders' equity. It's a measure of a company's financial leverage ...");
    // showMore uses the text keys ("liab", "de"), not the section keys, and each build reads it
    // whole, so the earlier state is replaced.
    state.showMore = { { "liab", true } };
    const QVariantMap sections = builder.build(state, {});
    // Assets stays closed and shows a generic prompt. Liabilities opens with its full text, where
    // line breaks become "<br>".
    EXPECT_FALSE(section(sections, "assets").value("detailsOpen").toBool());
    EXPECT_EQ(section(sections, "assets").value("detailsHtml"),
        "Click to learn more about what do these balance sheet entries mean...");
    EXPECT_TRUE(section(sections, "liabilities").value("detailsOpen").toBool());
    EXPECT_TRUE(section(sections, "liabilities").value("detailsHtml").toString().startsWith("1. Total Equity:<br>"));
}

TEST_F(BalanceSheetTabSectionsTest, AFailingSectionShowsItsFailureAndIsReportedOnce)
{
    // The override throws a StateError from the assets body; the other sections keep their real
    // builders.
    BalanceSheetTabSections::setBuilderForTesting(
        "assets", [](const BalanceSheetSectionsState &, const BalanceSheetRatioInputs &) -> QVariantMap {
            throw StateError("no pie today");
        });
    BalanceSheetSectionsState state = loadedState({ BalanceSheetFixtures::sheet(2024) });
    const QVariantMap sections = builder.build(state, {});
    // The failure reads "Could not load " plus the section title, then the error text, which for
    // StateError begins "Bad state: ". The title stays so the header still renders.
    EXPECT_EQ(
        section(sections, "assets").value("failure"), "Could not load Balance Sheet Assets: Bad state: no pie today");
    EXPECT_EQ(section(sections, "assets").value("title"), "Balance Sheet Assets");
    // A sibling section gets an empty failure string and its chart data, so one failing body does
    // not affect the rest.
    EXPECT_EQ(section(sections, "liabilities").value("failure"), "");
    EXPECT_TRUE(section(sections, "liabilities").contains("chartData"));
    // Changing showMore forces a second, different build while the override still throws; the
    // failure is reported only once across both builds.
    state.showMore = { { "de", true } };
    builder.build(state, {});
    EXPECT_EQ(CrashReporter::instance().reports().size(), 1u);
}

// Ratio inputs go to both the liquidity and leverage sections, and an empty ratio record is enough
// for four cards in each.
TEST_F(BalanceSheetTabSectionsTest, RatioSectionsAreMadeFromTheHoldersRatios)
{
    const BalanceSheetSectionsState state = loadedState({ BalanceSheetFixtures::sheet(2024) });
    BalanceSheetRatioInputs ratios;
    ratios.ticker = "ACME";
    ratios.latestRatios = std::vector { FinancialRatios {} };
    const QVariantMap sections = builder.build(state, ratios);
    for (const char *key : { "liquidity", "leverage" }) {
        EXPECT_TRUE(section(sections, key).value("hasRatios").toBool()) << key;
        EXPECT_EQ(section(sections, key).value("cards").toList().size(), 4) << key;
    }
    // With default inputs the liquidity section reports hasRatios false.
    EXPECT_FALSE(section(builder.build(state, {}), "liquidity").value("hasRatios").toBool());

    BalanceSheetTabSections::setBuilderForTesting(
        "leverage", [](const BalanceSheetSectionsState &, const BalanceSheetRatioInputs &) -> QVariantMap {
            throw StateError("no cards");
        });
    const QVariantMap failed = builder.build(state, ratios);
    // The failure names "Leverage Metrics" while the title stays "Leverage & Solvency Metrics",
    // and liquidity is left without a failure.
    EXPECT_EQ(section(failed, "leverage").value("failure"), "Could not load Leverage Metrics: Bad state: no cards");
    EXPECT_EQ(section(failed, "leverage").value("title"), "Leverage & Solvency Metrics");
    EXPECT_EQ(section(failed, "liquidity").value("failure"), "");
}

TEST(BalanceSheetTabTexts, TheLongTextsAreWhole)
{
    // The long texts are compared in full under the keys "de", "assets" and "liab", so any edit to
    // their wording must be matched here.
    EXPECT_EQ(BalanceSheetTabSections::longText("de"),
        QString::fromUtf8(
            R"(The debt-to-equity (D/E) ratio is a financial metric that compares a company's total debt to its shareholders' equity. It's a measure of a company's financial leverage and indicates the proportion of financing that comes from debt compared to equity. A higher D/E ratio typically indicates higher financial risk, as it means the company is relying more heavily on debt to finance its operations.

To analyze the debt-to-equity history of a company, you would typically look at the trend of this ratio over multiple periods, such as quarterly or annually. Here's how you might interpret changes in the D/E ratio over time:

• Stability or Trend: Look at whether the D/E ratio has been relatively stable or if it has shown a consistent trend of increasing or decreasing over time. A stable ratio may indicate a conservative financial strategy, while significant fluctuations could signal changes in the company's financing decisions.
• Comparison with Industry: Compare the company's D/E ratio with industry peers to assess its relative leverage position. A higher D/E ratio compared to competitors may suggest higher financial risk, while a lower ratio may indicate more conservative financial management.
• Impact on Financial Health: Consider how changes in the D/E ratio might affect the company's financial health and risk profile. For example, a company with a high D/E ratio may face challenges such as higher interest expenses and increased financial risk, especially during economic downturns.
• Relationship with Performance: Evaluate the relationship between changes in the D/E ratio and the company's financial performance. For instance, if the D/E ratio increases while profitability remains stable or improves, it may indicate that the company is effectively using debt to fuel growth. However, if profitability decreases while the D/E ratio rises, it could signal financial distress.
• Management Strategy: Assess whether changes in the D/E ratio align with the company's stated financial strategy and objectives. Companies may adjust their capital structure over time based on factors such as market conditions, growth opportunities, and risk management priorities.

Overall, analyzing the debt-to-equity history provides valuable insights into a company's capital structure, financial risk, and management's approach to financing. It's important to consider this ratio in conjunction with other financial metrics and factors influencing the company's operations and industry dynamics.)"));
    EXPECT_EQ(BalanceSheetTabSections::longText("assets"), QString::fromUtf8(R"(1. Long-Term and Other Assets:
This category typically encompasses assets expected to provide benefits to the company over a period exceeding one year. It includes:

• Property, Plant, and Equipment (PP&E): Tangible assets like land, buildings, machinery, and equipment used for operations.
• Intangible Assets: Such as patents, copyrights, trademarks, and goodwill.
• Long-Term Investments: Holdings in securities or other entities expected to be held for more than one year.
• Deferred Charges: Costs paid in advance that will be expensed over multiple periods.

What does it tell us:
• Indicates the company's long-term investment in its operations and growth.
• Reflects the value of assets critical for generating future revenue and maintaining competitiveness.
• Provides insights into the company's investment strategy, asset composition, and potential for future earnings.

2. Cash and Short-Term Investments:
Represents cash on hand and investments that can be quickly converted into cash, typically with maturities of less than one year.
Short-term investments may include money market funds, treasury bills, or highly liquid securities.

What does it tell us:
• Indicates the company's liquidity and ability to meet short-term obligations.
• Provides insight into the company's financial flexibility and ability to take advantage of investment opportunities or manage unexpected expenses.
• High levels of cash and short-term investments may suggest conservative financial management or preparation for strategic initiatives.

3. Receivables:
Amounts owed to the company by customers for goods sold or services rendered on credit.
Can include trade receivables, notes receivable, and other accounts receivable.

What does it tell us:
• Reflects the company's sales volume and revenue generation.
• Indicates the effectiveness of the company's credit policies and the efficiency of its accounts receivable management.
• High levels of receivables may suggest strong sales but could also indicate potential liquidity issues if not collected promptly.

4. Inventory:
Represents goods held for sale or raw materials used in production.
Inventory can be categorized as raw materials, work-in-progress, or finished goods.

What does it tell us:
• Reflects the company's ability to meet customer demand and fulfill orders.
• Indicates the efficiency of inventory management and production processes.
• High levels of inventory may suggest slow sales, excess production, or potential obsolescence risks.

5. Physical Assets:
This may overlap with the category of long-term and other assets, encompassing tangible assets used in the company's operations.
It may specifically highlight the book value of these tangible assets.

What does it tell us:
• Provides a breakdown of tangible assets such as land, buildings, machinery, and equipment.
• Offers insights into the company's investment in physical infrastructure and operational capacity.
• Helps investors assess the company's asset base, depreciation policies, and potential for future growth.

Understanding these balance sheet entries enables investors to assess a company's financial position, operational efficiency, liquidity, and growth prospects, aiding in informed investment decisions.)"));
    EXPECT_EQ(BalanceSheetTabSections::longText("liab"), QString::fromUtf8(R"(1. Total Equity:
Represents the residual interest in the company's assets after deducting its liabilities. It includes:

• Common Stock: The total value of shares issued by the company.
• Additional Paid-in Capital: The amount received by the company from investors in excess of the par value of the shares.
• Retained Earnings: Accumulated profits retained in the business after dividends are paid to shareholders.
• Treasury Stock: Shares of the company's own stock that it has repurchased but not retired.

What does it tell us:
• Reflects the company's net worth or book value.
• Indicates the portion of assets attributable to shareholders.
• Provides insights into the company's capital structure, financing sources, and shareholder returns.

2. Total Debt:
Represents the company's total liabilities to creditors and lenders, including both short-term and long-term debt obligations.
It includes:

• Short-Term Debt: Debt obligations due within one year.
• Long-Term Debt: Debt obligations due beyond one year.
• Interest Payable: Accrued interest on outstanding debt.

What does it tell us:
• Indicates the company's leverage and financial risk.
• Helps assess the company's ability to meet debt obligations and interest payments.
• Provides insights into the company's financing decisions and debt management strategies.

3. Accounts Payable:
Represents amounts owed by the company to suppliers or vendors for goods or services purchased on credit.
It includes invoices and bills not yet paid.

What does it tell us:
• Reflects the company's short-term obligations to creditors.
• Indicates the efficiency of the company's working capital management and payment practices.
• High levels of accounts payable may suggest favorable credit terms but could also indicate liquidity constraints if not managed properly.

4. Other Liabilities:
Encompasses various liabilities not categorized under accounts payable or long-term debt.
This category may include:

• Accrued Expenses: Unpaid expenses incurred but not yet recorded, such as wages, taxes, and utilities.
• Deferred Revenue: Revenue received in advance for goods or services not yet delivered.
• Provisions: Amounts set aside for future liabilities or contingencies, such as legal settlements or warranty obligations.

What does it tell us:
• Provides insights into the company's non-operating liabilities and financial commitments.
• Helps assess the company's financial obligations beyond accounts payable and debt.
• Indicates potential future cash outflows or contingent liabilities that may impact the company's financial position.

Understanding these balance sheet entries enables investors to assess a company's financial position, leverage, liquidity, and risk profile, aiding in informed investment decisions and risk management strategies.)"));
}
