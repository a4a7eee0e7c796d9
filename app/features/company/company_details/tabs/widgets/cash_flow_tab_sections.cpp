/*
 * Describes the Cash Flow tab's four sections and builds each one's variant map from the tab
 * state. Every builder ends in withDetails, which adds the show-more key, whether the state has it
 * open, and, only when open, the explanatory text named "cash_flow_" plus the key. The activities
 * section lays out three bar columns sized by barBoxHeight. The free cash flow and quality
 * sections wrap a line chart with a fixed caption, and the sources section holds only the pie
 * columns the state can show.
 */
#include "app/features/company/company_details/tabs/widgets/cash_flow_tab_sections.h"

namespace
{
using CashFlowState = CompanyDetailTabCashFlowState;

// Room for the bar chart: 44 per entry and 50 for the axes.
int barBoxHeight(qsizetype entries)
{
    // Example: 4 entries give 44 × 4 + 50 = 226.
    return 44 * int(entries) + 50;
}

QVariantMap activityColumn(const CashFlowState &state, const QString &key, const QString &title)
{
    const QVariantList bars = state.cashFlowActivitiesData.value(key).toList();
    // A missing summary key gives an invalid QVariant, so hasSummary is false and summary is
    // empty.
    const QVariant summary = state.cashFlowAnalysisSummary.value(key);
    return { { QStringLiteral("title"), title },
        { QStringLiteral("chartData"), bars },
        { QStringLiteral("boxHeight"), barBoxHeight(bars.size()) },
        { QStringLiteral("hasSummary"), summary.isValid() },
        { QStringLiteral("summary"), summary.toString() } };
}

// The show-more parts every section shares; the sources section's text is our own short one.
QVariantMap withDetails(QVariantMap section, const QString &key, bool open)
{
    // Takes the map by value and returns the extended copy. A closed section gets empty text, so
    // the resource is read only for open sections.
    section.insert(QStringLiteral("showMoreKey"), key);
    section.insert(QStringLiteral("detailsOpen"), open);
    section.insert(
        QStringLiteral("detailsText"), open ? tabExplanatoryText(QStringLiteral("cash_flow_") + key) : QString());
    return section;
}

QVariantMap activities(const CashFlowState &state)
{
    return withDetails(
        { { QStringLiteral("columns"),
            QVariantList { activityColumn(state, QStringLiteral("operating"), QStringLiteral("Operating Activities")),
                activityColumn(state, QStringLiteral("investing"), QStringLiteral("Investing Activities")),
                activityColumn(state, QStringLiteral("financing"), QStringLiteral("Financing Activities")) } } },
        QStringLiteral("activities"),
        state.showActivitiesDetails());
}

QVariantMap lines(const QVariantList &points, const QString &caption)
{
    return { { QStringLiteral("chartData"), points }, { QStringLiteral("caption"), caption } };
}

QVariantMap sourcesAndUses(const CashFlowState &state)
{
    QVariantList columns;
    // Each column appears only when its state check passes, so the section may hold a single
    // column.
    if (state.canShowCashSources())
        columns.append(QVariantMap { { QStringLiteral("title"), QStringLiteral("Cash Sources") },
            { QStringLiteral("chartData"), state.cashSourcesData } });
    if (state.canShowCashUses())
        columns.append(QVariantMap { { QStringLiteral("title"), QStringLiteral("Cash Uses") },
            { QStringLiteral("chartData"), state.cashUsesData } });
    return withDetails(
        { { QStringLiteral("columns"), columns },
            { QStringLiteral("caption"), QStringLiteral("How the company generates and allocates cash") } },
        QStringLiteral("sources"),
        state.showSourcesUsesDetails());
}
} // namespace

// Lambdas stand in for the fcf and quality builders so each can fix its caption. The sources
// section is shown when either column check passes, which is the same pair of checks
// sourcesAndUses uses to add its columns.
CashFlowTabSections::CashFlowTabSections()
    : TabSections({
        { QStringLiteral("activities"),
            QStringLiteral("Cash Flow Activities"),
            QStringLiteral("Cash Flow Activities"),
            true,
            &CashFlowState::canShowCashFlowActivities,
            activities },
        { QStringLiteral("fcf"),
            QStringLiteral("Free Cash Flow Trends"),
            QStringLiteral("Free Cash Flow Trends"),
            true,
            &CashFlowState::canShowFreeCashFlowTrends,
            [](const CashFlowState &state) {
                return withDetails(
                    lines(state.freeCashFlowTrendsData,
                        QStringLiteral("Operating cash flow, capital expenditures, and resulting free cash flow")),
                    QStringLiteral("fcf"),
                    state.showFreeCashFlowDetails());
            } },
        { QStringLiteral("sources"),
            QStringLiteral("Cash Sources and Uses"),
            QStringLiteral("Cash Sources and Uses"),
            true,
            [](const CashFlowState &state) { return state.canShowCashSources() || state.canShowCashUses(); },
            sourcesAndUses },
        { QStringLiteral("quality"),
            QStringLiteral("Cash Flow Quality"),
            QStringLiteral("Cash Flow Quality"),
            true,
            &CashFlowState::canShowCashFlowQuality,
            [](const CashFlowState &state) {
                return withDetails(lines(state.cashFlowQualityData,
                                       QStringLiteral("Cash flow to net income ratio and free cash flow conversion")),
                    QStringLiteral("quality"),
                    state.showQualityDetails());
            } },
    })
{
}
