#pragma once

#include "tools/market_data/listings.h"

#include <cstdint>
#include <optional>
#include <vector>

// The accounts of a demo company, one calendar fiscal year at a time, in plain numbers: revenue follows
// the trend of the company's price history (its base market value over a sector's price-to-sales,
// growing at the company's pace), margins, balance-sheet shape and leverage follow its sector, and every
// year has its own seeded variation. The statements, ratios, key metrics, quarterly earnings and analyst
// estimates of the demo answers are all views of these numbers.
namespace MarketData
{

struct FiscalYear {
    int year = 0;
    // Close and relative strength on the last trading day of the year (the listing's base price and
    // nothing before the price history starts).
    double price = 0;
    std::optional<double> rsi;
    double shares = 0;

    // Income statement
    double revenue = 0, costOfRevenue = 0, grossProfit = 0, research = 0, sellingGeneralAdmin = 0,
           operatingExpenses = 0, operatingIncome = 0, interestIncome = 0, interestExpense = 0, otherIncome = 0,
           pretaxIncome = 0, incomeTax = 0, netIncome = 0, depreciation = 0, ebitda = 0, otherComprehensiveIncome = 0,
           shareBasedPay = 0, dividendPerShare = 0;
    // Balance sheet
    double cash = 0, shortTermInvestments = 0, receivables = 0, inventory = 0, otherCurrentAssets = 0,
           currentAssets = 0, plantNet = 0, plantGross = 0, goodwill = 0, intangibles = 0, longTermInvestments = 0,
           taxAssets = 0, otherNonCurrentAssets = 0, nonCurrentAssets = 0, totalAssets = 0;
    double accountsPayable = 0, shortTermDebt = 0, currentPortionLongTermDebt = 0, deferredRevenue = 0,
           accruedLiabilities = 0, otherCurrentLiabilities = 0, currentLiabilities = 0, longTermDebt = 0,
           deferredRevenueNonCurrent = 0, deferredTax = 0, otherNonCurrentLiabilities = 0, nonCurrentLiabilities = 0,
           totalLiabilities = 0;
    double commonStock = 0, paidInCapital = 0, retainedEarnings = 0, otherComprehensiveEquity = 0, treasuryStock = 0,
           equity = 0;
    // Cash-flow statement
    double deferredIncomeTax = 0, workingCapitalChange = 0, otherOperating = 0, operatingCashFlow = 0,
           capitalExpenditure = 0, acquisitions = 0, investmentsBought = 0, investmentsSold = 0, otherInvesting = 0,
           investingCashFlow = 0, debtIssued = 0, debtRepaid = 0, sharesIssued = 0, buybacks = 0, dividendsPaid = 0,
           otherFinancing = 0, financingCashFlow = 0, forexEffect = 0, netChangeInCash = 0;

    // Long-term debt above is without its current portion.
    double totalDebt() const { return shortTermDebt + longTermDebt; }
    double dilutedShares() const { return shares * 1.006; }
    double dilutedEps() const { return netIncome / dilutedShares(); }
    double freeCashFlow() const { return operatingCashFlow + capitalExpenditure; }
    double marketCap() const { return price * shares; }
};

// The fiscal years that have ended by nowSeconds, newest first: `count` of them.
std::vector<FiscalYear> fiscalYears(const Listing &listing, size_t count, int64_t nowSeconds);
// Any one year, also one not ended yet: its accounts are what the business is on course for, its price
// the base price.
FiscalYear fiscalYear(const Listing &listing, int year, int64_t nowSeconds);

// One calendar quarter (1 to 4) of a fiscal year: its shares of the year's revenue and net income, which
// add up to the year's.
struct FiscalQuarter {
    double revenue = 0;
    double netIncome = 0;
    double dilutedEps = 0;
};
FiscalQuarter fiscalQuarter(const Listing &listing, const FiscalYear &year, int quarter);
// The trading day on which a quarter's results come out, some four or five weeks after it ends (days
// since 1970-01-01).
int64_t earningsReportDay(const Listing &listing, int year, int quarter);

} // namespace MarketData
