#pragma once

#include "app/models/analysis/analysis_enums.h"
#include "app/models/common/base_model.h"

#include <QString>
#include <optional>

// A trade disclosed by a member of Congress.
struct CongressionalTrading : BaseModel {
    // Identity and names accept any value as text; the other texts and the flag throw TypeError on a
    // value of the wrong kind. A missing chamber, transaction type or name reads as house, buy, "Unknown".
    static CongressionalTrading fromJson(const Json &json);
    // The amount goes out as text ("15000.0").
    Json toJson() const;

    QString fullName() const { return firstName + u' ' + lastName; }

    QString companyId;
    QString ticker;
    DateTime transactionDate;
    DateTime disclosureDate;
    QString firstName = QStringLiteral("Unknown");
    QString lastName = QStringLiteral("Unknown");
    std::optional<QString> office;
    CongressionalChamber chamber = CongressionalChamber::house;
    std::optional<PoliticalParty> party;
    std::optional<QString> state;
    std::optional<QString> district;
    CongressionalTransactionType transactionType = CongressionalTransactionType::buy;
    std::optional<double> amount;
    std::optional<QString> amountRange;
    std::optional<QString> assetType;
    std::optional<QString> assetDescription;
    bool isLateDisclosure = false;
    std::optional<QString> ptrLink;
    std::optional<QString> comment;
};
