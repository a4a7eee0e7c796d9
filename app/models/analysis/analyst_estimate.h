#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// The analysts' consensus for one fiscal period, with the actual figures once reported.
struct AnalystEstimate : BaseModel {
    // Throws TypeError on a value of the wrong kind or a missing id, ticker, fiscal period or year; the
    // figures are read leniently.
    static AnalystEstimate fromJson(const Json &json);
    // The same keys as read, figures as JSON numbers.
    Json toJson() const;

    QString ticker;
    DateTime reportDate;
    QString fiscalPeriod;
    int64_t fiscalYear = 0;
    std::optional<double> revenueEstimated;
    std::optional<double> revenueActual;
    std::optional<int64_t> revenueAnalystCount;
    std::optional<double> revenueHigh;
    std::optional<double> revenueLow;
    std::optional<double> epsEstimated;
    std::optional<double> epsActual;
    std::optional<int64_t> epsAnalystCount;
    std::optional<double> epsHigh;
    std::optional<double> epsLow;
    std::optional<double> ebitdaEstimated;
    std::optional<double> ebitdaActual;
    std::optional<int64_t> ebitdaAnalystCount;
    std::optional<double> ebitdaHigh;
    std::optional<double> ebitdaLow;
    std::optional<double> netIncomeEstimated;
    std::optional<double> netIncomeActual;
    std::optional<int64_t> netIncomeAnalystCount;
    std::optional<double> netIncomeHigh;
    std::optional<double> netIncomeLow;
    std::optional<double> revenueSurprisePercent;
    std::optional<double> epsSurprisePercent;
};
