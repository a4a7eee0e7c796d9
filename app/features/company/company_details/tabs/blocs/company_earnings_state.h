#pragma once

#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The fields of an Earnings tab state to replace; an absent one keeps its value, so an optional field
// once set is never cleared.
struct CompanyEarningsStateChanges {
    std::optional<FinancialMetrics> companyMetrics {};
    std::optional<FinancialMetrics> marketMetrics {};
    std::optional<FinancialMetrics> sectorMetrics {};
    std::optional<FinancialMetrics> industryMetrics {};
    std::optional<QList<FinancialMetrics>> efficiencyMetrics {};
    std::optional<QList<FinancialRatios>> comprehensiveMetrics {};
    std::optional<bool> isLoadingMetrics {};
    std::optional<bool> isLoadingAverages {};
    std::optional<bool> isLoadingEfficiency {};
    std::optional<bool> isLoadingComprehensive {};
    std::optional<QString> metricsError {};
    std::optional<QString> averagesError {};
    std::optional<QString> efficiencyError {};
    std::optional<QString> comprehensiveError {};
    std::optional<bool> hasLoadedData {};
    std::optional<QMap<QString, bool>> showMore {};
};

// What the Earnings tab knows of one company: its latest key metrics, the return averages of its
// market, sector and industry, the latest key metrics again for the efficiency figures and the latest
// ratios for the margins, each with its loading flag and error text, and the open explanations.
struct CompanyEarningsState {
    Q_GADGET
    QML_VALUE_TYPE(companyEarningsState)
    Q_PROPERTY(bool isLoadingMetrics MEMBER isLoadingMetrics)
    Q_PROPERTY(bool isLoadingAverages MEMBER isLoadingAverages)
    Q_PROPERTY(bool isLoadingEfficiency MEMBER isLoadingEfficiency)
    Q_PROPERTY(bool isLoadingComprehensive MEMBER isLoadingComprehensive)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)
    Q_PROPERTY(bool hasCompanyMetrics READ hasCompanyMetrics)

public:
    // The metrics error of a key-metrics answer without records (not a failure).
    static const QString noMetricsText;

    std::optional<FinancialMetrics> companyMetrics;
    std::optional<FinancialMetrics> marketMetrics;
    std::optional<FinancialMetrics> sectorMetrics;
    std::optional<FinancialMetrics> industryMetrics;
    QList<FinancialMetrics> efficiencyMetrics;
    QList<FinancialRatios> comprehensiveMetrics;
    bool isLoadingMetrics = false;
    bool isLoadingAverages = false;
    bool isLoadingEfficiency = false;
    bool isLoadingComprehensive = false;
    std::optional<QString> metricsError;
    std::optional<QString> averagesError;
    std::optional<QString> efficiencyError;
    std::optional<QString> comprehensiveError;
    bool hasLoadedData = false;
    QMap<QString, bool> showMore;

    bool hasCompanyMetrics() const { return companyMetrics.has_value(); }
    // An absent key counts as closed.
    bool isOpen(const QString &key) const { return showMore.value(key, false); }
    // The key-metrics request failed (an empty answer is not a failure).
    std::optional<QString> metricsFailure() const;

    using Changes = CompanyEarningsStateChanges;
    CompanyEarningsState copyWith(Changes changes = {}) const;

    friend bool operator==(const CompanyEarningsState &, const CompanyEarningsState &) = default;
};
