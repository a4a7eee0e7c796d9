#pragma once

#include "app/models/company/company.h"
#include "app/models/company/financial_metrics.h"
#include "app/models/company/financial_ratios.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <optional>
#include <vector>

// What the ratio comparison cards of the Balance Sheet tab read: the holder's latest figures and peer
// averages, and the competitors of its state.
struct BalanceSheetRatioInputs {
    QString ticker;
    std::optional<std::vector<FinancialRatios>> latestRatios;
    std::optional<std::vector<FinancialMetrics>> latestKeyMetrics;
    std::optional<FinancialRatios> marketAverageRatios;
    std::optional<FinancialRatios> industryAverageRatios;
    std::vector<CompanyRef> competitors;
    std::map<QString, std::vector<FinancialRatios>> competitorRatios;
    bool isLoadingCompetitors = false;
};

// The "Liquidity Ratios" and "Leverage & Solvency Metrics" sections: four comparison cards and the value
// rows each. Every card title's ratio, description, health bands, verdicts and competitor lookup are
// one line of its section's table; bars, badge, colours, verdict and row texts are made from it.
namespace BalanceSheetRatioCards
{

enum class Section { Liquidity, Leverage };

struct Card {
    QString title;
    QString description;
    std::optional<double> value; // the company's ratio
    QString badgeText; // two decimals, "N/A" without a value
    QColor badgeColor;
    QVariantList bars; // bar entries: company, industry average, competitors, market average
    // None without a company value, and for the cards that have no verdicts at all.
    std::optional<QString> verdict;
};

struct Row {
    QString label;
    QString valueText;
    QColor valueColor;
    QString description;
};

std::vector<Card> cards(Section section, const BalanceSheetRatioInputs &inputs);
std::vector<Row> rows(Section section, const BalanceSheetRatioInputs &inputs);

// The section for the view: "intro", "hasRatios" (false: "No ratio data available"), "cards" and
// "rows" as maps.
QVariantMap section(Section section, const BalanceSheetRatioInputs &inputs);

// "$1,234.56", "-$1,234.56".
QString currency(double amount);

} // namespace BalanceSheetRatioCards
