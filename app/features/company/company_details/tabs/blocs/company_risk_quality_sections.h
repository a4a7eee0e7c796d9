#pragma once

#include "app/features/company/company_details/tabs/blocs/company_risk_quality_state.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One section of the Risk & Quality tab as it is shown. `status` is a ScreenStatus: Empty or Error
// (`message` in its place) or Content. Which of the other fields a section fills is said with its
// builder.
struct RiskQualitySection {
    Q_GADGET
    QML_VALUE_TYPE(riskQualitySection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QVariantList indicators MEMBER indicators)
    Q_PROPERTY(QVariantMap comparison MEMBER comparison)
    Q_PROPERTY(QVariantList cards MEMBER cards)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)

public:
    int status = 0;
    QString message;
    QString text;
    QVariantList rows;
    QVariantList indicators;
    // Empty, or {"title", "zBars", "fBars", "zText", "fText"}: each bar list holds more than one bar or
    // is empty (no chart).
    QVariantMap comparison;
    QVariantList cards;
    QVariantList chartData;

    friend bool operator==(const RiskQualitySection &, const RiskQualitySection &) = default;
};

// What the sections read beside the state: the company's ticker and beta and the averages that the
// holder keeps outside its state.
struct RiskQualityInputs {
    QString ticker {};
    std::optional<double> beta {};
    std::optional<FinancialMetrics> marketAverage {};
    std::optional<FinancialMetrics> sectorAverage {};
    std::optional<FinancialMetrics> industryAverage {};
};

struct RiskVerdict {
    QString text;
    QColor colour;
};

// What the Risk & Quality tab shows: every figure, verdict, colour and bar.
namespace RiskQualitySections
{

// Rows {"label", "score", "colour", "status", "description"} of the two scores, `comparison` against
// the market, industry and sector averages (only with a chart to show), and `indicators` {"label",
// "value", "valueColor", "description"} of earnings quality, accrual and Sloan ratios.
RiskQualitySection qualityScores(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs);
// `text`, rows {"label", "value", "valueColor", "description"} of the latest ratios and working capital and
// `comparison` with the competitors.
RiskQualitySection riskMetrics(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs);
// `text`, cards {"title", "value", "colour", "caption"} of beta and volatility, and the chart's points
// (volatility in per cent).
RiskQualitySection volatility(const CompanyRiskQualityState &state, const RiskQualityInputs &inputs);
// `text` and rows {"period", "z", "zColour", "f", "fColour"} of the first four key-metrics records.
RiskQualitySection history(const CompanyRiskQualityState &state);

// Grey when absent; for a "Coverage" label green above 3, orange above 1.5, red at 1.5 or less; blue
// for every other label.
QColor riskColour(const QString &label, std::optional<double> value);
// Grey when absent; for an "Accrual" label green below 0.05, orange from 0.05; blue otherwise.
QColor qualityIndicatorColour(const QString &label, std::optional<double> value);
// The beta card's value in its colour, and its caption as `text` (the value is formatted by the card).
RiskVerdict betaVerdict(std::optional<double> beta);
// Green below 0.2, orange below 0.35, red from 0.35, grey when absent; the text is the per cent with
// two decimals ("19.90%") or "N/A".
RiskVerdict volatilityVerdict(std::optional<double> volatility);

} // namespace RiskQualitySections
