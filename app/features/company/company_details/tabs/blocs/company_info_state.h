#pragma once

#include "app/models/company/employee_count.h"
#include "app/models/company/executive.h"
#include "app/models/company/executive_compensation.h"
#include "app/models/company/financial_metrics.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

// The shareholder returns as the Info tab reads them: per period text ("1 Month", ...), the company's
// and the market's total return in per cent, and the ticker they belong to. Empty when the answer could
// not be read.
struct ShareholderReturnsTable {
    QMap<QString, double> companyReturns;
    QMap<QString, double> spyReturns;
    QString companyTicker;

    friend bool operator==(const ShareholderReturnsTable &, const ShareholderReturnsTable &) = default;
};

// The fields of an Info tab state to replace; an absent one keeps its value.
struct CompanyInfoStateChanges {
    std::optional<QList<EmployeeCount>> employeeCount {};
    std::optional<QList<Executive>> executives {};
    std::optional<QList<ExecutiveCompensation>> executiveCompensation {};
    std::optional<ShareholderReturnsTable> shareholderReturns {};
    std::optional<QList<FinancialMetrics>> qualityScores {};
    std::optional<bool> isLoadingEmployeeCount {};
    std::optional<bool> isLoadingExecutives {};
    std::optional<bool> isLoadingCompensation {};
    std::optional<bool> isLoadingShareholderReturns {};
    std::optional<bool> isLoadingQualityScores {};
    std::optional<QString> employeeCountError {};
    std::optional<QString> executivesError {};
    std::optional<QString> compensationError {};
    std::optional<QString> shareholderReturnsError {};
    std::optional<QString> qualityScoresError {};
    std::optional<bool> hasLoadedData {};
};

// What the Info tab knows of one company: its head counts (latest period end first), its executives in
// leadership order, their compensation (latest fiscal year first), its shareholder returns beside the
// market's and its latest key metrics, each part with its loading flag and error text.
struct CompanyInfoState {
    Q_GADGET
    QML_VALUE_TYPE(companyInfoState)
    Q_PROPERTY(bool isLoadingEmployeeCount MEMBER isLoadingEmployeeCount)
    Q_PROPERTY(bool isLoadingExecutives MEMBER isLoadingExecutives)
    Q_PROPERTY(bool isLoadingCompensation MEMBER isLoadingCompensation)
    Q_PROPERTY(bool isLoadingShareholderReturns MEMBER isLoadingShareholderReturns)
    Q_PROPERTY(bool isLoadingQualityScores MEMBER isLoadingQualityScores)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)

public:
    QList<EmployeeCount> employeeCount;
    QList<Executive> executives;
    QList<ExecutiveCompensation> executiveCompensation;
    ShareholderReturnsTable shareholderReturns;
    QList<FinancialMetrics> qualityScores;
    bool isLoadingEmployeeCount = false;
    bool isLoadingExecutives = false;
    bool isLoadingCompensation = false;
    bool isLoadingShareholderReturns = false;
    bool isLoadingQualityScores = false;
    std::optional<QString> employeeCountError;
    std::optional<QString> executivesError;
    std::optional<QString> compensationError;
    std::optional<QString> shareholderReturnsError;
    std::optional<QString> qualityScoresError;
    bool hasLoadedData = false;

    // The sum of the latest fiscal year's totals (records of older years are left out); none without
    // records.
    std::optional<double> totalExecutiveCompensation() const;
    // The head count of the latest period; none without records.
    std::optional<int64_t> latestEmployeeCount() const;

    using Changes = CompanyInfoStateChanges;
    CompanyInfoState copyWith(Changes changes = {}) const;

    // The head-count, executive and pay records define no equality: they compare by their JSON form.
    friend bool operator==(const CompanyInfoState &, const CompanyInfoState &);
};
