#pragma once

#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_state.h"
#include "app/features/company/company_details/tabs/widgets/tab_sections.h"

// The Cash Flow tab's four sections, keyed by their explanatory texts' keys: "activities" (three bar
// columns with their verdicts), "fcf" (the trend lines), "sources" (one or two pies) and "quality".
// Each carries "showMoreKey", "detailsOpen", "detailsText" (plain text, as written) and its caption.
class CashFlowTabSections : public TabSections<CompanyDetailTabCashFlowState>
{
public:
    CashFlowTabSections();
};
