#pragma once

#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_state.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>

// The Balance Sheet tab's sections as the view shows them. Each section is made by a C++ function of
// the state; the view only lays the results out. A function that throws leaves its section with
// "Could not load <section>: <error>" under its header and the other sections as they are.
class BalanceSheetTabSections
{
public:
    using Builder = std::function<QVariantMap(const CompanyDetailTabBalanceSheetState &)>;

    // Keys in display order.
    static const QStringList &keys();

    // Every section by key: "title", "askAI" (the header offers it), "shown", "failure" ("" when the
    // content was made) and the content's own entries. A failure goes to the crash reports once, not
    // again while the same section keeps failing the same way.
    QVariantMap build(const CompanyDetailTabBalanceSheetState &state);

    // The long explanatory texts "de", "assets" and "liab" (resources).
    static QString longText(const QString &key);
    // The caption date: the latest sheet's period-end date, "yyyy-MM-dd"; empty without one.
    static QString reportDate(const CompanyDetailTabBalanceSheetState &state);

    // Tests replace a section's content function to see its failure; an empty builder restores it.
    static void setBuilderForTesting(const QString &key, Builder builder);

private:
    std::map<QString, QString> m_reportedFailures;
};
