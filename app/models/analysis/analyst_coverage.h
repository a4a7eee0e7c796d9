#pragma once

#include "app/models/analysis/analysis_enums.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <optional>

// One analyst rating with its price target.
struct AnalystCoverage : BaseModel {
    // Several fields have a second spelling ("date", "analystCompany", "previousTarget", "notes"), read
    // when the first is missing. Throws TypeError on a value of the wrong kind.
    static AnalystCoverage fromJson(const Json &json);
    // Writes the second spellings, so a written record reads back the same.
    Json toJson() const;

    QString companyId;
    QString ticker;
    DateTime publishDate;
    QString analystName = QStringLiteral("Unknown");
    QString analystFirm = QStringLiteral("Unknown");
    AnalystRating rating = AnalystRating::hold;
    std::optional<AnalystRating> previousRating;
    std::optional<double> priceTarget;
    std::optional<double> previousPriceTarget;
    std::optional<QString> currency;
    std::optional<QString> rationale;
};
