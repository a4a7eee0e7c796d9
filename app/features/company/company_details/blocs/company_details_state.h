#pragma once

#include "app/features/company/company_details/blocs/company_value.h"
#include "app/models/company/company.h"
#include "app/models/market/candle.h"
#include "app/services/company/financial_service.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Markers of the history and averages steps: the screen keeps none of their data.
struct CompanyHistoricalData {
    friend bool operator==(const CompanyHistoricalData &, const CompanyHistoricalData &) = default;
};
struct CompanyAverageData {
    friend bool operator==(const CompanyAverageData &, const CompanyAverageData &) = default;
};

// The latest metrics and ratios of each peer, by peer ticker.
using CompetitorFinancials = QMap<QString, MetricsAndRatios>;

// The fields of a company details state to replace; an absent one keeps its value, so nothing can be
// cleared (averageData is never replaced).
struct CompanyDetailsStateChanges {
    std::optional<CompanyRef> company {};
    std::optional<bool> showFullDescription {};
    std::optional<int> currentTab {};
    std::optional<QList<Candle>> candles {};
    std::optional<QList<Candle>> marketCandles {};
    std::optional<CompetitorFinancials> industryCompetitors {};
    std::optional<CompetitorFinancials> sectorCompetitors {};
    std::optional<QString> underlyingPrice {};
    std::optional<bool> isFavorite {};
    std::optional<CompanyHistoricalData> historicalData {};
    std::optional<bool> isLoadingHistoricalData {};
    std::optional<bool> isLoadingAverageData {};
    std::optional<bool> isLoadingCompetitors {};
    std::optional<bool> isLoadingCandles {};
};

// What the company details screen shows: the company (replaced as better data arrives), the selected tab
// and description mode, the favourite mark, and the data and flags of the five loaders.
struct CompanyDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(companyDetailsState)
    Q_PROPERTY(bool hasCompany READ hasCompany)
    Q_PROPERTY(CompanyValue company READ companyValue)
    // The description as the header shows it: cut to 150 UTF-16 units unless shown in full.
    Q_PROPERTY(QString descriptionText READ descriptionText)
    // The price the stock trade dialog starts from: the company's mid, else 0.
    Q_PROPERTY(double tradePrice READ tradePrice)
    Q_PROPERTY(bool showFullDescription MEMBER showFullDescription)
    Q_PROPERTY(int currentTab MEMBER currentTab)
    Q_PROPERTY(QString underlyingPrice MEMBER underlyingPrice)
    Q_PROPERTY(bool isFavorite MEMBER isFavorite)
    Q_PROPERTY(bool isLoadingHistoricalData MEMBER isLoadingHistoricalData)
    Q_PROPERTY(bool isLoadingAverageData MEMBER isLoadingAverageData)
    Q_PROPERTY(bool isLoadingCompetitors MEMBER isLoadingCompetitors)
    Q_PROPERTY(bool isLoadingCandles MEMBER isLoadingCandles)

public:
    // Null until a company is given; shared and never changed.
    CompanyRef company;
    bool showFullDescription = false;
    int currentTab = 0;
    QList<Candle> candles;
    QList<Candle> marketCandles;
    CompetitorFinancials industryCompetitors;
    CompetitorFinancials sectorCompetitors;
    QString underlyingPrice;
    bool isFavorite = false;
    CompanyHistoricalData historicalData;
    CompanyAverageData averageData;
    bool isLoadingHistoricalData = false;
    bool isLoadingAverageData = false;
    bool isLoadingCompetitors = false;
    bool isLoadingCandles = false;

    bool hasCompany() const { return company != nullptr; }
    CompanyValue companyValue() const { return CompanyValue(company); }
    QString descriptionText() const;
    double tradePrice() const { return company && company->currentMid ? *company->currentMid : 0.0; }

    // A description as shown: nothing when absent or empty; whole when `full` or not longer than 150
    // UTF-16 units; else its first 150 units, or 149 when the 150th begins a surrogate pair. No ellipsis.
    static QString descriptionShown(const std::optional<QString> &description, bool full);

    // A price as the screen's text: the shortest form that reads back ("187.5", "187.0"); empty when
    // there is none.
    static QString priceText(std::optional<double> price);

    using Changes = CompanyDetailsStateChanges;
    CompanyDetailsState copyWith(Changes changes) const;

    // Companies have no equality of their own: two states hold the same company when both hold none or
    // both hold companies with the same JSON form.
    friend bool operator==(const CompanyDetailsState &, const CompanyDetailsState &);
};
