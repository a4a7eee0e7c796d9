#pragma once

#include "app/core/json.h"
#include "app/models/common/record_fields.h"

#include <QString>
#include <optional>

// The enumerations of the research records, each with its wire names and the value that an unknown
// name reads as:
//   CongressionalTransactionType  buy, sell, exchange                                  -> buy
//   PoliticalParty                democrat, republican, independent                    -> independent
//   CongressionalChamber          house, senate                                        -> house
//   InsiderSignificance           small, medium, large, veryLarge                      -> small
//   AnalystRating                 strongBuy, buy, hold, sell, strongSell               -> hold
//   TransactionCode               "P", "S", "A", "M", "C", "O" (other)                 -> other
//   ShareholderType               "INDIVIDUAL", "INSTITUTION", "INSIDER"               -> institution
//   InstitutionType               "HEDGE_FUND", "MUTUAL_FUND", "PENSION_FUND", "INVESTMENT_ADVISOR",
//                                 "INSURANCE_COMPANY", "BANK", "OTHER"                 -> other
enum class CongressionalTransactionType { buy, sell, exchange };
enum class PoliticalParty { democrat, republican, independent };
enum class CongressionalChamber { house, senate };
enum class InsiderSignificance { small, medium, large, veryLarge };
enum class AnalystRating { strongBuy, buy, hold, sell, strongSell };
enum class TransactionCode { purchase, sale, grant, exercise, conversion, other };
enum class ShareholderType { individual, institution, insider };
enum class InstitutionType { hedgeFund, mutualFund, pensionFund, investmentAdvisor, insuranceCompany, bank, other };

// The value named by text, in any letter case and also in SNAKE_CASE ("STRONG_BUY" for strongBuy);
// the enumeration's fallback for any other text. Defined for the enumerations above.
template <typename Enum> Enum enumFromString(const QString &text);

// The wire name of a value.
template <typename Enum> QString wireName(Enum value);

// The wire name as JSON text; null for an absent value.
template <typename Enum> Json wireJson(Enum value)
{
    return wireName(value).toStdString();
}
template <typename Enum> Json wireJson(const std::optional<Enum> &value)
{
    return value ? wireJson(*value) : Json();
}

// The record-table entry of an enumeration member (optional or not): read by enumFromString, written
// by its wire name.
template <auto member>
constexpr RecordFields::Custom<typename RecordFields::MemberOf<member>::Record> wireEnum
    = RecordFields::TextCoded<member,
        &enumFromString<RecordFields::MemberValue<member>>,
        &wireName<RecordFields::MemberValue<member>>>::entry;
