#pragma once

#include "app/features/company/company_details/tabs/blocs/company_earnings_state.h"
#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The three returns that the Earnings tab compares with the company's peers.
enum class ReturnFigure { Equity, Assets, Capital };

// One of the comparison sections (return on equity, on assets, on capital) as the tab shows it. `status`
// is a ScreenStatus: Loading (a spinner), Empty or Error (`message` in place of the content), or Content.
struct EarningsComparisonSection {
    Q_GADGET
    QML_VALUE_TYPE(earningsComparisonSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QStringList columns MEMBER columns)
    Q_PROPERTY(QStringList figures MEMBER figures)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString explanation MEMBER explanation)
    Q_PROPERTY(bool isOpen MEMBER isOpen)
    Q_PROPERTY(QString showMoreKey MEMBER showMoreKey)

public:
    int status = 0;
    QString message;
    // The bars: {"name", "value"} per column, in per cent.
    QVariantList chartData;
    // "Company", "Industry", "Sector", "Market" and each one's figure with two decimals.
    QStringList columns;
    QStringList figures;
    // Styled text: "Summary: " in bold and the verdict; empty without a sector figure.
    QString summary;
    // Styled text of the explanation, collapsed or open as `isOpen` says.
    QString explanation;
    bool isOpen = false;
    QString showMoreKey;

    friend bool operator==(const EarningsComparisonSection &, const EarningsComparisonSection &) = default;
};

// The profit-margins or operational-efficiency section: a short introduction and a card of rows
// ({"label", "value", "valueColor", "description"}). Margin rows colour their figure by verdict
// (`verdictColours`); efficiency rows leave it to the theme.
struct EarningsTableSection {
    Q_GADGET
    QML_VALUE_TYPE(earningsTableSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString introduction MEMBER introduction)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(bool verdictColours MEMBER verdictColours)

public:
    int status = 0;
    QString message;
    QString introduction;
    QVariantList rows;
    bool verdictColours = false;

    friend bool operator==(const EarningsTableSection &, const EarningsTableSection &) = default;
};

// What the Earnings tab shows, made from its state: every text, figure, verdict and colour.
namespace EarningsSections
{

// The section's name in its failure text ("Return on Equity", ...).
QString comparisonName(ReturnFigure figure);
// The key of the figure's explanation in `showMore` ("roe", "roa", "roc").
QString showMoreKey(ReturnFigure figure);

EarningsComparisonSection comparison(ReturnFigure figure, const CompanyEarningsState &state);
EarningsTableSection profitMargins(const CompanyEarningsState &state);
EarningsTableSection operationalEfficiency(const CompanyEarningsState &state);

QString verdictSentence(ReturnFigure figure, SectorVerdict verdict);
// Styled text of a figure's explanation (bold spans, formulas bold in Courier, line breaks).
QString explanation(ReturnFigure figure, bool open);

// A margin as stored (in per cent) with two decimals and "%", or "N/A".
QString marginText(std::optional<double> margin);
// Green above 20, orange above 10, red at 10 or below, grey when absent.
QColor marginColour(std::optional<double> margin);
// The figure with two decimals, a space and the unit, or "N/A".
QString efficiencyText(std::optional<double> figure, const QString &unit);

} // namespace EarningsSections
