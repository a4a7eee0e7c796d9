#pragma once

#include "app/features/company/company_details/blocs/company_value.h"

#include <QString>
#include <QVariant>

// What the details screen opens with, read from its route: the path's ticker, replaced by the extra
// map's "ticker" when that is a non-empty text; the extra's "company" when it holds a company (anything
// else there is ignored), else a placeholder made from the ticker; and the extra's "tab", a chip title
// that opens that tab first. An extra of another kind is ignored.
struct CompanyDetailsArguments {
    // Empty when the route names no ticker at all: the screen then shows no company.
    QString ticker;
    // Empty without a ticker.
    CompanyValue company;
    // The index of the tab to open first; 0 (Info) unless the extra names another.
    int tab = 0;

    static CompanyDetailsArguments read(const QString &pathTicker, const QVariant &extra);
};
