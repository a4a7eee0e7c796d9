/*
 * Maps every balance-sheet line item to a JSON key through one constant table and builds both
 * directions of conversion on it: fromJson hands the table to FinancialFigures::readRecord, and
 * toJson hands it to FinancialFigures::recordJson. Because both calls share the table, a key that
 * is read is the same key that is written, so a record keeps identical names through a round trip.
 * A compile-time check stops the build if FinancialFigures::listsEveryFigure rejects the table.
 */
#include "app/models/company/balance_sheet.h"

namespace
{
using BalanceSheetField = FinancialFigures::Field<BalanceSheet>;

// Each entry pairs a key, spelled exactly as the member, with a pointer to that member. None names
// a reader, so every item takes the default reading of FinancialFigures::Field. Changing a key
// here changes both what is read and what is written, and a new member of BalanceSheet needs its
// own entry.
constexpr BalanceSheetField kBalanceSheetItems[] = {
    { "cashAndCashEquivalents", &BalanceSheet::cashAndCashEquivalents },
    { "shortTermInvestments", &BalanceSheet::shortTermInvestments },
    { "cashAndShortTermInvestments", &BalanceSheet::cashAndShortTermInvestments },
    { "netReceivables", &BalanceSheet::netReceivables },
    { "inventory", &BalanceSheet::inventory },
    { "otherCurrentAssets", &BalanceSheet::otherCurrentAssets },
    { "totalCurrentAssets", &BalanceSheet::totalCurrentAssets },
    { "propertyPlantEquipmentNet", &BalanceSheet::propertyPlantEquipmentNet },
    { "propertyPlantEquipmentGross", &BalanceSheet::propertyPlantEquipmentGross },
    { "accumulatedDepreciation", &BalanceSheet::accumulatedDepreciation },
    { "goodwill", &BalanceSheet::goodwill },
    { "intangibleAssets", &BalanceSheet::intangibleAssets },
    { "intangibleAssetsExGoodwill", &BalanceSheet::intangibleAssetsExGoodwill },
    { "longTermInvestments", &BalanceSheet::longTermInvestments },
    { "taxAssets", &BalanceSheet::taxAssets },
    { "otherNonCurrentAssets", &BalanceSheet::otherNonCurrentAssets },
    { "totalNonCurrentAssets", &BalanceSheet::totalNonCurrentAssets },
    { "totalAssets", &BalanceSheet::totalAssets },
    { "accountsPayable", &BalanceSheet::accountsPayable },
    { "shortTermDebt", &BalanceSheet::shortTermDebt },
    { "currentPortionLongTermDebt", &BalanceSheet::currentPortionLongTermDebt },
    { "deferredRevenueCurrent", &BalanceSheet::deferredRevenueCurrent },
    { "accruedLiabilities", &BalanceSheet::accruedLiabilities },
    { "otherCurrentLiabilities", &BalanceSheet::otherCurrentLiabilities },
    { "totalCurrentLiabilities", &BalanceSheet::totalCurrentLiabilities },
    { "longTermDebt", &BalanceSheet::longTermDebt },
    { "longTermDebtExCurrent", &BalanceSheet::longTermDebtExCurrent },
    { "deferredRevenueNonCurrent", &BalanceSheet::deferredRevenueNonCurrent },
    { "deferredTaxLiabilities", &BalanceSheet::deferredTaxLiabilities },
    { "otherNonCurrentLiabilities", &BalanceSheet::otherNonCurrentLiabilities },
    { "totalNonCurrentLiabilities", &BalanceSheet::totalNonCurrentLiabilities },
    { "totalLiabilities", &BalanceSheet::totalLiabilities },
    { "preferredStock", &BalanceSheet::preferredStock },
    { "commonStock", &BalanceSheet::commonStock },
    { "additionalPaidInCapital", &BalanceSheet::additionalPaidInCapital },
    { "retainedEarnings", &BalanceSheet::retainedEarnings },
    { "accumulatedOtherCompIncome", &BalanceSheet::accumulatedOtherCompIncome },
    { "treasuryStock", &BalanceSheet::treasuryStock },
    { "totalStockholdersEquity", &BalanceSheet::totalStockholdersEquity },
    { "minorityInterest", &BalanceSheet::minorityInterest },
    { "totalEquity", &BalanceSheet::totalEquity },
    { "totalLiabilitiesAndEquity", &BalanceSheet::totalLiabilitiesAndEquity },
    { "commonSharesOutstanding", &BalanceSheet::commonSharesOutstanding },
    { "preferredSharesOutstanding", &BalanceSheet::preferredSharesOutstanding },
    { "treasurySharesOutstanding", &BalanceSheet::treasurySharesOutstanding },
};
// This runs while compiling, so a table that listsEveryFigure rejects becomes a build error rather
// than a problem found at run time.
static_assert(FinancialFigures::listsEveryFigure<BalanceSheet>(kBalanceSheetItems));
} // namespace

BalanceSheet BalanceSheet::fromJson(const Json &json)
{
    // The result comes from readRecord alone; nothing is adjusted afterwards, so each item stays
    // as it was read.
    return FinancialFigures::readRecord<BalanceSheet>(json, kBalanceSheetItems);
}

Json BalanceSheet::toJson() const
{
    return FinancialFigures::recordJson<BalanceSheet>(*this, kBalanceSheetItems);
}
