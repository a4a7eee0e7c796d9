/*
 * Writes the yearly financial answers as JSON from generated fiscal-year figures. The five
 * per-company calls go through yearsAnswer, which hands each writer a year together with the year
 * before it. The two average calls go through averagesAnswer, which writes the latest year of
 * every other listing and averages it per market, sector and industry group. financialRatios first
 * sends index-fund tickers to fundRatios, which weights its holdings' ratio records by market
 * capitalisation. All writers share the amount, ratio, percent and growth helpers and place their
 * figures behind the common head built by yearRecord.
 */
#include "tools/market_data/financial_data.h"
#include "tools/market_data/fiscal_years.h"
#include "tools/market_data/price_history.h"
#include "tools/market_data/series_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace MarketData
{

namespace
{
// Whole dollars (or shares), as the server sends amounts.
Json amount(double value)
{
    // llround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return int64_t(std::llround(value));
}

// a / b to four decimals; null when b is zero, as the server leaves a figure it cannot compute empty.
Json ratio(double a, double b)
{
    // The finiteness check turns a result into null when a is infinite or NaN, not only when b is
    // zero.
    if (b == 0.0 || !std::isfinite(a / b))
        return nullptr;
    return rounded(a / b, 4);
}

// a / b in per cent to two decimals, as the server writes profit margins; null when b is zero.
Json percent(double a, double b)
{
    if (b == 0.0 || !std::isfinite(a / b))
        return nullptr;
    // For example, percent(25, 200) gives 12.5.
    return rounded(100.0 * a / b, 2);
}

// Change against the year before; null when the year before was not positive.
Json growth(double current, double previous)
{
    // For example, growth(110, 100) gives 0.1. A previous year at zero or below gives null,
    // whatever the current value is.
    return previous > 0.0 ? ratio(current - previous, previous) : Json();
}

// The server's head of a yearly record, then its figures.
Json yearRecord(const char *prefix, const std::string &ticker, int fiscalYear, const Json &figures)
{
    // The filing is dated 15 February of the following year at 06:00 UTC and the period ends 31
    // December, so both dates depend only on the fiscal year. fiscalYear itself is sent as a
    // string.
    const std::string year = std::to_string(fiscalYear);
    const std::string filed = isoDate(daysFromCivil({ fiscalYear + 1, 2, 15 })) + "T06:00:00.000Z";
    Json record = {
        { "id", std::string(prefix) + "_" + ticker + "_" + year },
        { "createdAt", filed },
        { "updatedAt", filed },
        { "financialStatementId", "fs_" + ticker + "_" + year + "_annual" },
        { "ticker", ticker },
        { "date", isoDate(daysFromCivil({ fiscalYear, 12, 31 })) + "T00:00:00.000Z" },
        { "period", "annual" },
        { "fiscalYear", year },
    };
    // Figures follow the head; a figure named like a head key would replace that head entry.
    for (const auto &item : figures.items())
        record[item.key()] = item.value();
    return record;
}

// The previous year is unused here. Several figures are derived rather than read:
// accumulatedDepreciation is net minus gross plant, so it is zero or negative whenever gross is at
// least net. intangibleAssets includes goodwill, longTermDebt includes its current portion, and
// treasury shares are a fixed 3% of shares outstanding.
Json balanceSheetJson(const Listing &l, const FiscalYear &f, const FiscalYear &)
{
    return yearRecord("bs",
        l.ticker,
        f.year,
        {
            { "cashAndCashEquivalents", amount(f.cash) },
            { "shortTermInvestments", amount(f.shortTermInvestments) },
            { "cashAndShortTermInvestments", amount(f.cash + f.shortTermInvestments) },
            { "netReceivables", amount(f.receivables) },
            { "inventory", amount(f.inventory) },
            { "otherCurrentAssets", amount(f.otherCurrentAssets) },
            { "totalCurrentAssets", amount(f.currentAssets) },
            { "propertyPlantEquipmentNet", amount(f.plantNet) },
            { "propertyPlantEquipmentGross", amount(f.plantGross) },
            { "accumulatedDepreciation", amount(f.plantNet - f.plantGross) },
            { "goodwill", amount(f.goodwill) },
            { "intangibleAssets", amount(f.goodwill + f.intangibles) },
            { "intangibleAssetsExGoodwill", amount(f.intangibles) },
            { "longTermInvestments", amount(f.longTermInvestments) },
            { "taxAssets", amount(f.taxAssets) },
            { "otherNonCurrentAssets", amount(f.otherNonCurrentAssets) },
            { "totalNonCurrentAssets", amount(f.nonCurrentAssets) },
            { "totalAssets", amount(f.totalAssets) },
            { "accountsPayable", amount(f.accountsPayable) },
            { "shortTermDebt", amount(f.shortTermDebt) },
            { "currentPortionLongTermDebt", amount(f.currentPortionLongTermDebt) },
            { "deferredRevenueCurrent", amount(f.deferredRevenue) },
            { "accruedLiabilities", amount(f.accruedLiabilities) },
            { "otherCurrentLiabilities", amount(f.otherCurrentLiabilities) },
            { "totalCurrentLiabilities", amount(f.currentLiabilities) },
            { "longTermDebt", amount(f.longTermDebt + f.currentPortionLongTermDebt) },
            { "longTermDebtExCurrent", amount(f.longTermDebt) },
            { "deferredRevenueNonCurrent", amount(f.deferredRevenueNonCurrent) },
            { "deferredTaxLiabilities", amount(f.deferredTax) },
            { "otherNonCurrentLiabilities", amount(f.otherNonCurrentLiabilities) },
            { "totalNonCurrentLiabilities", amount(f.nonCurrentLiabilities) },
            { "totalLiabilities", amount(f.totalLiabilities) },
            { "preferredStock", 0 },
            { "commonStock", amount(f.commonStock) },
            { "additionalPaidInCapital", amount(f.paidInCapital) },
            { "retainedEarnings", amount(f.retainedEarnings) },
            { "accumulatedOtherCompIncome", amount(f.otherComprehensiveEquity) },
            { "treasuryStock", amount(f.treasuryStock) },
            { "totalStockholdersEquity", amount(f.equity) },
            { "minorityInterest", 0 },
            { "totalEquity", amount(f.equity) },
            { "totalLiabilitiesAndEquity", amount(f.totalLiabilities + f.equity) },
            { "commonSharesOutstanding", amount(f.shares) },
            { "preferredSharesOutstanding", 0 },
            { "treasurySharesOutstanding", amount(f.shares * 0.03) },
        });
}

// Selling, general and administrative cost is split 35% general and administrative and 65% selling
// and marketing. eps divides by basic shares and epsDiluted by dilutedShares(). Margins are
// fractions to four decimals, and the previous year is used only for revenueGrowthYoY.
Json incomeStatementJson(const Listing &l, const FiscalYear &f, const FiscalYear &previous)
{
    return yearRecord("is",
        l.ticker,
        f.year,
        {
            { "totalRevenue", amount(f.revenue) },
            { "costOfRevenue", amount(f.costOfRevenue) },
            { "grossProfit", amount(f.grossProfit) },
            { "grossMargin", ratio(f.grossProfit, f.revenue) },
            { "researchAndDevelopment", amount(f.research) },
            { "generalAndAdmin", amount(f.sellingGeneralAdmin * 0.35) },
            { "sellingAndMarketing", amount(f.sellingGeneralAdmin * 0.65) },
            { "sellingGeneralAdmin", amount(f.sellingGeneralAdmin) },
            { "totalOperatingExpenses", amount(f.operatingExpenses) },
            { "operatingIncome", amount(f.operatingIncome) },
            { "operatingMargin", ratio(f.operatingIncome, f.revenue) },
            { "interestIncome", amount(f.interestIncome) },
            { "interestExpense", amount(f.interestExpense) },
            { "totalInterestExpense", amount(f.interestExpense) },
            { "otherIncomeExpense", amount(f.otherIncome) },
            { "incomeBeforeTax", amount(f.pretaxIncome) },
            { "pretaxMargin", ratio(f.pretaxIncome, f.revenue) },
            { "incomeTaxExpense", amount(f.incomeTax) },
            { "taxRate", ratio(f.incomeTax, f.pretaxIncome) },
            { "netIncome", amount(f.netIncome) },
            { "netIncomeCommon", amount(f.netIncome) },
            { "netMargin", ratio(f.netIncome, f.revenue) },
            { "ebitda", amount(f.ebitda) },
            { "ebitdaMargin", ratio(f.ebitda, f.revenue) },
            { "ebit", amount(f.operatingIncome) },
            { "depreciationAndAmortization", amount(f.depreciation) },
            { "eps", ratio(f.netIncome, f.shares) },
            { "epsDiluted", ratio(f.netIncome, f.dilutedShares()) },
            { "dividendPerShare", rounded(f.dividendPerShare, 4) },
            { "weightedAverageShares", amount(f.shares) },
            { "weightedAverageSharesDiluted", amount(f.dilutedShares()) },
            { "otherComprehensiveIncome", amount(f.otherComprehensiveIncome) },
            { "totalComprehensiveIncome", amount(f.netIncome + f.otherComprehensiveIncome) },
            { "extraordinaryItems", 0 },
            { "discontinuedOperations", 0 },
            { "accountingChange", 0 },
            { "shareBasedCompensation", amount(f.shareBasedPay) },
            { "revenueGrowthYoY", growth(f.revenue, previous.revenue) },
        });
}

Json cashFlowStatementJson(const Listing &l, const FiscalYear &f, const FiscalYear &)
{
    // The change in working capital is split into parts by the fixed fractions 0.5, 0.3, -0.2,
    // 0.25 and 0.15. These sum to 1, so the parts add back to the total apart from rounding.
    // cashAtBeginning is the closing cash minus the year's change. Cash interest and cash taxes
    // paid are 97% and 95% of the matching expenses.
    const double workingCapital = f.workingCapitalChange;
    return yearRecord("cf",
        l.ticker,
        f.year,
        {
            { "netIncome", amount(f.netIncome) },
            { "depreciationAmortization", amount(f.depreciation) },
            { "deferredIncomeTax", amount(f.deferredIncomeTax) },
            { "stockBasedCompensation", amount(f.shareBasedPay) },
            { "changeInWorkingCapital", amount(workingCapital) },
            { "changeInReceivables", amount(workingCapital * 0.5) },
            { "changeInInventory", amount(workingCapital * 0.3) },
            { "changeInPayables", amount(-workingCapital * 0.2) },
            { "changeInOtherAssets", amount(workingCapital * 0.25) },
            { "changeInOtherLiabilities", amount(workingCapital * 0.15) },
            { "otherOperatingActivities", amount(f.otherOperating) },
            { "netCashFromOperating", amount(f.operatingCashFlow) },
            { "capitalExpenditures", amount(f.capitalExpenditure) },
            { "acquisitions", amount(f.acquisitions) },
            { "purchaseOfInvestments", amount(f.investmentsBought) },
            { "saleOfInvestments", amount(f.investmentsSold) },
            { "otherInvestingActivities", amount(f.otherInvesting) },
            { "netCashFromInvesting", amount(f.investingCashFlow) },
            { "debtIssuance", amount(f.debtIssued) },
            { "debtRepayment", amount(f.debtRepaid) },
            { "shareIssuance", amount(f.sharesIssued) },
            { "shareRepurchases", amount(f.buybacks) },
            { "dividendsPaid", amount(f.dividendsPaid) },
            { "otherFinancingActivities", amount(f.otherFinancing) },
            { "netCashFromFinancing", amount(f.financingCashFlow) },
            { "effectOfForexChanges", amount(f.forexEffect) },
            { "netChangeInCash", amount(f.netChangeInCash) },
            { "cashAtBeginning", amount(f.cash - f.netChangeInCash) },
            { "cashAtEnd", amount(f.cash) },
            { "freeCashFlow", amount(f.freeCashFlow()) },
            { "freeCashFlowPerShare", ratio(f.freeCashFlow(), f.shares) },
            { "cashInterestPaid", amount(f.interestExpense * 0.97) },
            { "cashTaxesPaid", amount(f.incomeTax * 0.95) },
        });
}

Json financialRatiosJson(const Listing &l, const FiscalYear &f, const FiscalYear &previous)
{
    const double debt = f.totalDebt();
    const double marketCap = f.marketCap();
    // Enterprise value is market capitalisation plus debt less cash; for example, 1000 + 200 - 50
    // = 1150.
    const double enterpriseValue = marketCap + debt - f.cash;
    // Flips the sign of dividendsPaid, so a negative outflow becomes a positive amount paid out.
    const double dividends = -f.dividendsPaid;
    // The share of earnings paid out, or 0 when earnings are not positive. reinvestmentRate and
    // sustainableGrowthRate use the remaining share.
    const double payout = f.netIncome > 0 ? dividends / f.netIncome : 0.0;
    // A fraction, so 0.10 means 10% growth; it is 0 when last year's earnings were not positive.
    const double earningsGrowth = previous.netIncome > 0 ? f.netIncome / previous.netIncome - 1.0 : 0.0;
    // Kept as JSON so pegRatio can tell whether it came out null.
    const Json priceToEarnings = ratio(marketCap, f.netIncome);
    // The four ...ProfitMargin figures and ebitdaMargin are per cent via percent, while ebitMargin
    // and fcfMargin stay fractions via ratio. pegRatio divides P/E by growth in per cent: P/E 20
    // with growth 0.10 gives 20 / 10 = 2.0. It is null unless growth is positive and P/E exists.
    // fixedChargeCoverage adds 1% of revenue to both the numerator and the denominator. rsi is
    // null for a year that has none.
    return yearRecord("fr",
        l.ticker,
        f.year,
        {
            { "currentRatio", ratio(f.currentAssets, f.currentLiabilities) },
            { "quickRatio", ratio(f.currentAssets - f.inventory, f.currentLiabilities) },
            { "cashRatio", ratio(f.cash + f.shortTermInvestments, f.currentLiabilities) },
            { "operatingCashFlowRatio", ratio(f.operatingCashFlow, f.currentLiabilities) },
            { "debtToEquity", ratio(debt, f.equity) },
            { "debtToAssets", ratio(debt, f.totalAssets) },
            { "debtToCapital", ratio(debt, debt + f.equity) },
            { "equityRatio", ratio(f.equity, f.totalAssets) },
            { "equityMultiplier", ratio(f.totalAssets, f.equity) },
            { "financialLeverage", ratio(f.totalAssets, f.equity) },
            { "netDebtToEBITDA", ratio(debt - f.cash, f.ebitda) },
            { "interestCoverage", ratio(f.operatingIncome, f.interestExpense) },
            { "debtServiceCoverage", ratio(f.operatingCashFlow, f.interestExpense + f.shortTermDebt) },
            { "fixedChargeCoverage",
                ratio(f.operatingIncome + 0.01 * f.revenue, f.interestExpense + 0.01 * f.revenue) },
            { "cashFlowCoverage", ratio(f.operatingCashFlow, debt) },
            { "dividendCoverage", ratio(f.netIncome, dividends) },
            { "grossProfitMargin", percent(f.grossProfit, f.revenue) },
            { "operatingProfitMargin", percent(f.operatingIncome, f.revenue) },
            { "pretaxProfitMargin", percent(f.pretaxIncome, f.revenue) },
            { "netProfitMargin", percent(f.netIncome, f.revenue) },
            { "ebitMargin", ratio(f.operatingIncome, f.revenue) },
            { "ebitdaMargin", percent(f.ebitda, f.revenue) },
            { "fcfMargin", ratio(f.freeCashFlow(), f.revenue) },
            { "returnOnAssets", ratio(f.netIncome, f.totalAssets) },
            { "returnOnEquity", ratio(f.netIncome, f.equity) },
            { "returnOnCapitalEmployed", ratio(f.operatingIncome, f.totalAssets - f.currentLiabilities) },
            { "cashReturnOnAssets", ratio(f.operatingCashFlow, f.totalAssets) },
            { "assetTurnover", ratio(f.revenue, f.totalAssets) },
            { "workingCapitalTurnover", ratio(f.revenue, f.currentAssets - f.currentLiabilities) },
            { "fixedAssetTurnover", ratio(f.revenue, f.plantNet) },
            { "priceToEarnings", priceToEarnings },
            { "priceToBook", ratio(marketCap, f.equity) },
            { "priceToSales", ratio(marketCap, f.revenue) },
            { "priceToCashFlow", ratio(marketCap, f.operatingCashFlow) },
            { "priceToFreeCashFlow", ratio(marketCap, f.freeCashFlow()) },
            { "pegRatio",
                earningsGrowth > 0 && priceToEarnings.is_number()
                    ? ratio(priceToEarnings.get<double>(), earningsGrowth * 100.0)
                    : Json() },
            { "evToRevenue", ratio(enterpriseValue, f.revenue) },
            { "evToEBITDA", ratio(enterpriseValue, f.ebitda) },
            { "evToEBIT", ratio(enterpriseValue, f.operatingIncome) },
            { "evToFCF", ratio(enterpriseValue, f.freeCashFlow()) },
            { "dividendYield", ratio(f.dividendPerShare, f.price) },
            { "dividendPayoutRatio", ratio(dividends, f.netIncome) },
            { "sustainableGrowthRate", ratio(f.netIncome * (1.0 - payout), f.equity) },
            { "operatingCashFlowToSales", ratio(f.operatingCashFlow, f.revenue) },
            { "freeCashFlowToOperatingCashFlow", ratio(f.freeCashFlow(), f.operatingCashFlow) },
            { "cashFlowToCapitalExpenditure", ratio(f.operatingCashFlow, -f.capitalExpenditure) },
            { "dupontROE", ratio(f.netIncome, f.equity) },
            { "dupontNetMargin", ratio(f.netIncome, f.revenue) },
            { "dupontAssetTurnover", ratio(f.revenue, f.totalAssets) },
            { "dupontEquityMultiplier", ratio(f.totalAssets, f.equity) },
            { "netIncomeToEBT", ratio(f.netIncome, f.pretaxIncome) },
            { "effectiveTaxRate", ratio(f.incomeTax, f.pretaxIncome) },
            { "reinvestmentRate", rounded(1.0 - payout, 4) },
            { "fcfYield", ratio(f.freeCashFlow(), marketCap) },
            { "earningsYield", ratio(f.netIncome, marketCap) },
            { "beta", l.beta },
            { "volatility", l.volatility },
            { "rsi", f.rsi ? Json(rounded(*f.rsi, 2)) : Json() },
        });
}

// Nine yes-or-no signs of improving strength against the year before.
int piotroskiScore(const FiscalYear &f, const FiscalYear &p)
{
    // Long-term debt over total assets; a lower value than last year counts as a sign.
    const auto leverage = [](const FiscalYear &y) { return y.longTermDebt / y.totalAssets; };
    const auto liquidity = [](const FiscalYear &y) { return y.currentAssets / y.currentLiabilities; };
    // The signs are: positive earnings, positive operating cash flow, higher return on assets,
    // cash flow above earnings, lower leverage, higher current ratio, no new shares, higher gross
    // margin and higher asset turnover. The score runs from 0 to 9.
    const bool signs[] = {
        f.netIncome > 0,
        f.operatingCashFlow > 0,
        f.netIncome / f.totalAssets > p.netIncome / p.totalAssets,
        f.operatingCashFlow > f.netIncome,
        leverage(f) < leverage(p),
        liquidity(f) > liquidity(p),
        f.shares <= p.shares,
        f.grossProfit / f.revenue > p.grossProfit / p.revenue,
        f.revenue / f.totalAssets > p.revenue / p.totalAssets,
    };
    return int(std::count(std::begin(signs), std::end(signs), true));
}

Json keyMetricsJson(const Listing &l, const FiscalYear &f, const FiscalYear &p)
{
    const double debt = f.totalDebt();
    // Equity without goodwill and other intangibles.
    const double tangibleEquity = f.equity - f.goodwill - f.intangibles;
    // Current assets less all liabilities; both net-net figures below are built on this.
    const double netCurrentAssets = f.currentAssets - f.totalLiabilities;
    // 0 for a pre-tax loss, in which case returnOnInvestedCapital uses operating income untaxed.
    const double taxRate = f.pretaxIncome > 0 ? f.incomeTax / f.pretaxIncome : 0.0;
    // The days figures assume a 365-day year. The cash conversion cycle is inventory days plus
    // sales days minus payable days; for example, 40 + 30 - 25 = 45.
    const double inventoryDays = f.costOfRevenue > 0 ? 365.0 * f.inventory / f.costOfRevenue : 0.0;
    const double salesDays = 365.0 * f.receivables / f.revenue;
    const double payableDays = f.costOfRevenue > 0 ? 365.0 * f.accountsPayable / f.costOfRevenue : 0.0;
    // Per-share figures use basic shares.
    const double eps = f.netIncome / f.shares;
    const double bookPerShare = f.equity / f.shares;
    const double employees = double(l.employees);
    // grahamNumber is sqrt(22.5 * eps * book value per share); eps 2 and book 20 give sqrt(900) =
    // 30. It is null unless both are positive. grahamNetNet and netCurrentAssetValuePerShare carry
    // the same value. The growth figures compare with p and are null when p's figure was not
    // positive; epsGrowth recomputes p's eps from its net income and shares.
    return yearRecord("km",
        l.ticker,
        f.year,
        {
            { "returnOnAssets", ratio(f.netIncome, f.totalAssets) },
            { "returnOnEquity", ratio(f.netIncome, f.equity) },
            { "returnOnInvestedCapital", ratio(f.operatingIncome * (1.0 - taxRate), debt + f.equity) },
            { "returnOnCapitalEmployed", ratio(f.operatingIncome, f.totalAssets - f.currentLiabilities) },
            { "returnOnTangibleAssets", ratio(f.netIncome, f.totalAssets - f.goodwill - f.intangibles) },
            { "assetTurnover", ratio(f.revenue, f.totalAssets) },
            { "inventoryTurnover", ratio(f.costOfRevenue, f.inventory) },
            { "receivablesTurnover", ratio(f.revenue, f.receivables) },
            { "payablesTurnover", ratio(f.costOfRevenue, f.accountsPayable) },
            { "fixedAssetTurnover", ratio(f.revenue, f.plantNet) },
            { "daysInventoryOutstanding", rounded(inventoryDays, 2) },
            { "daysSalesOutstanding", rounded(salesDays, 2) },
            { "daysPayableOutstanding", rounded(payableDays, 2) },
            { "cashConversionCycle", rounded(inventoryDays + salesDays - payableDays, 2) },
            { "operatingCycle", rounded(inventoryDays + salesDays, 2) },
            { "bookValuePerShare", rounded(bookPerShare, 4) },
            { "tangibleBookValuePerShare", ratio(tangibleEquity, f.shares) },
            { "cashPerShare", ratio(f.cash + f.shortTermInvestments, f.shares) },
            { "revenuePerShare", ratio(f.revenue, f.shares) },
            { "operatingCashFlowPerShare", ratio(f.operatingCashFlow, f.shares) },
            { "freeCashFlowPerShare", ratio(f.freeCashFlow(), f.shares) },
            { "netIncomePerShare", rounded(eps, 4) },
            { "revenuePerEmployee", amount(f.revenue / employees) },
            { "profitPerEmployee", amount(f.netIncome / employees) },
            { "revenueGrowth", growth(f.revenue, p.revenue) },
            { "ebitdaGrowth", growth(f.ebitda, p.ebitda) },
            { "ebitGrowth", growth(f.operatingIncome, p.operatingIncome) },
            { "netIncomeGrowth", growth(f.netIncome, p.netIncome) },
            { "epsGrowth", growth(eps, p.netIncome / p.shares) },
            { "operatingCashFlowGrowth", growth(f.operatingCashFlow, p.operatingCashFlow) },
            { "freeCashFlowGrowth", growth(f.freeCashFlow(), p.freeCashFlow()) },
            { "dividendGrowth", growth(f.dividendPerShare, p.dividendPerShare) },
            { "capitalEmployed", amount(f.totalAssets - f.currentLiabilities) },
            { "workingCapital", amount(f.currentAssets - f.currentLiabilities) },
            { "tangibleBookValue", amount(tangibleEquity) },
            { "netDebt", amount(debt - f.cash) },
            { "totalDebt", amount(debt) },
            { "netCurrentAssetValue", amount(netCurrentAssets) },
            { "investedCapital", amount(debt + f.equity) },
            { "earningsQuality", ratio(f.operatingCashFlow, f.netIncome) },
            { "accrualRatio", ratio(f.netIncome - f.operatingCashFlow, f.totalAssets) },
            { "sloanRatio", ratio(f.netIncome - f.operatingCashFlow - f.investingCashFlow, f.totalAssets) },
            { "grahamNumber",
                eps > 0 && bookPerShare > 0 ? Json(rounded(std::sqrt(22.5 * eps * bookPerShare), 2)) : Json() },
            { "grahamNetNet", ratio(netCurrentAssets, f.shares) },
            { "netCurrentAssetValuePerShare", ratio(netCurrentAssets, f.shares) },
            { "piotroskiFScore", piotroskiScore(f, p) },
            { "altmanZScore",
                rounded(1.2 * (f.currentAssets - f.currentLiabilities) / f.totalAssets
                        + 1.4 * f.retainedEarnings / f.totalAssets + 3.3 * f.operatingIncome / f.totalAssets
                        + 0.6 * f.marketCap() / f.totalLiabilities + f.revenue / f.totalAssets,
                    2) },
            { "researchAndDevelopmentToRevenue", ratio(f.research, f.revenue) },
            { "sgaToRevenue", ratio(f.sellingGeneralAdmin, f.revenue) },
            { "capexToRevenue", ratio(-f.capitalExpenditure, f.revenue) },
            { "capexToOperatingCashFlow", ratio(-f.capitalExpenditure, f.operatingCashFlow) },
            { "capexToDepreciation", ratio(-f.capitalExpenditure, f.depreciation) },
            { "stockBasedCompensationToRevenue", ratio(f.shareBasedPay, f.revenue) },
            { "intangiblesToTotalAssets", ratio(f.goodwill + f.intangibles, f.totalAssets) },
        });
}

using YearJson = Json (*)(const Listing &, const FiscalYear &, const FiscalYear &previous);

// The latest years of a company, each written with the year before it at hand.
std::optional<Json> yearsAnswer(const std::string &ticker, size_t limit, int64_t nowSeconds, YearJson write)
{
    // An unknown ticker gives nothing. A known one always gives an array, which is empty when
    // limit is 0.
    const Listing *listing = findListing(ticker);
    if (!listing)
        return std::nullopt;
    // At most ten years, whatever limit asks for.
    const size_t count = std::min(limit, financialYears);
    // Asks for one year more than it writes, so the oldest written year still has its predecessor.
    // Index 0 is the newest year.
    const auto years = fiscalYears(*listing, count + 1, nowSeconds);
    Json list = Json::array();
    for (size_t i = 0; i < count; ++i)
        list.push_back(write(*listing, years[i], years[i + 1]));
    return list;
}

// Every figure (numeric value) of the records averaged across them, in the records' key order.
Json averagesOf(const std::vector<Json> &records)
{
    Json averages = Json::object();
    // The key list comes from the first record, so callers must pass a non-empty list; peerGroup
    // checks this.
    for (const auto &item : records.front().items()) {
        double sum = 0, nonZeroSum = 0;
        int count = 0, nonZeroCount = 0;
        for (const Json &record : records) {
            const Json &value = record[item.key()];
            // Non-numbers are skipped: the nulls from ratio and the head's string fields such as
            // id and fiscalYear. As a result, the head never gets an average.
            if (!value.is_number())
                continue;
            const double v = value.get<double>();
            sum += v;
            ++count;
            // Example: values 2, 0 and null give an average of 1.0, averageIgnoringZeroes of 2.0
            // and a count of 2.
            if (v != 0.0) {
                nonZeroSum += v;
                ++nonZeroCount;
            }
        }
        // A figure that is null in every record is left out.
        if (count == 0)
            continue;
        averages[item.key()] = {
            { "average", rounded(sum / count, 4) },
            { "averageIgnoringZeroes", nonZeroCount ? Json(rounded(nonZeroSum / nonZeroCount, 4)) : Json() },
            { "count", count },
        };
    }
    return averages;
}

// A peer group's averages; null when the group has no company beside the one asked about.
Json peerGroup(const std::string &name, const std::vector<Json> &latest)
{
    // Empty when no other listing shares the group.
    if (latest.empty())
        return nullptr;
    return { { "name", name }, { "companyCount", latest.size() }, { "annual", averagesOf(latest) } };
}

// Which listed companies an index fund holds: its index's members, every listed company for an index
// without a membership flag.
bool holds(const IndexFund &fund, const Listing &l)
{
    // Matched on the fund's index name.
    if (fund.index == "S&P 500")
        return l.isSP500;
    if (fund.index == "Nasdaq-100")
        return l.isNasdaq100;
    if (fund.index == "Dow Jones Industrial Average")
        return l.isDow30;
    return true;
}

// Every figure of the records averaged with the weights, in the records' key order; a record without
// the figure does not count towards it.
Json weightedAverages(const std::vector<Json> &records, const std::vector<double> &weights)
{
    // Example: weights 3 and 1 on values 10 and 20 give (30 + 20) / 4 = 12.5. A record whose
    // figure is null drops out together with its weight. Head fields are strings and are skipped,
    // so the caller adds a fresh head.
    Json averages = Json::object();
    for (const auto &item : records.front().items()) {
        double sum = 0, weightSum = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const Json &value = records[i][item.key()];
            if (!value.is_number())
                continue;
            sum += weights[i] * value.get<double>();
            weightSum += weights[i];
        }
        // A figure that no weighted record has is left out.
        if (weightSum > 0.0)
            averages[item.key()] = rounded(sum / weightSum, 4);
    }
    return averages;
}

// An index fund's yearly ratios: each year's ratios of the companies it holds, weighted by their market
// capitalisation at the end of that year.
Json fundRatios(const IndexFund &fund, size_t limit, int64_t nowSeconds)
{
    const size_t count = std::min(limit, financialYears);
    std::vector<std::pair<const Listing *, std::vector<FiscalYear>>> members;
    // Each held listing's years are generated once, count + 1 of them so every written year has a
    // predecessor, and are then read year by year.
    for (const Listing &l : listings())
        if (holds(fund, l))
            members.emplace_back(&l, fiscalYears(l, count + 1, nowSeconds));
    Json list = Json::array();
    // A fund that holds no listing gives an empty array.
    for (size_t i = 0; i < count && !members.empty(); ++i) {
        std::vector<Json> records;
        std::vector<double> weights;
        for (const auto &[listing, years] : members) {
            records.push_back(financialRatiosJson(*listing, years[i], years[i + 1]));
            // Weighted by market capitalisation at the end of that year, not today's.
            weights.push_back(years[i].marketCap());
        }
        // The year label comes from the first member.
        const int year = members.front().second[i].year;
        list.push_back(yearRecord("fr", fund.ticker, year, weightedAverages(records, weights)));
    }
    return list;
}

std::optional<Json> averagesAnswer(const std::string &ticker, int64_t nowSeconds, YearJson write)
{
    // An unknown ticker gives nothing.
    const Listing *self = findListing(ticker);
    if (!self)
        return std::nullopt;
    // A company is compared with its peers: every group leaves the company itself out.
    std::vector<Json> market, sector, industry;
    for (const Listing &l : listings()) {
        // Skipped by identity: the exact listing object that findListing returned.
        if (&l == self)
            continue;
        // Two years, so the growth figures in the latest record have a predecessor. Each record is
        // written once and shared by every group it belongs to.
        const auto years = fiscalYears(l, 2, nowSeconds);
        const Json latest = write(l, years[0], years[1]);
        market.push_back(latest);
        if (l.sector == self->sector)
            sector.push_back(latest);
        if (l.industry == self->industry)
            industry.push_back(latest);
    }
    return Json {
        { "market", peerGroup("US Market", market) },
        { "sector", peerGroup(self->sector, sector) },
        { "industry", peerGroup(self->industry, industry) },
    };
}
} // namespace

// The statement calls differ only in the writer they hand to yearsAnswer.
std::optional<Json> balanceSheets(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    return yearsAnswer(ticker, limit, nowSeconds, &balanceSheetJson);
}

std::optional<Json> incomeStatements(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    return yearsAnswer(ticker, limit, nowSeconds, &incomeStatementJson);
}

std::optional<Json> cashFlowStatements(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    return yearsAnswer(ticker, limit, nowSeconds, &cashFlowStatementJson);
}

std::optional<Json> financialRatios(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    // Fund tickers are checked first, so they never reach yearsAnswer and always get an answer,
    // even if it is an empty array.
    for (const IndexFund &fund : indexFunds())
        if (fund.ticker == ticker)
            return fundRatios(fund, limit, nowSeconds);
    return yearsAnswer(ticker, limit, nowSeconds, &financialRatiosJson);
}

std::optional<Json> keyMetrics(const std::string &ticker, size_t limit, int64_t nowSeconds)
{
    return yearsAnswer(ticker, limit, nowSeconds, &keyMetricsJson);
}

std::optional<Json> averageRatios(const std::string &ticker, int64_t nowSeconds)
{
    // The same groups as averageMetrics, averaged over ratio records instead of key-metric
    // records.
    return averagesAnswer(ticker, nowSeconds, &financialRatiosJson);
}

std::optional<Json> averageMetrics(const std::string &ticker, int64_t nowSeconds)
{
    return averagesAnswer(ticker, nowSeconds, &keyMetricsJson);
}

} // namespace MarketData
