/*
 * Turns a CompanyValuationState into the maps the Valuation tab draws. Each map carries a "status"
 * from ScreenStatus and a "message"; content maps add chart bars, table cells, summaries and
 * explanation texts. The three multiples are read through a table of pointers to FinancialRatios
 * members indexed by the Multiple value. The card sections follow cardRules, whose rows say how a
 * figure is scaled, which averages and competitors it is set against and in which order. Every
 * builder checks its loading flags first, then whether there is data, and only then builds
 * content; collapsible texts report the key the holder toggles and whether the state has it open.
 */
#include "app/features/company/company_details/tabs/blocs/company_valuation_sections.h"

#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"
#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_points.h"
#include "app/widgets/feedback/screen_status.h"

#include <QDateTime>
#include <algorithm>
#include <array>

namespace ValuationSections
{
namespace
{
using CompanyTabTexts::richText;
using CompanyTabTexts::Style;
using Field = std::optional<double> FinancialRatios::*;

// code serves as the explanation's showMoreKey and as the name of history points; label names the
// multiple in titles, leads and sentences.
struct MultipleRule {
    const char *code;
    const char *label;
    Field field;
};
// ruleOf indexes this table by the Multiple value, so the rows have to stay in the order of the
// enumerators' values.
constexpr std::array<MultipleRule, 3> multiples { {
    { "PE", "P/E", &FinancialRatios::priceToEarnings },
    { "PB", "P/B", &FinancialRatios::priceToBook },
    { "PS", "P/S", &FinancialRatios::priceToSales },
} };

const MultipleRule &ruleOf(Multiple multiple)
{
    return multiples[size_t(multiple)];
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds the map every section starts from: "status" as the ScreenStatus's integer value and
// "message", which is empty unless given.
QVariantMap statusMap(ScreenStatus status, QString message = {})
{
    return { { QStringLiteral("status"), int(status) }, { QStringLiteral("message"), std::move(message) } };
}

QVariantMap contentMap()
{
    return statusMap(ScreenStatus::Content);
}

// When closed, gives only the opening phrase ending in "..."; when open, gives the full text with
// the breakdown.
QString priceToEarningsText(bool open)
{
    if (!open)
        return richText({ { Style::Plain,
            " Price-to-Earnings ratio is a financial metric used to evaluate a company's current share price relative "
            "to ..." } });
    return richText({
        { Style::Plain,
            " Price-to-Earnings ratio is a financial metric used to evaluate a company's current share price relative "
            "to its earnings per share (EPS). It tells how much investors pay today for each dollar the company "
            "earns.",
            2 },
        { Style::Bold, "In short: " },
        { Style::Plain,
            "The lower the P/E ratio, the more undervalued the company. The higher it is, the more of its future "
            "growth the price already expects.",
            2 },
        { Style::Bold, "Here's the breakdown:", 2 },
        { Style::Bold, "\u2022 Price per share: " },
        { Style::Plain, "the current market price of one share of the company.", 1 },
        { Style::Bold, "\u2022 Earnings per share (EPS): " },
        { Style::Plain, "the company's net income divided by the number of its shares outstanding.", 2 },
        { Style::Plain,
            "The P/E ratio indicates how many years of the current earnings it would take to pay back the price of a "
            "share, and so how the market values the company's earning power.",
            2 },
        { Style::Bold, "\u2022 A high P/E ratio " },
        { Style::Plain,
            "may mean that investors expect strong growth of earnings, or that the stock is overvalued.",
            1 },
        { Style::Bold, "\u2022 A low P/E ratio " },
        { Style::Plain, "may mean that the stock is undervalued, or that investors expect the earnings to fall.", 2 },
        { Style::Plain,
            "A P/E ratio says most when it is compared with the company's own history and with similar companies "
            "of the same industry, since typical values differ widely between industries." },
    });
}

// Same closed and open split as priceToEarningsText, for P/B.
QString priceToBookText(bool open)
{
    if (!open)
        return richText(
            { { Style::Plain, " Price-to-Book ratio is a  financial metric used by investors to evaluate ..." } });
    return richText({
        { Style::Plain,
            " Price-to-Book ratio is a  financial metric used by investors to evaluate a company's valuation. It "
            "compares the market price of the company with the net value of its assets on the balance sheet.",
            2 },
        { Style::Bold, "In short: " },
        { Style::Plain,
            "The lower the P/B ratio, the more undervalued the company. A value below 1 means the shares trade "
            "for less than the company's book value.",
            2 },
        { Style::Bold, "Here's how it's calculated:", 2 },
        { Style::Bold, "\u2022 Price per share: " },
        { Style::Plain, "the current market price of one share of the company.", 1 },
        { Style::Bold, "\u2022 Book value per share: " },
        { Style::Plain,
            "the shareholders' equity (total assets minus total liabilities) divided by the shares "
            "outstanding.",
            2 },
        { Style::Plain, "The P/B ratio is the price per share divided by the book value per share.", 2 },
        { Style::Plain,
            "The ratio indicates how much investors pay for each dollar of the company's net assets, and so how "
            "much value they see beyond what the balance sheet shows.",
            2 },
        { Style::Bold, "\u2022 A high P/B ratio " },
        { Style::Plain,
            "may mean that investors expect high returns on the company's assets, or that the stock is overvalued.",
            1 },
        { Style::Bold, "\u2022 A low P/B ratio " },
        { Style::Plain,
            "may mean that the stock is undervalued, or that the company earns poor returns on its assets.",
            2 },
        { Style::Plain,
            "Compare the P/B ratio with the company's own history and with similar companies of the same "
            "industry: asset-heavy industries such as banks usually have lower ratios than software companies." },
    });
}

// Same closed and open split as priceToEarningsText, for P/S.
QString priceToSalesText(bool open)
{
    if (!open)
        return richText({ { Style::Plain,
            " Price-to-Sales ratio is a financial metric used by investors to evaluate a company's valuation relative "
            "to its revenue. ..." } });
    return richText({
        { Style::Plain,
            " Price-to-Sales ratio is a financial metric used by investors to evaluate a company's valuation relative "
            "to its revenue. It is useful where earnings are small or negative.",
            2 },
        { Style::Bold, "In short: " },
        { Style::Plain,
            "The lower the P/S ratio, the more undervalued the company. It shows how much investors pay for each "
            "dollar of sales.",
            2 },
        { Style::Bold, "Here's how it's calculated:", 2 },
        { Style::Bold, "\u2022 Market capitalization: " },
        { Style::Plain, "the price per share times the number of shares outstanding.", 1 },
        { Style::Bold, "\u2022 Total revenue: " },
        { Style::Plain, "the company's sales over the last year.", 2 },
        { Style::Plain, "The P/S ratio is the market capitalization divided by the total revenue.", 2 },
        { Style::Plain,
            "The ratio indicates how the market values each dollar of the company's sales, whatever its costs and "
            "margins are.",
            2 },
        { Style::Bold, "\u2022 A high P/S ratio " },
        { Style::Plain,
            "may mean that investors expect fast growth or high margins, or that the stock is overvalued.",
            1 },
        { Style::Bold, "\u2022 A low P/S ratio " },
        { Style::Plain, "may mean that the stock is undervalued, or that its sales bring little profit.", 2 },
        { Style::Plain,
            "Compare the P/S ratio with the company's own history and with similar companies of the same industry, "
            "since margins, and with them typical ratios, differ between industries." },
    });
}

// The rows of the card sections: how a card reads its figure, which averages and competitors it shows
// and whether it falls back on the market average.
enum class Scale { Plain, Percent, InverseBook };
enum class Average { Market, Industry, Sector };
// competitorCard sorts ascending for any order other than HighestFirst. Each rule with None has no
// competitors, so its order is never read.
enum class Order { None, LowestFirst, HighestFirst };

// A nullptr label marks an unused slot, and competitorCard skips such a slot.
struct AverageBar {
    const char *label;
    Average group;
};

struct CardRule {
    CardSection section;
    const char *title;
    // Chooses competitorCard (true) or fourBarCard (false) in cards.
    bool withCompetitors;
    Field field;
    Scale scale;
    std::array<AverageBar, 3> averages; // unused slots have no label
    Order order;
    // Adds the market average when the card would otherwise show only the company's bar.
    bool marketFallback;
};

constexpr AverageBar none { nullptr, Average::Market };
constexpr std::array<AverageBar, 3> allAverages {
    { { "Market", Average::Market }, { "Industry", Average::Industry }, { "Sector", Average::Sector } }
};
// One sector bar and two unused slots.
constexpr std::array<AverageBar, 3> sectorAverage { { { "Sector Avg", Average::Sector }, none, none } };

// Cards of a section come out in this table's order: four enterprise value cards, two cash flow
// cards and four yield cards. The Book Value Yield reads priceToBook and inverts it through
// Scale::InverseBook.
const std::array<CardRule, 10> cardRules { {
    { CardSection::EnterpriseValue,
        "EV/Revenue",
        false,
        &FinancialRatios::evToRevenue,
        Scale::Plain,
        allAverages,
        Order::None,
        false },
    { CardSection::EnterpriseValue,
        "EV/EBITDA",
        false,
        &FinancialRatios::evToEBITDA,
        Scale::Plain,
        allAverages,
        Order::None,
        false },
    { CardSection::EnterpriseValue,
        "EV/EBIT",
        true,
        &FinancialRatios::evToEBIT,
        Scale::Plain,
        sectorAverage,
        Order::LowestFirst,
        true },
    { CardSection::EnterpriseValue,
        "EV/FCF",
        true,
        &FinancialRatios::evToFCF,
        Scale::Plain,
        sectorAverage,
        Order::LowestFirst,
        true },
    { CardSection::CashFlow,
        "Price to Operating Cash Flow (P/OCF)",
        true,
        &FinancialRatios::priceToCashFlow,
        Scale::Plain,
        { { { "Market Avg", Average::Market },
            { "Sector Avg", Average::Sector },
            { "Industry Avg", Average::Industry } } },
        Order::LowestFirst,
        false },
    { CardSection::CashFlow,
        "Price to Free Cash Flow (P/FCF)",
        false,
        &FinancialRatios::priceToFreeCashFlow,
        Scale::Plain,
        allAverages,
        Order::None,
        false },
    { CardSection::Yield,
        "Earnings Yield",
        true,
        &FinancialRatios::earningsYield,
        Scale::Percent,
        sectorAverage,
        Order::HighestFirst,
        true },
    { CardSection::Yield,
        "Free Cash Flow Yield",
        true,
        &FinancialRatios::fcfYield,
        Scale::Percent,
        sectorAverage,
        Order::HighestFirst,
        true },
    { CardSection::Yield,
        "Dividend Yield",
        true,
        &FinancialRatios::dividendYield,
        Scale::Percent,
        sectorAverage,
        Order::HighestFirst,
        true },
    { CardSection::Yield,
        "Book Value Yield",
        true,
        &FinancialRatios::priceToBook,
        Scale::InverseBook,
        sectorAverage,
        Order::HighestFirst,
        false },
} };

// The card's figure of a record: yields in per cent, the book value yield only for a P/B above 0.
std::optional<double> figureOf(const CardRule &rule, const FinancialRatios *record)
{
    if (!record)
        return std::nullopt;
    // A record that lacks the field gives no figure, as does a missing record.
    const std::optional<double> value = record->*rule.field;
    if (!value)
        return std::nullopt;
    switch (rule.scale) {
    case Scale::Plain:
        return value;
    case Scale::Percent:
        // A yield stored as a fraction becomes per cent; for example, 0.052 gives 5.2.
        return NumberFormat::withoutNoise(*value * 100.0);
    case Scale::InverseBook:
        // A P/B of 4 gives a book value yield of 100 / 4 = 25. A P/B of 0 or below gives no figure
        // rather than dividing by it.
        return *value > 0.0 ? std::optional(NumberFormat::withoutNoise(100.0 / *value)) : std::nullopt;
    }
    // Reached only by a Scale value outside the three cases.
    return std::nullopt;
}

const FinancialRatios *averageOf(Average group, const CompanyValuationState &state)
{
    // Any group other than Market and Industry reads the sector average. The pointer points into
    // the state, so it stays valid only as long as the state does.
    const std::optional<FinancialRatios> &record = group == Average::Market ? state.marketAvgRatios
        : group == Average::Industry                                        ? state.industryAvgRatios
                                                                            : state.sectorAvgRatios;
    return record ? &*record : nullptr;
}

// Each competitor's latest ratios, in the state's order (largest market cap first).
template <typename Visit> void forEachCompetitor(const CompanyValuationState &state, Visit visit)
{
    // A competitor with no ratios, or an empty list, is skipped, and the first record of the list
    // is taken as the latest. Two competitors with one ticker both visit the same ratios.
    for (const CompanyRef &competitor : state.competitors) {
        const auto found = state.competitorRatios.find(competitor->ticker);
        if (found != state.competitorRatios.end() && !found->second.empty())
            visit(competitor->ticker, found->second.front());
    }
}

// Bars of exactly 0 are left out, and a missing average counts as 0, so an absent group and an
// average of 0 look the same. Even the company's own bar drops out when its figure is 0.
Card fourBarCard(const CardRule &rule, double company, const CompanyValuationState &state, const QString &ticker)
{
    Card card { text(rule.title), {}, 200 };
    const auto add = [&](const QString &name, double value) {
        if (value != 0.0)
            card.bars.append(ChartPoints::barMap(name, value));
    };
    add(ticker, company);
    for (const AverageBar &average : rule.averages)
        add(text(average.label), figureOf(rule, averageOf(average.group, state)).value_or(0.0));
    return card;
}

Card competitorCard(const CardRule &rule, double company, const CompanyValuationState &state, const QString &ticker)
{
    // The company's bar always comes first, whatever its sign.
    Card card { text(rule.title), { ChartPoints::barMap(ticker, company) }, 250 };
    for (const AverageBar &average : rule.averages) {
        if (!average.label)
            continue;
        // Any average that is present is shown, including 0 or a negative one, unlike competitors'
        // figures.
        if (const auto value = figureOf(rule, averageOf(average.group, state)))
            card.bars.append(ChartPoints::barMap(text(average.label), *value));
    }

    std::vector<std::pair<QString, double>> kept;
    forEachCompetitor(state, [&](const QString &competitor, const FinancialRatios &latest) {
        const auto value = figureOf(rule, &latest);
        // A competitor needs a positive figure, and only the first entry of a ticker counts, so a
        // repeated ticker gives one bar.
        const bool seen
            = std::any_of(kept.begin(), kept.end(), [&](const auto &entry) { return entry.first == competitor; });
        if (value && *value > 0.0 && !seen)
            kept.emplace_back(competitor, *value);
    });
    // The sort is stable, so equal figures keep the competitors' market cap order. With
    // LowestFirst, 12, 8 and 15 become 8, 12, 15; with HighestFirst they become 15, 12, 8.
    std::stable_sort(kept.begin(), kept.end(), [&](const auto &a, const auto &b) {
        return rule.order == Order::HighestFirst ? a.second > b.second : a.second < b.second;
    });
    // Only the first five after sorting are shown: the lowest multiples, or the highest yields.
    constexpr size_t shownCompetitors = 5;
    for (size_t i = 0; i < std::min(kept.size(), shownCompetitors); ++i)
        card.bars.append(ChartPoints::barMap(kept[i].first, kept[i].second));

    // One bar means no sector average and no competitor made it in. For Earnings Yield, for
    // example, a present market average then adds a "Market Avg" bar, while a rule without the
    // fallback stays at the single bar.
    if (card.bars.size() == 1 && rule.marketFallback)
        if (const auto market = figureOf(rule, averageOf(Average::Market, state)))
            card.bars.append(ChartPoints::barMap(QStringLiteral("Market Avg"), *market));
    return card;
}
} // namespace

QString code(Multiple multiple)
{
    return text(ruleOf(multiple).code);
}

QString label(Multiple multiple)
{
    return text(ruleOf(multiple).label);
}

std::optional<double> valueOf(Multiple multiple, const FinancialRatios *ratios)
{
    // No figure when there is no record or the record lacks the multiple.
    return ratios ? (*ratios).*ruleOf(multiple).field : std::nullopt;
}

std::optional<QString> summarySentence(
    Multiple multiple, std::optional<double> value, std::optional<double> sectorAverage)
{
    // A negative P/E gives its own sentence before any check of the sector average, so it shows
    // even without one.
    if (multiple == Multiple::PE && value && *value < 0.0)
        return QStringLiteral("P/E ratio is negative. This might be due to negative earnings, or company is losing "
                              "money. Company might be in a growth phase as well.");
    // A missing value, or a missing or non-positive sector average, gives no sentence. A negative
    // P/B or P/S with a positive average reads as "relatively low".
    if (!value || !sectorAverage || *sectorAverage <= 0.0)
        return std::nullopt;
    const QString name = label(multiple);
    // Bounds without the binary noise of the product, so that a value on the edge counts as on it.
    if (*value < NumberFormat::withoutNoise(0.9 * *sectorAverage))
        return name
            + QStringLiteral(" ratio is relatively low. If other values are healthy, company might be undervalued");
    // With a sector average of 20 the bounds are 18 and 22. So 17.9 is low, 18 up to just under 22
    // is on the same level, and 22 is higher.
    if (*value < NumberFormat::withoutNoise(1.1 * *sectorAverage))
        return name
            + QStringLiteral(" ratio is more or less on the same level with the sector average. If other values are "
                             "healthy, company might be fairly valued.");
    return name + QStringLiteral(" ratio is higher than the sector average. Company might be overvalued.");
}

QString explanation(Multiple multiple, bool open)
{
    switch (multiple) {
    case Multiple::PE:
        return priceToEarningsText(open);
    case Multiple::PB:
        return priceToBookText(open);
    case Multiple::PS:
        return priceToSalesText(open);
    }
    // Reached only by a Multiple value outside the three cases.
    return {};
}

QString cell(std::optional<double> value)
{
    // A missing value shows as "N/A"; any other value shows with two decimals.
    return value ? NumberFormat::qFixed(*value, 2) : QStringLiteral("N/A");
}

QVariantMap overview(Multiple multiple, const CompanyValuationState &state, const QString &ticker)
{
    if (state.isLoadingKeyMetrics)
        return statusMap(ScreenStatus::Loading);
    // Without a latest record the whole section is empty, even when averages have arrived.
    const FinancialRatios *latest = state.latestRatios();
    if (!latest)
        return statusMap(ScreenStatus::Empty, QStringLiteral("No valuation data available"));

    const auto averageValue = [&](const std::optional<FinancialRatios> &average) {
        return valueOf(multiple, average ? &*average : nullptr);
    };
    const std::optional<double> company = valueOf(multiple, latest);
    const std::optional<double> market = averageValue(state.marketAvgRatios);
    const std::optional<double> industry = averageValue(state.industryAvgRatios);
    const std::optional<double> sector = averageValue(state.sectorAvgRatios);

    QVariantList chartData;
    // Bars come in the order company, Market, Industry, Sector, and only for present values,
    // including 0 and negatives.
    const std::array<std::pair<QString, std::optional<double>>, 4> bars { { { ticker, company },
        { QStringLiteral("Market"), market },
        { QStringLiteral("Industry"), industry },
        { QStringLiteral("Sector"), sector } } };
    for (const auto &[name, value] : bars)
        if (value)
            chartData.append(ChartPoints::barMap(name, *value));

    QVariantMap section = contentMap();
    section.insert(QStringLiteral("chartData"), chartData);
    // The table's columns follow a different order from the bars; the cells below match these
    // columns.
    section.insert(QStringLiteral("columns"),
        QStringList { QStringLiteral("Company"),
            QStringLiteral("Industry"),
            QStringLiteral("Sector"),
            QStringLiteral("Market") });
    section.insert(QStringLiteral("cells"), QStringList { cell(company), cell(industry), cell(sector), cell(market) });
    // The summary sets the company against the sector average only.
    const std::optional<QString> sentence = summarySentence(multiple, company, sector);
    section.insert(QStringLiteral("summary"), sentence ? CompanyTabTexts::summary(*sentence) : QString());
    // The key is the uppercase code, such as "PE", which is what toggleShowMore receives.
    const QString key = code(multiple);
    const bool open = state.isOpen(key);
    section.insert(QStringLiteral("showMoreKey"), key);
    section.insert(QStringLiteral("isOpen"), open);
    section.insert(QStringLiteral("explanation"), explanation(multiple, open));
    return section;
}

QVariantMap history(Multiple multiple, const CompanyValuationState &state)
{
    if (state.isLoadingKeyMetrics)
        return statusMap(ScreenStatus::Loading);
    // Fewer than two records give no chart, even when the one record has a value.
    if (state.financialRatios.size() < 2)
        return statusMap(ScreenStatus::Empty, QStringLiteral("Insufficient historical data"));

    QVariantList points;
    // Walks the list backwards, so the points come in the reverse of the state's order.
    for (auto record = state.financialRatios.rbegin(); record != state.financialRatios.rend(); ++record) {
        const std::optional<double> value = valueOf(multiple, &*record);
        // Records with a missing or non-positive value, or without a date, are skipped. So two
        // records whose P/E values are both negative still end in the empty message below.
        if (!value || *value <= 0.0 || !record->date)
            continue;
        points.append(QVariantMap {
            { QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(record->date->millisecondsSinceEpoch(), Qt::UTC) },
            { QStringLiteral("value"), *value },
            { QStringLiteral("name"), code(multiple) } });
    }
    if (points.isEmpty())
        return statusMap(ScreenStatus::Empty, QStringLiteral("No historical data available"));
    QVariantMap section = contentMap();
    section.insert(QStringLiteral("lead"),
        QString(QStringLiteral("Change of the ") + label(multiple) + QStringLiteral(" over time:")));
    section.insert(QStringLiteral("chartData"), points);
    return section;
}

QVariantMap competitors(Multiple multiple, const CompanyValuationState &state, const QString &ticker)
{
    // Only the competitors' flag is checked. While key metrics still load, the company's bar is
    // missing until its ratios arrive.
    if (state.isLoadingCompetitors)
        return statusMap(ScreenStatus::Loading);
    QVariantList bars;
    // The company's bar shows only for a positive value, like the competitors' bars.
    if (const auto company = valueOf(multiple, state.latestRatios()); company && *company > 0.0)
        bars.append(ChartPoints::barMap(ticker, *company));
    // Unlike competitorCard, nothing here sorts, caps at five or merges repeated tickers; bars
    // keep the state's market cap order.
    forEachCompetitor(state, [&](const QString &competitor, const FinancialRatios &latest) {
        if (const auto value = valueOf(multiple, &latest); value && *value > 0.0)
            bars.append(ChartPoints::barMap(competitor, *value));
    });
    if (bars.isEmpty())
        return statusMap(ScreenStatus::Empty, QStringLiteral("No competitor comparison data available"));
    QVariantMap section = contentMap();
    section.insert(QStringLiteral("lead"),
        QString(QStringLiteral("Compare the ") + label(multiple)
            + QStringLiteral(" ratio to other companies from the same industry. See if the current value is optimal "
                             "or too high or low:")));
    section.insert(QStringLiteral("chartData"), bars);
    return section;
}

std::vector<Card> cards(CardSection section, const CompanyValuationState &state, const QString &ticker)
{
    std::vector<Card> built;
    const FinancialRatios *latest = state.latestRatios();
    // Rules of other sections are skipped, so a section's cards keep the table's order.
    for (const CardRule &rule : cardRules) {
        if (rule.section != section)
            continue;
        // The company's figure decides whether there is a card at all (a P/B of 0 or below: no book yield).
        const std::optional<double> company = figureOf(rule, latest);
        if (!company)
            continue;
        built.push_back(rule.withCompetitors ? competitorCard(rule, *company, state, ticker)
                                             : fourBarCard(rule, *company, state, ticker));
    }
    return built;
}

// These are the keys toggleShowMore receives for the card explanations.
QString showMoreKey(CardSection section)
{
    switch (section) {
    case CardSection::EnterpriseValue:
        return QStringLiteral("EV_RATIOS");
    case CardSection::CashFlow:
        return QStringLiteral("CASH_FLOW");
    case CardSection::Yield:
        return QStringLiteral("YIELD");
    }
    // Reached only by a CardSection value outside the three cases.
    return {};
}

QString cardExplanation(CardSection section, bool open)
{
    switch (section) {
    case CardSection::EnterpriseValue:
        if (!open)
            return richText({ { Style::Plain,
                " Enterprise Value ratios use EV instead of market cap, providing a more complete valuation "
                "picture..." } });
        return richText({
            { Style::Plain,
                " Enterprise Value (EV) represents the total cost to acquire a company, including debt and minus "
                "cash. EV ratios are preferred by many investors as they provide a capital structure-neutral "
                "valuation.",
                2 },
            { Style::Plain, "\u2022 EV/Revenue: Shows how much investors pay for each dollar of revenue", 1 },
            { Style::Plain,
                "\u2022 EV/EBITDA: Most popular EV ratio, shows valuation relative to operating earnings",
                1 },
            { Style::Plain, "\u2022 EV/EBIT: Similar to EV/EBITDA but includes depreciation", 1 },
            { Style::Plain, "\u2022 EV/FCF: Shows how much you pay for each dollar of free cash flow" },
        });
    case CardSection::CashFlow:
        if (!open)
            return richText({ { Style::Plain,
                " Cash flow multiples show how the market values the company's cash generation..." } });
        return richText({
            { Style::Plain,
                " Cash flow multiples are often considered more reliable than earnings multiples because cash flow is "
                "harder to manipulate through accounting practices.",
                2 },
            { Style::Plain,
                "\u2022 Price/Operating Cash Flow: Shows how much you pay for each dollar of operating cash",
                1 },
            { Style::Plain,
                "\u2022 Price/Free Cash Flow: Most important - shows price per dollar of cash available for "
                "shareholders" },
        });
    case CardSection::Yield:
        if (!open)
            return richText(
                { { Style::Plain, " Yield metrics show the return you get relative to the stock price..." } });
        return richText({
            { Style::Plain,
                " Yield metrics are the inverse of valuation multiples and show what return you get for your "
                "investment.",
                2 },
            { Style::Plain, "\u2022 Earnings Yield: Inverse of P/E ratio - shows earnings return on investment", 1 },
            { Style::Plain,
                "\u2022 FCF Yield: Shows free cash flow return - higher yields may indicate undervaluation",
                1 },
            { Style::Plain, "\u2022 Dividend Yield: Annual dividends as percentage of stock price", 1 },
            { Style::Plain, "\u2022 Book Value Yield: Inverse of P/B ratio - shows book value return" },
        });
    }
    // Reached only by a CardSection value outside the three cases.
    return {};
}

QVariantMap cardSection(CardSection section, const CompanyValuationState &state, const QString &ticker)
{
    // The yield section also waits for competitors; the other two card sections wait only for key
    // metrics.
    const bool loading = state.isLoadingKeyMetrics || (section == CardSection::Yield && state.isLoadingCompetitors);
    if (loading) {
        QVariantMap skeleton = statusMap(ScreenStatus::Loading);
        // The skeleton shows three rows for the enterprise value section and two for the others,
        // each two columns wide.
        skeleton.insert(QStringLiteral("skeletonRows"), section == CardSection::EnterpriseValue ? 3 : 2);
        skeleton.insert(QStringLiteral("skeletonColumns"), 2);
        return skeleton;
    }
    QVariantList built;
    // A section with no cards is still content, with an empty "cards" list and its explanation.
    for (const Card &card : cards(section, state, ticker))
        built.append(QVariantMap { { QStringLiteral("title"), card.title },
            { QStringLiteral("bars"), card.bars },
            { QStringLiteral("chartHeight"), card.chartHeight } });
    QVariantMap result = contentMap();
    const QString key = showMoreKey(section);
    const bool open = state.isOpen(key);
    result.insert(QStringLiteral("cards"), built);
    // The yield section is given a taller page, 300 against 250.
    result.insert(QStringLiteral("pageHeight"), section == CardSection::Yield ? 300 : 250);
    result.insert(QStringLiteral("showMoreKey"), key);
    result.insert(QStringLiteral("isOpen"), open);
    result.insert(QStringLiteral("explanation"), cardExplanation(section, open));
    return result;
}

std::optional<FairValueVerdict> fairValueVerdict(std::optional<double> price, double fairPrice)
{
    // No verdict without a positive price and a positive fair price.
    if (!price || *price <= 0.0 || fairPrice <= 0.0)
        return std::nullopt;
    // Overvalued above fair price plus 5 %, undervalued below fair price minus 5 %. With a fair
    // price of 100: 106 is overvalued, 94 undervalued, and 95 to 105 fairly valued.
    const double band = 0.05 * fairPrice;
    // Bounds without the binary noise of the product: 105 against a fair price of 100 is on the bound.
    if (*price > NumberFormat::withoutNoise(fairPrice + band))
        return FairValueVerdict::Overvalued;
    if (*price < NumberFormat::withoutNoise(fairPrice - band))
        return FairValueVerdict::Undervalued;
    return FairValueVerdict::FairlyValued;
}

QString verdictText(FairValueVerdict verdict)
{
    switch (verdict) {
    case FairValueVerdict::Overvalued:
        return QStringLiteral("The stock might be overvalued. The current price is higher than the fair price "
                              "(According to DCF model).");
    case FairValueVerdict::Undervalued:
        return QStringLiteral("The stock might be undervalued. The current price is lower than the fair price "
                              "(According to DCF model).");
    case FairValueVerdict::FairlyValued:
        return QStringLiteral("The stock is more or less fairly valued. The current price is close to the fair price "
                              "(According to DCF model).");
    }
    return {};
}

QVariantMap fairValue(const CompanyValuationState &state, std::optional<double> price)
{
    if (state.isLoadingDcf)
        return statusMap(ScreenStatus::Loading);
    if (state.dcf.empty())
        return statusMap(ScreenStatus::Empty, QStringLiteral("No DCF analysis available"));

    // With the latest valuation this is the only element; with a history it is the history's first
    // record.
    const double fairPrice = state.dcf.front().dcfValue;
    QVariantList bars;
    // Each bar shows only for a positive amount, so a non-positive fair price leaves just the
    // stock price bar and no verdict.
    if (fairPrice > 0.0)
        bars.append(ChartPoints::barMap(QStringLiteral("Fair Price (DCF)"), fairPrice));
    if (price && *price > 0.0)
        bars.append(ChartPoints::barMap(QStringLiteral("Stock Price"), *price));
    const std::optional<FairValueVerdict> verdict = fairValueVerdict(price, fairPrice);

    QVariantMap section = contentMap();
    section.insert(QStringLiteral("chartData"), bars);
    // Without a verdict the text is empty, not absent.
    section.insert(QStringLiteral("verdict"), verdict ? verdictText(*verdict) : QString());
    section.insert(QStringLiteral("explanation"),
        QStringLiteral("The discounted cash flow (DCF) is a valuation method used to estimate the value of an "
                       "investment based on its expected future cash flows. The DCF formula allows investors to "
                       "estimate the value of an investment based on its expected future cash flows."));
    return section;
}

} // namespace ValuationSections
