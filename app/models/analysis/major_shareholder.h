#pragma once

#include "app/models/analysis/analysis_enums.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <optional>

// One large holder of the company's shares.
struct MajorShareholder : BaseModel {
    // Throws TypeError on a value of the wrong kind or a missing id, ticker or name; share counts and
    // the percentage are read leniently.
    static MajorShareholder fromJson(const Json &json);
    // Share counts and the value go out as text.
    Json toJson() const;

    QString ticker;
    QString shareholderName;
    ShareholderType shareholderType = ShareholderType::institution;
    std::optional<QString> shareholderCik;
    DateTime reportDate;
    int64_t shares = 0;
    double percentOfShares = 0;
    std::optional<int64_t> value;
    std::optional<int64_t> previousShares;
    std::optional<int64_t> changeInShares;
};
