#pragma once

#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_state.h"
#include "app/features/company/company_details/tabs/widgets/balance_sheet_ratio_cards.h"
#include "app/features/company/company_details/tabs/widgets/tab_sections.h"

// The Balance Sheet tab's sections, in display order: "position" (the short- and long-term bar columns
// with their verdicts), "debtToEquity", "assets", "liabilities" (the pies with their report date), then
// the ratio comparison sections "liquidity" and "leverage", which read the holder's ratios besides its
// state.
class BalanceSheetTabSections : public TabSections<CompanyDetailTabBalanceSheetState, BalanceSheetRatioInputs>
{
public:
    BalanceSheetTabSections();

    // The long explanatory texts "de", "assets" and "liab" (resources).
    static QString longText(const QString &key);
    // The caption date: the latest sheet's period-end date, "yyyy-MM-dd"; empty without one.
    static QString reportDate(const CompanyDetailTabBalanceSheetState &state);
};
