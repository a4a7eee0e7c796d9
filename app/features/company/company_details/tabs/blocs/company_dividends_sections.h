#pragma once

#include "app/features/company/company_details/tabs/blocs/company_dividends_state.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Each section's `status` is a ScreenStatus: Content, or Empty and Error with `message` in its place.

// Stability and growth of payments: dividends paid beside net income per year, and three explanations
// (rich text, collapsed or open as their flags say) that a tap opens or closes.
struct DividendStabilitySection {
    Q_GADGET
    QML_VALUE_TYPE(dividendStabilitySection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QString yieldExplanation MEMBER yieldExplanation)
    Q_PROPERTY(bool yieldOpen MEMBER yieldOpen)
    Q_PROPERTY(QString payoutRatioExplanation MEMBER payoutRatioExplanation)
    Q_PROPERTY(bool payoutRatioOpen MEMBER payoutRatioOpen)
    Q_PROPERTY(QString coverageExplanation MEMBER coverageExplanation)
    Q_PROPERTY(bool coverageOpen MEMBER coverageOpen)

public:
    int status = 0;
    QString message;
    // Line-chart points {"date", "value", "name"}: "Dividends Paid" and "Net Income", ascending by date.
    QVariantList chartData;
    QString yieldExplanation;
    bool yieldOpen = false;
    QString payoutRatioExplanation;
    bool payoutRatioOpen = false;
    QString coverageExplanation;
    bool coverageOpen = false;

    friend bool operator==(const DividendStabilitySection &, const DividendStabilitySection &) = default;
};

// The company's dividend yield beside its industry, sector and market, and the verdict against the sector.
struct DividendYieldSection {
    Q_GADGET
    QML_VALUE_TYPE(dividendYieldSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QString summary MEMBER summary)

public:
    int status = 0;
    QString message;
    // Bars {"name", "value"} in per cent: the company, then the industry and sector (only with a sector
    // figure), then the market.
    QVariantList chartData;
    // Rich text: "Summary: " in bold and the verdict; empty without a sector figure.
    QString summary;

    friend bool operator==(const DividendYieldSection &, const DividendYieldSection &) = default;
};

// The share of earnings paid out: a pie of payout and retained earnings, or, for a ratio outside 0 to 100
// that no pie can draw, the ratio as text; then the explanation.
struct DividendPayoutSection {
    Q_GADGET
    QML_VALUE_TYPE(dividendPayoutSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QString payoutText MEMBER payoutText)
    Q_PROPERTY(QString explanation MEMBER explanation)
    Q_PROPERTY(bool isOpen MEMBER isOpen)

public:
    int status = 0;
    QString message;
    // Slices {"name", "value"}; empty when `payoutText` stands in their place.
    QVariantList chartData;
    QString payoutText;
    QString explanation;
    bool isOpen = false;

    friend bool operator==(const DividendPayoutSection &, const DividendPayoutSection &) = default;
};

// Whether the dividend can be carried: the score of three figures, four rows and the payment history.
struct DividendSustainabilitySection {
    Q_GADGET
    QML_VALUE_TYPE(dividendSustainabilitySection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(QString scoreLabel MEMBER scoreLabel)
    Q_PROPERTY(QColor scoreColor MEMBER scoreColor)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QVariantList history MEMBER history)
    Q_PROPERTY(QString historyCaption MEMBER historyCaption)

public:
    int status = 0;
    QString message;
    int score = 0;
    QString scoreLabel;
    QColor scoreColor;
    // {"label", "value", "valueColor", "description"} per figure.
    QVariantList rows;
    // Line-chart points of "Dividend Per Share"; empty without a paying year.
    QVariantList history;
    QString historyCaption;

    friend bool operator==(const DividendSustainabilitySection &, const DividendSustainabilitySection &) = default;
};

// What the Dividends tab shows, made from its state: every figure, verdict, colour and text.
namespace DividendsSections
{

// The section titles, also in their failure texts.
inline constexpr const char *stabilityTitle = "Stability and Growth of payments";
inline constexpr const char *yieldTitle = "Dividend Yield vs Market";
inline constexpr const char *payoutTitle = "Earnings Payout to Shareholders";
inline constexpr const char *sustainabilityName = "Dividend Sustainability";

// The three figures that score a dividend's sustainability, from the latest statements and the profile.
struct SustainabilityFigures {
    // Free cash flow over dividends paid.
    std::optional<double> freeCashFlowCoverage;
    // Net income over dividends paid.
    std::optional<double> earningsCoverage;
    // Free cash flow over market capitalisation, in per cent.
    std::optional<double> freeCashFlowYield;
};
SustainabilityFigures sustainabilityFigures(const CompanyDividendsAlternativeState &state);
// 0 to 8 points.
int sustainabilityScore(const SustainabilityFigures &figures);
// "N/A" only when all three figures are absent; otherwise by score: Excellent, Good, Fair, Poor.
QString scoreLabel(int score, const SustainabilityFigures &figures);
QColor scoreColour(const QString &label);
// A row's figure colour by its label: coverages, yields and growth have their own bounds; grey without
// a figure; invalid (the theme's primary colour) for any other label.
QColor rowColour(const QString &label, std::optional<double> figure);

DividendStabilitySection stability(const CompanyDividendsAlternativeState &state);
DividendYieldSection yield(const CompanyDividendsAlternativeState &state, const QString &ticker);
DividendPayoutSection payout(const CompanyDividendsAlternativeState &state);
DividendSustainabilitySection sustainability(const CompanyDividendsAlternativeState &state);

} // namespace DividendsSections
