#include "app/models/analysis/analysis_enums.h"

#include "app/models/common/enum_names.h"

#include <array>
#include <string_view>

namespace
{
using std::string_view;

// Each table lists the wire names in the order of the enumeration's values.
constexpr std::array<string_view, 3> transactionTypeNames { "buy", "sell", "exchange" };
constexpr std::array<string_view, 3> partyNames { "democrat", "republican", "independent" };
constexpr std::array<string_view, 2> chamberNames { "house", "senate" };
constexpr std::array<string_view, 4> significanceNames { "small", "medium", "large", "veryLarge" };
constexpr std::array<string_view, 5> ratingNames { "strongBuy", "buy", "hold", "sell", "strongSell" };
constexpr std::array<string_view, 6> transactionCodeNames { "P", "S", "A", "M", "C", "O" };
constexpr std::array<string_view, 3> shareholderTypeNames { "INDIVIDUAL", "INSTITUTION", "INSIDER" };
constexpr std::array<string_view, 7> institutionTypeNames {
    "HEDGE_FUND", "MUTUAL_FUND", "PENSION_FUND", "INVESTMENT_ADVISOR", "INSURANCE_COMPANY", "BANK", "OTHER"
};

template <typename Enum, std::size_t N>
Enum fromString(const std::array<string_view, N> &names, const QString &text, Enum fallback)
{
    return EnumNames::find<Enum>(names, text).value_or(fallback);
}
} // namespace

CongressionalTransactionType congressionalTransactionTypeFromString(const QString &text)
{
    return fromString(transactionTypeNames, text, CongressionalTransactionType::buy);
}

QString wireName(CongressionalTransactionType value)
{
    return EnumNames::name(transactionTypeNames, value);
}

PoliticalParty politicalPartyFromString(const QString &text)
{
    return fromString(partyNames, text, PoliticalParty::independent);
}

QString wireName(PoliticalParty value)
{
    return EnumNames::name(partyNames, value);
}

CongressionalChamber congressionalChamberFromString(const QString &text)
{
    return fromString(chamberNames, text, CongressionalChamber::house);
}

QString wireName(CongressionalChamber value)
{
    return EnumNames::name(chamberNames, value);
}

InsiderSignificance insiderSignificanceFromString(const QString &text)
{
    return fromString(significanceNames, text, InsiderSignificance::small);
}

QString wireName(InsiderSignificance value)
{
    return EnumNames::name(significanceNames, value);
}

AnalystRating analystRatingFromString(const QString &text)
{
    return fromString(ratingNames, text, AnalystRating::hold);
}

QString wireName(AnalystRating value)
{
    return EnumNames::name(ratingNames, value);
}

TransactionCode transactionCodeFromString(const QString &text)
{
    return fromString(transactionCodeNames, text, TransactionCode::other);
}

QString wireName(TransactionCode value)
{
    return EnumNames::name(transactionCodeNames, value);
}

ShareholderType shareholderTypeFromString(const QString &text)
{
    return fromString(shareholderTypeNames, text, ShareholderType::institution);
}

QString wireName(ShareholderType value)
{
    return EnumNames::name(shareholderTypeNames, value);
}

InstitutionType institutionTypeFromString(const QString &text)
{
    return fromString(institutionTypeNames, text, InstitutionType::other);
}

QString wireName(InstitutionType value)
{
    return EnumNames::name(institutionTypeNames, value);
}
