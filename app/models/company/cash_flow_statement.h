#pragma once

#include "app/models/company/financial_record.h"

// One reporting period of a company's cash-flow statement. Line items are kept exactly as the server
// sends them; an unreadable item is empty.
struct CashFlowStatement : FinancialRecord {
    // Operating activities
    std::optional<double> netIncome, depreciationAmortization, deferredIncomeTax, stockBasedCompensation,
        changeInWorkingCapital, changeInReceivables, changeInInventory, changeInPayables, changeInOtherAssets,
        changeInOtherLiabilities, otherOperatingActivities, netCashFromOperating;
    // Investing activities
    std::optional<double> capitalExpenditures, acquisitions, purchaseOfInvestments, saleOfInvestments,
        otherInvestingActivities, netCashFromInvesting;
    // Financing activities
    std::optional<double> debtIssuance, debtRepayment, shareIssuance, shareRepurchases, dividendsPaid,
        otherFinancingActivities, netCashFromFinancing;
    // Cash movement
    std::optional<double> effectOfForexChanges, netChangeInCash, cashAtBeginning, cashAtEnd;
    // Free cash flow and cash paid
    std::optional<double> freeCashFlow, freeCashFlowPerShare, cashInterestPaid, cashTaxesPaid;

    // TypeError when "id" or "financialStatementId" is not a text.
    static CashFlowStatement fromJson(const Json &json);
    Json toJson() const;

    // Short money text: "-" for nothing, "$" with two decimals after choosing the unit (K, M, B) from
    // the size, negative values in brackets: -2.5e6 -> "($2.50M)", 999.999 -> "$1000.00".
    static QString formatValue(std::optional<double> value);

    friend bool operator==(const CashFlowStatement &, const CashFlowStatement &) = default;
};
