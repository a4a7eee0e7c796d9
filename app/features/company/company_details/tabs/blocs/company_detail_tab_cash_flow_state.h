/*
 * Declares the Cash Flow tab's state value and the change set its copyWith takes. Each change
 * field is optional: an unset field keeps the current value. The question fields are doubly
 * optional, so a change can set a question to none as distinct from leaving it alone. The holder
 * never edits a state in place; it publishes a fresh copy for each change and compares states with
 * the defaulted equality.
 */
#pragma once

#include "app/models/company/cash_flow_statement.h"
#include "app/models/company/company.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Fields of CompanyDetailTabCashFlowState::copyWith: a field left out keeps its value, but for
// errorMessage, which is always the one given (none when left out).
struct CompanyDetailTabCashFlowChanges {
    std::optional<CompanyRef> company = std::nullopt;
    std::optional<QList<CashFlowStatement>> historicalCashFlowStatements = std::nullopt;
    std::optional<bool> isProcessing = std::nullopt;
    std::optional<QString> errorMessage = std::nullopt;
    std::optional<QVariantMap> cashFlowActivitiesData = std::nullopt;
    std::optional<QVariantMap> cashFlowAnalysisSummary = std::nullopt;
    std::optional<QVariantList> freeCashFlowTrendsData = std::nullopt;
    std::optional<QVariantList> cashSourcesData = std::nullopt;
    std::optional<QVariantList> cashUsesData = std::nullopt;
    std::optional<QVariantList> cashFlowQualityData = std::nullopt;
    // The outer optional set to an empty inner optional clears the question; left unset, it keeps
    // the current one.
    std::optional<std::optional<QString>> cashFlowActivitiesAIQuestion = std::nullopt;
    std::optional<std::optional<QString>> freeCashFlowTrendsAIQuestion = std::nullopt;
    std::optional<std::optional<QString>> cashSourcesUsesAIQuestion = std::nullopt;
    std::optional<std::optional<QString>> cashFlowQualityAIQuestion = std::nullopt;
    // Replaces the whole map, so a caller passes the full map with its key flipped, as
    // toggleShowMore does.
    std::optional<QMap<QString, bool>> showMore = std::nullopt;
};

// What the Cash Flow tab shows of a company's annual cash-flow history (latest year first): the chart
// maps, verdicts and questions made from it, whether a load runs or why it failed, and which sections
// show their explanatory text ("activities", "fcf", "sources", "quality").
struct CompanyDetailTabCashFlowState {
    // QML sees these flags, chart data and checks, but not the company, the history or the
    // question texts, which only C++ reads.
    Q_GADGET
    QML_VALUE_TYPE(companyDetailTabCashFlowState)
    Q_PROPERTY(bool isProcessing MEMBER isProcessing)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(bool hasValidData READ hasValidData)
    Q_PROPERTY(QVariantMap cashFlowActivitiesData MEMBER cashFlowActivitiesData)
    Q_PROPERTY(QVariantMap cashFlowAnalysisSummary MEMBER cashFlowAnalysisSummary)
    Q_PROPERTY(QVariantList freeCashFlowTrendsData MEMBER freeCashFlowTrendsData)
    Q_PROPERTY(QVariantList cashSourcesData MEMBER cashSourcesData)
    Q_PROPERTY(QVariantList cashUsesData MEMBER cashUsesData)
    Q_PROPERTY(QVariantList cashFlowQualityData MEMBER cashFlowQualityData)
    Q_PROPERTY(bool canShowCashFlowActivities READ canShowCashFlowActivities)
    Q_PROPERTY(bool canShowFreeCashFlowTrends READ canShowFreeCashFlowTrends)
    Q_PROPERTY(bool canShowCashSources READ canShowCashSources)
    Q_PROPERTY(bool canShowCashUses READ canShowCashUses)
    Q_PROPERTY(bool canShowCashFlowQuality READ canShowCashFlowQuality)
    Q_PROPERTY(bool showActivitiesDetails READ showActivitiesDetails)
    Q_PROPERTY(bool showFreeCashFlowDetails READ showFreeCashFlowDetails)
    Q_PROPERTY(bool showSourcesUsesDetails READ showSourcesUsesDetails)
    Q_PROPERTY(bool showQualityDetails READ showQualityDetails)

public:
    using Changes = CompanyDetailTabCashFlowChanges;

    CompanyRef company {};
    // Newest first: analyze reads front() as the latest statement and hands the whole list to the
    // trend and quality builders.
    QList<CashFlowStatement> historicalCashFlowStatements {};
    bool isProcessing = false;
    // Presence alone means failure: hasError tests has_value, so even an empty text counts as an
    // error.
    std::optional<QString> errorMessage {};
    // Keyed chart map; canShowCashFlowActivities looks only at its "operating" list.
    QVariantMap cashFlowActivitiesData {};
    QVariantMap cashFlowAnalysisSummary {};
    QVariantList freeCashFlowTrendsData {};
    QVariantList cashSourcesData {};
    QVariantList cashUsesData {};
    QVariantList cashFlowQualityData {};
    std::optional<QString> cashFlowActivitiesAIQuestion {};
    std::optional<QString> freeCashFlowTrendsAIQuestion {};
    std::optional<QString> cashSourcesUsesAIQuestion {};
    std::optional<QString> cashFlowQualityAIQuestion {};
    // Missing keys read as false, so every section starts with its text closed.
    QMap<QString, bool> showMore {};

    // The default empty change set gives a copy with the error dropped.
    CompanyDetailTabCashFlowState copyWith(Changes changes = {}) const;

    bool hasError() const { return errorMessage.has_value(); }
    QString errorText() const { return errorMessage.value_or(QString()); }
    // True for any non-empty history, even when the latest statement lacks its amounts; in that
    // case analyze also sets an error, which keeps rebuildSections from running.
    bool hasValidData() const { return !historicalCashFlowStatements.isEmpty(); }
    bool canShowCashFlowActivities() const;
    bool canShowFreeCashFlowTrends() const { return !freeCashFlowTrendsData.isEmpty(); }
    bool canShowCashSources() const { return !cashSourcesData.isEmpty(); }
    bool canShowCashUses() const { return !cashUsesData.isEmpty(); }
    bool canShowCashFlowQuality() const { return !cashFlowQualityData.isEmpty(); }
    bool showActivitiesDetails() const { return showMore.value(QStringLiteral("activities")); }
    bool showFreeCashFlowDetails() const { return showMore.value(QStringLiteral("fcf")); }
    bool showSourcesUsesDetails() const { return showMore.value(QStringLiteral("sources")); }
    bool showQualityDetails() const { return showMore.value(QStringLiteral("quality")); }

    // The company compares by identity: the holder keeps the one it was given.
    friend bool operator==(const CompanyDetailTabCashFlowState &, const CompanyDetailTabCashFlowState &) = default;
};
