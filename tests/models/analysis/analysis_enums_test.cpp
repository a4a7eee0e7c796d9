#include "app/models/analysis/analysis_enums.h"
#include "app/models/analysis/institutional_holding_v2.h"

#include <gtest/gtest.h>

// Servers spell the names in camel case, upper case or SNAKE_CASE; all read the same, and anything
// unknown (including the readers' own stand-ins for a missing value) takes the fallback.
TEST(AnalysisEnums, ReadNamesInAnyCaseAndSnakeCase)
{
    EXPECT_EQ(congressionalTransactionTypeFromString("sell"), CongressionalTransactionType::sell);
    EXPECT_EQ(congressionalTransactionTypeFromString("SELL"), CongressionalTransactionType::sell);
    EXPECT_EQ(congressionalTransactionTypeFromString("Exchange"), CongressionalTransactionType::exchange);
    EXPECT_EQ(congressionalTransactionTypeFromString("sale"), CongressionalTransactionType::buy);
    EXPECT_EQ(congressionalTransactionTypeFromString(""), CongressionalTransactionType::buy);

    EXPECT_EQ(politicalPartyFromString("REPUBLICAN"), PoliticalParty::republican);
    EXPECT_EQ(politicalPartyFromString("democrat"), PoliticalParty::democrat);
    EXPECT_EQ(politicalPartyFromString("green"), PoliticalParty::independent);

    EXPECT_EQ(congressionalChamberFromString("SENATE"), CongressionalChamber::senate);
    EXPECT_EQ(congressionalChamberFromString("senate"), CongressionalChamber::senate);
    EXPECT_EQ(congressionalChamberFromString("HOUSE"), CongressionalChamber::house);
    EXPECT_EQ(congressionalChamberFromString("assembly"), CongressionalChamber::house);

    EXPECT_EQ(insiderSignificanceFromString("veryLarge"), InsiderSignificance::veryLarge);
    EXPECT_EQ(insiderSignificanceFromString("VERY_LARGE"), InsiderSignificance::veryLarge);
    EXPECT_EQ(insiderSignificanceFromString("very_large"), InsiderSignificance::veryLarge);
    EXPECT_EQ(insiderSignificanceFromString("very large"), InsiderSignificance::small);
    EXPECT_EQ(insiderSignificanceFromString("MEDIUM"), InsiderSignificance::medium);

    EXPECT_EQ(analystRatingFromString("strongBuy"), AnalystRating::strongBuy);
    EXPECT_EQ(analystRatingFromString("STRONG_BUY"), AnalystRating::strongBuy);
    EXPECT_EQ(analystRatingFromString("STRONG_SELL"), AnalystRating::strongSell);
    EXPECT_EQ(analystRatingFromString("SELL"), AnalystRating::sell);
    EXPECT_EQ(analystRatingFromString("STRONG__BUY"), AnalystRating::hold);
    EXPECT_EQ(analystRatingFromString("outperform"), AnalystRating::hold);
}

TEST(AnalysisEnums, CodedNamesAndTheirFallbacks)
{
    EXPECT_EQ(transactionCodeFromString("P"), TransactionCode::purchase);
    EXPECT_EQ(transactionCodeFromString("S"), TransactionCode::sale);
    EXPECT_EQ(transactionCodeFromString("A"), TransactionCode::grant);
    EXPECT_EQ(transactionCodeFromString("M"), TransactionCode::exercise);
    EXPECT_EQ(transactionCodeFromString("C"), TransactionCode::conversion);
    EXPECT_EQ(transactionCodeFromString("X"), TransactionCode::other);
    EXPECT_EQ(transactionCodeFromString("purchase"), TransactionCode::other);

    EXPECT_EQ(shareholderTypeFromString("INSIDER"), ShareholderType::insider);
    EXPECT_EQ(shareholderTypeFromString("individual"), ShareholderType::individual);
    EXPECT_EQ(shareholderTypeFromString("fund"), ShareholderType::institution);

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
    EXPECT_EQ(wireName(TransactionCode::exercise), "M");
    EXPECT_EQ(wireName(TransactionCode::other), "O");
    EXPECT_EQ(wireName(ShareholderType::individual), "INDIVIDUAL");
    EXPECT_EQ(wireName(InstitutionType::investmentAdvisor), "INVESTMENT_ADVISOR");
    EXPECT_EQ(wireName(InstitutionType::other), "OTHER");
    EXPECT_EQ(wireJson(std::optional<PoliticalParty>()), Json());
    EXPECT_EQ(wireJson(std::optional(PoliticalParty::democrat)), "democrat");
}
