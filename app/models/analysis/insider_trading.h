#pragma once

#include "app/models/analysis/analysis_enums.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// One insider transaction from a filing.
struct InsiderTrading : BaseModel {
    // Identity and name accept any value as text; share counts are read leniently ("1200" and 1200.7
    // are 1200); the price must be a JSON number; other wrong kinds throw TypeError.
    static InsiderTrading fromJson(const Json &json);
    // Share counts and the value go out as text.
    Json toJson() const;

    QString companyId;
    QString ticker;
    DateTime transactionDate;
    DateTime reportedDate;
    QString insiderName = QStringLiteral("Unknown");
    std::optional<QString> insiderTitle;
    TransactionCode transactionCode = TransactionCode::other;
    std::optional<double> pricePerShare;
    int64_t shares = 0;
    std::optional<double> value;
    std::optional<int64_t> sharesOwned;
    std::optional<InsiderSignificance> significance;
    std::optional<QString> form;
    std::optional<QString> relationship;
    bool isDirect = true;
    std::optional<QString> notes;
};
