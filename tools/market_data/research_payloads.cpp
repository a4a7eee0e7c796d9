/*
 * Builds the JSON bodies of the research answers for one ticker. Each public function starts from
 * subjectOf, which pairs the listing with the latest trading day and the figures up to it, and
 * gives nothing for a ticker that is not a listing. Values come from generators seeded by ticker
 * and purpose, so the same call at the same moment gives the same answer, and the order of draws
 * within a function fixes every field. newestFirst sorts dated lists and cuts them to the limit.
 * The shareholder and institutional answers both take positions from heldShares, so a holder's
 * shares agree between them.
 */
#include "tools/market_data/fiscal_years.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/payload_common.h"
#include "tools/market_data/research_data.h"
#include "tools/market_data/series_cache.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace MarketData
{

namespace
{
// Fixed creation time used wherever no day of the item applies.
const std::string stamp = "2024-01-02T00:00:00.000Z";

// What every research answer starts from: the listing and the closes up to the latest trading day.
struct Subject {
    // Holds a reference to the listing found by subjectOf, not a copy.
    const Listing &listing;
    int64_t today;
    // Read through ->; closeOn and price take front() and back(), so the figures need at least one
    // day.
    Figures figures;

    // The close of the trading day on or before the given day.
    double closeOn(int64_t day) const
    {
        // Finds the first bar after day; the one before it is the last bar on or before day. With
        // bars on days 10, 11 and 14, day 13 gives day 11's close. A day before every bar gives
        // the first close.
        const auto after = std::upper_bound(
            figures->begin(), figures->end(), day, [](int64_t d, const DayFigures &f) { return d < f.bar.day; });
        return after == figures->begin() ? figures->front().bar.close : std::prev(after)->bar.close;
    }
    double price() const { return figures->back().bar.close; }
};

std::optional<Subject> subjectOf(const std::string &ticker, int64_t nowSeconds)
{
    const Listing *listing = findListing(ticker);
    if (!listing)
        return std::nullopt;
    // A weekend falls back to the Friday before, so today is always a trading day.
    const int64_t today = lastTradingDayOnOrBefore(dayOf(nowSeconds));
    return Subject { *listing, today, figuresUpTo(ticker, today) };
}

std::string dayText(int64_t day)
{
    // Days are written as midnight UTC instants.
    return isoDate(day) + "T00:00:00.000Z";
}

// The last calendar quarter's end strictly before the day.
int64_t lastQuarterEnd(int64_t day)
{
    const CivilDate date = civilFromDays(day);
    // A day in May gives quarter start month 4, and April 1 minus one day is March 31. The first
    // day of a quarter gives the end of the quarter before, so the result is always earlier than
    // the day.
    const int quarterStartMonth = (date.month - 1) / 3 * 3 + 1;
    return daysFromCivil({ date.year, quarterStartMonth, 1 }) - 1;
}

template <typename T, size_t N> const T &pick(SplitMix &random, const T (&items)[N])
{
    // Takes one next() draw, which advances the caller's sequence.
    return items[random.next() % N];
}

Json newestFirst(std::vector<std::pair<int64_t, Json>> dated, size_t limit)
{
    // stable_sort keeps items of the same day in generation order. A limit of 0 gives an empty
    // array.
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    Json list = Json::array();
    for (auto &[day, item] : dated)
        if (list.size() < limit)
            list.push_back(std::move(item));
    return list;
}

struct AmountBand {
    const char *range;
    // The dollar amount reported for a trade in this band.
    int64_t midpoint;
};
constexpr AmountBand amountBands[] = { { "$1,001 - $15,000", 8'000 },
    { "$15,001 - $50,000", 32'500 },
    { "$50,001 - $100,000", 75'000 },
    { "$100,001 - $250,000", 175'000 },
    { "$250,001 - $500,000", 375'000 },
    { "$500,001 - $1,000,000", 750'000 } };
// How many of the first trades are drawn from the last 80 days instead of the last year.
constexpr int recentCongressTrades = 6;
const char *const states[] = { "CA", "TX", "NY", "FL", "IL", "PA", "OH", "GA", "NC", "MI", "WA", "AZ" };

std::string significanceOf(double value)
{
    // Thresholds in dollars: 99,999 is SMALL and exactly 100,000 is MEDIUM.
    return value < 100'000 ? "SMALL" : value < 1'000'000 ? "MEDIUM" : value < 10'000'000 ? "LARGE" : "VERY_LARGE";
}

// The institutions that hold the demo companies, each with its usual share of a company.
struct Institution {
    const char *name;
    const char *cik;
    const char *type;
    double percent; // of the company's shares, before the company's and the quarter's variety
    bool majorHolder; // among the largest holders that the shareholder answer names
};
// Entries with majorHolder set are the ones the shareholder answer names. Each cik also seeds the
// holder's position and filing generators.
constexpr Institution institutions[] = {
    { "Vanguard Group Inc", "0000102909", "INVESTMENT_ADVISOR", 8.2, true },
    { "BlackRock Inc", "0001364742", "INVESTMENT_ADVISOR", 6.4, true },
    { "State Street Corp", "0000093751", "INVESTMENT_ADVISOR", 3.6, true },
    { "FMR LLC", "0000315066", "INVESTMENT_ADVISOR", 1.9, true },
    { "Geode Capital Management LLC", "0001214717", "INVESTMENT_ADVISOR", 1.8, true },
    { "Fidelity Contrafund", "0000024238", "MUTUAL_FUND", 1.1, false },
    { "Bridgewater Associates LP", "0001350694", "HEDGE_FUND", 0.12, false },
    { "Citadel Advisors LLC", "0001423053", "HEDGE_FUND", 0.35, false },
    { "Renaissance Technologies LLC", "0001037389", "HEDGE_FUND", 0.18, false },
    { "California Public Employees Retirement System", "0000919079", "PENSION_FUND", 0.3, false },
    { "JPMorgan Chase & Co", "0000019617", "BANK", 0.9, false },
    { "Northwestern Mutual Life Insurance Co", "0000072971", "INSURANCE_COMPANY", 0.08, false },
    { "Norges Bank", "0001374170", "OTHER", 1.0, false },
};

// An institution's position in a company at a quarter's end: a lasting size of its own, moved by up to
// a tenth from one quarter to the next. Every answer that names the holder reads it from here.
int64_t heldShares(const Listing &l, const Institution &institution, int64_t quarterEnd)
{
    // Seeded by ticker and cik only, so this factor stays the same in every quarter.
    SplitMix lasting(hashText(l.ticker + "/holder/" + institution.cik));
    // Also seeded by the quarter's end date, which gives each quarter its own small change.
    SplitMix quarter(hashText(l.ticker + "/holder/" + institution.cik + "/" + isoDate(quarterEnd)));
    // A table percent of 8.2 with both draws at 0.5 keeps 8.2% of the shares outstanding.
    const double percent = institution.percent * (0.8 + 0.4 * lasting.uniform()) * (0.95 + 0.1 * quarter.uniform());
    return std::llround(double(l.sharesOutstanding) * percent / 100.0);
}

std::string ratingFor(double targetToPrice)
{
    // The argument is target divided by price. A target 10% above the price (1.10) is BUY, and
    // exactly 0.95 is still HOLD.
    return targetToPrice >= 1.25 ? "STRONG_BUY"
        : targetToPrice >= 1.08  ? "BUY"
        : targetToPrice >= 0.95  ? "HOLD"
        : targetToPrice >= 0.85  ? "SELL"
                                 : "STRONG_SELL";
}
} // namespace

std::optional<Json> congressionalTrades(const std::string &ticker, int64_t nowSeconds, size_t limit)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    // Every trade's fields come from this one sequence in a fixed order, so reordering the draws
    // below changes every later trade.
    SplitMix random = randomFor(subject->listing, "congress");
    std::vector<std::pair<int64_t, Json>> trades;
    // Fourteen trades per ticker before the limit is applied.
    for (int i = 0; i < 14; ++i) {
        bool female = false;
        const std::string name = personName(random, female);
        // personName joins first and last name with a single space, so splitting at the first
        // space recovers both.
        const std::string firstName = name.substr(0, name.find(' '));
        const std::string lastName = name.substr(name.find(' ') + 1);
        // State and district are drawn even for senators, which keeps the sequence aligned across
        // trades.
        const bool senate = random.uniform() < 0.3;
        const double partyDraw = random.uniform();
        const std::string state = pick(random, states);
        const std::string district = std::to_string(1 + random.next() % 20);
        const double typeDraw = random.uniform();
        const AmountBand &band = pick(random, amountBands);
        // The first few trades are recent, so that every company has some of the last 90 days.
        const int64_t daysBack = int64_t(random.next() % (i < recentCongressTrades ? 80 : 365));
        const int64_t traded = lastTradingDayOnOrBefore(subject->today - daysBack);
        // Disclosure comes 5 to 60 days after the trade but never after today, so a recent trade
        // can show a shorter gap.
        const int64_t disclosed = std::min(subject->today, traded + 5 + int64_t(random.next() % 56));
        // Keyed by trade day for sorting. isLateDisclosure is set for gaps over 45 days, such as a
        // trade on day 100 disclosed on day 150.
        trades.emplace_back(traded,
            Json {
                { "id", "cong_" + ticker + "_" + std::to_string(i + 1) },
                { "createdAt", dayText(disclosed) },
                { "updatedAt", dayText(disclosed) },
                { "companyId", companyId(subject->listing) },
                { "ticker", ticker },
                { "transactionDate", dayText(traded) },
                { "disclosureDate", dayText(disclosed) },
                { "firstName", firstName },
                { "lastName", lastName },
                { "office", senate ? "Senator, " + state : "Representative, " + state + "-" + district },
                { "chamber", senate ? "SENATE" : "HOUSE" },
                { "party",
                    partyDraw < 0.48       ? "DEMOCRAT"
                        : partyDraw < 0.96 ? "REPUBLICAN"
                                           : "INDEPENDENT" },
                { "state", state },
                { "district", senate ? Json() : Json(district) },
                { "transactionType",
                    typeDraw < 0.55       ? "BUY"
                        : typeDraw < 0.95 ? "SELL"
                                          : "EXCHANGE" },
                { "amount", band.midpoint },
                { "amountRange", band.range },
                { "assetType", "Stock" },
                { "assetDescription", subject->listing.name + " - Common Stock" },
                { "isLateDisclosure", disclosed - traded > 45 },
                { "ptrLink", "https://disclosures.example.gov/ptr/" + ticker + "-" + std::to_string(i + 1) },
                { "comment", Json() },
            });
    }
    return newestFirst(std::move(trades), limit);
}

std::optional<Json> insiderTrades(const std::string &ticker, int64_t nowSeconds, size_t limit)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    // The officers of the executives answer, then two directors.
    std::vector<std::pair<std::string, std::string>> insiders;
    // Officer names and titles come from the executives answer for the same moment, so both
    // answers name the same people; that answer is dereferenced without a check.
    const Json officers = *executives(ticker, nowSeconds);
    for (const Json &officer : officers)
        insiders.emplace_back(officer.at("name"), officer.at("title"));
    // The directors' names, the starting holdings and every trade field below share this sequence
    // in this order.
    SplitMix random = randomFor(subject->listing, "insiders");
    for (int i = 0; i < 2; ++i) {
        bool female = false;
        insiders.emplace_back(personName(random, female), "Director");
    }
    std::vector<int64_t> owned;
    for (size_t i = 0; i < insiders.size(); ++i)
        owned.push_back(int64_t(20'000 + random.next() % 2'000'000));

    std::vector<std::pair<int64_t, Json>> trades;
    for (int i = 0; i < 18; ++i) {
        // insiders is never empty here, since two directors were always added.
        const size_t who = size_t(random.next() % insiders.size());
        const double draw = random.uniform();
        // One purchase, sale, grant and exercise of the last five months first, then drawn codes.
        const char *const leading[] = { "P", "S", "A", "M" };
        // Trade 0 is always a purchase and trade 3 an exercise. From trade 4 on, a draw of 0.6
        // gives P.
        const char *code = i < 4 ? leading[i]
            : draw < 0.55        ? "S"
            : draw < 0.65        ? "P"
            : draw < 0.8         ? "A"
            : draw < 0.95        ? "M"
                                 : "G";
        // Reported two days after the trade: a trade of the last two days is not known yet.
        const int64_t daysBack = 2 + int64_t(random.next() % (i < 4 ? 150 : 365));
        const int64_t traded = lastTradingDayOnOrBefore(subject->today - daysBack);
        const double price = rounded(subject->closeOn(traded));
        const int64_t shares = int64_t(500 + random.next() % 60'000);
        const bool grant = code[0] == 'A' || code[0] == 'G';
        // Codes A and G carry no price, value or significance.
        const double value = grant ? 0.0 : rounded(price * double(shares));
        // A sale cannot take holdings below zero: selling 5,000 of 3,000 owned leaves 0. Every
        // other code adds its shares.
        owned[who] += code[0] == 'S' ? -std::min(shares, owned[who]) : shares;
        const bool director = insiders[who].second == "Director";
        // sharesOwned follows the trades in generation order, not by date, because holdings are
        // updated before newestFirst sorts them.
        trades.emplace_back(traded,
            Json {
                { "id", "ins_" + ticker + "_" + std::to_string(i + 1) },
                { "createdAt", dayText(traded + 2) },
                { "updatedAt", dayText(traded + 2) },
                { "companyId", companyId(subject->listing) },
                { "ticker", ticker },
                { "transactionDate", dayText(traded) },
                { "reportedDate", dayText(traded + 2) },
                { "insiderName", insiders[who].first },
                { "insiderTitle", insiders[who].second },
                { "transactionCode", code },
                { "pricePerShare", grant ? Json() : Json(price) },
                { "shares", shares },
                { "value", grant ? Json() : Json(value) },
                { "sharesOwned", std::to_string(owned[who]) },
                { "significance", grant ? Json() : Json(significanceOf(value)) },
                { "form", "4" },
                { "relationship", director ? "Director" : "Officer" },
                { "isDirect", random.uniform() < 0.85 },
                { "notes", code[0] == 'S' ? Json("Sale under a Rule 10b5-1 trading plan") : Json() },
            });
    }
    return newestFirst(std::move(trades), limit);
}

std::optional<Json> dcfAnalyses(const std::string &ticker, int64_t nowSeconds)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    const Listing &l = subject->listing;
    // The lasting margin, both rates and each quarter's change all come from this sequence.
    SplitMix random = randomFor(l, "dcf");
    // Each company is over- or undervalued by a lasting margin; the quarters wander around it.
    const double margin = -0.2 + 0.55 * random.uniform();
    // The discount rate rises with beta: beta 1.2 and a draw of 0.5 give 0.065 + 0.012 + 0.01 =
    // 0.087.
    const double wacc = rounded(0.065 + 0.01 * l.beta + 0.02 * random.uniform(), 4);
    const double growth = rounded(0.02 + 0.015 * random.uniform(), 4);
    Json list = Json::array();
    for (int quarter = 0; quarter < 8; ++quarter) {
        // Eight points 91 days apart, each moved back to a trading day, newest first without
        // sorting.
        const int64_t day = lastTradingDayOnOrBefore(subject->today - 91 * quarter);
        const double price = rounded(subject->closeOn(day));
        // Each quarter adds up to four points either way around the lasting margin.
        const double value = rounded(price * (1.0 + margin + 0.08 * (random.uniform() - 0.5)));
        const double shares = double(l.sharesOutstanding);
        const double equity = std::round(value * shares);
        // Chosen so the growing-perpetuity terminal value below, FCF*(1+g)/(wacc-g), equals equity
        // divided by 1.6.
        const double freeCashFlow = std::round(equity * (wacc - growth) / (1.0 + growth) / 1.6);
        // enterpriseValue is equity plus 6%. It and terminalValue are sent as text; the other
        // amounts are sent as numbers.
        list.push_back(Json {
            { "id", "dcf_" + ticker + "_" + isoDate(day) },
            { "createdAt", dayText(day) },
            { "updatedAt", dayText(day) },
            { "companyId", companyId(l) },
            { "ticker", ticker },
            { "date", dayText(day) },
            { "dcfValue", value },
            { "stockPrice", price },
            { "upside", rounded(value - price) },
            { "upsidePercent", rounded((value / price - 1.0) * 100.0) },
            { "recommendation",
                value > price * 1.15      ? "BUY"
                    : value < price * 0.9 ? "SELL"
                                          : "HOLD" },
            { "enterpriseValue", std::to_string(int64_t(equity * 1.06)) },
            { "equityValue", equity },
            { "sharesOutstanding", l.sharesOutstanding },
            { "freeCashFlow", freeCashFlow },
            { "wacc", wacc },
            { "terminalValue", std::to_string(int64_t(freeCashFlow * (1.0 + growth) / (wacc - growth))) },
            { "growthRate", growth },
            { "discountRate", wacc },
            { "assumptions",
                Json { { "projectionYears", 5 },
                    { "revenueGrowth", rounded(growth * 2.5, 4) },
                    { "terminalGrowthRate", growth },
                    { "taxRate", 0.21 },
                    { "riskFreeRate", 0.042 },
                    { "marketRiskPremium", 0.055 },
                    { "beta", l.beta } } },
        });
    }
    return list;
}

std::optional<Json> analystCoverage(const std::string &ticker, int64_t nowSeconds, size_t limit)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    // Each firm gives exactly one rating, so the list has twelve items before the limit.
    static const char *const firms[] = { "Morgan Stanley",
        "Goldman Sachs",
        "J.P. Morgan",
        "Bank of America Securities",
        "Citigroup",
        "Wells Fargo",
        "Barclays",
        "UBS",
        "Jefferies",
        "Evercore ISI",
        "Bernstein",
        "Piper Sandler" };
    SplitMix random = randomFor(subject->listing, "coverage");
    std::vector<std::pair<int64_t, Json>> ratings;
    for (size_t i = 0; i < std::size(firms); ++i) {
        bool female = false;
        const std::string analyst = personName(random, female);
        // Up to 179 days back, moved to a trading day.
        const int64_t day = lastTradingDayOnOrBefore(subject->today - int64_t(random.next() % 180));
        const double price = subject->closeOn(day);
        // A draw of 0 gives 85% of the price and a draw of 1 gives 135%, rounded to whole dollars.
        const double target = std::round(price * (0.85 + 0.5 * random.uniform()));
        // The previous target comes from the new one. A draw below about 0.6 makes it lower, so
        // the rationale says the target was raised.
        const double previousTarget = std::round(target * (0.88 + 0.2 * random.uniform()));
        const std::string rating = ratingFor(target / price);
        // The previous rating is judged against the same day's price as the new one.
        const std::string previous = ratingFor(previousTarget / price);
        // When the previous rating equals the new one, it is left null about half the time. That
        // draw is taken only in that case, so later analysts' draws depend on it.
        ratings.emplace_back(day,
            Json {
                { "id", "cov_" + ticker + "_" + std::to_string(i + 1) },
                { "createdAt", dayText(day) },
                { "updatedAt", dayText(day) },
                { "companyId", companyId(subject->listing) },
                { "ticker", ticker },
                { "publishDate", dayText(day) },
                { "analystName", analyst },
                { "analystFirm", firms[i] },
                { "rating", rating },
                { "previousRating", previous == rating && random.uniform() < 0.5 ? Json() : Json(previous) },
                { "priceTarget", target },
                { "previousPriceTarget", previousTarget },
                { "currency", "USD" },
                { "rationale",
                    target >= previousTarget ? "Raises the target on steady execution and margin resilience"
                                             : "Trims the target on slower growth and valuation" },
            });
    }
    return newestFirst(std::move(ratings), limit);
}

std::optional<Json> analystEstimates(const std::string &ticker, int64_t nowSeconds, size_t limit)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    const Listing &l = subject->listing;
    // Eight fiscal years: five back, the current one and two ahead.
    const int thisYear = currentYear(nowSeconds);
    std::vector<std::pair<int64_t, Json>> estimates;
    for (int year = thisYear - 5; year <= thisYear + 2; ++year) {
        const FiscalYear actual = fiscalYear(l, year, nowSeconds);
        // The year is reported with its fourth quarter, early the next year.
        const int64_t reportDay = earningsReportDay(l, year, 4);
        // A year counts as reported only once its report day is strictly before today.
        const bool reported = reportDay < subject->today;
        // Seeded per year, so one year's estimate does not shift when the range of years changes.
        SplitMix random = randomFor(l, "estimates/" + std::to_string(year));
        // Reported years were beaten by a little; the consensus of coming years misses the course the
        // business is on by more the further out it looks.
        const double yearsAhead = std::max(0.0, double(reportDay - subject->today) / 365.25);
        // Reported years are estimated 0.5% to 3.5% under the actual, so their surprises are
        // positive.
        const double miss = reported ? -(0.005 + 0.03 * random.uniform())
                                     : (0.02 + 0.03 * yearsAhead) * (2.0 * random.uniform() - 1.0);
        const double width = 0.04 + 0.04 * yearsAhead;
        const double revenue = std::round(actual.revenue * (1.0 + miss));
        const double eps = rounded(actual.dilutedEps() * (1.0 + miss));
        // The net income estimate is the EPS estimate times the diluted shares, so the two agree.
        const double netIncome = std::round(eps * actual.dilutedShares());
        const double ebitda = std::round(actual.ebitda * (1.0 + miss));
        const auto high = [&](double value) { return rounded(value * (1.0 + width)); };
        const auto low = [&](double value) { return rounded(value * (1.0 - width)); };
        // Actual and surprise fields stay null until the year is reported.
        const auto ifReported = [reported](double value) { return reported ? Json(value) : Json(); };
        const auto surprise = [reported](double actualValue, double estimate) {
            // An actual of 2.10 against an estimate of 2.00 gives 5.0.
            return reported ? Json(rounded((actualValue / estimate - 1.0) * 100.0)) : Json();
        };
        const double actualEps = rounded(actual.dilutedEps());
        // updatedAt moves with now for years not yet reported; for reported years it is fixed to
        // the report day.
        estimates.emplace_back(reportDay,
            Json {
                { "id", "est_" + ticker + "_FY" + std::to_string(year) },
                { "createdAt", stamp },
                { "updatedAt", reported ? dayText(reportDay) : isoInstant(nowSeconds) },
                { "ticker", ticker },
                { "reportDate", dayText(reportDay) },
                { "fiscalPeriod", "FY" },
                { "fiscalYear", year },
                { "revenueEstimated", revenue },
                { "revenueActual", ifReported(actual.revenue) },
                { "revenueAnalystCount", 18 + int(random.next() % 15) },
                { "revenueHigh", high(revenue) },
                { "revenueLow", low(revenue) },
                { "epsEstimated", eps },
                { "epsActual", ifReported(actualEps) },
                { "epsAnalystCount", 20 + int(random.next() % 15) },
                { "epsHigh", high(eps) },
                { "epsLow", low(eps) },
                { "ebitdaEstimated", ebitda },
                { "ebitdaActual", ifReported(std::round(actual.ebitda)) },
                { "ebitdaAnalystCount", 10 + int(random.next() % 10) },
                { "ebitdaHigh", high(ebitda) },
                { "ebitdaLow", low(ebitda) },
                { "netIncomeEstimated", netIncome },
                { "netIncomeActual", ifReported(std::round(actual.netIncome)) },
                { "netIncomeAnalystCount", 12 + int(random.next() % 10) },
                { "netIncomeHigh", high(netIncome) },
                { "netIncomeLow", low(netIncome) },
                { "revenueSurprisePercent", surprise(actual.revenue, revenue) },
                { "epsSurprisePercent", surprise(actualEps, eps) },
            });
    }
    // The latest report day comes first, so the coming years lead and a small limit drops the
    // oldest reported years.
    return newestFirst(std::move(estimates), limit);
}

std::optional<Json> majorShareholders(const std::string &ticker, int64_t nowSeconds)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    const Listing &l = subject->listing;
    // The two quarter ends before today: a day in May gives the end of March and the end of the
    // previous December.
    const int64_t reportDay = lastQuarterEnd(subject->today);
    const int64_t earlierDay = lastQuarterEnd(reportDay);
    struct Holder {
        std::string name;
        const char *type;
        const char *cik;
        int64_t shares;
        int64_t previous;
    };
    std::vector<Holder> holders;
    // The largest institutions, with the same positions as their filings in the institutional holdings.
    for (const Institution &institution : institutions) {
        if (institution.majorHolder)
            holders.push_back({ institution.name,
                "INSTITUTION",
                institution.cik,
                heldShares(l, institution, reportDay),
                heldShares(l, institution, earlierDay) });
    }
    // Only institutions are sorted by size; the CEO and the individual added after them stay last
    // whatever their size.
    std::stable_sort(
        holders.begin(), holders.end(), [](const Holder &a, const Holder &b) { return a.shares > b.shares; });
    SplitMix random = randomFor(l, "holders");
    bool female = false;
    // A person's previous position is derived by dividing by 0.97 to 1.03, so the change stays
    // within about 3% either way.
    const auto person = [&](std::string name, const char *type, double percent) {
        const int64_t shares = std::llround(double(l.sharesOutstanding) * percent / 100.0);
        holders.push_back({ std::move(name),
            type,
            nullptr,
            shares,
            std::llround(double(shares) / (0.97 + 0.06 * random.uniform())) });
    };
    // The CEO's percent is drawn before the individual's name, so swapping these two lines changes
    // both holders.
    person(l.ceo, "INSIDER", 0.05 + 1.5 * random.uniform());
    person(personName(random, female), "INDIVIDUAL", 0.1 + 0.4 * random.uniform());

    // Values use the close on the quarter-end day, or on the last trading day before it.
    const double price = subject->closeOn(reportDay);
    Json list = Json::array();
    for (const Holder &holder : holders) {
        // Ids count from 1 in sorted list order. updatedAt is set 45 days after the quarter's end.
        list.push_back(Json {
            { "id", "hold_" + ticker + "_" + std::to_string(list.size() + 1) },
            { "createdAt", stamp },
            { "updatedAt", dayText(reportDay + 45) },
            { "ticker", ticker },
            { "shareholderName", holder.name },
            { "shareholderType", holder.type },
            { "shareholderCik", holder.cik ? Json(holder.cik) : Json() },
            { "reportDate", dayText(reportDay) },
            { "shares", std::to_string(holder.shares) },
            { "percentOfShares", rounded(100.0 * double(holder.shares) / double(l.sharesOutstanding), 3) },
            { "value", std::llround(double(holder.shares) * price) },
            { "previousShares", holder.previous },
            { "changeInShares", holder.shares - holder.previous },
        });
    }
    return list;
}

std::optional<Json> institutionalHoldings(const std::string &ticker, int64_t nowSeconds)
{
    const auto subject = subjectOf(ticker, nowSeconds);
    if (!subject)
        return std::nullopt;
    const Listing &l = subject->listing;
    const int64_t reportDay = lastQuarterEnd(subject->today);
    const int64_t earlierDay = lastQuarterEnd(reportDay);
    // One quarter's filing of an institution; with the quarter before's position when that is known.
    const auto filing = [&](const Institution &institution, int64_t day, std::optional<int64_t> previous) {
        // Each filing has its own generator seeded by ticker, cik and quarter, so its portfolio
        // share and option counts never disturb the position draws.
        SplitMix random(hashText(ticker + "/filing/" + institution.cik + "/" + isoDate(day)));
        const int64_t shares = heldShares(l, institution, day);
        const bool hedgeFund = std::string_view(institution.type) == "HEDGE_FUND";
        // Hedge funds draw 0.5% to 3.5% of their portfolio; the others draw 0.2% to 4.2%.
        const double portfolioShare = hedgeFund ? 0.5 + 3.0 * random.uniform() : 0.2 + 4.0 * random.uniform();
        const auto optionShares = [&] {
            // Called once for puts and once for calls, each with its own draw; other types get
            // null without drawing.
            return hedgeFund ? Json(std::to_string(std::llround(double(shares) * 0.2 * random.uniform()))) : Json();
        };
        // Share counts are sent as text, and an absent count becomes null.
        const auto count = [](std::optional<int64_t> n) { return n ? Json(std::to_string(*n)) : Json(); };
        return Json {
            { "id", "inst_" + ticker + "_" + isoDate(day) + "_" + institution.cik },
            { "createdAt", stamp },
            { "updatedAt", dayText(day + 45) },
            { "ticker", ticker },
            { "institutionName", institution.name },
            { "institutionCik", institution.cik },
            { "institutionType", institution.type },
            { "reportDate", dayText(day) },
            { "filingDate", dayText(day + 45) },
            { "formType", "13F-HR" },
            { "shares", std::to_string(shares) },
            { "value", std::to_string(std::llround(double(shares) * subject->closeOn(day))) },
            { "percentOfPortfolio", rounded(portfolioShare) },
            { "percentOfShares", rounded(100.0 * double(shares) / double(l.sharesOutstanding), 3) },
            { "previousShares", count(previous) },
            { "changeInShares", previous ? count(shares - *previous) : Json() },
            { "changePercent", previous ? Json(rounded((double(shares) / double(*previous) - 1.0) * 100.0)) : Json() },
            { "putShares", optionShares() },
            { "callShares", optionShares() },
        };
    };
    Json list = Json::array();
    for (const Institution &institution : institutions)
        list.push_back(filing(institution, reportDay, heldShares(l, institution, earlierDay)));
    for (const Institution &institution : institutions)
        list.push_back(filing(institution, earlierDay, std::nullopt));
    // Twenty-six filings, two for each of the thirteen institutions, with no limit applied.
    return list;
}

} // namespace MarketData
