/*
 * Converts the research enumerations to and from their wire text. Each Wire specialization holds
 * the enumeration's names, placed at each enumerator's value, and the value an unmatched name
 * falls back to. enumFromString and wireName look both up through EnumNames, and the macro at the
 * end instantiates the pair for every enumeration listed, so other files can call the header's
 * declarations while the tables stay private here.
 */
#include "app/models/analysis/analysis_enums.h"

#include "app/models/common/enum_names.h"

#include <array>
#include <string_view>

namespace
{
using std::string_view;

// Each enumeration's wire names in the order of its values, and its fallback.
template <typename Enum> struct Wire;

// The array index is the enumerator's value, so names must follow declaration order: exchange is 2
// and is read from and written as "exchange". A new enumerator needs its name at the same position
// and a larger array bound.
template <> struct Wire<CongressionalTransactionType> {
    static constexpr std::array<string_view, 3> names { "buy", "sell", "exchange" };
    static constexpr auto fallback = CongressionalTransactionType::buy;
};
template <> struct Wire<PoliticalParty> {
    static constexpr std::array<string_view, 3> names { "democrat", "republican", "independent" };
    static constexpr auto fallback = PoliticalParty::independent;
};
template <> struct Wire<CongressionalChamber> {
    static constexpr std::array<string_view, 2> names { "house", "senate" };
    static constexpr auto fallback = CongressionalChamber::house;
};
template <> struct Wire<InsiderSignificance> {
    static constexpr std::array<string_view, 4> names { "small", "medium", "large", "veryLarge" };
    static constexpr auto fallback = InsiderSignificance::small;
};
template <> struct Wire<AnalystRating> {
    static constexpr std::array<string_view, 5> names { "strongBuy", "buy", "hold", "sell", "strongSell" };
    static constexpr auto fallback = AnalystRating::hold;
};
template <> struct Wire<TransactionCode> {
    // Single letters in TransactionCode's order: purchase is "P", conversion "C" and other "O".
    // Other is also what any unmatched code reads as.
    static constexpr std::array<string_view, 6> names { "P", "S", "A", "M", "C", "O" };
    static constexpr auto fallback = TransactionCode::other;
};
template <> struct Wire<ShareholderType> {
    static constexpr std::array<string_view, 3> names { "INDIVIDUAL", "INSTITUTION", "INSIDER" };
    static constexpr auto fallback = ShareholderType::institution;
};
template <> struct Wire<InstitutionType> {
    static constexpr std::array<string_view, 7> names {
        "HEDGE_FUND", "MUTUAL_FUND", "PENSION_FUND", "INVESTMENT_ADVISOR", "INSURANCE_COMPANY", "BANK", "OTHER"
    };
    static constexpr auto fallback = InstitutionType::other;
};
} // namespace

// find yields an empty optional when no name matches, and value_or replaces it with the fallback.
// For AnalystRating, "hold" and "garbage" both read as hold.
template <typename Enum> Enum enumFromString(const QString &text)
{
    return EnumNames::find<Enum>(Wire<Enum>::names, text).value_or(Wire<Enum>::fallback);
}

// Returns the name at the value's position, e.g. InsiderSignificance::veryLarge gives "veryLarge".
template <typename Enum> QString wireName(Enum value)
{
    return EnumNames::name(Wire<Enum>::names, value);
}

// The enumerations whose readers and writers the other files use.
#define ORVANTIS_ENUM_WIRE(Enum)                                                                                       \
    template Enum enumFromString<Enum>(const QString &);                                                               \
    template QString wireName<Enum>(Enum);

// The templates are defined only in this file, so an enumeration missing from this list compiles
// elsewhere but fails to link.
ORVANTIS_ENUM_WIRE(CongressionalTransactionType)
ORVANTIS_ENUM_WIRE(PoliticalParty)
ORVANTIS_ENUM_WIRE(CongressionalChamber)
ORVANTIS_ENUM_WIRE(InsiderSignificance)
ORVANTIS_ENUM_WIRE(AnalystRating)
ORVANTIS_ENUM_WIRE(TransactionCode)
ORVANTIS_ENUM_WIRE(ShareholderType)
ORVANTIS_ENUM_WIRE(InstitutionType)

#undef ORVANTIS_ENUM_WIRE
