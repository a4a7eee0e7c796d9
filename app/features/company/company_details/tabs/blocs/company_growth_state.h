#pragma once

#include "app/core/date_time.h"
#include "app/models/analysis/analyst_coverage.h"
#include "app/models/analysis/analyst_estimate.h"
#include "app/models/company/balance_sheet.h"
#include "app/models/company/company.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/income_statement.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One competitor's income statements (at most five), latest first.
struct CompetitorStatements {
    QString ticker;
    QList<IncomeStatement> statements;
};

// A day's closing price, for the price of a date.
struct DailyClose {
    DateTime date;
    double close = 0;
};

// The fields of a Growth tab state to replace; an absent one keeps its value, so an error text once set
// is never cleared.
struct CompanyGrowthStateChanges {
    std::optional<QList<AnalystEstimate>> analystEstimates {};
    std::optional<QList<AnalystCoverage>> analystCoverage {};
    std::optional<QList<IncomeStatement>> incomeStatements {};
    std::optional<QList<BalanceSheet>> balanceSheets {};
    std::optional<QMap<QString, std::optional<double>>> growthMetrics {};
    std::optional<QList<FinancialMetrics>> financialMetrics {};
    std::optional<QList<Company>> competitors {};
    std::optional<QList<CompetitorStatements>> competitorIncomeStatements {};
    std::optional<QList<DailyClose>> dailyCloses {};
    std::optional<bool> isLoadingEstimates {};
    std::optional<bool> isLoadingCoverage {};
    std::optional<bool> isLoadingIncomeStatements {};
    std::optional<bool> isLoadingBalanceSheets {};
    std::optional<bool> isLoadingGrowthMetrics {};
    std::optional<bool> isLoadingCompetitors {};
    std::optional<bool> isLoadingPrices {};
    std::optional<QString> estimatesError {};
    std::optional<QString> coverageError {};
    std::optional<QString> incomeStatementsError {};
    std::optional<QString> balanceSheetsError {};
    std::optional<QString> growthMetricsError {};
    std::optional<bool> hasLoadedData {};
    std::optional<bool> showAllPriceTargets {};
};

// What the Growth tab knows of one company: analyst estimates (latest report first), analyst coverage
// (latest publish date first), income statements, balance sheets and key metrics (latest first, as the
// server sends them), up to five competitors with their income statements, and the daily closes since a
// week before the oldest coverage entry, each kind with its loading flag and (but for the competitors
// and the closes) its error text. Every published state counts as new (`revision`).
struct CompanyGrowthState {
    Q_GADGET
    QML_VALUE_TYPE(companyGrowthState)
    Q_PROPERTY(bool isLoadingEstimates MEMBER isLoadingEstimates)
    Q_PROPERTY(bool isLoadingCoverage MEMBER isLoadingCoverage)
    Q_PROPERTY(bool isLoadingIncomeStatements MEMBER isLoadingIncomeStatements)
    Q_PROPERTY(bool isLoadingBalanceSheets MEMBER isLoadingBalanceSheets)
    Q_PROPERTY(bool isLoadingGrowthMetrics MEMBER isLoadingGrowthMetrics)
    Q_PROPERTY(bool isLoadingCompetitors MEMBER isLoadingCompetitors)
    Q_PROPERTY(bool isLoadingPrices MEMBER isLoadingPrices)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)
    Q_PROPERTY(bool showAllPriceTargets MEMBER showAllPriceTargets)
    Q_PROPERTY(bool hasData READ hasData)

public:
    // The growth figures of the first key-metrics record, by name.
    static const QStringList growthMetricNames;

    QList<AnalystEstimate> analystEstimates;
    QList<AnalystCoverage> analystCoverage;
    QList<IncomeStatement> incomeStatements;
    QList<BalanceSheet> balanceSheets;
    QMap<QString, std::optional<double>> growthMetrics;
    QList<FinancialMetrics> financialMetrics;
    QList<Company> competitors;
    QList<CompetitorStatements> competitorIncomeStatements;
    // Oldest first.
    QList<DailyClose> dailyCloses;
    bool isLoadingEstimates = false;
    bool isLoadingCoverage = false;
    bool isLoadingIncomeStatements = false;
    bool isLoadingBalanceSheets = false;
    bool isLoadingGrowthMetrics = false;
    bool isLoadingCompetitors = false;
    bool isLoadingPrices = false;
    std::optional<QString> estimatesError;
    std::optional<QString> coverageError;
    std::optional<QString> incomeStatementsError;
    std::optional<QString> balanceSheetsError;
    std::optional<QString> growthMetricsError;
    bool hasLoadedData = false;
    bool showAllPriceTargets = false;
    int revision = 0;

    // Estimates, coverage, income statements or balance sheets are held.
    bool hasData() const;
    bool isLoading() const;
    // The close of the last day at or before the date's calendar day, or none.
    std::optional<double> closeOn(const DateTime &date) const;

    using Changes = CompanyGrowthStateChanges;
    // The next revision with the changes applied.
    CompanyGrowthState copyWith(Changes changes = {}) const;

    friend bool operator==(const CompanyGrowthState &a, const CompanyGrowthState &b)
    {
        return a.revision == b.revision;
    }
};
