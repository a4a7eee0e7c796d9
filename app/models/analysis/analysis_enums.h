#pragma once

#include "app/core/json.h"

#include <QString>
#include <optional>

// The enumerations of the research records. Each reader accepts its names in any letter case and in
// SNAKE_CASE and falls back to the value named in its comment for anything else; the writer gives the
// wire name.

enum class CongressionalTransactionType { buy, sell, exchange };
// Fallback: buy.
CongressionalTransactionType congressionalTransactionTypeFromString(const QString &text);
QString wireName(CongressionalTransactionType value);

enum class PoliticalParty { democrat, republican, independent };
// Fallback: independent.
PoliticalParty politicalPartyFromString(const QString &text);
QString wireName(PoliticalParty value);

enum class CongressionalChamber { house, senate };
// Fallback: house.
CongressionalChamber congressionalChamberFromString(const QString &text);
QString wireName(CongressionalChamber value);

enum class InsiderSignificance { small, medium, large, veryLarge };
// Fallback: small.
InsiderSignificance insiderSignificanceFromString(const QString &text);
QString wireName(InsiderSignificance value);

enum class AnalystRating { strongBuy, buy, hold, sell, strongSell };
// Fallback: hold.
AnalystRating analystRatingFromString(const QString &text);
QString wireName(AnalystRating value);

// The filing's transaction code letter: "P", "S", "A", "M", "C"; other is written "O".
enum class TransactionCode { purchase, sale, grant, exercise, conversion, other };
// Fallback: other.
TransactionCode transactionCodeFromString(const QString &text);
QString wireName(TransactionCode value);

// Wire names "INDIVIDUAL", "INSTITUTION", "INSIDER".
enum class ShareholderType { individual, institution, insider };
// Fallback: institution.
ShareholderType shareholderTypeFromString(const QString &text);
QString wireName(ShareholderType value);

// Wire names "HEDGE_FUND", "MUTUAL_FUND", "PENSION_FUND", "INVESTMENT_ADVISOR", "INSURANCE_COMPANY",
// "BANK", "OTHER".
enum class InstitutionType { hedgeFund, mutualFund, pensionFund, investmentAdvisor, insuranceCompany, bank, other };
// Fallback: other.
InstitutionType institutionTypeFromString(const QString &text);
QString wireName(InstitutionType value);

// The wire name as JSON text; null for an absent value.
template <typename Enum> Json wireJson(Enum value)
{
    return wireName(value).toStdString();
}
template <typename Enum> Json wireJson(const std::optional<Enum> &value)
{
    return value ? wireJson(*value) : Json();
}
