#include "app/models/analysis/congressional_trading.h"

#include "app/models/common/json_fields.h"

CongressionalTrading CongressionalTrading::fromJson(const Json &json)
{
    using namespace JsonField;
    requireObject(json, "CongressionalTrading");
    CongressionalTrading trade;
    trade.id = optionalTextForm(json, "id").value_or(QString());
    trade.createdAt = dateTimeOrNow(json, "createdAt");
    trade.updatedAt = dateTimeOrNow(json, "updatedAt");
    trade.companyId = optionalTextForm(json, "companyId").value_or(QString());
    trade.ticker = optionalTextForm(json, "ticker").value_or(QString());
    trade.transactionDate = dateTimeOrNow(json, "transactionDate");
    trade.disclosureDate = dateTimeOrNow(json, "disclosureDate");
    trade.firstName = optionalTextForm(json, "firstName").value_or(QStringLiteral("Unknown"));
    trade.lastName = optionalTextForm(json, "lastName").value_or(QStringLiteral("Unknown"));
    trade.office = optionalText(json, "office");
    trade.chamber
        = enumFromString<CongressionalChamber>(optionalText(json, "chamber").value_or(QStringLiteral("HOUSE")));
    if (const auto party = optionalText(json, "party"))
        trade.party = enumFromString<PoliticalParty>(*party);
    trade.state = optionalText(json, "state");
    trade.district = optionalText(json, "district");
    trade.transactionType = enumFromString<CongressionalTransactionType>(
        optionalText(json, "transactionType").value_or(QStringLiteral("BUY")));
    trade.amount = parseBigIntToDouble(get(json, "amount"));
    trade.amountRange = optionalText(json, "amountRange");
    trade.assetType = optionalText(json, "assetType");
    trade.assetDescription = optionalText(json, "assetDescription");
    trade.isLateDisclosure = flag(json, "isLateDisclosure", false);
    trade.ptrLink = optionalText(json, "ptrLink");
    trade.comment = optionalText(json, "comment");
    return trade;
}

Json CongressionalTrading::toJson() const
{
    using JsonValue::of;
    return Json {
        { "id", of(id) },
        { "createdAt", of(createdAt) },
        { "updatedAt", of(updatedAt) },
        { "companyId", of(companyId) },
        { "ticker", of(ticker) },
        { "transactionDate", of(transactionDate) },
        { "disclosureDate", of(disclosureDate) },
        { "firstName", of(firstName) },
        { "lastName", of(lastName) },
        { "office", of(office) },
        { "chamber", wireJson(chamber) },
        { "party", wireJson(party) },
        { "state", of(state) },
        { "district", of(district) },
        { "transactionType", wireJson(transactionType) },
        { "amount", JsonValue::asText(amount) },
        { "amountRange", of(amountRange) },
        { "assetType", of(assetType) },
        { "assetDescription", of(assetDescription) },
        { "isLateDisclosure", isLateDisclosure },
        { "ptrLink", of(ptrLink) },
        { "comment", of(comment) },
    };
}
