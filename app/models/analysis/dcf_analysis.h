#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <optional>

// One discounted-cash-flow valuation.
struct DCFAnalysis : BaseModel {
    // Throws TypeError on a value of the wrong kind or a missing id, companyId, ticker or
    // recommendation; the large amounts are read leniently.
    static DCFAnalysis fromJson(const Json &json);
    // The large amounts go out as text.
    Json toJson() const;

    QString companyId;
    QString ticker;
    DateTime date;
    double dcfValue = 0;
    double stockPrice = 0;
    std::optional<double> upside;
    std::optional<double> upsidePercent;
    QString recommendation;
    std::optional<double> enterpriseValue;
    std::optional<double> equityValue;
    std::optional<double> sharesOutstanding;
    std::optional<double> freeCashFlow;
    std::optional<double> wacc;
    std::optional<double> terminalValue;
    std::optional<double> growthRate;
    std::optional<double> discountRate;
    // The model's inputs as the server sends them (a JSON object), or null.
    Json assumptions;
};
