/*
 * Builds the JSON records served for companies, index funds, peers, competitors, executives,
 * employee counts and earnings. Quote fields come from latestFigures for the ticker at the given
 * time, and descriptive fields from the Listing or IndexFund record. Executive pay, employee
 * histories and earnings estimates are drawn from a SplitMix that randomFor gives for the listing
 * and a label, one draw after another, so the order of draws inside each function fixes every
 * generated figure. Lookups by ticker return nullopt when nothing matches; company and earnings
 * also accept index funds.
 */
#include "tools/market_data/fiscal_years.h"
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/payload_common.h"
#include "tools/market_data/series_cache.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace MarketData
{

namespace
{
// Each byte is cast to unsigned char before tolower, since passing a negative char is undefined.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Price times shares outstanding, rounded to a whole dollar: a 150.25 price on 1,000,000 shares
// gives 150,250,000.
int64_t marketCapAt(const Listing &listing, double price)
{
    return std::llround(price * double(listing.sharesOutstanding));
}

Json companyJson(const Listing &l, int64_t nowSeconds)
{
    // The figures are dereferenced unchecked, so every listing passed in must have figures for
    // nowSeconds.
    const DayFigures today = *latestFigures(l.ticker, nowSeconds);
    const double price = today.bar.close;
    // A moving average that is not available becomes JSON null instead of a number.
    const auto orNull = [](const std::optional<double> &value) { return value ? Json(rounded(*value)) : Json(); };
    // The ask and bid sit one cent either side of the close, which is also reported as the mid.
    return Json {
        { "id", l.ticker },
        { "ticker", l.ticker },
        { "name", l.name },
        { "description",
            l.name + " operates in the " + l.industry + " industry of the " + l.sector + " sector. Headquartered in "
                + l.city + ", " + l.state + ", it employs about " + std::to_string(l.employees)
                + " people. Its shares have traded on the " + l.exchange + " since " + l.ipoDate
                + ", and its chief executive is " + l.ceo + "." },
        { "sector", l.sector },
        { "industry", l.industry },
        { "exchange", l.exchange },
        { "website", l.website },
        { "image", "https://financialmodelingprep.com/image-stock/" + l.ticker + ".png" },
        { "country", "US" },
        { "currency", "USD" },
        { "ipoDate", l.ipoDate },
        { "marketCap", marketCapAt(l, price) },
        { "currentEmployeeCount", l.employees },
        { "phone", l.phone },
        { "address", l.address },
        { "city", l.city },
        { "state", l.state },
        { "zip", l.zip },
        { "ceo", l.ceo },
        { "isActive", true },
        { "isSP500", l.isSP500 },
        { "isNasdaq100", l.isNasdaq100 },
        { "isDow30", l.isDow30 },
        { "currentPrice", price },
        { "changePercent", rounded(today.changePercent, 4) },
        { "lastUpdated", isoInstant(nowSeconds) },
        { "currentAsk", rounded(price + 0.01) },
        { "currentBid", rounded(price - 0.01) },
        { "currentMid", price },
        { "beta", l.beta },
        { "volume", today.bar.volume },
        { "fiftyTwoWeekLow", today.week52Low },
        { "fiftyTwoWeekHigh", today.week52High },
        { "fiftyDayAverage", orNull(today.ma50) },
        { "twoHundredDayAverage", orNull(today.ma200) },
        { "createdAt", "2024-01-02T00:00:00.000Z" },
        { "updatedAt", isoInstant(nowSeconds) },
    };
}

// An index fund (or index) in the company records' form: its own quote and history, no business figures.
Json fundJson(const IndexFund &fund, int64_t nowSeconds)
{
    // As in companyJson, figures must exist for the fund's ticker.
    const DayFigures today = *latestFigures(fund.ticker, nowSeconds);
    const double price = today.bar.close;
    const auto orNull = [](const std::optional<double> &value) { return value ? Json(rounded(*value)) : Json(); };
    // Only a kind of exactly "Index" gets the volatility wording; every other kind is described as
    // an exchange-traded fund tracking fund.index. Market cap and employee count are null for
    // both.
    const bool isIndex = fund.kind == "Index";
    return Json {
        { "id", fund.ticker },
        { "ticker", fund.ticker },
        { "name", fund.name },
        { "description",
            isIndex ? fund.name
                    + " measures the market's expectation of volatility over the coming 30 days. It is "
                      "published by "
                    + fund.issuer + " since " + fund.inceptionDate + "."
                    : fund.name + " is an exchange-traded fund that tracks the " + fund.index + ". It is managed by "
                    + fund.issuer + " and has traded on the " + fund.exchange + " since " + fund.inceptionDate + "." },
        { "sector", "Financial Services" },
        { "industry", fund.kind },
        { "exchange", fund.exchange },
        { "website", fund.website },
        { "image", "https://financialmodelingprep.com/image-stock/" + fund.ticker + ".png" },
        { "country", "US" },
        { "currency", "USD" },
        { "ipoDate", fund.inceptionDate },
        { "marketCap", nullptr },
        { "currentEmployeeCount", nullptr },
        { "isActive", true },
        { "isSP500", false },
        { "isNasdaq100", false },
        { "isDow30", false },
        { "currentPrice", price },
        { "changePercent", rounded(today.changePercent, 4) },
        { "lastUpdated", isoInstant(nowSeconds) },
        { "currentAsk", rounded(price + 0.01) },
        { "currentBid", rounded(price - 0.01) },
        { "currentMid", price },
        { "beta", fund.beta },
        { "volume", today.bar.volume },
        { "fiftyTwoWeekLow", today.week52Low },
        { "fiftyTwoWeekHigh", today.week52High },
        { "fiftyDayAverage", orNull(today.ma50) },
        { "twoHundredDayAverage", orNull(today.ma200) },
        { "createdAt", "2024-01-02T00:00:00.000Z" },
        { "updatedAt", isoInstant(nowSeconds) },
    };
}

// One quarter's report: the quarter's share of its fiscal year, against a consensus a little off it.
// The actual figures and surprises are null until its report day has come.
Json earningsReport(const Listing &l, int year, int quarter, int64_t nowSeconds)
{
    // Hash parity splits listings between reporters: an even hash reports before the open ("bmo"),
    // an odd one after the close ("amc").
    const bool beforeOpen = hashText(l.ticker) % 2 == 0;
    const std::string fiscalQuarter = "Q" + std::to_string(quarter);
    const int64_t reportDay = earningsReportDay(l, year, quarter);
    const int64_t today = dayOf(nowSeconds);
    // A report is out once its day has passed, or on the day itself for a before-open reporter; an
    // after-close report dated today stays pending until the next day.
    const bool reported = reportDay < today || (reportDay == today && beforeOpen);
    const FiscalQuarter figures = MarketData::fiscalQuarter(l, fiscalYear(l, year, nowSeconds), quarter);
    SplitMix random = randomFor(l, "earnings/" + std::to_string(year) + fiscalQuarter);
    const double actualEps = rounded(figures.dilutedEps);
    const double actualRevenue = figures.revenue;
    // Consensus is the actual divided by a factor near 1.03: a draw of 0.4 gives exactly 1.03, so
    // an actual EPS of 1.03 gives an estimate of 1.00. The EPS draw is taken before the revenue
    // draw, whose factor centres on 1.01; swapping them changes both.
    const double estimatedEps = rounded(actualEps / (1.0 + 0.03 + 0.08 * (random.uniform() - 0.4)));
    const double estimatedRevenue = std::round(actualRevenue / (1.0 + 0.01 + 0.04 * (random.uniform() - 0.4)));
    // Until the report is out, the actual values and every surprise field are null while the
    // estimates stay filled in.
    const auto ifReported = [reported](double value) { return reported ? Json(value) : Json(); };
    const std::string date = isoDate(reportDay) + "T00:00:00.000Z";
    return Json {
        { "id", "earn_" + l.ticker + "_" + std::to_string(year) + fiscalQuarter },
        { "createdAt", "2024-01-02T00:00:00.000Z" },
        { "updatedAt", isoInstant(nowSeconds) },
        { "companyId", companyId(l) },
        { "ticker", l.ticker },
        { "date", date },
        { "period", fiscalQuarter },
        { "actualEPS", ifReported(actualEps) },
        { "estimatedEPS", estimatedEps },
        { "actualRevenue", ifReported(actualRevenue) },
        { "estimatedRevenue", estimatedRevenue },
        { "fiscalYear", std::to_string(year) },
        { "fiscalQuarter", fiscalQuarter },
        { "reportDate", date },
        { "reportTime", beforeOpen ? "bmo" : "amc" },
        { "epsSurprise", ifReported(rounded(actualEps - estimatedEps)) },
        { "epsSurprisePercent", ifReported(rounded((actualEps / estimatedEps - 1.0) * 100.0)) },
        { "revenueSurprise", ifReported(actualRevenue - estimatedRevenue) },
        { "revenueSurprisePercent", ifReported(rounded((actualRevenue / estimatedRevenue - 1.0) * 100.0)) },
    };
}
} // namespace

// Fills up to limit entries: listings first, then index funds, then comparison funds, each in
// stored order; a limit of 0 gives an empty array.
Json companyList(int64_t nowSeconds, size_t limit)
{
    Json list = Json::array();
    for (const Listing &listing : listings())
        if (list.size() < limit)
            list.push_back(companyJson(listing, nowSeconds));
    for (const auto *funds : { &indexFunds(), &comparisonFunds() })
        for (const IndexFund &fund : *funds)
            if (list.size() < limit)
                list.push_back(fundJson(fund, nowSeconds));
    return list;
}

Json searchCompanies(const std::string &query, int64_t nowSeconds)
{
    // Matching is case-insensitive: the ticker must start with the query, while the name may
    // contain it anywhere. For "ab", ticker ABC matches, XAB does not, and a name such as Cable
    // matches. An empty query matches every record.
    const std::string needle = lower(query);
    const auto matches = [&needle](const std::string &ticker, const std::string &name) {
        return lower(ticker).rfind(needle, 0) == 0 || lower(name).find(needle) != std::string::npos;
    };
    Json list = Json::array();
    for (const Listing &l : listings())
        if (matches(l.ticker, l.name))
            list.push_back(companyJson(l, nowSeconds));
    // Search has no limit, and funds always follow listings in the result.
    for (const auto *funds : { &indexFunds(), &comparisonFunds() })
        for (const IndexFund &fund : *funds)
            if (matches(fund.ticker, fund.name))
                list.push_back(fundJson(fund, nowSeconds));
    return list;
}

std::optional<Json> company(const std::string &ticker, int64_t nowSeconds)
{
    // A ticker found among listings is answered as a company before the index funds are searched.
    if (const Listing *listing = findListing(ticker))
        return companyJson(*listing, nowSeconds);
    if (const IndexFund *fund = findIndexFund(ticker))
        return fundJson(*fund, nowSeconds);
    return std::nullopt;
}

std::optional<Json> peers(const std::string &ticker)
{
    const Listing *self = findListing(ticker);
    if (!self)
        return std::nullopt;
    Json list = Json::array();
    // Peers are bare tickers of the other listings in the same sector, in listing order; funds
    // never appear and a fund ticker gives nullopt.
    for (const Listing &l : listings())
        if (l.sector == self->sector && l.ticker != self->ticker)
            list.push_back(l.ticker);
    return list;
}

std::optional<Json> competitors(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    const Listing *self = findListing(ticker);
    if (!self)
        return std::nullopt;
    std::vector<const Listing *> others;
    for (const Listing &l : listings())
        if (l.ticker != self->ticker)
            others.push_back(&l);
    // Same-sector listings come first, and within each group a larger basePrice times
    // sharesOutstanding ranks higher; the stable sort keeps listing order for ties. The ranking
    // uses basePrice, not the current price behind marketCap.
    std::stable_sort(others.begin(), others.end(), [&](const Listing *a, const Listing *b) {
        const bool aSame = a->sector == self->sector, bSame = b->sector == self->sector;
        if (aSame != bSame)
            return aSame;
        return a->basePrice * double(a->sharesOutstanding) > b->basePrice * double(b->sharesOutstanding);
    });
    Json list = Json::array();
    for (const Listing *l : others)
        if (list.size() < limit)
            list.push_back(companyJson(*l, nowSeconds));
    return list;
}

std::optional<Json> executives(const std::string &ticker, int64_t nowSeconds)
{
    const Listing *l = findListing(ticker);
    if (!l)
        return std::nullopt;
    SplitMix random = randomFor(*l, "executives");
    const int fiscalYear = currentYear(nowSeconds) - 1;
    // Size grows with the log of base market value: a base price of 100 on 1,000,000,000 shares
    // gives log10 of 1e11 minus 10, so 1.0; results are clamped to 0.2 through 2.5.
    const double size = std::clamp(std::log10(l->basePrice * double(l->sharesOutstanding)) - 10.0, 0.2, 2.5);
    const char *const titles[] = { "Chief Executive Officer",
        "Chief Financial Officer",
        "Chief Operating Officer",
        "General Counsel and Corporate Secretary" };
    Json list = Json::array();
    for (size_t rank = 0; rank < std::size(titles); ++rank) {
        bool female = false;
        // A name is drawn for every rank, including the chief executive whose drawn name is then
        // replaced, so each rank uses the same number of draws.
        std::string name = personName(random, female);
        if (rank == 0)
            name = l->ceo;
        // Pay is scaled by rank: 1.0 for the chief executive, then 0.30, 0.25 and 0.20.
        const double weight = rank == 0 ? 1.0 : 0.35 - 0.05 * double(rank);
        // Salary is rounded to whole thousands: a draw of 0.5 at weight 0.30 gives 1,200,000 times
        // 0.30, so 360,000.
        const int64_t salary = std::llround((900'000 + 600'000 * random.uniform()) * weight / 1000) * 1000;
        // Bonus is up to 80 percent of salary; option awards, when drawn, are a fifth of the stock
        // awards, and the total adds all seven parts.
        const int64_t bonus = std::llround(salary * random.uniform() * 0.8);
        const int64_t stockAwards = std::llround(9'000'000 * size * weight * (0.7 + 0.6 * random.uniform()));
        const int64_t optionAwards = random.uniform() < 0.4 ? std::llround(stockAwards * 0.2) : 0;
        const int64_t incentive = std::llround(2'500'000 * size * weight * random.uniform());
        const int64_t pension = random.uniform() < 0.3 ? std::llround(150'000 * random.uniform()) : 0;
        const int64_t other = std::llround(50'000 + 400'000 * random.uniform() * weight);
        const int64_t total = salary + bonus + stockAwards + optionAwards + incentive + pension + other;
        // Birth years fall in 1958 through 1977, and titleSince is at least 2008 and at most the
        // year before fiscalYear.
        const int yearBorn = 1958 + int(random.next() % 20);
        const int since = std::max(2008, fiscalYear - 1 - int(random.next() % 12));
        // The chief executive's gender stays null because that name comes from the listing, not
        // the draw.
        Json officer {
            { "id", "exec_" + l->ticker + "_" + std::to_string(rank + 1) },
            { "createdAt", "2024-01-02T00:00:00.000Z" },
            { "updatedAt", isoInstant(nowSeconds) },
            { "companyId", companyId(*l) },
            { "ticker", l->ticker },
            { "name", name },
            { "title", titles[rank] },
            { "pay", salary },
            { "currencyPay", "USD" },
            { "gender", rank == 0 ? Json() : Json(female ? "female" : "male") },
            { "yearBorn", yearBorn },
            { "titleSince", std::to_string(since) + "-01-01T00:00:00.000Z" },
            { "executiveName", name },
            { "executiveTitle", titles[rank] },
            { "fiscalYear", fiscalYear },
            { "salary", salary },
            { "bonus", bonus },
            { "stockAwards", stockAwards },
            { "optionAwards", optionAwards },
            { "nonEquityIncentive", incentive },
            { "pensionValue", pension },
            { "otherCompensation", other },
            { "totalCompensation", total },
            { "compensationCurrency", "USD" },
            { "isNamedExecutive", true },
        };
        list.push_back(std::move(officer));
    }
    return list;
}

std::optional<Json> employeeCounts(const std::string &ticker, int64_t nowSeconds)
{
    const Listing *l = findListing(ticker);
    if (!l)
        return std::nullopt;
    SplitMix random = randomFor(*l, "employees");
    const int lastYear = currentYear(nowSeconds) - 1;
    Json list = Json::array();
    // Walks back five years from last year: each earlier count is this year's count divided by one
    // plus a drawn growth rate, and it becomes the next iteration's count.
    double count = double(l->employees);
    for (int year = lastYear; year > lastYear - 5; --year) {
        const double growth = 0.02 + 0.08 * random.uniform();
        const int64_t employees = std::llround(count);
        // With 10,000 employees and a growth of 0.05, previous is 10,000 / 1.05 rounded to 9,524,
        // and changePercent comes to about 5.0.
        const int64_t previous = std::llround(count / (1.0 + growth));
        // Full-time is 93 percent with part-time the rest, and domestic 45 to 75 percent with
        // international the rest, so each pair sums to employeeCount.
        const int64_t fullTime = std::llround(employees * 0.93);
        const int64_t domestic = std::llround(employees * (0.45 + 0.3 * random.uniform()));
        // Research, sales and admin are fixed shares and operations takes what is left, so the
        // four segments sum exactly to employees.
        const int64_t research = std::llround(employees * 0.22), sales = std::llround(employees * 0.18),
                      admin = std::llround(employees * 0.08);
        list.push_back(Json {
            { "id", "emp_" + l->ticker + "_" + std::to_string(year) },
            { "createdAt", "2024-01-02T00:00:00.000Z" },
            { "updatedAt", isoInstant(nowSeconds) },
            { "ticker", l->ticker },
            { "reportDate", std::to_string(year + 1) + "-02-15T00:00:00.000Z" },
            { "periodEnd", std::to_string(year) + "-12-31T00:00:00.000Z" },
            { "formType", "10-K" },
            { "employeeCount", employees },
            { "fullTimeEmployees", fullTime },
            { "partTimeEmployees", employees - fullTime },
            { "domesticEmployees", domestic },
            { "internationalEmployees", employees - domestic },
            { "segmentBreakdown",
                Json { { "Operations", employees - research - sales - admin },
                    { "Research & Development", research },
                    { "Sales & Marketing", sales },
                    { "General & Administrative", admin } } },
            { "previousYearCount", previous },
            { "changePercent", rounded((double(employees) / double(previous) - 1.0) * 100.0) },
        });
        count = double(previous);
    }
    return list;
}

std::optional<Json> earnings(const std::string &ticker, int64_t nowSeconds)
{
    const Listing *l = findListing(ticker);
    if (!l) {
        // A fund or an index reports no earnings: known, with none, rather than unknown.
        if (findIndexFund(ticker))
            return Json::array();
        return std::nullopt;
    }
    // Quarters from three years back up to the first one not reported yet.
    std::vector<Json> reports;
    const int firstYear = currentYear(nowSeconds) - 3;
    // index counts quarters from Q1 of firstYear: index 5 is year firstYear + 1, quarter 2. The
    // loop stops after the first report whose actualEPS is null, so that pending report is the
    // last element.
    for (int index = 0;; ++index) {
        reports.push_back(earningsReport(*l, firstYear + index / 4, index % 4 + 1, nowSeconds));
        if (reports.back()["actualEPS"].is_null())
            break;
    }
    // Newest first: the coming report, then the last eight reported.
    Json list = Json::array();
    // The cap of 9 counts the pending report; when fewer than eight quarters are reported, all of
    // them are returned.
    for (auto it = reports.rbegin(); it != reports.rend() && list.size() < 9; ++it)
        list.push_back(*it);
    return list;
}

} // namespace MarketData
