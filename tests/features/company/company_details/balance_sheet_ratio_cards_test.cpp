/*
 * Checks the BalanceSheetRatioCards functions cards, rows and section, which turn a
 * BalanceSheetRatioInputs (the company's latest ratios, optional industry and market averages,
 * competitors with their own ratios, and key metrics) into badge cards and value rows for the
 * Leverage and Liquidity sections. The helpers below build ratio records with chosen members set,
 * bare competitor companies and ticker "ACME" inputs. They also find a card by title and flatten
 * its bars into "name=value" strings, so each expectation reads as a short list. Each test pins
 * one rule: health-band badge colours, verdict wording, which bars appear, an absent company
 * ratio, row formatting and a section without ratios.
 */
#include "app/features/company/company_details/tabs/widgets/balance_sheet_ratio_cards.h"

#include "app/core/clock.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

using namespace BalanceSheetRatioCards;

namespace
{
using Ratio = std::optional<double> FinancialRatios::*;

// Sets each listed member through its pointer-to-member and leaves every other member an empty
// optional; if a member is listed twice, the later value wins.
FinancialRatios ratios(std::initializer_list<std::pair<Ratio, double>> values)
{
    FinancialRatios record;
    for (const auto &[ratio, value] : values)
        record.*ratio = value;
    return record;
}

// The ticker fills all three string arguments and the current clock time fills both timestamps.
// Only the ticker matters here, because competitorRatios is keyed by it.
CompanyRef competitor(const QString &ticker)
{
    const DateTime now = Clock::now();
    return std::make_shared<const Company>(ticker, now, now, ticker, ticker);
}

// The company's record becomes a one-element latestRatios under ticker "ACME", which is why the
// first bar in the expectations below is named "ACME".
BalanceSheetRatioInputs inputs(FinancialRatios company)
{
    BalanceSheetRatioInputs in;
    in.ticker = "ACME";
    in.latestRatios = std::vector { std::move(company) };
    return in;
}

// Throws instead of returning a missing card, so a case whose title is not produced fails with
// that title in the message rather than passing silently.
const Card &card(const std::vector<Card> &cards, const QString &title)
{
    for (const Card &c : cards) {
        if (c.title == title)
            return c;
    }
    throw std::logic_error("no card " + title.toStdString());
}

QStringList barTexts(const Card &card)
{
    QStringList out;
    for (const QVariant &bar : card.bars)
        out.append(bar.toMap().value("name").toString() + '=' + QString::number(bar.toMap().value("value").toDouble()));
    return out;
}

class BalanceSheetRatioCardsTest : public testing::Test
{
protected:
    TestEnvironment environment;
};
} // namespace

// The debt-to-equity cases place the bands: 0.5 is green, 1.0 is still orange and 1.01 is red, so
// 1.0 itself belongs to the orange band. Badge text always has two decimals, including a negative
// value such as -0.25, which is red.
TEST_F(BalanceSheetRatioCardsTest, BadgesTakeTheirCardsHealthBands)
{
    struct Case {
        Section section;
        const char *title;
        Ratio ratio;
        double value;
        QColor color;
        const char *badge;
    };
    const Case cases[] = {
        { Section::Leverage, "Debt to Equity Ratio", &FinancialRatios::debtToEquity, 0.5, ChartColors::green, "0.50" },
        { Section::Leverage, "Debt to Equity Ratio", &FinancialRatios::debtToEquity, 1.0, ChartColors::orange, "1.00" },
        { Section::Leverage, "Debt to Equity Ratio", &FinancialRatios::debtToEquity, 1.01, ChartColors::red, "1.01" },
        { Section::Leverage,
            "Interest Coverage Ratio",
            &FinancialRatios::interestCoverage,
            1.5,
            ChartColors::orange,
            "1.50" },
        { Section::Leverage, "Equity Ratio", &FinancialRatios::equityRatio, 0.29, ChartColors::red, "0.29" },
        { Section::Liquidity, "Current Ratio", &FinancialRatios::currentRatio, 2.0, ChartColors::green, "2.00" },
        { Section::Liquidity, "Cash Ratio", &FinancialRatios::cashRatio, 0.5, ChartColors::orange, "0.50" },
        { Section::Liquidity, "Quick Ratio", &FinancialRatios::quickRatio, -0.25, ChartColors::red, "-0.25" },
    };
    for (const Case &c : cases) {
        // Each case sets only its own ratio, so any other card in the section reads N/A and cannot
        // affect the one looked up.
        const Card &shown = card(cards(c.section, inputs(ratios({ { c.ratio, c.value } }))), c.title);
        EXPECT_EQ(shown.badgeColor, c.color) << c.title << " " << c.value;
        EXPECT_EQ(shown.badgeText, c.badge) << c.title << " " << c.value;
    }
}

TEST_F(BalanceSheetRatioCardsTest, VerdictsNameTheIndustryAverageOnlyWhenThereIsOne)
{
    struct Case {
        Section section;
        const char *title;
        Ratio ratio;
        double value;
        std::optional<double> industry;
        std::optional<QString> verdict;
    };
    // The 0.9 current-ratio cases expect this text both without an industry average and with 2.0,
    // so the below-1.0 rule wins before any comparison with industry.
    const QString below = "Current ratio below 1.0 indicates potential liquidity issues. The company may struggle to "
                          "meet short-term obligations.";
    const QString noIndustry = "No industry average is available to compare this ratio with.";
    // Against industry averages a current ratio of 1.5 is above 1.0, below 2.0 and in line with
    // 1.4. An industry average of 0.0 gives the same noIndustry text as an absent one. Interest
    // coverage 1.5, quick ratio 1.0 and D/E 2.5 get fixed verdicts without any average, while the
    // operating cash flow ratio has no verdict even when an average is given.
    const Case cases[] = {
        { Section::Leverage,
            "Interest Coverage Ratio",
            &FinancialRatios::interestCoverage,
            1.5,
            std::nullopt,
            "Interest coverage ratio indicates adequate earnings to service debt obligations." },
        { Section::Liquidity,
            "Quick Ratio",
            &FinancialRatios::quickRatio,
            1.0,
            std::nullopt,
            "Quick ratio shows adequate liquidity to meet short-term obligations." },
        { Section::Liquidity, "Current Ratio", &FinancialRatios::currentRatio, 0.9, std::nullopt, below },
        { Section::Liquidity, "Current Ratio", &FinancialRatios::currentRatio, 0.9, 2.0, below },
        { Section::Liquidity,
            "Current Ratio",
            &FinancialRatios::currentRatio,
            1.5,
            1.0,
            "Current ratio is above industry average, indicating strong short-term liquidity position." },
        { Section::Liquidity,
            "Current Ratio",
            &FinancialRatios::currentRatio,
            1.5,
            2.0,
            "Current ratio is below industry average, which may indicate tighter liquidity compared to peers." },
        { Section::Liquidity,
            "Current Ratio",
            &FinancialRatios::currentRatio,
            1.5,
            1.4,
            "Current ratio is in line with industry average, indicating normal liquidity levels." },
        { Section::Liquidity, "Current Ratio", &FinancialRatios::currentRatio, 1.5, std::nullopt, noIndustry },
        { Section::Liquidity, "Current Ratio", &FinancialRatios::currentRatio, 1.5, 0.0, noIndustry },
        { Section::Leverage,
            "Debt to Equity Ratio",
            &FinancialRatios::debtToEquity,
            2.5,
            std::nullopt,
            "High debt-to-equity ratio indicates significant leverage. The company relies heavily on debt "
            "financing." },
        { Section::Leverage, "Debt to Equity Ratio", &FinancialRatios::debtToEquity, 1.0, std::nullopt, noIndustry },
        { Section::Leverage,
            "Debt to Equity Ratio",
            &FinancialRatios::debtToEquity,
            0.5,
            1.0,
            "Debt-to-equity ratio is below industry average, indicating conservative capital structure." },
        { Section::Liquidity,
            "Operating Cash Flow Ratio",
            &FinancialRatios::operatingCashFlowRatio,
            3.0,
            1.0,
            std::nullopt },
    };
    for (const Case &c : cases) {
        BalanceSheetRatioInputs in = inputs(ratios({ { c.ratio, c.value } }));
        // When the case has no industry figure, industryAverageRatios stays unset, which is the
        // absent case rather than a record holding zero.
        if (c.industry)
            in.industryAverageRatios = ratios({ { c.ratio, *c.industry } });
        EXPECT_EQ(card(cards(c.section, in), c.title).verdict, c.verdict)
            << c.title << " " << c.value << " industry " << c.industry.value_or(-1);
    }
}

// With a competitor the bars are company, industry average and competitor; after the competitors
// are cleared, the market average takes that third place.
TEST_F(BalanceSheetRatioCardsTest, BarsShowTheCompanyItsAveragesAndUpToFiveCompetitors)
{
    BalanceSheetRatioInputs in = inputs(ratios({ { &FinancialRatios::currentRatio, 1.2 } }));
    in.industryAverageRatios = ratios({ { &FinancialRatios::currentRatio, 1.5 } });
    in.marketAverageRatios = ratios({ { &FinancialRatios::currentRatio, 1.7 } });
    in.competitors = { competitor("AAA") };
    in.competitorRatios["AAA"] = { ratios({ { &FinancialRatios::currentRatio, 0.9 } }) };
    EXPECT_EQ(barTexts(card(cards(Section::Liquidity, in), "Current Ratio")),
        QStringList({ "ACME=1.2", "Industry Avg=1.5", "AAA=0.9" }));

    in.competitors.clear();
    EXPECT_EQ(barTexts(card(cards(Section::Liquidity, in), "Current Ratio")),
        QStringList({ "ACME=1.2", "Industry Avg=1.5", "Market Avg=1.7" }));

    // A ratio of 0, a negative one, an absent one, no ratios at all: no bar; a sixth competitor is never
    // looked at.
    in.industryAverageRatios.reset();
    in.marketAverageRatios.reset();
    // Six competitors are listed but the last one never gets a bar. ZERO, NEG, NONE and EMPTY show
    // that a zero, negative or missing competitor ratio, or an empty ratio list, adds no bar.
    in.competitors = { competitor("ZERO"),
        competitor("NEG"),
        competitor("NONE"),
        competitor("EMPTY"),
        competitor("OK"),
        competitor("SIXTH") };
    in.competitorRatios["ZERO"] = { ratios({ { &FinancialRatios::currentRatio, 0 } }) };
    in.competitorRatios["NEG"] = { ratios({ { &FinancialRatios::currentRatio, -1 } }) };
    in.competitorRatios["NONE"] = { ratios({ { &FinancialRatios::quickRatio, 2 } }) };
    in.competitorRatios["EMPTY"] = {};
    in.competitorRatios["OK"] = { ratios({ { &FinancialRatios::currentRatio, 3 } }) };
    in.competitorRatios["SIXTH"] = { ratios({ { &FinancialRatios::currentRatio, 4 } }) };
    // With both averages reset, the bars left are the company's 1.2 and OK's 3.
    EXPECT_EQ(barTexts(card(cards(Section::Liquidity, in), "Current Ratio")), QStringList({ "ACME=1.2", "OK=3" }));
    // The company has no quick ratio, so it gets no bar here, while NONE contributes its quick
    // ratio because the competitor value read depends on the card.
    EXPECT_EQ(barTexts(card(cards(Section::Liquidity, in), "Quick Ratio")), QStringList({ "NONE=2" }))
        << "the competitor's ratio follows the card's title";
}

// An empty company record gives an N/A grey badge with no bars and no verdict. A company ratio of
// exactly 0, unlike a competitor's zero, still gets a bar and the badge "0.00".
TEST_F(BalanceSheetRatioCardsTest, AnAbsentCompanyRatioIsNoData)
{
    const Card &shown = card(cards(Section::Liquidity, inputs(FinancialRatios {})), "Current Ratio");
    EXPECT_EQ(shown.badgeText, "N/A");
    EXPECT_EQ(shown.badgeColor, ChartColors::grey);
    EXPECT_TRUE(shown.bars.isEmpty());
    EXPECT_FALSE(shown.verdict);

    const Card zero
        = card(cards(Section::Liquidity, inputs(ratios({ { &FinancialRatios::currentRatio, 0 } }))), "Current Ratio");
    EXPECT_EQ(barTexts(zero), QStringList({ "ACME=0" }));
    EXPECT_EQ(zero.badgeText, "0.00");
}

TEST_F(BalanceSheetRatioCardsTest, ValueRowsFormatAndColourTheirValues)
{
    struct Case {
        std::optional<double> workingCapital;
        const char *text;
        QColor color;
    };
    // Working capital is printed as dollars with thousands separators, two decimals and the minus
    // sign before the dollar sign. Zero counts as red, a positive amount as green and an absent
    // one as grey N/A.
    const Case cases[] = {
        { 0.0, "$0.00", ChartColors::red },
        { std::nullopt, "N/A", ChartColors::grey },
        { -1234.5, "-$1,234.50", ChartColors::red },
        { 1234567.891, "$1,234,567.89", ChartColors::green },
    };
    for (const Case &c : cases) {
        BalanceSheetRatioInputs in = inputs(FinancialRatios {});
        FinancialMetrics metrics;
        metrics.workingCapital = c.workingCapital;
        // The liquidity section makes a single row from the one key-metrics record given.
        in.latestKeyMetrics = std::vector { metrics };
        const std::vector<Row> shown = rows(Section::Liquidity, in);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].valueText, c.text);
        EXPECT_EQ(shown[0].valueColor, c.color) << c.text;
    }

    // Leverage gives two rows: debt to capitalization from the ratios, shown as 0.75 in orange,
    // and a second row read from key metrics, which is N/A and grey because no metrics record is
    // set.
    BalanceSheetRatioInputs in = inputs(ratios({ { &FinancialRatios::debtToCapital, 0.75 } }));
    const std::vector<Row> leverage = rows(Section::Leverage, in);
    ASSERT_EQ(leverage.size(), 2u);
    EXPECT_EQ(leverage[0].label, "Long-term Debt to Capitalization");
    EXPECT_EQ(leverage[0].valueText, "0.75");
    EXPECT_EQ(leverage[0].valueColor, ChartColors::orange);
    EXPECT_EQ(leverage[1].valueText, "N/A") << "no metrics record";
    EXPECT_EQ(leverage[1].valueColor, ChartColors::grey);
}

TEST_F(BalanceSheetRatioCardsTest, WithoutTheCompanysRatiosASectionHasNoCards)
{
    BalanceSheetRatioInputs in;
    // Both an unset latestRatios and one holding an empty vector count as having no ratios.
    for (const auto &latest :
        { std::optional<std::vector<FinancialRatios>>(), std::optional(std::vector<FinancialRatios>()) }) {
        in.latestRatios = latest;
        const QVariantMap shown = section(Section::Leverage, in);
        EXPECT_FALSE(shown.value("hasRatios").toBool());
        EXPECT_TRUE(shown.value("cards").toList().isEmpty());
    }
    // A single empty record is enough for all four leverage cards, each showing N/A.
    in.latestRatios = std::vector { FinancialRatios {} };
    EXPECT_EQ(section(Section::Leverage, in).value("cards").toList().size(), 4);
}
