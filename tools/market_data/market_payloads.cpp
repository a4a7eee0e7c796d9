/*
 * Builds the demo server's quote, candle, return, index, breadth, sector, mover, indicator and
 * market-status payloads from the per-day figures that latestFigures and figuresUpTo supply for a
 * ticker. The market-wide answers share one path: marketToday gathers each listing's latest
 * figures in listing order, rankedRows filters, orders and caps them, and stockRow formats each
 * chosen stock with every figure any list uses. Figures for listed companies and index funds are
 * dereferenced without a check in several places, so each of them must have figures at the
 * requested moment. Per-ticker calls give nullopt when the ticker has no figures or no listing.
 */
#include "tools/market_data/listings.h"
#include "tools/market_data/market_data.h"
#include "tools/market_data/series_cache.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace MarketData
{

namespace
{
// Indexed by the civil month minus one, so the month must be 1 to 12.
const char *const monthNames[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

// A missing figure becomes JSON null, so the client can tell "not available" apart from zero.
Json orNull(const std::optional<double> &value, int decimals = 2)
{
    return value ? Json(rounded(*value, decimals)) : Json();
}

// Index funds and comparison instruments are not listings, so they have no share count and their
// market values come out null.
std::optional<int64_t> sharesOf(const std::string &ticker)
{
    const Listing *listing = findListing(ticker);
    return listing ? std::optional(listing->sharesOutstanding) : std::nullopt;
}

// firstClose is the close of the first candle in the requested range, so changeOverTime starts at
// 0 and tracks growth from there: a first close of 100 and a close of 110 give 0.1. The vwap is
// the typical price (high + low + close) / 3, and adjClose repeats the close.
Json candleJson(const std::string &ticker, const DayFigures &f, double firstClose)
{
    const Bar &b = f.bar;
    const CivilDate date = civilFromDays(b.day);
    const std::string day = isoDate(b.day);
    // Every candle is stamped as created and updated at 21:00 UTC of its day.
    const std::string closeTime = day + "T21:00:00.000Z";
    const auto shares = sharesOf(ticker);
    const Listing *listing = findListing(ticker);
    return Json {
        { "id", ticker + "-" + day },
        { "createdAt", closeTime },
        { "updatedAt", closeTime },
        { "ticker", ticker },
        { "date", day + "T00:00:00.000Z" },
        { "dataType", "DAILY" },
        { "open", b.open },
        { "high", b.high },
        { "low", b.low },
        { "close", b.close },
        { "adjClose", b.close },
        { "volume", b.volume },
        { "unadjustedVolume", b.volume },
        { "avgVolume", std::llround(f.avgVolume) },
        { "change", rounded(f.change) },
        { "changePercent", rounded(f.changePercent, 4) },
        { "changeOverTime", rounded(b.close / firstClose - 1.0, 6) },
        { "vwap", rounded((b.high + b.low + b.close) / 3.0) },
        { "label",
            std::string(monthNames[date.month - 1]) + " " + std::to_string(date.day) + ", "
                + std::to_string(date.year) },
        { "marketCap", shares ? Json(std::llround(b.close * double(*shares))) : Json() },
        { "enterpriseValue", nullptr },
        { "beta", listing ? Json(listing->beta) : Json() },
        { "volatility", orNull(f.volatility, 4) },
        { "rsi", orNull(f.rsi) },
        { "ma20", orNull(f.ma20) },
        { "ma50", orNull(f.ma50) },
        { "ma200", orNull(f.ma200) },
        { "bbUpper", orNull(f.bbUpper) },
        { "bbMiddle", orNull(f.ma20) },
        { "bbLower", orNull(f.bbLower) },
        { "week52High", f.week52High },
        { "week52Low", f.week52Low },
        { "dividendYield", listing ? Json(rounded(listing->dividendYield * 100.0)) : Json() },
        { "fcfYield", nullptr },
        { "earningsYield", nullptr },
    };
}

// The figures of every listed company at "now", in listing order.
std::vector<std::pair<const Listing *, DayFigures>> marketToday(int64_t nowSeconds)
{
    // latestFigures is dereferenced unchecked: each listing must have figures at nowSeconds.
    std::vector<std::pair<const Listing *, DayFigures>> all;
    for (const Listing &listing : listings())
        all.emplace_back(&listing, *latestFigures(listing.ticker, nowSeconds));
    return all;
}

// A missing average gives 0 rather than null; a price of 110 against an average of 100 gives 10.
double percentFrom(double price, const std::optional<double> &average)
{
    return average ? (price / *average - 1.0) * 100.0 : 0.0;
}

// One stock of the overview's lists, with every figure any list shows.
Json stockRow(const Listing &l, const DayFigures &f)
{
    // volumeRatio divides by avgVolume, so that average must be nonzero for a finite ratio.
    const double price = f.bar.close;
    return Json {
        { "ticker", l.ticker },
        { "name", l.name },
        { "price", price },
        { "change", rounded(f.change) },
        { "changePercent", rounded(f.changePercent) },
        { "volume", f.bar.volume },
        { "avgVolume", std::llround(f.avgVolume) },
        { "volumeRatio", rounded(double(f.bar.volume) / f.avgVolume) },
        { "rsi", orNull(f.rsi) },
        { "return52Week", rounded(f.return52Week) },
        { "week52High", f.week52High },
        { "week52Low", f.week52Low },
        { "ma50", orNull(f.ma50) },
        { "ma200", orNull(f.ma200) },
        { "percentFromMA50", rounded(percentFrom(price, f.ma50)) },
        { "percentFromMA200", rounded(percentFrom(price, f.ma200)) },
    };
}

using Row = std::pair<const Listing *, DayFigures>;

// The rows that pass the filter, ordered by the key (highest first unless ascending), at most limit.
Json rankedRows(const std::vector<Row> &rows,
    size_t limit,
    const std::function<bool(const DayFigures &)> &keep,
    const std::function<double(const DayFigures &)> &key,
    bool ascending)
{
    // Holds pointers into rows, so rows must outlive this call.
    std::vector<const Row *> chosen;
    for (const Row &row : rows)
        if (keep(row.second))
            chosen.push_back(&row);
    // A stable sort keeps listing order among stocks with equal keys, which makes the lists
    // repeatable.
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Row *a, const Row *b) {
        return ascending ? key(a->second) < key(b->second) : key(a->second) > key(b->second);
    });
    Json list = Json::array();
    // The cap is applied after sorting, so only the best limit rows are kept; a limit of 0 gives
    // an empty list.
    for (const Row *row : chosen)
        if (list.size() < limit)
            list.push_back(stockRow(*row->first, row->second));
    return list;
}

// lower_bound finds the first day on or after fromDay; when fromDay lies past the last day, the
// last day is used and the return is 0. Dividends are added linearly as yield times years: a close
// going from 100 to 110 over 365.25 days at a yield of 0.02 gives (0.10 + 0.02) × 100 = 12.
// figures must not be empty.
double totalReturn(const std::vector<DayFigures> &figures, int64_t fromDay, double dividendYield)
{
    const auto start = std::lower_bound(
        figures.begin(), figures.end(), fromDay, [](const DayFigures &f, int64_t day) { return f.bar.day < day; });
    const DayFigures &first = start == figures.end() ? figures.back() : *start;
    const double years = double(figures.back().bar.day - first.bar.day) / 365.25;
    return rounded((figures.back().bar.close / first.bar.close - 1.0 + dividendYield * years) * 100.0);
}
} // namespace

std::optional<Json> quote(const std::string &ticker, int64_t nowSeconds)
{
    const auto f = latestFigures(ticker, nowSeconds);
    if (!f)
        return std::nullopt;
    const auto shares = sharesOf(ticker);
    return Json {
        { "ticker", ticker },
        { "price", f->bar.close },
        { "open", f->bar.open },
        { "high", f->bar.high },
        { "low", f->bar.low },
        { "previousClose", f->previousClose },
        { "change", rounded(f->change) },
        { "changePercent", rounded(f->changePercent, 4) },
        { "volume", f->bar.volume },
        { "avgVolume", std::llround(f->avgVolume) },
        { "marketCap", shares ? Json(std::llround(f->bar.close * double(*shares))) : Json() },
        { "timestamp", isoInstant(nowSeconds) },
    };
}

std::optional<Json> candles(const std::string &ticker, int64_t fromDay, int64_t toDay)
{
    // Figures stop at the last trading day on or before toDay, and days before fromDay are
    // skipped; if fromDay is after toDay the answer is an empty list, not nullopt.
    const Figures figures = figuresUpTo(ticker, lastTradingDayOnOrBefore(toDay));
    if (!figures)
        return std::nullopt;
    Json list = Json::array();
    // Set from the first candle that is kept, not from the first day of the history.
    double firstClose = 0;
    for (const DayFigures &f : *figures) {
        if (f.bar.day < fromDay)
            continue;
        if (list.empty())
            firstClose = f.bar.close;
        list.push_back(candleJson(ticker, f, firstClose));
    }
    return list;
}

std::optional<Json> shareholderReturns(const std::string &ticker, int64_t nowSeconds)
{
    // Only listed companies get returns; index funds give nullopt even though they have figures.
    const Listing *listing = findListing(ticker);
    if (!listing)
        return std::nullopt;
    const int64_t lastDay = lastTradingDayOnOrBefore(dayOf(nowSeconds));
    const Figures company = figuresUpTo(ticker, lastDay);
    // The market reference gets a fixed 0.013 dividend yield below in place of a listing's yield.
    const Figures market = figuresUpTo(marketTicker, lastDay);
    const CivilDate today = civilFromDays(lastDay);
    // Periods are counted in calendar days back from the last trading day (1096 and 1826 are three
    // and five years of 365.25 days), and YTD starts on January 1 of that day's year; totalReturn
    // moves each start to the next day with figures.
    const std::pair<const char *, int64_t> periods[] = {
        { "1 Month", lastDay - 30 },
        { "3 Months", lastDay - 91 },
        { "6 Months", lastDay - 182 },
        { "YTD", daysFromCivil({ today.year, 1, 1 }) },
        { "1 Year", lastDay - 365 },
        { "3 Years", lastDay - 1096 },
        { "5 Years", lastDay - 1826 },
    };
    Json returns = Json::array(), marketReturns = Json::array();
    for (const auto &[period, fromDay] : periods) {
        returns.push_back(
            { { "period", period }, { "totalReturn", totalReturn(*company, fromDay, listing->dividendYield) } });
        marketReturns.push_back({ { "period", period }, { "totalReturn", totalReturn(*market, fromDay, 0.013) } });
    }
    return Json { { "ticker", ticker }, { "returns", returns }, { "marketReturns", marketReturns } };
}

Json indices(int64_t nowSeconds)
{
    Json all = Json::object();
    // Keyed by ticker, so each fund appears once whatever its order in indexFunds().
    for (const IndexFund &fund : indexFunds()) {
        const DayFigures f = *latestFigures(fund.ticker, nowSeconds);
        all[fund.ticker] = Json {
            { "symbol", fund.ticker },
            { "name", fund.name },
            { "index", fund.index },
            { "price", f.bar.close },
            { "change", rounded(f.change) },
            { "changePercent", rounded(f.changePercent, 4) },
            { "volume", f.bar.volume },
        };
    }
    return all;
}

Json breadth(int64_t nowSeconds)
{
    int64_t advances = 0, declines = 0, unchanged = 0;
    // Counts use the unrounded change, so a change too small to show still counts as an advance or
    // a decline.
    for (const auto &[listing, f] : marketToday(nowSeconds)) {
        if (f.change > 0)
            ++advances;
        else if (f.change < 0)
            ++declines;
        else
            ++unchanged;
    }
    // With no declines the ratio is the advance count itself; 30 advances and 12 declines give
    // 2.5.
    return Json { { "advances", advances },
        { "declines", declines },
        { "unchanged", unchanged },
        { "ratio", declines == 0 ? double(advances) : rounded(double(advances) / double(declines)) } };
}

Json sectors(int64_t nowSeconds)
{
    // The map finds a sector's entry and order keeps sectors in the order their first company
    // appears in the listings.
    std::map<std::string, Json> bySector;
    std::vector<std::string> order;
    for (const auto &[listing, f] : marketToday(nowSeconds)) {
        if (!bySector.count(listing->sector)) {
            order.push_back(listing->sector);
            bySector[listing->sector] = Json { { "name", listing->sector }, { "companies", Json::array() } };
        }
        // The treemap reads the change as a fraction: the same rounded change as the percent beside it.
        const double changePercent = rounded(f.changePercent);
        bySector[listing->sector]["companies"].push_back(Json {
            { "ticker", listing->ticker },
            { "name", listing->ticker },
            { "companyName", listing->name },
            { "value", std::llround(f.bar.close * double(listing->sharesOutstanding)) },
            { "secondary_value", rounded(changePercent / 100.0, 6) },
            { "price", f.bar.close },
            { "changePercent", changePercent },
        });
    }
    // Each sector's change is weighted by market value: values 300 and 100 with changes of 1 and
    // -1 percent give (300 - 100) / 400 = 0.5 percent. It uses the rounded percents stored above.
    Json list = Json::array();
    for (const std::string &sector : order) {
        Json entry = bySector[sector];
        double weighted = 0, total = 0;
        for (const Json &c : entry["companies"]) {
            weighted += c["value"].get<double>() * c["changePercent"].get<double>();
            total += c["value"].get<double>();
        }
        entry["changePercent"] = rounded(weighted / total);
        list.push_back(std::move(entry));
    }
    return list;
}

Json movers(int64_t nowSeconds, size_t limit)
{
    // Gainers and losers are filtered by the rounded change but ordered by the exact change;
    // mostActive takes every stock by volume.
    const auto rows = marketToday(nowSeconds);
    const auto change = [](const DayFigures &f) { return f.changePercent; };
    // By the change as sent: a loss that rounds to -0.00 % would read as no change in the losers' list.
    return Json {
        { "gainers",
            rankedRows(
                rows, limit, [](const DayFigures &f) { return rounded(f.changePercent) > 0; }, change, false) },
        { "losers",
            rankedRows(
                rows, limit, [](const DayFigures &f) { return rounded(f.changePercent) < 0; }, change, true) },
        { "mostActive",
            rankedRows(
                rows,
                limit,
                [](const DayFigures &) { return true; },
                [](const DayFigures &f) { return double(f.bar.volume); },
                false) },
    };
}

Json technicalIndicators(int64_t nowSeconds, size_t limit)
{
    const auto rows = marketToday(nowSeconds);
    const auto any = [](const DayFigures &) { return true; };
    // A stock without an RSI sorts as 50, the middle of the 0 to 100 scale, so it lands in neither
    // extreme list first.
    const auto rsi = [](const DayFigures &f) { return f.rsi.value_or(50.0); };
    // Highest ratio to the 52-week high first puts stocks closest to their high at the top;
    // newLows sorts the ratio to the low ascending for the same effect at the other end.
    const auto fromHigh = [](const DayFigures &f) { return f.bar.close / f.week52High; };
    const auto fromLow = [](const DayFigures &f) { return f.bar.close / f.week52Low; };
    const auto volumeRatio = [](const DayFigures &f) { return double(f.bar.volume) / f.avgVolume; };
    // Absolute distance in percent sorted ascending puts the stocks nearest the average first.
    const auto distance = [](bool use50) {
        return [use50](const DayFigures &f) { return std::fabs(percentFrom(f.bar.close, use50 ? f.ma50 : f.ma200)); };
    };
    // A close equal to the average counts as above; stocks lacking that average are left out of
    // both sides, which split the stocks and so can each take the full limit.
    const auto side = [](bool use50, bool above) {
        return [use50, above](const DayFigures &f) {
            const auto &average = use50 ? f.ma50 : f.ma200;
            return average && (above ? f.bar.close >= *average : f.bar.close < *average);
        };
    };
    // Each pair of opposite lists shares the stocks, so neither takes more than half.
    const size_t half = std::max<size_t>(1, std::min(limit, rows.size() / 2));
    return Json {
        { "overbought", rankedRows(rows, half, any, rsi, false) },
        { "oversold", rankedRows(rows, half, any, rsi, true) },
        { "nearSMA50Above", rankedRows(rows, limit, side(true, true), distance(true), true) },
        { "nearSMA50Below", rankedRows(rows, limit, side(true, false), distance(true), true) },
        { "nearSMA200Above", rankedRows(rows, limit, side(false, true), distance(false), true) },
        { "nearSMA200Below", rankedRows(rows, limit, side(false, false), distance(false), true) },
        { "newHighs", rankedRows(rows, half, any, fromHigh, false) },
        { "newLows", rankedRows(rows, half, any, fromLow, true) },
        { "volumeSpikes", rankedRows(rows, half, any, volumeRatio, false) },
        { "lowVolume", rankedRows(rows, half, any, volumeRatio, true) },
    };
}

Json marketStatus(int64_t nowSeconds)
{
    // Built once; the offset is taken at the given instant, so daylight saving time is applied.
    static const QTimeZone newYork("America/New_York");
    // Shifting the epoch seconds by the offset makes dayOf and the minute below read New York's
    // local calendar day and clock.
    const int64_t local = nowSeconds + newYork.offsetFromUtc(QDateTime::fromSecsSinceEpoch(nowSeconds, Qt::UTC));
    const int64_t day = dayOf(local);
    const int64_t minute = (local - day * 86'400) / 60;
    const bool weekday = isTradingDay(day);
    // Strict bounds make the session open from 09:31 through 15:59 local time; minute 570 (09:30
    // itself) falls into the pre-market test below.
    const bool isOpen = weekday && minute > 9 * 60 + 30 && minute < 16 * 60;
    // Days isTradingDay rejects are closed all day; pre-market covers 04:00 to 09:30 and
    // after-hours 16:00 to 19:59, and other times of a trading day are closed.
    const char *session = !weekday                  ? "closed"
        : isOpen                                    ? "regular"
        : minute >= 4 * 60 && minute <= 9 * 60 + 30 ? "pre-market"
        : minute >= 16 * 60 && minute < 20 * 60     ? "after-hours"
                                                    : "closed";
    return Json { { "isOpen", isOpen },
        { "session", session },
        { "exchange", "NYSE" },
        { "timezone", "America/New_York" },
        { "serverTime", isoInstant(nowSeconds) } };
}

} // namespace MarketData
