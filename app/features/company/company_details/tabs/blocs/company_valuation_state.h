#pragma once

#include "app/models/analysis/dcf_analysis.h"
#include "app/models/company/company.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <optional>
#include <vector>

// The fields of a Valuation tab state to replace; an absent one keeps its value, so an optional field
// once set is never cleared.
struct CompanyValuationStateChanges {
    std::optional<std::vector<FinancialMetrics>> financialMetrics {};
    std::optional<std::vector<FinancialRatios>> financialRatios {};
    std::optional<std::vector<DCFAnalysis>> dcf {};
    std::optional<std::vector<CompanyRef>> competitors {};
    std::optional<std::map<QString, std::vector<FinancialRatios>>> competitorRatios {};
    std::optional<FinancialMetrics> marketAvgMetrics {};
    std::optional<FinancialRatios> marketAvgRatios {};
    std::optional<FinancialRatios> marketAvgFinancialRatios {};
    std::optional<FinancialMetrics> industryAvgMetrics {};
    std::optional<FinancialRatios> industryAvgRatios {};
    std::optional<FinancialRatios> industryAvgFinancialRatios {};
    std::optional<FinancialMetrics> sectorAvgMetrics {};
    std::optional<FinancialRatios> sectorAvgRatios {};
    std::optional<bool> isLoadingKeyMetrics {};
    std::optional<bool> isLoadingDcf {};
    std::optional<bool> isLoadingCompetitors {};
    std::optional<bool> isLoadingAverages {};
    std::optional<QString> keyMetricsError {};
    std::optional<QString> dcfError {};
    std::optional<QString> competitorsError {};
    std::optional<QString> averagesError {};
    std::optional<QMap<QString, bool>> showMore {};
};

// What the Valuation tab knows of one company: five years of key metrics and ratios (newest first), its
// discounted-cash-flow valuations, up to five competitors (largest market cap first) with their ratios,
// the market, industry and sector averages, a loading flag and an error text per loader, and the open
// explanations.
struct CompanyValuationState {
    Q_GADGET
    QML_VALUE_TYPE(companyValuationState)
    Q_PROPERTY(bool isLoadingKeyMetrics MEMBER isLoadingKeyMetrics)
    Q_PROPERTY(bool isLoadingDcf MEMBER isLoadingDcf)
    Q_PROPERTY(bool isLoadingCompetitors MEMBER isLoadingCompetitors)
    Q_PROPERTY(bool isLoadingAverages MEMBER isLoadingAverages)

public:
    std::vector<FinancialMetrics> financialMetrics;
    std::vector<FinancialRatios> financialRatios;
    std::vector<DCFAnalysis> dcf;
    std::vector<CompanyRef> competitors;
    std::map<QString, std::vector<FinancialRatios>> competitorRatios;
    std::optional<FinancialMetrics> marketAvgMetrics;
    std::optional<FinancialRatios> marketAvgRatios;
    std::optional<FinancialRatios> marketAvgFinancialRatios;
    std::optional<FinancialMetrics> industryAvgMetrics;
    std::optional<FinancialRatios> industryAvgRatios;
    std::optional<FinancialRatios> industryAvgFinancialRatios;
    std::optional<FinancialMetrics> sectorAvgMetrics;
    std::optional<FinancialRatios> sectorAvgRatios;
    bool isLoadingKeyMetrics = false;
    bool isLoadingDcf = false;
    bool isLoadingCompetitors = false;
    bool isLoadingAverages = false;
    std::optional<QString> keyMetricsError;
    std::optional<QString> dcfError;
    std::optional<QString> competitorsError;
    std::optional<QString> averagesError;
    QMap<QString, bool> showMore;

    // An absent key counts as closed.
    bool isOpen(const QString &key) const { return showMore.value(key, false); }
    // The newest ratios, when there are any.
    const FinancialRatios *latestRatios() const { return financialRatios.empty() ? nullptr : &financialRatios.front(); }

    using Changes = CompanyValuationStateChanges;
    CompanyValuationState copyWith(Changes changes = {}) const;

    // No value equality: every state published is a new one and rebuilds the tab.
    friend bool operator==(const CompanyValuationState &, const CompanyValuationState &) { return false; }
};
