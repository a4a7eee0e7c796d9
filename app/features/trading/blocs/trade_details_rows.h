#pragma once

#include "app/models/company/company.h"
#include "app/models/trading/strategy/display_row.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"
#include "app/models/trading/strategy/strategy_model.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The colour a details row is drawn in; the view maps each to a theme tint.
enum class RowTone { Default, Gain, Loss, Caution };

// One row of the trade details lists: "title: value" with an optional line below.
struct DetailRow {
    QString title;
    QString value;
    std::optional<QString> subtitle = std::nullopt;
    RowTone tone = RowTone::Default;

    static DetailRow of(const DisplayRow &row);
    friend bool operator==(const DetailRow &, const DetailRow &) = default;
};

// The trade's kind bound to a chain made of the trade's own legs and its company, so that its statistics
// and checks see the trade's options and a price; and the trade with each option leg carrying its option.
struct TradeDetailsStrategy {
    std::unique_ptr<Strategy> strategy;
    Trade trade;

    // The kind of the trade's strategyType, else strategyName; none for neither (or an empty one). The
    // company is the loaded one, else the trade's own, else one named after the ticker; its price is its
    // mid, else its last price, else the trade's underlying price at entry.
    static std::optional<TradeDetailsStrategy> of(const Trade &trade, const std::optional<Company> &loadedCompany);
};

// The texts of the trade details screen, made from the trade and what was loaded for it.
namespace TradeDetailsRows
{
// "$2.50T", "$3.10B", "$4.00M", "$5.00K" or "$999.00".
QString formatLargeNumber(double value);
// The company's figures, each row only when its fields are set.
QList<DetailRow> companyStats(const Company &company);
// The kind's statistics rows; the fixed rows without a kind or when it fails.
QList<DetailRow> tradeStats(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy);
// The kind's checklist under its default filter; the fixed rows without a kind, when it fails or has none.
QList<DetailRow> tradeDescription(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy);
// The kind's rating rows; the fixed rows without a kind, when it fails or has none.
QList<DetailRow> tradePointsDescription(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy);
// The fixed rows.
QList<DetailRow> fallbackStats(const Trade &trade);
// The known break-evens, "$487.20, $532.80"; empty without one.
QString breakEvenText(const Trade &trade);
QList<DetailRow> fallbackDescription(const Trade &trade);
QList<DetailRow> fallbackPoints(const Trade &trade);
// The payoff picture: the kind's, else one picked by the strategy description's words.
QString strategyImage(const Trade &trade);
// The text put on the clipboard to share the trade. A candidate of the search (no owner) exists only on
// this machine, so its text carries no link.
QString shareText(const Trade &trade);
} // namespace TradeDetailsRows
