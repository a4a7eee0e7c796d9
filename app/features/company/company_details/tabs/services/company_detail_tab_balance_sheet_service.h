#pragma once

#include "app/models/company/balance_sheet.h"
#include "app/models/company/company.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

// Turns a company's annual balance sheets into what the Balance Sheet tab shows and asks: the bars of the
// short- and long-term position with a verdict each, total debt against total equity over the years, the
// pies of the latest assets and of the latest liabilities and equity, and the questions for the AI
// assistant. Synchronous and stateless; an absent amount counts as 0 where a number is needed.
class CompanyDetailTabBalanceSheetService
{
public:
    static CompanyDetailTabBalanceSheetService &instance();

    // "shortTerm" and "longTerm", each the bars "Assets" and "Liabilities".
    QVariantMap prepareFinancialPositionData(const BalanceSheet &latest) const;
    // A verdict per term; a term whose assets and liabilities are both absent has none (no data is no
    // verdict).
    QVariantMap generateFinancialPositionSummary(const BalanceSheet &latest) const;
    // Two points per sheet ("totalDebt", then "totalEquity") on 1 January of its year, oldest first.
    QVariantList prepareDebtToEquityHistoryData(const std::vector<BalanceSheet> &history) const;
    QVariantList prepareBalanceSheetAssetsData(const BalanceSheet &latest) const;
    QVariantList prepareBalanceSheetLiabilitiesData(const BalanceSheet &latest) const;

    QString generateFinancialPositionAIQuestion(const Company &company, const BalanceSheet &latest) const;
    QString generateDebtToEquityAIQuestion(const std::vector<BalanceSheet> &history) const;
    QString generateBalanceSheetAssetsAIQuestion(const Company &company, const BalanceSheet &latest) const;
    QString generateBalanceSheetLiabilitiesAIQuestion(const Company &company, const BalanceSheet &latest) const;

    // The year a sheet reports on: its period-end date, else (older records) when the server recorded it.
    static std::optional<int> reportYear(const BalanceSheet &sheet);

private:
    CompanyDetailTabBalanceSheetService() = default;
};
