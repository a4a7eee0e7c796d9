#pragma once

#include "app/models/company/cash_flow_statement.h"
#include "app/models/company/company.h"
#include "app/models/company/financial_ratios.h"
#include "app/models/company/income_statement.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The fields of a Dividends tab state to replace; an absent one keeps its value, so an optional field
// once set is never cleared.
struct CompanyDividendsAlternativeStateChanges {
    std::optional<QList<IncomeStatement>> incomeStatements {};
    std::optional<QList<CashFlowStatement>> cashFlowStatements {};
    std::optional<QList<FinancialRatios>> financialRatios {};
    std::optional<CompanyRef> companyDetails {};
    std::optional<FinancialRatios> marketAvgFinancialRatios {};
    std::optional<FinancialRatios> industryAvgFinancialRatios {};
    std::optional<FinancialRatios> sectorAvgFinancialRatios {};
    std::optional<bool> isLoadingStatements {};
    std::optional<bool> isLoadingAverages {};
    std::optional<bool> isLoadingPeerAverages {};
    std::optional<QString> error {};
    std::optional<bool> hasLoadedData {};
    std::optional<bool> descriptionPayoutRatioShown {};
    std::optional<bool> descriptionDivPaidAndCapexCoverageRatioShown {};
    std::optional<QMap<QString, bool>> showMore {};
};

// What the Dividends tab knows of one company: its last ten income statements, cash-flow statements
// and ratios (the first of each the latest year), its profile, the market's ratios and the annual
// ratios of its industry and sector, the loading flags, why the statements failed, and the open
// explanations. It answers the tab's derived questions on demand.
struct CompanyDividendsAlternativeState {
    Q_GADGET
    QML_VALUE_TYPE(companyDividendsAlternativeState)
    Q_PROPERTY(bool isLoadingStatements MEMBER isLoadingStatements)
    Q_PROPERTY(bool isLoadingAverages MEMBER isLoadingAverages)
    Q_PROPERTY(bool isLoadingPeerAverages MEMBER isLoadingPeerAverages)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)
    Q_PROPERTY(bool descriptionPayoutRatioShown MEMBER descriptionPayoutRatioShown)
    Q_PROPERTY(bool descriptionDivPaidAndCapexCoverageRatioShown MEMBER descriptionDivPaidAndCapexCoverageRatioShown)
    Q_PROPERTY(bool hasDividends READ hasDividends)

public:
    // The keys of `showMore`.
    static const QString earningsPayoutKey; // "earningsPayout"
    static const QString divYieldKey; // "divYield"

    QList<IncomeStatement> incomeStatements;
    QList<CashFlowStatement> cashFlowStatements;
    QList<FinancialRatios> financialRatios;
    // Null until the profile has come; equal only as the same object.
    CompanyRef companyDetails;
    std::optional<FinancialRatios> marketAvgFinancialRatios;
    std::optional<FinancialRatios> industryAvgFinancialRatios;
    std::optional<FinancialRatios> sectorAvgFinancialRatios;
    bool isLoadingStatements = false;
    bool isLoadingAverages = false;
    bool isLoadingPeerAverages = false;
    std::optional<QString> error;
    bool hasLoadedData = false;
    bool descriptionPayoutRatioShown = false;
    bool descriptionDivPaidAndCapexCoverageRatioShown = false;
    QMap<QString, bool> showMore;

    // An absent key counts as closed.
    bool isOpen(const QString &key) const { return showMore.value(key, false); }

    // The latest income statement pays a dividend per share above 0, or the latest cash-flow statement
    // shows dividends paid (a negative amount).
    bool hasDividends() const;
    // Dividends paid over net income of the latest year, in per cent (a loss gives a negative ratio);
    // none without both figures or with a net income of 0.
    std::optional<double> calculatePayoutRatio() const;
    // The latest dividend per share over the current price, in per cent; none without both or at a price of 0.
    std::optional<double> calculateDividendYield() const;
    // {"date", "value"} per income statement with a period end and a dividend per share above 0,
    // ascending by date.
    QVariantList getDividendHistory() const;
    // Average yearly growth of the dividend per share, in per cent, from an older paying year (the one
    // ending five years before the recent one, else the oldest) to the recent one; none with fewer than
    // two statements, without period ends, or when either dividend is absent or 0.
    std::optional<double> calculateDividendGrowthRate() const;

    using Changes = CompanyDividendsAlternativeStateChanges;
    CompanyDividendsAlternativeState copyWith(Changes changes = {}) const;

    friend bool operator==(const CompanyDividendsAlternativeState &, const CompanyDividendsAlternativeState &)
        = default;
};
