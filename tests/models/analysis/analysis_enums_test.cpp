/*
 * Checks enumFromString, InstitutionalHoldingV2::_parseInstitutionType, wireName and wireJson for
 * the analysis enums. Each enum has its own fallback for names it does not know, and the
 * institution-type parser accepts different spellings from enumFromString. Written names differ
 * per enum: some are camel case, transaction codes are single letters, and shareholder and
 * institution types are upper snake case.
 */
#include "app/models/analysis/analysis_enums.h"
#include "app/models/analysis/institutional_holding_v2.h"

#include <gtest/gtest.h>

// Servers spell the names in camel case, upper case or SNAKE_CASE; all read the same, and anything
// unknown (including the readers' own stand-ins for a missing value) takes the fallback.
TEST(AnalysisEnums, ReadNamesInAnyCaseAndSnakeCase)
{
    EXPECT_EQ(enumFromString<CongressionalTransactionType>("sell"), CongressionalTransactionType::sell);
    EXPECT_EQ(enumFromString<CongressionalTransactionType>("SELL"), CongressionalTransactionType::sell);
    EXPECT_EQ(enumFromString<CongressionalTransactionType>("Exchange"), CongressionalTransactionType::exchange);
    // An unknown name and an empty string both give buy, the fallback for this type.
    EXPECT_EQ(enumFromString<CongressionalTransactionType>("sale"), CongressionalTransactionType::buy);
    EXPECT_EQ(enumFromString<CongressionalTransactionType>(""), CongressionalTransactionType::buy);

    EXPECT_EQ(enumFromString<PoliticalParty>("REPUBLICAN"), PoliticalParty::republican);
    EXPECT_EQ(enumFromString<PoliticalParty>("democrat"), PoliticalParty::democrat);
    // Unknown parties fall back to independent.
    EXPECT_EQ(enumFromString<PoliticalParty>("green"), PoliticalParty::independent);

    EXPECT_EQ(enumFromString<CongressionalChamber>("SENATE"), CongressionalChamber::senate);
    EXPECT_EQ(enumFromString<CongressionalChamber>("senate"), CongressionalChamber::senate);
    EXPECT_EQ(enumFromString<CongressionalChamber>("HOUSE"), CongressionalChamber::house);
    // Any chamber other than senate falls back to house.
    EXPECT_EQ(enumFromString<CongressionalChamber>("assembly"), CongressionalChamber::house);

    EXPECT_EQ(enumFromString<InsiderSignificance>("veryLarge"), InsiderSignificance::veryLarge);
    EXPECT_EQ(enumFromString<InsiderSignificance>("VERY_LARGE"), InsiderSignificance::veryLarge);
    EXPECT_EQ(enumFromString<InsiderSignificance>("very_large"), InsiderSignificance::veryLarge);
    // A space is not read as an underscore, so "very large" falls back to small.
    EXPECT_EQ(enumFromString<InsiderSignificance>("very large"), InsiderSignificance::small);
    EXPECT_EQ(enumFromString<InsiderSignificance>("MEDIUM"), InsiderSignificance::medium);

    EXPECT_EQ(enumFromString<AnalystRating>("strongBuy"), AnalystRating::strongBuy);
    EXPECT_EQ(enumFromString<AnalystRating>("STRONG_BUY"), AnalystRating::strongBuy);
    EXPECT_EQ(enumFromString<AnalystRating>("STRONG_SELL"), AnalystRating::strongSell);
    EXPECT_EQ(enumFromString<AnalystRating>("SELL"), AnalystRating::sell);
    // A doubled underscore does not match, and like any unknown rating it gives hold.
    EXPECT_EQ(enumFromString<AnalystRating>("STRONG__BUY"), AnalystRating::hold);
    EXPECT_EQ(enumFromString<AnalystRating>("outperform"), AnalystRating::hold);
}

TEST(AnalysisEnums, CodedNamesAndTheirFallbacks)
{
    // Transaction codes are read by their single letter; anything else, including the full word,
    // gives other.
    EXPECT_EQ(enumFromString<TransactionCode>("P"), TransactionCode::purchase);
    EXPECT_EQ(enumFromString<TransactionCode>("S"), TransactionCode::sale);
    EXPECT_EQ(enumFromString<TransactionCode>("A"), TransactionCode::grant);
    EXPECT_EQ(enumFromString<TransactionCode>("M"), TransactionCode::exercise);
    EXPECT_EQ(enumFromString<TransactionCode>("C"), TransactionCode::conversion);
    EXPECT_EQ(enumFromString<TransactionCode>("X"), TransactionCode::other);
    EXPECT_EQ(enumFromString<TransactionCode>("purchase"), TransactionCode::other);

    EXPECT_EQ(enumFromString<ShareholderType>("INSIDER"), ShareholderType::insider);
    EXPECT_EQ(enumFromString<ShareholderType>("individual"), ShareholderType::individual);
    // Unknown shareholder types fall back to institution.
    EXPECT_EQ(enumFromString<ShareholderType>("fund"), ShareholderType::institution);

    // This parser accepts snake case, upper case and a capitalised word but not camel case, so
    // "hedgeFund" gives other.
    EXPECT_EQ(InstitutionalHoldingV2::_parseInstitutionType("hedge_fund"), InstitutionType::hedgeFund);
    EXPECT_EQ(InstitutionalHoldingV2::_parseInstitutionType("INSURANCE_COMPANY"), InstitutionType::insuranceCompany);
    EXPECT_EQ(InstitutionalHoldingV2::_parseInstitutionType("Bank"), InstitutionType::bank);
    EXPECT_EQ(InstitutionalHoldingV2::_parseInstitutionType("hedgeFund"), InstitutionType::other);
    EXPECT_EQ(InstitutionalHoldingV2::_parseInstitutionType("OTHER"), InstitutionType::other);
}

TEST(AnalysisEnums, WireNames)
{
    EXPECT_EQ(wireName(InsiderSignificance::veryLarge), "veryLarge");
    EXPECT_EQ(wireName(AnalystRating::strongSell), "strongSell");
    EXPECT_EQ(wireName(CongressionalChamber::senate), "senate");
    // Transaction codes are written as single letters, other included.
    EXPECT_EQ(wireName(TransactionCode::exercise), "M");
    EXPECT_EQ(wireName(TransactionCode::other), "O");
    EXPECT_EQ(wireName(ShareholderType::individual), "INDIVIDUAL");
    EXPECT_EQ(wireName(InstitutionType::investmentAdvisor), "INVESTMENT_ADVISOR");
    EXPECT_EQ(wireName(InstitutionType::other), "OTHER");
    // An empty optional is written as JSON null, and a present one as its wire name.
    EXPECT_EQ(wireJson(std::optional<PoliticalParty>()), Json());
    EXPECT_EQ(wireJson(std::optional(PoliticalParty::democrat)), "democrat");
}
