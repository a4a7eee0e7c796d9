/*
 * Checks the InfoSections builders and the CompanyQualityScales judgements. The builders turn a
 * Company, a CompanyInfoState and an available width into InfoSection values with a status, a
 * message, headers, grid columns and rows of variant maps. infoSectionsColumn flattens one key of
 * every row to text, so rows compare as string lists. Width picks both the market-tile grid and
 * how many return periods appear. The scales map Altman Z and Piotroski F scores to a colour and a
 * word.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_quality_scales.h"

#include "app/core/clock.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <limits>

namespace
{
Company infoSectionsAcme()
{
    // Clock::now() fills both date arguments; these tests read only the ticker and name.
    return Company(QStringLiteral("ACME"), Clock::now(), Clock::now(), QStringLiteral("ACME"), QStringLiteral("Acme"));
}

QStringList infoSectionsColumn(const QVariantList &rows, const char *key)
{
    QStringList values;
    for (const QVariant &row : rows)
        values.append(row.toMap().value(QString::fromUtf8(key)).toString());
    return values;
}

ExecutiveCompensation pay(int64_t year, BigInt total)
{
    ExecutiveCompensation record;
    record.executiveName = QStringLiteral("Officer %1").arg(year);
    record.fiscalYear = year;
    record.totalCompensation = total;
    return record;
}
} // namespace

TEST(CompanyInfoSections, WidthsSetTheGridAndThePeriods)
{
    const struct {
        double width;
        int columns;
        qsizetype periods;
    } cases[] = { { 400, 2, 4 }, { 500, 3, 4 }, { 600, 4, 4 }, { 601, 4, 6 }, { 1280, 9, 6 }, { 100, 1, 4 } };
    for (const auto &c : cases) {
        EXPECT_EQ(InfoSections::marketColumns(c.width), c.columns) << c.width;
        EXPECT_EQ(InfoSections::returnPeriods(c.width).size(), c.periods) << c.width;
    }
    EXPECT_EQ(InfoSections::returnPeriods(600),
        QStringList({ QStringLiteral("1 Month"),
            QStringLiteral("1 Year"),
            QStringLiteral("3 Years"),
            QStringLiteral("5 Years") }));
}

TEST(CompanyInfoSections, ScalesJudgeBothScores)
{
    using namespace CompanyQualityScales;
    // Altman: above 3.0 is Safe, 3.0 down to 1.81 is Grey Area, and 1.8 and below is Distress
    // Zone. Piotroski: 8–9 is Strong, 6–7 Good, 4–5 Fair, and 3 or below Weak. A missing score is
    // grey Unknown.
    const struct {
        std::optional<double> z;
        QColor colour;
        const char *status;
    } altmanCases[] = {
        { 3.01, ChartColors::green, "Safe" },
        { 3.0, ChartColors::orange, "Grey Area" },
        { 1.81, ChartColors::orange, "Grey Area" },
        { 1.8, ChartColors::red, "Distress Zone" },
        { std::nullopt, ChartColors::grey, "Unknown" },
    };
    for (const auto &c : altmanCases) {
        EXPECT_EQ(altman(c.z).colour, c.colour) << c.status;
        EXPECT_EQ(altman(c.z).status, QString::fromUtf8(c.status));
    }
    const struct {
        std::optional<int64_t> f;
        QColor colour;
        const char *status;
    } piotroskiCases[] = {
        { 9, ChartColors::green, "Strong" },
        { 8, ChartColors::green, "Strong" },
        { 7, ChartColors::lightGreen, "Good" },
        { 6, ChartColors::lightGreen, "Good" },
        { 5, ChartColors::orange, "Fair" },
        { 4, ChartColors::orange, "Fair" },
        { 3, ChartColors::red, "Weak" },
        { 0, ChartColors::red, "Weak" },
        { std::nullopt, ChartColors::grey, "Unknown" },
    };
    for (const auto &c : piotroskiCases) {
        EXPECT_EQ(piotroski(c.f).colour, c.colour) << c.status;
        EXPECT_EQ(piotroski(c.f).status, QString::fromUtf8(c.status));
    }
    // Z-scores show two decimals; a missing F-score reads N/A.
    EXPECT_EQ(zScoreText(1.8), QStringLiteral("1.80"));
    EXPECT_EQ(fScoreText(std::nullopt), QStringLiteral("N/A"));
}

TEST(CompanyInfoSections, MarketTilesShowWhatThereIs)
{
    Company company = infoSectionsAcme();
    // A mid of 0 produces no price tile, and other unset fields produce none either. Market Cap
    // still gets a tile, reading - without a value.
    company.currentMid = 0;
    company.fiftyTwoWeekLow = 120.5;
    company.beta = 1.234;
    company.volume = 12'345'678;
    const InfoSection section = InfoSections::marketData(company, 1280);
    EXPECT_EQ(section.columns, 9);
    EXPECT_EQ(infoSectionsColumn(section.rows, "title"),
        QStringList({ QStringLiteral("52w Low"),
            QStringLiteral("Beta"),
            QStringLiteral("Market Cap"),
            QStringLiteral("Avg Volume") }));
    // Beta 1.234 rounds to 1.23, and a volume of 12,345,678 shows as 12.35M.
    EXPECT_EQ(infoSectionsColumn(section.rows, "value"),
        QStringList(
            { QStringLiteral("$120.50"), QStringLiteral("1.23"), QStringLiteral("-"), QStringLiteral("12.35M") }));
    // The 52-week low tile is red.
    EXPECT_EQ(section.rows[0].toMap().value(QStringLiteral("colour")).value<QColor>(), ChartColors::red);
}

TEST(CompanyInfoSections, OnlyWebAddressesOpen)
{
    const struct {
        const char *website;
        bool opens;
    } cases[] = {
        { "https://www.acme.example", true },
        { "HTTP://acme.example/about", true },
        { "mailto:ir@acme.example", false },
        { "javascript:alert(1)", false },
        { "file:///etc/passwd", false },
        { "www.acme.example", false },
        { "https://", false },
    };
    // Only http and https addresses with a host open, in any letter case. The profile marks the
    // website row as a link only for those.
    for (const auto &c : cases) {
        EXPECT_EQ(InfoSections::websiteUrl(QString::fromUtf8(c.website)).has_value(), c.opens) << c.website;
        Company company = infoSectionsAcme();
        company.website = QString::fromUtf8(c.website);
        const InfoSection profile = InfoSections::profile(company, {});
        // With every other profile field empty, the website is the only row.
        ASSERT_EQ(profile.rows.size(), 1) << c.website;
        EXPECT_EQ(profile.rows[0].toMap().value(QStringLiteral("link")).toBool(), c.opens) << c.website;
    }
}

TEST(CompanyInfoSections, ProfileSeparatorsStopBeforeTheLastRow)
{
    Company company = infoSectionsAcme();
    company.country = QStringLiteral("US");
    company.industry = QStringLiteral("Tools");
    CompanyInfoState state;
    state.employeeCount.append(EmployeeCount {});
    state.employeeCount.front().employeeCount = 164'000;

    InfoSection profile = InfoSections::profile(company, state);
    // The employee count 164,000 is printed with thousands separators.
    EXPECT_EQ(infoSectionsColumn(profile.rows, "value"),
        QStringList({ QStringLiteral("US"), QStringLiteral("Tools"), QStringLiteral("164,000") }));
    // Every row but the last carries a separator. Adding a website adds a row, and the new last
    // row still has none.
    EXPECT_EQ(infoSectionsColumn(profile.rows, "separator"),
        QStringList({ QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("false") }));

    company.website = QStringLiteral("https://acme.example");
    profile = InfoSections::profile(company, state);
    EXPECT_EQ(infoSectionsColumn(profile.rows, "separator"),
        QStringList(
            { QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("false") }));
}

TEST(CompanyInfoSections, ReturnCellsTellMissingPeriodsFromLosses)
{
    CompanyInfoState state;
    state.shareholderReturns = { .companyReturns = { { QStringLiteral("1 Month"), 0.0 },
                                     { QStringLiteral("1 Year"), 12.345 },
                                     { QStringLiteral("3 Years"), -4.0 } },
        .spyReturns = {},
        .companyTicker = QStringLiteral("ACME") };
    // At width 600, the four periods 1m, 1y, 3y and 5y follow an empty corner header, and the
    // Market row comes before the company's.
    const InfoSection section = InfoSections::shareholderReturns(state, QStringLiteral("ACME"), 600);
    ASSERT_EQ(section.status, int(ScreenStatus::Content));
    EXPECT_EQ(section.headers,
        QStringList(
            { QString(), QStringLiteral("1m"), QStringLiteral("1y"), QStringLiteral("3y"), QStringLiteral("5y") }));
    ASSERT_EQ(section.rows.size(), 2);
    EXPECT_EQ(section.rows[0].toMap().value(QStringLiteral("label")), QStringLiteral("Market"));
    const QVariantList cells = section.rows[1].toMap().value(QStringLiteral("cells")).toList();
    // 12.345 rounds to 12.35 %. 5 Years is absent and shows a dash, not 0.00 %.
    EXPECT_EQ(infoSectionsColumn(cells, "text"),
        QStringList(
            { QStringLiteral("0.00%"), QStringLiteral("12.35%"), QStringLiteral("-4.00%"), QStringLiteral("—") }));
    const auto colour = [&](int i) { return cells[i].toMap().value(QStringLiteral("colour")).value<QColor>(); };
    // A return of exactly 0 is red, like a loss; an absent period is grey.
    EXPECT_EQ(colour(0), ChartColors::red);
    EXPECT_EQ(colour(1), ChartColors::green);
    EXPECT_EQ(colour(3), ChartColors::grey);
    const QVariantList market = section.rows[0].toMap().value(QStringLiteral("cells")).toList();
    // spyReturns is empty, so every market cell is a dash.
    EXPECT_EQ(infoSectionsColumn(market, "text"), QStringList(4, QStringLiteral("—")));

    state.shareholderReturns = {};
    EXPECT_EQ(InfoSections::shareholderReturns(state, QStringLiteral("ACME"), 900).message,
        QStringLiteral("No shareholder returns data available"));
}

TEST(CompanyInfoSections, CompensationShowsFiveAndSumsTheLatestYear)
{
    CompanyInfoState state;
    // Six 2024 records and one 2023 record, of which only five rows are listed.
    for (int i = 0; i < 6; ++i)
        state.executiveCompensation.append(pay(2024, 1'000'000));
    state.executiveCompensation.append(pay(2023, 9'000'000));
    state.executiveCompensation[1].totalCompensation = BigInt("100000000000000000000");
    state.executiveCompensation[2].totalCompensation = BigInt("-100000000000000000000");
    state.executiveCompensation[3].totalCompensation = BigInt("9007199254740993");
    const InfoSection section = InfoSections::compensation(state);
    EXPECT_EQ(section.rows.size(), 5);
    const auto amount = [&](int row) { return section.rows[row].toMap().value(QStringLiteral("amount")); };
    EXPECT_EQ(amount(0), QStringLiteral("$1,000,000.00"));
    // An amount beyond 64 bits stops exactly at the limit; one a double cannot hold keeps its last digit.
    EXPECT_EQ(amount(1), QStringLiteral("$9,223,372,036,854,775,807.00"));
    EXPECT_EQ(amount(2), QStringLiteral("-$9,223,372,036,854,775,808.00"));
    EXPECT_EQ(amount(3), QStringLiteral("$9,007,199,254,740,993.00"));
    // The total sums only the 2024 records. Records 0, 4 and 5 give 3,000,000; the two huge values
    // of opposite sign cancel; and record 3 adds 9007199254740993. The 2023 record's 9,000,000 is
    // left out.
    EXPECT_EQ(
        state.totalExecutiveCompensation(), (BigInt(3'000'000) + BigInt("9007199254740993")).convert_to<double>());
    // With no compensation records, the section is Empty.
    EXPECT_EQ(InfoSections::compensation({}).status, int(ScreenStatus::Empty));
}
