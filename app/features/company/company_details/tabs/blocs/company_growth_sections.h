#pragma once

#include "app/features/company/company_details/tabs/blocs/company_growth_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// One section of the Growth tab as it shows. `status` is a ScreenStatus: Loading (the section's
// placeholder), Empty or Error (`message` in place of the content), or Content. Which fields a section
// fills is said at its builder.
struct GrowthSection {
    Q_GADGET
    QML_VALUE_TYPE(growthSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString introduction MEMBER introduction)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QVariantList secondChartData MEMBER secondChartData)
    Q_PROPERTY(QVariantList chartColors MEMBER chartColors)
    Q_PROPERTY(bool grouped MEMBER grouped)
    Q_PROPERTY(QString chartMessage MEMBER chartMessage)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QVariantList secondRows MEMBER secondRows)
    Q_PROPERTY(QVariantList legend MEMBER legend)
    Q_PROPERTY(bool showMoreButton MEMBER showMoreButton)
    Q_PROPERTY(bool showAll MEMBER showAll)

public:
    int status = 0;
    QString message;
    QString introduction;
    QVariantList chartData;
    QVariantList secondChartData;
    // Colours of the chart's groups of bars, in the order the groups first appear.
    QVariantList chartColors;
    // The chart's bars stand side by side per category ({"name", "group", "value"}).
    bool grouped = false;
    // A text in place of the chart (content otherwise shown).
    QString chartMessage;
    QVariantList rows;
    QVariantList secondRows;
    // {"label", "color"} entries.
    QVariantList legend;
    bool showMoreButton = false;
    bool showAll = false;

    friend bool operator==(const GrowthSection &, const GrowthSection &) = default;
};

// The company a Growth tab shows: its ticker labels its own bars, its name the legend.
struct GrowthCompany {
    QString ticker;
    QString name;
};

// What the Growth tab shows, made from its state.
namespace GrowthSections
{

// Sections' names in their "Could not load <name>: " texts.
inline const char *const priceTargetsName = "Analyst Price Targets";
inline const char *const earningsRevenueName = "Earnings and Revenue Growth";
inline const char *const epsName = "EPS Growth";
inline const char *const yearOverYearName = "YoY Growth Rates";
inline const char *const perShareName = "Per Share Metrics";
inline const char *const cagrName = "CAGR Metrics";
inline const char *const companyVsOthersName = "Company vs Others";
inline const char *const futureRoeName = "Future ROE";

// The list shows this many price targets until all are asked for.
constexpr qsizetype collapsedPriceTargets = 5;

// rows: the cells ({"analystLine", "targetLine", "priceLine"}, rich text), latest first; chartData: the
// points ({"date", "name": "priceTarget", "value", "realPrice" when the day's close is known}), earliest
// first; legend the lines drawn (the target, the day's price when any is known; labels only);
// showMoreButton with more than five entries, showAll as the holder's flag. Loading while the coverage
// or the prices load.
GrowthSection priceTargets(const CompanyGrowthState &state);
// chartData: forecast line points. Loading while the estimates or the statements load.
GrowthSection earningsRevenueForecast(const CompanyGrowthState &state);
GrowthSection epsForecast(const CompanyGrowthState &state);
// chartData: grouped bars, a category per year ("Y1" the latest change), a group per metric; legend and
// chartColors the four metrics'.
GrowthSection yearOverYear(const CompanyGrowthState &state);
// rows: {"title", "value", "description"}. Loading while the statements or the key metrics load.
GrowthSection perShare(const CompanyGrowthState &state);
// chartData: the three-year rates (grouped by company when competitors have rates; legend then the
// drawn companies), chartMessage when there is none; rows: the five-year rows {"label", "value",
// "color"} from five statements on.
GrowthSection cagr(const CompanyGrowthState &state, const GrowthCompany &company);
// chartData: earnings bars; secondChartData: revenue bars. Loading while the estimates load.
GrowthSection companyVsOthers(const CompanyGrowthState &state);
// rows: the table ({"label", "cells", "header"}); chartData: the return-on-equity bars. Loading while
// the estimates or the balance sheets load.
GrowthSection futureReturnOnEquity(const CompanyGrowthState &state);

// The compound annual growth in per cent of values listed latest first: over the values that are
// present and not 0, (newest / oldest)^(1 / (years between them)) - 1, the years counted by the values'
// positions in the list. None with fewer than two such values, an oldest value at or below 0, or a
// result that is not finite.
std::optional<double> calculateGrowthRate(const std::vector<std::optional<double>> &values);

// A time axis label: year, month and day without leading zeros ("2024-3-5").
QString dateLabel(const DateTime &date);

} // namespace GrowthSections
