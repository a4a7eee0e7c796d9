/*
 * Builds a demo company's yearly accounts from its listing. A sector table sets margins, asset
 * turnover, leverage and spending shares. A generator seeded from the ticker and year adds
 * per-year variation, while a second one, seeded from the ticker alone, keeps company-wide traits.
 * The price history supplies the year-end close and RSI. fiscalYear fills the income statement,
 * then the balance sheet, then interest and tax, then cash flows, in that order because later
 * lines read earlier ones through totalDebt() and freeCashFlow(). fiscalYears walks back from last
 * calendar year, fiscalQuarter splits one year into quarters and earningsReportDay picks a report
 * date.
 */
#include "tools/market_data/fiscal_years.h"

#include "tools/common/split_mix.h"
#include "tools/market_data/price_history.h"
#include "tools/market_data/series_cache.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace MarketData
{

namespace
{
// What a sector's accounts typically look like.
struct SectorShape {
    std::string_view sector;
    double grossMargin;
    double operatingMargin;
    double assetTurnover;
    double currentRatio;
    double debtToEquity;
    double capexShare; // of revenue
    double researchShare; // of revenue
};

constexpr SectorShape sectorShapes[] = {
    { "Technology", 0.58, 0.27, 0.70, 1.8, 0.50, 0.05, 0.15 },
    { "Communication Services", 0.55, 0.24, 0.60, 1.6, 0.40, 0.10, 0.12 },
    { "Consumer Cyclical", 0.36, 0.10, 1.20, 1.3, 1.00, 0.05, 0.02 },
    { "Consumer Defensive", 0.34, 0.11, 1.30, 1.0, 1.00, 0.04, 0.01 },
    { "Financial Services", 0.62, 0.34, 0.10, 1.1, 1.80, 0.02, 0.00 },
    { "Healthcare", 0.64, 0.20, 0.60, 1.4, 0.60, 0.04, 0.14 },
    { "Energy", 0.30, 0.14, 0.80, 1.3, 0.25, 0.10, 0.00 },
    { "Industrials", 0.28, 0.12, 0.80, 1.3, 1.40, 0.04, 0.03 },
    { "Utilities", 0.45, 0.24, 0.20, 0.6, 1.60, 0.30, 0.00 },
    { "Real Estate", 0.70, 0.34, 0.15, 0.5, 2.50, 0.12, 0.00 },
    { "Basic Materials", 0.34, 0.20, 0.50, 2.0, 0.50, 0.12, 0.00 },
};
// Its empty name is never compared, since it sits outside sectorShapes; shapeOf hands it out for
// any sector the table lacks, an empty sector included.
constexpr SectorShape otherSector = { "", 0.40, 0.15, 0.70, 1.4, 0.80, 0.05, 0.03 };

// Linear, case-sensitive search; the returned reference is to a constexpr object of static
// storage, so callers may keep it.
const SectorShape &shapeOf(const std::string &sector)
{
    const auto it = std::find_if(std::begin(sectorShapes), std::end(sectorShapes), [&](const SectorShape &shape) {
        return shape.sector == sector;
    });
    return it == std::end(sectorShapes) ? otherSector : *it;
}

bool isGrowthSector(const Listing &l)
{
    // Picks price-to-sales 7 rather than 2, and share-based pay of 4.5% rather than 1.2% of
    // revenue.
    return l.sector == "Technology" || l.sector == "Communication Services";
}

// The year the listing's share count and dividend stand for.
constexpr int referenceYear = 2025;

// Close and RSI at the end of the year from the price history up to today.
void priceAtYearEnd(const Listing &l, FiscalYear &f, int64_t nowSeconds)
{
    // Set before any early return so every exit leaves a price; rsi stays empty unless the exact
    // year-end bar is found.
    f.price = l.basePrice;
    // If December 31 is not a trading day, the trading day before it stands for the year end.
    const int64_t yearEnd = lastTradingDayOnOrBefore(daysFromCivil({ f.year, 12, 31 }));
    if (yearEnd < historyStartDay())
        return;
    // Figures run only to the latest trading day not after now, so a year not yet ended has no bar
    // at its year end and keeps the base price.
    const Figures figures = figuresUpTo(l.ticker, lastTradingDayOnOrBefore(dayOf(nowSeconds)));
    if (!figures)
        return;
    // lower_bound needs the figures ordered by ascending day; it finds the first bar on or after
    // yearEnd.
    const auto it = std::lower_bound(
        figures->begin(), figures->end(), yearEnd, [](const DayFigures &d, int64_t day) { return d.bar.day < day; });
    // Only an exact day match counts; a missing bar leaves the base price rather than borrowing a
    // neighbour's close.
    if (it == figures->end() || it->bar.day != yearEnd)
        return;
    f.price = it->bar.close;
    f.rsi = it->rsi;
}

} // namespace

FiscalYear fiscalYear(const Listing &l, int year, int64_t nowSeconds)
{
    const SectorShape &shape = shapeOf(l.sector);
    // Every vary, signedShare and uniform call below takes the next draw in sequence, so
    // inserting, removing or reordering one shifts every later figure of the year.
    SplitMix random(hashText(l.ticker + "/fiscal-year/" + std::to_string(year)));
    // 1 plus or minus up to `spread`.
    const auto vary = [&random](double spread) { return 1.0 + spread * (2.0 * random.uniform() - 1.0); };
    // Gives a value between -scale and +scale, for items that may go either way.
    const auto signedShare = [&random](double scale) { return scale * (2.0 * random.uniform() - 1.0); };

    FiscalYear f;
    f.year = year;
    priceAtYearEnd(l, f, nowSeconds);
    // Companies buy back about one percent of their shares a year.
    f.shares = std::round(double(l.sharesOutstanding) * std::pow(1.01, referenceYear - year));

    // The market value of the price trend at mid-year over a sector's price-to-sales.
    const double priceToSales = isGrowthSector(l) ? 7.0 : 2.0;
    const double trendPrice = trendLevel(l.basePrice, growthPerYear(l), daysFromCivil({ year, 7, 1 }));
    // Revenue is the trend market value over price-to-sales: trend price 100 and 1e9 shares in a
    // growth sector give 100e9 / 7 ≈ 14.3e9, then moved by up to 2%.
    f.revenue = std::round(trendPrice * double(l.sharesOutstanding) / priceToSales * vary(0.02));
    // A company keeps margins and a tax rate of its own around its sector's; they wobble a little from
    // one year to the next.
    SplitMix lasting(hashText(l.ticker + "/margins"));
    // Draws from lasting come in a fixed order (gross margin, operating margin, tax rate,
    // leverage), so changing that order changes every company's traits.
    const auto own = [&lasting](double spread) { return 1.0 + spread * (2.0 * lasting.uniform() - 1.0); };
    const double grossMargin = shape.grossMargin * own(0.05) * vary(0.015);
    // Capped five points below the gross margin so operating expenses stay positive: gross 0.30
    // with 0.27 drawn gives 0.25.
    const double operatingMargin = std::min(shape.operatingMargin * own(0.15) * vary(0.025), grossMargin - 0.05);
    const double taxRate = 0.14 + 0.08 * lasting.uniform();
    f.costOfRevenue = f.revenue * (1.0 - grossMargin);
    f.grossProfit = f.revenue - f.costOfRevenue;
    f.operatingIncome = f.revenue * operatingMargin;
    f.operatingExpenses = f.grossProfit - f.operatingIncome;
    // Capping research at 60% of operating expenses leaves SG&A, the remainder, at least 40%.
    f.research = std::min(f.revenue * shape.researchShare * vary(0.1), f.operatingExpenses * 0.6);
    f.sellingGeneralAdmin = f.operatingExpenses - f.research;
    f.depreciation = f.revenue * shape.capexShare * 0.8 * vary(0.1);
    f.ebitda = f.operatingIncome + f.depreciation;

    // Assets: a sector's turnover sets the total, fixed shares of it the parts.
    f.totalAssets = f.revenue / (shape.assetTurnover * vary(0.05));
    f.currentAssets = f.totalAssets * 0.35;
    // Cash runs 25.5% to 34.5% of current assets; with the fixed 18% and 25% and at most 15%
    // inventory, other current assets keep at least 7.5%.
    f.cash = f.currentAssets * 0.30 * vary(0.15);
    f.shortTermInvestments = f.currentAssets * 0.18;
    f.receivables = f.currentAssets * 0.25;
    f.inventory = f.currentAssets * (grossMargin > 0.55 ? 0.04 : 0.15);
    f.otherCurrentAssets = f.currentAssets - f.cash - f.shortTermInvestments - f.receivables - f.inventory;
    f.nonCurrentAssets = f.totalAssets - f.currentAssets;
    f.plantNet = f.nonCurrentAssets * 0.35;
    f.plantGross = f.plantNet * 1.8;
    f.goodwill = f.nonCurrentAssets * 0.15;
    f.intangibles = f.nonCurrentAssets * 0.05;
    f.longTermInvestments = f.nonCurrentAssets * 0.22;
    f.taxAssets = f.nonCurrentAssets * 0.05;
    // The fixed shares come to 35 + 15 + 5 + 22 + 5 = 82%, so 18% of non-current assets is left as
    // other.
    f.otherNonCurrentAssets
        = f.nonCurrentAssets - f.plantNet - f.goodwill - f.intangibles - f.longTermInvestments - f.taxAssets;

    // Liabilities and equity: leverage from the sector, debt kept inside the liabilities it belongs to.
    const double debtToEquity = shape.debtToEquity * own(0.1) * vary(0.03);
    // Dividing by 1.3 + 1.5 · D/E: D/E 0.5 gives 2.05, so equity is about 49% of assets and
    // liabilities take the rest.
    f.equity = f.totalAssets / (1.3 + 1.5 * debtToEquity);
    f.totalLiabilities = f.totalAssets - f.equity;
    // Never more than half of total liabilities, so non-current liabilities always hold at least
    // half.
    f.currentLiabilities = std::min(f.currentAssets / (shape.currentRatio * vary(0.08)), f.totalLiabilities * 0.5);
    f.nonCurrentLiabilities = f.totalLiabilities - f.currentLiabilities;
    const double wantedDebt = debtToEquity * f.equity;
    // At most 25% of current liabilities; with the 35%, 10% and 15% below, other current
    // liabilities keep at least 15%.
    f.shortTermDebt = std::min(wantedDebt * 0.1, f.currentLiabilities * 0.25);
    f.currentPortionLongTermDebt = f.shortTermDebt * 0.6;
    // The 80% cap, with the 4% and 5% below, keeps other non-current liabilities at no less than
    // 11%; the caps can leave debt short of wantedDebt.
    f.longTermDebt = std::min(wantedDebt - f.shortTermDebt, f.nonCurrentLiabilities * 0.8);
    f.accountsPayable = f.currentLiabilities * 0.35;
    f.deferredRevenue = f.currentLiabilities * 0.10;
    f.accruedLiabilities = f.currentLiabilities * 0.15;
    f.otherCurrentLiabilities
        = f.currentLiabilities - f.accountsPayable - f.shortTermDebt - f.deferredRevenue - f.accruedLiabilities;
    f.deferredRevenueNonCurrent = f.nonCurrentLiabilities * 0.04;
    f.deferredTax = f.nonCurrentLiabilities * 0.05;
    f.otherNonCurrentLiabilities
        = f.nonCurrentLiabilities - f.longTermDebt - f.deferredRevenueNonCurrent - f.deferredTax;
    // 30 + 15 + 62 − 3 − 4 = 100%, so the equity parts add back up to equity.
    f.commonStock = f.equity * 0.30;
    f.paidInCapital = f.equity * 0.15;
    f.retainedEarnings = f.equity * 0.62;
    f.otherComprehensiveEquity = -f.equity * 0.03;
    f.treasuryStock = -f.equity * 0.04;

    // Below the operating line.
    f.interestExpense = f.totalDebt() * 0.042;
    // Interest expense above reads totalDebt(), which needs both debt fields already set.
    f.interestIncome = (f.cash + f.shortTermInvestments) * 0.03;
    f.otherIncome = f.revenue * signedShare(0.002);
    f.pretaxIncome = f.operatingIncome + f.interestIncome - f.interestExpense + f.otherIncome;
    // A pretax loss is taxed at zero, so net income then equals the loss.
    f.incomeTax = std::max(f.pretaxIncome, 0.0) * taxRate * vary(0.03);
    f.netIncome = f.pretaxIncome - f.incomeTax;
    f.otherComprehensiveIncome = f.netIncome * signedShare(0.02);
    f.shareBasedPay = f.revenue * (isGrowthSector(l) ? 0.045 : 0.012);
    // Steps back 5% a year from referenceYear: 2023 gets the base figure divided by 1.05² =
    // 1.1025.
    f.dividendPerShare = l.basePrice * l.dividendYield * std::pow(1.05, year - referenceYear);

    // Cash flows.
    f.deferredIncomeTax = f.incomeTax * signedShare(0.04);
    f.workingCapitalChange = -f.revenue * 0.012 * vary(0.5);
    f.otherOperating = f.netIncome * signedShare(0.01);
    f.operatingCashFlow = f.netIncome + f.depreciation + f.deferredIncomeTax + f.shareBasedPay + f.workingCapitalChange
        + f.otherOperating;
    f.capitalExpenditure = -f.revenue * shape.capexShare * vary(0.1);
    // The second draw happens only on the 30% branch, so whether a year has an acquisition changes
    // every draw after it.
    f.acquisitions = random.uniform() < 0.3 ? -f.revenue * 0.02 * random.uniform() : 0.0;
    f.investmentsBought = -f.revenue * 0.08 * vary(0.2);
    f.investmentsSold = f.revenue * 0.075 * vary(0.2);
    f.otherInvesting = -f.revenue * 0.002 * vary(0.5);
    f.investingCashFlow
        = f.capitalExpenditure + f.acquisitions + f.investmentsBought + f.investmentsSold + f.otherInvesting;
    f.dividendsPaid = -f.dividendPerShare * f.shares;
    // dividendsPaid is negative, so the sum is free cash flow after dividends; about 55% of it
    // goes to buybacks, none when it is negative.
    f.buybacks = -std::max(0.0, f.freeCashFlow() + f.dividendsPaid) * 0.55 * vary(0.2);
    f.debtIssued = f.totalDebt() * 0.09 * vary(0.3);
    f.debtRepaid = -f.totalDebt() * 0.08 * vary(0.3);
    f.sharesIssued = f.shareBasedPay * 0.06;
    f.otherFinancing = -f.revenue * 0.003 * vary(0.5);
    f.financingCashFlow
        = f.debtIssued + f.debtRepaid + f.sharesIssued + f.buybacks + f.dividendsPaid + f.otherFinancing;
    f.forexEffect = f.revenue * signedShare(0.0006);
    f.netChangeInCash = f.operatingCashFlow + f.investingCashFlow + f.financingCashFlow + f.forexEffect;
    return f;
}

std::vector<FiscalYear> fiscalYears(const Listing &listing, size_t count, int64_t nowSeconds)
{
    // Starts at last calendar year: a now in 2026 gives 2025, 2024 and so on; count 0 gives an
    // empty vector.
    const int lastYear = civilFromDays(dayOf(nowSeconds)).year - 1;
    std::vector<FiscalYear> years;
    for (size_t i = 0; i < count; ++i)
        years.push_back(fiscalYear(listing, lastYear - int(i), nowSeconds));
    return years;
}

FiscalQuarter fiscalQuarter(const Listing &listing, const FiscalYear &year, int quarter)
{
    // Each quarter a little above the one before (the business grows through the year), with seeded
    // variety; the shares are normalised so that the four quarters make the year.
    SplitMix random(hashText(listing.ticker + "/quarters/" + std::to_string(year.year)));
    const double pace = growthPerYear(listing) / 4.0;
    // The seed leaves out the quarter, so every call draws the same four shares and the quarters
    // add up to the year, up to rounding.
    double revenueShares[4], incomeShares[4], revenueTotal = 0, incomeTotal = 0;
    for (int q = 0; q < 4; ++q) {
        // Centred on 1.5 so the year's middle is 1: a yearly pace of 0.12 gives 0.03 and steps of
        // about 0.956, 0.985, 1.015 and 1.046.
        const double step = std::exp(pace * (q - 1.5));
        revenueShares[q] = step * (0.97 + 0.06 * random.uniform());
        incomeShares[q] = revenueShares[q] * (0.9 + 0.2 * random.uniform());
        revenueTotal += revenueShares[q];
        incomeTotal += incomeShares[q];
    }
    // Out-of-range quarters are clamped: 0 reads as Q1 and 7 as Q4.
    const int index = std::clamp(quarter, 1, 4) - 1;
    FiscalQuarter result;
    result.revenue = std::round(year.revenue * revenueShares[index] / revenueTotal);
    result.netIncome = std::round(year.netIncome * incomeShares[index] / incomeTotal);
    result.dilutedEps = result.netIncome / year.dilutedShares();
    return result;
}

int64_t earningsReportDay(const Listing &listing, int year, int quarter)
{
    SplitMix random(hashText(listing.ticker + "/report-day/" + std::to_string(year) + "Q" + std::to_string(quarter)));
    // quarter · 3 gives end months 3, 6, 9 and 12; March and December end on the 31st, June and
    // September on the 30th.
    const int64_t quarterEnd = daysFromCivil({ year, quarter * 3, quarter == 1 || quarter == 4 ? 31 : 30 });
    // Adds 24 to 35 days, then moves back to a trading day: Q2 ends June 30, so results fall
    // between July 24 and August 4, or on the trading day before.
    return lastTradingDayOnOrBefore(quarterEnd + 24 + int64_t(random.next() % 12));
}

} // namespace MarketData
