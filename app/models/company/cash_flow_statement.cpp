/*
 * Converts one cash-flow period to and from JSON through a single key-to-member table, in the same
 * way as the balance sheet. It also provides formatValue, a static helper that turns one optional
 * figure into short money text. The conversion pair and the formatter share no state, and
 * formatValue depends only on its argument and on NumberFormat::qFixed for the digits.
 */
#include "app/models/company/cash_flow_statement.h"

#include "app/utils/number_format.h"

#include <cmath>
#include <utility>

namespace
{
using FinancialFigures::Reader;
using CashFlowStatementField = FinancialFigures::Field<CashFlowStatement>;

// Keys match member names letter for letter. freeCashFlowPerShare is the only entry that names a
// reader, Reader::Double; every other item takes the default of FinancialFigures::Field.
constexpr CashFlowStatementField kCashFlowStatementItems[] = {
    { "netIncome", &CashFlowStatement::netIncome },
    { "depreciationAmortization", &CashFlowStatement::depreciationAmortization },
    { "deferredIncomeTax", &CashFlowStatement::deferredIncomeTax },
    { "stockBasedCompensation", &CashFlowStatement::stockBasedCompensation },
    { "changeInWorkingCapital", &CashFlowStatement::changeInWorkingCapital },
    { "changeInReceivables", &CashFlowStatement::changeInReceivables },
    { "changeInInventory", &CashFlowStatement::changeInInventory },
    { "changeInPayables", &CashFlowStatement::changeInPayables },
    { "changeInOtherAssets", &CashFlowStatement::changeInOtherAssets },
    { "changeInOtherLiabilities", &CashFlowStatement::changeInOtherLiabilities },
    { "otherOperatingActivities", &CashFlowStatement::otherOperatingActivities },
    { "netCashFromOperating", &CashFlowStatement::netCashFromOperating },
    { "capitalExpenditures", &CashFlowStatement::capitalExpenditures },
    { "acquisitions", &CashFlowStatement::acquisitions },
    { "purchaseOfInvestments", &CashFlowStatement::purchaseOfInvestments },
    { "saleOfInvestments", &CashFlowStatement::saleOfInvestments },
    { "otherInvestingActivities", &CashFlowStatement::otherInvestingActivities },
    { "netCashFromInvesting", &CashFlowStatement::netCashFromInvesting },
    { "debtIssuance", &CashFlowStatement::debtIssuance },
    { "debtRepayment", &CashFlowStatement::debtRepayment },
    { "shareIssuance", &CashFlowStatement::shareIssuance },
    { "shareRepurchases", &CashFlowStatement::shareRepurchases },
    { "dividendsPaid", &CashFlowStatement::dividendsPaid },
    { "otherFinancingActivities", &CashFlowStatement::otherFinancingActivities },
    { "netCashFromFinancing", &CashFlowStatement::netCashFromFinancing },
    { "effectOfForexChanges", &CashFlowStatement::effectOfForexChanges },
    { "netChangeInCash", &CashFlowStatement::netChangeInCash },
    { "cashAtBeginning", &CashFlowStatement::cashAtBeginning },
    { "cashAtEnd", &CashFlowStatement::cashAtEnd },
    { "freeCashFlow", &CashFlowStatement::freeCashFlow },
    { "freeCashFlowPerShare", &CashFlowStatement::freeCashFlowPerShare, Reader::Double },
    { "cashInterestPaid", &CashFlowStatement::cashInterestPaid },
    { "cashTaxesPaid", &CashFlowStatement::cashTaxesPaid },
};
// The build fails whenever listsEveryFigure rejects the table above.
static_assert(FinancialFigures::listsEveryFigure<CashFlowStatement>(kCashFlowStatementItems));
} // namespace

CashFlowStatement CashFlowStatement::fromJson(const Json &json)
{
    return FinancialFigures::readRecord<CashFlowStatement>(json, kCashFlowStatementItems);
}

Json CashFlowStatement::toJson() const
{
    return FinancialFigures::recordJson<CashFlowStatement>(*this, kCashFlowStatementItems);
}

QString CashFlowStatement::formatValue(std::optional<double> value)
{
    // An empty value prints as a dash rather than as a dollar amount, so missing and zero figures
    // stay distinct.
    if (!value)
        return QStringLiteral("-");
    // The unit and the digits come from the absolute value, and the sign is shown once, as
    // brackets, at the end. Because -0.0 is not below zero, it prints without brackets.
    const double magnitude = std::abs(*value);
    // Rounding comes after the unit is chosen, so 999,999 is "$1000.00K", not "$1.00M".
    const auto [divisor, unit] = magnitude >= 1e9 ? std::pair(1e9, "B")
        : magnitude >= 1e6                        ? std::pair(1e6, "M")
        : magnitude >= 1e3                        ? std::pair(1e3, "K")
                                                  : std::pair(1.0, "");
    // Example: 1,234,567,890 takes the first branch, giving divisor 1e9 and unit "B", and
    // 1.23456789 at two decimals gives "$1.23B". Below 1,000 the divisor is 1 and no unit is
    // added, so 42.5 gives "$42.50".
    const QString text = u'$' + NumberFormat::qFixed(magnitude / divisor, 2) + QLatin1String(unit);
    // The brackets wrap the whole text, dollar sign and unit included, so -1,500 becomes
    // "($1.50K)".
    return *value < 0 ? u'(' + text + u')' : text;
}
