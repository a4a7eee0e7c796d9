#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <optional>

// One earnings report of a company, with estimates and surprises.
struct Earnings : BaseModel {
    // Throws TypeError on a value of the wrong kind; revenue figures are read leniently.
    static Earnings fromJson(const Json &json);
    // Revenue figures go out as text ("12.0") so that they survive any size.
    Json toJson() const;

    QString companyId;
    QString ticker;
    DateTime date;
    QString period;
    std::optional<double> actualEPS;
    std::optional<double> estimatedEPS;
    std::optional<double> actualRevenue;
    std::optional<double> estimatedRevenue;
    std::optional<QString> fiscalYear;
    std::optional<QString> fiscalQuarter;
    std::optional<DateTime> reportDate;
    std::optional<QString> reportTime;
    std::optional<double> epsSurprise;
    std::optional<double> epsSurprisePercent;
    std::optional<double> revenueSurprise;
    std::optional<double> revenueSurprisePercent;
};
