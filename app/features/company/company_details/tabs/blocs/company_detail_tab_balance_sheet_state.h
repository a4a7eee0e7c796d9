#pragma once

#include "app/models/company/balance_sheet.h"
#include "app/models/company/company.h"
#include "app/models/company/financial_ratios.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <optional>
#include <vector>

// What the Balance Sheet tab shows: the history as received (newest first), the load's progress and
// failure, the series, verdicts and questions computed from it, the opened explanatory texts and the
// competitors with their ratios. Never changed in place: `copyWith` makes the next one.
struct CompanyDetailTabBalanceSheetState {
    Q_GADGET
    QML_VALUE_TYPE(companyDetailTabBalanceSheetState)
    Q_PROPERTY(bool isProcessing MEMBER isProcessing)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(bool hasValidData READ hasValidData)
    Q_PROPERTY(bool isLoadingCompetitors MEMBER isLoadingCompetitors)

public:
    std::optional<Company> company;
    std::vector<BalanceSheet> historicalBalanceSheet;
    bool isProcessing = false;
    std::optional<QString> errorMessage;
    QVariantMap financialPositionData; // "shortTerm", "longTerm": bar entries
    QVariantMap financialPositionSummary; // "shortTerm", "longTerm": verdicts
    QVariantList debtToEquityData;
    QVariantList balanceSheetAssetsData;
    QVariantList balanceSheetLiabilitiesData;
    std::optional<QString> financialPositionAIQuestion;
    std::optional<QString> debtToEquityAIQuestion;
    std::optional<QString> balanceSheetAssetsAIQuestion;
    std::optional<QString> balanceSheetLiabilitiesAIQuestion;
    std::map<QString, bool> showMore; // "assets", "liab", "de"
    std::vector<CompanyRef> competitors; // largest market capitalisation first
    std::map<QString, std::vector<FinancialRatios>> competitorRatios; // by ticker
    bool isLoadingCompetitors = false;
    std::optional<QString> competitorsError;

    const BalanceSheet *latestBalanceSheet() const
    {
        return historicalBalanceSheet.empty() ? nullptr : &historicalBalanceSheet.front();
    }
    bool hasValidData() const { return latestBalanceSheet() != nullptr; }
    bool hasError() const { return errorMessage.has_value(); }
    QString errorText() const { return errorMessage.value_or(QString()); }
    bool canShowFinancialPosition() const;
    bool canShowDebtToEquity() const { return !debtToEquityData.isEmpty(); }
    bool canShowBalanceSheetAssets() const { return !balanceSheetAssetsData.isEmpty(); }
    bool canShowBalanceSheetLiabilities() const { return !balanceSheetLiabilitiesData.isEmpty(); }
    bool isShowingMore(const QString &key) const;
    bool showAssetsDetails() const { return isShowingMore(QStringLiteral("assets")); }
    bool showLiabilitiesDetails() const { return isShowingMore(QStringLiteral("liab")); }
    bool showDebtToEquityDetails() const { return isShowingMore(QStringLiteral("de")); }

    // Every field left out keeps its value, except the two error texts, which are dropped unless given.
    struct Changes {
        std::optional<std::optional<Company>> company {};
        std::optional<std::vector<BalanceSheet>> historicalBalanceSheet {};
        std::optional<bool> isProcessing {};
        std::optional<QString> errorMessage {};
        std::optional<QVariantMap> financialPositionData {};
        std::optional<QVariantMap> financialPositionSummary {};
        std::optional<QVariantList> debtToEquityData {};
        std::optional<QVariantList> balanceSheetAssetsData {};
        std::optional<QVariantList> balanceSheetLiabilitiesData {};
        std::optional<std::optional<QString>> financialPositionAIQuestion {};
        std::optional<std::optional<QString>> debtToEquityAIQuestion {};
        std::optional<std::optional<QString>> balanceSheetAssetsAIQuestion {};
        std::optional<std::optional<QString>> balanceSheetLiabilitiesAIQuestion {};
        std::optional<std::map<QString, bool>> showMore {};
        std::optional<std::vector<CompanyRef>> competitors {};
        std::optional<std::map<QString, std::vector<FinancialRatios>>> competitorRatios {};
        std::optional<bool> isLoadingCompetitors {};
        std::optional<QString> competitorsError {};
    };
    CompanyDetailTabBalanceSheetState copyWith(Changes changes) const;

    // All eighteen fields; companies by ticker, lists element by element.
    friend bool operator==(const CompanyDetailTabBalanceSheetState &a, const CompanyDetailTabBalanceSheetState &b);
};
