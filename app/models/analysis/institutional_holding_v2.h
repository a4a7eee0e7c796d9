#pragma once

#include "app/models/analysis/analysis_enums.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <optional>

// One institution's reported position in the company.
struct InstitutionalHoldingV2 : BaseModel {
    // Throws TypeError on a value of the wrong kind or a missing required text, and FormatError when a
    // share count or value is not a whole number (null and 1000.5 included).
    static InstitutionalHoldingV2 fromJson(const Json &json);
    // Share counts and the value go out as decimal text.
    Json toJson() const;

    // The institution's kind from its upper-case wire name in any letter case; anything else is other.
    static InstitutionType _parseInstitutionType(const QString &text);

    QString ticker;
    QString institutionName;
    std::optional<QString> institutionCik;
    InstitutionType institutionType = InstitutionType::other;
    DateTime reportDate;
    DateTime filingDate;
    QString formType = QStringLiteral("13F");
    BigInt shares;
    BigInt value;
    std::optional<double> percentOfPortfolio;
    std::optional<double> percentOfShares;
    std::optional<BigInt> previousShares;
    std::optional<BigInt> changeInShares;
    std::optional<double> changePercent;
    std::optional<BigInt> putShares;
    std::optional<BigInt> callShares;
};
