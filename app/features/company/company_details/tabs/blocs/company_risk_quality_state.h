#pragma once

#include "app/features/company/company_details/tabs/blocs/company_volatility.h"
#include "app/models/company/company.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The fields of a Risk & Quality tab state to replace; an absent one keeps its value, so an error text
// once set stays.
struct CompanyRiskQualityStateChanges {
    std::optional<QList<FinancialMetrics>> financialMetrics {};
    std::optional<QList<FinancialRatios>> financialRatios {};
    std::optional<QList<CompanyVolatility::Point>> historicalVolatility {};
    std::optional<double> currentVolatility {};
    std::optional<QList<CompanyRef>> competitors {};
    std::optional<QMap<QString, FinancialMetrics>> competitorMetrics {};
    std::optional<bool> isLoadingMetrics {};
    std::optional<bool> isLoadingRatios {};
    std::optional<bool> isLoadingVolatility {};
    std::optional<bool> isLoadingCompetitors {};
    std::optional<QString> metricsError {};
    std::optional<QString> ratiosError {};
    std::optional<QString> volatilityError {};
    std::optional<QString> competitorsError {};
    std::optional<bool> hasLoadedData {};
};

// What the Risk & Quality tab knows of one company: its last twelve key-metrics records (the server's
// order, the first the latest), its last twelve ratio records (newest first), its monthly volatility
// (oldest first) with the newest as the current one, and up to five competitors with their latest key
// metrics by ticker; each part with its loading flag and error text.
struct CompanyRiskQualityState {
    Q_GADGET
    QML_VALUE_TYPE(companyRiskQualityState)
    Q_PROPERTY(bool isLoadingMetrics MEMBER isLoadingMetrics)
    Q_PROPERTY(bool isLoadingRatios MEMBER isLoadingRatios)
    Q_PROPERTY(bool isLoadingVolatility MEMBER isLoadingVolatility)
    Q_PROPERTY(bool isLoadingCompetitors MEMBER isLoadingCompetitors)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)

public:
    QList<FinancialMetrics> financialMetrics;
    QList<FinancialRatios> financialRatios;
    QList<CompanyVolatility::Point> historicalVolatility;
    // As a fraction: 0.25 is 25 %.
    std::optional<double> currentVolatility;
    // Shared companies: equal only as the same objects.
    QList<CompanyRef> competitors;
    QMap<QString, FinancialMetrics> competitorMetrics;
    bool isLoadingMetrics = false;
    bool isLoadingRatios = false;
    bool isLoadingVolatility = false;
    bool isLoadingCompetitors = false;
    std::optional<QString> metricsError;
    std::optional<QString> ratiosError;
    std::optional<QString> volatilityError;
    std::optional<QString> competitorsError;
    bool hasLoadedData = false;

    bool isLoading() const
    {
        return isLoadingMetrics || isLoadingRatios || isLoadingVolatility || isLoadingCompetitors;
    }
    // The first present of the metrics, ratios, volatility and competitors errors.
    std::optional<QString> firstError() const;

    using Changes = CompanyRiskQualityStateChanges;
    CompanyRiskQualityState copyWith(Changes changes = {}) const;

    friend bool operator==(const CompanyRiskQualityState &, const CompanyRiskQualityState &) = default;
};
