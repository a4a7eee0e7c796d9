#pragma once

#include "app/features/company/company_details/tabs/blocs/company_valuation_state.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

// What the Valuation tab shows, made from its state and the company: every bar, table cell, verdict,
// summary and explanation. Each section is a map with "status" (a ScreenStatus: Loading, Empty with
// "message", or Content) and its own entries; the view only lays them out.
namespace ValuationSections
{

// The three price multiples; each has an overview, a history and a competitor section.
enum class Multiple { PE, PB, PS };
// The card sections: enterprise-value ratios, cash-flow multiples and yields.
enum class CardSection { EnterpriseValue, CashFlow, Yield };

// "PE", "PB", "PS": also the explanation's key in `showMore`.
QString code(Multiple multiple);
// "P/E", "P/B", "P/S".
QString label(Multiple multiple);
// The multiple's field of a ratio record, absent when there is no record.
std::optional<double> valueOf(Multiple multiple, const FinancialRatios *ratios);

// "status"; "chartData" (the company, "Market", "Industry", "Sector": a bar for each value present);
// "columns" and "cells" (company, industry, sector, market with two decimals or "N/A"); "summary" (rich
// text, "" for none); "explanation" (rich text), "isOpen", "showMoreKey".
QVariantMap overview(Multiple multiple, const CompanyValuationState &state, const QString &ticker);
// "status"; "lead" and "chartData": the points of the multiple, oldest first.
QVariantMap history(Multiple multiple, const CompanyValuationState &state);
// "status"; "lead" and "chartData": the company's and each competitor's bar above 0, in the state's order.
QVariantMap competitors(Multiple multiple, const CompanyValuationState &state, const QString &ticker);

// The summary sentence of a company value against the sector average, or none: a present negative P/E
// has its own sentence; otherwise there is none without the company's value or a sector average above 0.
std::optional<QString> summarySentence(
    Multiple multiple, std::optional<double> value, std::optional<double> sectorAverage);
// The explanation, rich text: the teaser while closed, the full text while open.
QString explanation(Multiple multiple, bool open);

// One card of a card section: its title and bars ({"name", "value"}); a card without bars shows an
// empty page.
struct Card {
    QString title;
    QVariantList bars;
    int chartHeight = 200; // 250 for a card with competitors
};
std::vector<Card> cards(CardSection section, const CompanyValuationState &state, const QString &ticker);
// "status"; "skeletonRows" and "skeletonColumns" while loading; "cards" (maps "title", "bars", "chartHeight"),
// "pageHeight", "explanation", "isOpen", "showMoreKey".
QVariantMap cardSection(CardSection section, const CompanyValuationState &state, const QString &ticker);
// "EV_RATIOS", "CASH_FLOW", "YIELD".
QString showMoreKey(CardSection section);
QString cardExplanation(CardSection section, bool open);

enum class FairValueVerdict { Overvalued, Undervalued, FairlyValued };
// None unless both the price and the fair price are above 0; within 5 % of the fair price (bounds
// included) is fairly valued.
std::optional<FairValueVerdict> fairValueVerdict(std::optional<double> price, double fairPrice);
QString verdictText(FairValueVerdict verdict);
// "status"; "chartData" (the fair price and the stock price, each when above 0), "verdict" ("" for none)
// and "explanation".
QVariantMap fairValue(const CompanyValuationState &state, std::optional<double> price);

// Two decimals, "N/A" when absent.
QString cell(std::optional<double> value);

} // namespace ValuationSections
