/*
 * Checks the ValuationSections builders that turn a CompanyValuationState into the maps and Card
 * lists of the valuation tab: the fair-value verdict and bars, the per-multiple overview, summary
 * sentences, explanations, history, the competitor comparison and the card sections. Each test
 * builds a state through stateWith and reads the returned QVariantMap by key, or the Card fields
 * directly. barsOf reduces a chart list to name and value pairs, so a whole bar sequence, order
 * included, is compared in one expectation. Loading flags and showMore entries are set on the
 * state before a call to switch a section to Loading status or open its explanation.
 */
#include "app/features/company/company_details/tabs/blocs/company_valuation_sections.h"

#include "app/widgets/feedback/screen_status.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace ValuationSections;

namespace
{
using Bars = std::vector<std::pair<QString, double>>;

// Keeps only the name and value of each entry, so other keys in a bar map never affect a
// comparison; a map lacking either key yields an empty name or 0.
Bars barsOf(const QVariantList &list)
{
    Bars bars;
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        bars.emplace_back(map.value("name").toString(), map.value("value").toDouble());
    }
    return bars;
}

// Every field but the date is left at its default, so each test sets only the ratios it checks.
FinancialRatios valuationSectionsRatios(std::optional<DateTime> date = std::nullopt)
{
    FinancialRatios record;
    record.date = date;
    return record;
}

// The ticker fills the id, ticker and name, and both timestamps are one fixed date, so competitor
// bars are labelled by ticker and nothing depends on the clock.
CompanyRef valuationSectionsCompany(const QString &ticker)
{
    const DateTime now = DateTime::utc(2026, 1, 1);
    return std::make_shared<const Company>(ticker, now, now, ticker, ticker);
}

// A state whose latest ratios are `latest`, with the given competitors' latest ratios in this order.
CompanyValuationState stateWith(FinancialRatios latest, std::vector<std::pair<QString, FinancialRatios>> rivals = {})
{
    CompanyValuationState state;
    state.financialRatios = { std::move(latest) };
    // Competitors are appended in the order given, which the ordering tests rely on, while their
    // ratios are stored under the ticker as a one-record history.
    for (auto &[ticker, record] : rivals) {
        state.competitors.push_back(valuationSectionsCompany(ticker));
        state.competitorRatios[ticker] = { std::move(record) };
    }
    return state;
}

// A null result means no card carries the title, which the Book Value Yield test uses to show a
// card left out entirely.
const Card *cardTitled(const std::vector<Card> &cards, const QString &title)
{
    for (const Card &card : cards)
        if (card.title == title)
            return &card;
    return nullptr;
}

// Shared by the verdict-text check and the fairValue section check, which must produce the same
// sentence.
const QString overvalued = QStringLiteral("The stock might be overvalued. The current price is higher than the fair "
                                          "price (According to DCF model).");
} // namespace

// With a fair price of 100, prices from 95 to 105 inclusive are fairly valued; 105.01 is the first
// overvalued price and 94.99 the first undervalued one.
TEST(ValuationSections, FairValueVerdictHasFivePerCentEitherSide)
{
    const std::pair<double, std::optional<FairValueVerdict>> cases[] = {
        { 105.0, FairValueVerdict::FairlyValued },
        { 105.01, FairValueVerdict::Overvalued },
        { 95.0, FairValueVerdict::FairlyValued },
        { 94.99, FairValueVerdict::Undervalued },
        { 100.0, FairValueVerdict::FairlyValued },
    };
    // The price goes into the failure message so a failing case can be told apart.
    for (const auto &[price, expected] : cases)
        EXPECT_EQ(fairValueVerdict(price, 100.0), expected) << price;
    EXPECT_EQ(verdictText(FairValueVerdict::Overvalued), overvalued);
}

// A missing price or fair price (the valuation reads a missing one as 0) gives neither a verdict nor a bar.
TEST(ValuationSections, FairValueWithoutAPriceOrAFairPriceHasNoVerdict)
{
    CompanyValuationState state;
    state.dcf.resize(1);
    state.dcf[0].dcfValue = 100.0;

    // With both values present the DCF bar comes before the stock bar, and 110 is 10% over 100,
    // past the 5% band, so the verdict is the overvalued sentence.
    QVariantMap section = fairValue(state, 110.0);
    EXPECT_EQ(barsOf(section.value("chartData").toList()),
        (Bars { { "Fair Price (DCF)", 100.0 }, { "Stock Price", 110.0 } }));
    EXPECT_EQ(section.value("verdict").toString(), overvalued);

    // Without a price only the fair-price bar remains and the verdict is empty.
    section = fairValue(state, std::nullopt);
    EXPECT_EQ(barsOf(section.value("chartData").toList()), (Bars { { "Fair Price (DCF)", 100.0 } }));
    EXPECT_EQ(section.value("verdict").toString(), QString());

    // A dcfValue of 0 counts as missing: the fair bar is dropped and there is no verdict, even
    // though the price is present.
    state.dcf[0].dcfValue = 0.0;
    section = fairValue(state, 110.0);
    EXPECT_EQ(barsOf(section.value("chartData").toList()), (Bars { { "Stock Price", 110.0 } }));
    EXPECT_EQ(section.value("verdict").toString(), QString());

    // No DCF record at all gives the Empty status with its message rather than an empty chart.
    state.dcf.clear();
    section = fairValue(state, 110.0);
    EXPECT_EQ(section.value("status").toInt(), int(ScreenStatus::Empty));
    EXPECT_EQ(section.value("message").toString(), QStringLiteral("No DCF analysis available"));
    // The loading flag takes precedence over the Empty status for the same recordless state.
    state.isLoadingDcf = true;
    EXPECT_EQ(fairValue(state, 110.0).value("status").toInt(), int(ScreenStatus::Loading));
}

TEST(ValuationSections, SummaryAgainstTheSectorAverage)
{
    const QString low
        = QStringLiteral(" ratio is relatively low. If other values are healthy, company might be undervalued");
    const QString same = QStringLiteral(" ratio is more or less on the same level with the sector average. If other "
                                        "values are healthy, company might be fairly valued.");
    const QString higher = QStringLiteral(" ratio is higher than the sector average. Company might be overvalued.");
    const QString negative = QStringLiteral("P/E ratio is negative. This might be due to negative earnings, or company "
                                            "is losing money. Company might be in a growth phase as well.");
    // An absent expected means summarySentence must return no sentence at all.
    struct Case {
        Multiple multiple;
        std::optional<double> value, sector;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { Multiple::PE, 17.9, 20.0, "P/E" + low },
        { Multiple::PE, 18.0, 20.0, "P/E" + same },
        { Multiple::PE, 21.9, 20.0, "P/E" + same },
        { Multiple::PE, 22.1, 20.0, "P/E" + higher },
        { Multiple::PE, -12.5, 20.0, negative },
        { Multiple::PE, -12.5, std::nullopt, negative },
        { Multiple::PB, -1.0, 3.0, "P/B" + low },
        { Multiple::PS, 0.0, 3.0, "P/S" + low }, // a present 0 is a value
        // No sector average above 0, or no value of the company's own: no summary.
        { Multiple::PB, -1.0, std::nullopt, std::nullopt },
        { Multiple::PS, 4.0, std::nullopt, std::nullopt },
        { Multiple::PS, 4.0, 0.0, std::nullopt },
        { Multiple::PS, 4.0, -2.0, std::nullopt },
        { Multiple::PE, std::nullopt, 20.0, std::nullopt },
    };
    // value_or(-999) only labels absent inputs in the failure message.
    for (const Case &c : cases)
        EXPECT_EQ(summarySentence(c.multiple, c.value, c.sector), c.expected)
            << code(c.multiple).toStdString() << " " << c.value.value_or(-999) << " / " << c.sector.value_or(-999);
}

// Bars come in the order company, Market, Sector, for present values only, so the absent industry
// average has no bar while a 0 market and a negative sector keep theirs. Cells use two decimals,
// 23.456 giving "23.46" and -4.1 giving "-4.10", and N/A for the absent industry.
TEST(ValuationSections, OverviewShowsAbsentValuesAsNotAvailableWithoutABar)
{
    FinancialRatios latest = valuationSectionsRatios();
    latest.priceToEarnings = 23.456;
    CompanyValuationState state = stateWith(latest);
    FinancialRatios sector = valuationSectionsRatios();
    sector.priceToEarnings = -4.1;
    state.sectorAvgRatios = sector;
    FinancialRatios market = valuationSectionsRatios();
    market.priceToEarnings = 0.0;
    state.marketAvgRatios = market;

    const QVariantMap section = overview(Multiple::PE, state, QStringLiteral("ACME"));
    EXPECT_EQ(section.value("status").toInt(), int(ScreenStatus::Content));
    EXPECT_EQ(barsOf(section.value("chartData").toList()),
        (Bars { { "ACME", 23.456 }, { "Market", 0.0 }, { "Sector", -4.1 } }));
    EXPECT_EQ(section.value("columns").toStringList(), QStringList({ "Company", "Industry", "Sector", "Market" }));
    EXPECT_EQ(section.value("cells").toStringList(), QStringList({ "23.46", "N/A", "-4.10", "0.00" }));
    // The sector average is not above 0: no summary.
    EXPECT_EQ(section.value("summary").toString(), QString());
    EXPECT_EQ(section.value("showMoreKey").toString(), QStringLiteral("PE"));

    // A sector average of 30 puts 23.456 below the band, and the summary is the low sentence after
    // a bold label.
    state.sectorAvgRatios->priceToEarnings = 30.0;
    EXPECT_TRUE(overview(Multiple::PE, state, "ACME")
                    .value("summary")
                    .toString()
                    .startsWith("<b>Summary: </b>P/E ratio is relatively low"));

    // With no ratios at all the section shows a message instead of a table.
    state.financialRatios.clear();
    EXPECT_EQ(overview(Multiple::PE, state, "ACME").value("message").toString(),
        QStringLiteral("No valuation data available"));
}

// The showMore map is keyed by the same code that overview returns as showMoreKey, so only the P/B
// section opens. A closed explanation is a short teaser ending in "..."; an open one, or
// explanation called with true, is the full text with its bold bullet headings.
TEST(ValuationSections, ExplanationsOpenPerMultiple)
{
    CompanyValuationState state = stateWith(valuationSectionsRatios());
    state.showMore.insert(QStringLiteral("PB"), true);
    const QVariantMap pe = overview(Multiple::PE, state, "ACME");
    const QVariantMap pb = overview(Multiple::PB, state, "ACME");
    EXPECT_FALSE(pe.value("isOpen").toBool());
    EXPECT_TRUE(pb.value("isOpen").toBool());
    EXPECT_EQ(pe.value("explanation").toString(),
        QStringLiteral(" Price-to-Earnings ratio is a financial metric used to evaluate a company's current share "
                       "price relative to ..."));
    const QString full = pb.value("explanation").toString();
    EXPECT_TRUE(full.startsWith(QStringLiteral(" Price-to-Book ratio is a  financial metric used by investors to "
                                               "evaluate a company's valuation.")));
    for (const char *part : { "<b>In short: </b>The lower the P/B ratio, the more undervalued the company.",
             "<b>Here's how it's calculated:</b>",
             "<b>\u2022 Book value per share: </b>",
             "<b>\u2022 A high P/B ratio </b>",
             "<b>\u2022 A low P/B ratio </b>" })
        EXPECT_TRUE(full.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(explanation(Multiple::PE, true).contains(QStringLiteral("<b>Here's the breakdown:</b>")));
    EXPECT_TRUE(explanation(Multiple::PS, true).contains(QStringLiteral("<b>\u2022 Total revenue: </b>")));
}

TEST(ValuationSections, HistoryPlotsPresentPositiveValuesOldestFirst)
{
    // This state starts empty; the first call uses its own single-record state, and the loop fills
    // this one afterwards.
    CompanyValuationState state;
    // One dated record is not enough history, which gives a different message from the no-data
    // case below.
    EXPECT_EQ(history(Multiple::PS, stateWith(valuationSectionsRatios(DateTime::utc(2025, 12, 31))))
                  .value("message")
                  .toString(),
        QStringLiteral("Insufficient historical data"));

    // Newest first: P/S absent or 0 in all but one record.
    for (int year = 2025; year >= 2021; --year) {
        FinancialRatios record = valuationSectionsRatios(DateTime::utc(year, 12, 31));
        record.priceToEarnings = year - 2000.0;
        if (year == 2023)
            record.priceToSales = 6.5;
        else if (year % 2 == 0)
            record.priceToSales = 0.0;
        state.financialRatios.push_back(record);
    }
    // The records were pushed newest first, so back() is the 2021 record; undated, it is left off
    // every chart.
    state.financialRatios.back().date.reset(); // 2021 has no date

    // Zero and absent P/S values are dropped, leaving the single 2023 point, named by the
    // multiple's code.
    QVariantMap section = history(Multiple::PS, state);
    QVariantList points = section.value("chartData").toList();
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].toMap().value("value").toDouble(), 6.5);
    EXPECT_EQ(points[0].toMap().value("name").toString(), QStringLiteral("PS"));
    EXPECT_EQ(section.value("lead").toString(), QStringLiteral("Change of the P/S over time:"));

    // The undated 2021 record drops out of P/E, leaving 2022 to 2025 as four points, oldest first:
    // 22 first, 25 last.
    points = history(Multiple::PE, state).value("chartData").toList();
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points.front().toMap().value("value").toDouble(), 22.0);
    EXPECT_EQ(points.front().toMap().value("date").toDateTime().date().year(), 2022);
    EXPECT_EQ(points.back().toMap().value("value").toDouble(), 25.0);

    // No record has P/B, so this is the no-data message rather than the insufficient one.
    EXPECT_EQ(history(Multiple::PB, state).value("message").toString(), QStringLiteral("No historical data available"));
}

TEST(ValuationSections, CompetitorBarsKeepTheStateOrder)
{
    FinancialRatios latest = valuationSectionsRatios();
    FinancialRatios big = valuationSectionsRatios(), small = valuationSectionsRatios(),
                    negative = valuationSectionsRatios();
    big.priceToBook = 9.0;
    small.priceToBook = 2.0;
    negative.priceToBook = -3.0;
    // NEG's negative P/B is dropped from the bars, and NORATIOS, added as a competitor without
    // ratios, produces no bar.
    CompanyValuationState state = stateWith(latest, { { "BIG", big }, { "NEG", negative }, { "SMALL", small } });
    state.competitors.push_back(valuationSectionsCompany("NORATIOS"));

    // The company without ratios of its own: the competitors alone, the lead still naming P/B.
    QVariantMap section = competitors(Multiple::PB, state, "ACME");
    // The remaining bars keep the state's order, BIG before SMALL, with no sorting by value.
    EXPECT_EQ(barsOf(section.value("chartData").toList()), (Bars { { "BIG", 9.0 }, { "SMALL", 2.0 } }));
    EXPECT_TRUE(
        section.value("lead").toString().startsWith(QStringLiteral("Compare the P/B ratio to other companies")));

    // Once the company has a P/B its bar leads, ahead of the competitors in their state order.
    state.financialRatios.front().priceToBook = 4.0;
    EXPECT_EQ(barsOf(competitors(Multiple::PB, state, "ACME").value("chartData").toList()),
        (Bars { { "ACME", 4.0 }, { "BIG", 9.0 }, { "SMALL", 2.0 } }));
    // Nobody has P/E, so the section shows a message rather than an empty chart.
    EXPECT_EQ(competitors(Multiple::PE, state, "ACME").value("message").toString(),
        QStringLiteral("No competitor comparison data available"));
    // The competitor loading flag switches the section to Loading whatever the data.
    state.isLoadingCompetitors = true;
    EXPECT_EQ(competitors(Multiple::PE, state, "ACME").value("status").toInt(), int(ScreenStatus::Loading));
}

// Of the four enterprise-value multiples, only EV/Revenue (7.5) and EV/EBITDA (0) have a company
// value, so two cards are built. The zero company value still yields its card but drops the bar,
// leaving an empty page.
TEST(ValuationSections, FourBarCardsDropZeroBars)
{
    FinancialRatios latest = valuationSectionsRatios();
    latest.evToRevenue = 7.5;
    latest.evToEBITDA = 0.0;
    CompanyValuationState state = stateWith(latest);

    std::vector<Card> built = cards(CardSection::EnterpriseValue, state, "ACME");
    ASSERT_EQ(built.size(), 2u); // EV/EBIT and EV/FCF have no company value
    EXPECT_EQ(barsOf(built[0].bars), (Bars { { "ACME", 7.5 } }));
    EXPECT_TRUE(built[1].bars.isEmpty()); // a blank page

    // A negative sector average still gets a bar; bars follow the order company, Market, Sector.
    FinancialRatios market = valuationSectionsRatios(), sector = valuationSectionsRatios();
    market.evToRevenue = 5.0;
    sector.evToRevenue = -2.0;
    state.marketAvgRatios = market;
    state.sectorAvgRatios = sector;
    EXPECT_EQ(barsOf(cards(CardSection::EnterpriseValue, state, "ACME")[0].bars),
        (Bars { { "ACME", 7.5 }, { "Market", 5.0 }, { "Sector", -2.0 } }));
}

TEST(ValuationSections, CompetitorCardsRankTheirBars)
{
    FinancialRatios latest = valuationSectionsRatios();
    latest.evToEBIT = 15.0;
    latest.evToFCF = -8.0;
    latest.dividendYield = 0.005;
    latest.priceToCashFlow = 12.0;
    // Cash flow is derived from EV/FCF as 30 - fcf, so AAA gets 10, BBB 35, CCC 20, DDD 5 and EEE
    // 15.
    const auto rival = [](double fcf, std::optional<double> yield, double ebit) {
        FinancialRatios record = valuationSectionsRatios();
        record.evToFCF = fcf;
        record.dividendYield = yield;
        record.evToEBIT = ebit;
        record.priceToCashFlow = 30.0 - fcf;
        return record;
    };
    CompanyValuationState state = stateWith(latest,
        { { "AAA", rival(20.0, 0.01, -1.0) },
            { "BBB", rival(-5.0, std::nullopt, 0.0) },
            { "CCC", rival(10.0, 0.03, -2.0) },
            { "DDD", rival(25.0, 0.0, -3.0) },
            { "EEE", rival(15.0, 0.02, -4.0) } });
    FinancialRatios sector = valuationSectionsRatios(), market = valuationSectionsRatios();
    sector.dividendYield = 0.015;
    market.evToEBIT = 18.0;
    market.dividendYield = 0.012;
    state.sectorAvgRatios = sector;
    state.marketAvgRatios = market;

    // Without a company P/B there is no Book Value Yield card, leaving one card. Yields show as
    // percentages, 0.005 becoming 0.5. The sector average is shown and the market's 1.2 is not;
    // competitors then run highest first, with DDD's 0 and BBB's absent yield dropped.
    const std::vector<Card> yields = cards(CardSection::Yield, state, "ACME");
    ASSERT_EQ(yields.size(), 1u);
    EXPECT_EQ(yields[0].title, QStringLiteral("Dividend Yield"));
    EXPECT_EQ(barsOf(yields[0].bars),
        (Bars { { "ACME", 0.5 }, { "Sector Avg", 1.5 }, { "CCC", 3.0 }, { "EEE", 2.0 }, { "AAA", 1.0 } }));

    // Every competitor EV/EBIT is 0 or below, so none has a bar.
    const std::vector<Card> enterprise = cards(CardSection::EnterpriseValue, state, "ACME");
    // No sector average and no competitor above 0: the market average stands in.
    EXPECT_EQ(barsOf(cardTitled(enterprise, "EV/EBIT")->bars), (Bars { { "ACME", 15.0 }, { "Market Avg", 18.0 } }));
    // The company's own negative EV/FCF shows, a competitor's does not; lowest first.
    EXPECT_EQ(barsOf(cardTitled(enterprise, "EV/FCF")->bars),
        (Bars { { "ACME", -8.0 }, { "CCC", 10.0 }, { "EEE", 15.0 }, { "AAA", 20.0 }, { "DDD", 25.0 } }));

    // Three averages in their order where present (none here), then every competitor, lowest first.
    const std::vector<Card> cashFlow = cards(CardSection::CashFlow, state, "ACME");
    ASSERT_EQ(cashFlow.size(), 1u);
    EXPECT_EQ(barsOf(cashFlow[0].bars),
        (Bars {
            { "ACME", 12.0 }, { "DDD", 5.0 }, { "AAA", 10.0 }, { "EEE", 15.0 }, { "CCC", 20.0 }, { "BBB", 35.0 } }));
}

// Book value yield is 100 divided by P/B: the company's 4 gives 25 and RIV's 2 gives 50.
TEST(ValuationSections, BookValueYieldNeedsAPositivePriceToBook)
{
    FinancialRatios latest = valuationSectionsRatios();
    latest.priceToBook = 4.0;
    FinancialRatios rival = valuationSectionsRatios();
    rival.priceToBook = 2.0;
    CompanyValuationState state = stateWith(latest, { { "RIV", rival } });
    FinancialRatios market = valuationSectionsRatios(), sector = valuationSectionsRatios();
    market.priceToBook = 5.0;
    sector.priceToBook = -1.0;
    state.marketAvgRatios = market;
    state.sectorAvgRatios = sector;

    // The market's P/B of 5 would give 20 and the sector's is negative, yet neither average has a
    // bar.
    const Card *card = cardTitled(cards(CardSection::Yield, state, "ACME"), "Book Value Yield");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(barsOf(card->bars), (Bars { { "ACME", 25.0 }, { "RIV", 50.0 } }));

    state.competitors.clear();
    card = cardTitled(cards(CardSection::Yield, state, "ACME"), "Book Value Yield");
    EXPECT_EQ(barsOf(card->bars), (Bars { { "ACME", 25.0 } })); // never a "Market Avg" bar

    // A P/B of 0 or below removes the whole card rather than leaving it without bars.
    for (const double priceToBook : { 0.0, -2.0 }) {
        state.financialRatios.front().priceToBook = priceToBook;
        EXPECT_EQ(cardTitled(cards(CardSection::Yield, state, "ACME"), "Book Value Yield"), nullptr) << priceToBook;
    }
}

// The yield section waits on competitors, while the enterprise-value section stays on Content
// until key metrics load.
TEST(ValuationSections, CardSectionsWaitForTheirData)
{
    CompanyValuationState state = stateWith(valuationSectionsRatios());
    state.isLoadingCompetitors = true;
    EXPECT_EQ(cardSection(CardSection::Yield, state, "ACME").value("status").toInt(), int(ScreenStatus::Loading));
    QVariantMap enterprise = cardSection(CardSection::EnterpriseValue, state, "ACME");
    EXPECT_EQ(enterprise.value("status").toInt(), int(ScreenStatus::Content));
    EXPECT_EQ(enterprise.value("pageHeight").toInt(), 250);
    EXPECT_EQ(enterprise.value("explanation").toString(),
        QStringLiteral(" Enterprise Value ratios use EV instead of market cap, providing a more complete valuation "
                       "picture..."));
    // The enterprise-value section is Loading only once key metrics are loading, and then asks for
    // three skeleton rows.
    state.isLoadingKeyMetrics = true;
    enterprise = cardSection(CardSection::EnterpriseValue, state, "ACME");
    EXPECT_EQ(enterprise.value("status").toInt(), int(ScreenStatus::Loading));
    EXPECT_EQ(enterprise.value("skeletonRows").toInt(), 3);

    // A fresh state clears both loading flags, and the YIELD entry opens that section, raising its
    // page height from the closed 250 to 300.
    state = stateWith(valuationSectionsRatios());
    state.showMore.insert(QStringLiteral("YIELD"), true);
    const QVariantMap yield = cardSection(CardSection::Yield, state, "ACME");
    EXPECT_EQ(yield.value("pageHeight").toInt(), 300);
    // The bare ratios record gives the yield section no cards, yet its full explanation is still
    // returned.
    EXPECT_TRUE(yield.value("cards").toList().isEmpty());
    EXPECT_TRUE(
        yield.value("explanation")
            .toString()
            .contains(QStringLiteral("<br>\u2022 Dividend Yield: Annual dividends as percentage of stock price<br>")));
}
