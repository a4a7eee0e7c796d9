/*
 * Describes the Balance Sheet tab's six sections and turns each into a variant map for the view.
 * Four are built from the tab state alone: the financial position columns, the debt-to-equity
 * history and the asset and liability pies. The last three of these carry a show-more part whose
 * open text comes from longText. The liquidity and leverage sections ignore the state and delegate
 * to BalanceSheetRatioCards with the ratio inputs. fromState and ratioCards adapt both kinds to
 * the one Builder signature that takes state and ratio inputs.
 */
#include "app/features/company/company_details/tabs/widgets/balance_sheet_tab_sections.h"

namespace
{
using State = CompanyDetailTabBalanceSheetState;

// Pads to at least two digits: 5 gives "05", while 12 stays "12".
QString zeroPadded(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Plain text as styled text: markup characters escaped, lines kept.
QString styled(const QString &text)
{
    // Escaping must come before the replace, or the inserted <br> tags would themselves be
    // escaped.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// A key missing from the summary map gives an invalid QVariant, so hasSummary is false and summary
// is empty. Example: a short-term column with 3 bars gets 44 × 3 + 50 = 182, while the long-term
// box stays at 200.
QVariantMap positionColumn(const State &state, const QString &key, const QString &title, bool perEntryHeight)
{
    const QVariantList bars = state.financialPositionData.value(key).toList();
    const QVariant summary = state.financialPositionSummary.value(key);
    return { { QStringLiteral("title"), title },
        { QStringLiteral("chartData"), bars },
        // The short-term box fits its bars: 44 per entry and 50 for the axes.
        { QStringLiteral("boxHeight"), perEntryHeight ? 44 * int(bars.size()) + 50 : 200 },
        { QStringLiteral("hasSummary"), summary.isValid() },
        { QStringLiteral("summary"), summary.toString() } };
}

QVariantMap financialPosition(const State &state)
{
    return { { QStringLiteral("columns"),
        QVariantList { positionColumn(state, QStringLiteral("shortTerm"), QStringLiteral("Short Term"), true),
            positionColumn(state, QStringLiteral("longTerm"), QStringLiteral("Long Term"), false) } } };
}

// When closed, the caller's closedHtml is shown as given, so it must already be markup-safe. When
// open, the resource text for key is escaped with its line breaks kept.
QVariantMap details(const State &state, const QString &key, const QString &closedHtml)
{
    const bool open = state.isShowingMore(key);
    return { { QStringLiteral("showMoreKey"), key },
        { QStringLiteral("detailsOpen"), open },
        { QStringLiteral("detailsHtml"), open ? styled(BalanceSheetTabSections::longText(key)) : closedHtml } };
}

QVariantMap debtToEquity(const State &state)
{
    QVariantMap section = details(state,
        QStringLiteral("de"),
        QStringLiteral("<b>The debt-to-equity (D/E) ratio </b>")
            + styled(QStringLiteral("is a financial metric that compares a company's total debt to its shareholders' "
                                    "equity. It's a measure of a company's financial leverage ...")));
    section.insert(QStringLiteral("chartData"), state.debtToEquityData);
    return section;
}

QVariantMap composition(const State &state, const QString &captionLead, const QString &key, const QVariantList &slices)
{
    QVariantMap section = details(
        state, key, styled(QStringLiteral("Click to learn more about what do these balance sheet entries mean...")));
    // Without a report date the caption is just the lead followed by " (Last report date)".
    const QString date = BalanceSheetTabSections::reportDate(state);
    section.insert(QStringLiteral("caption"),
        QString(captionLead + (date.isEmpty() ? QString() : QStringLiteral(" on ") + date)
            + QStringLiteral(" (Last report date)")));
    section.insert(QStringLiteral("chartData"), slices);
    return section;
}

using Section = BalanceSheetTabSections::Section;

// A section made from the state alone.
BalanceSheetTabSections::Builder fromState(QVariantMap (*build)(const State &))
{
    // Captures the function pointer by value and ignores the ratio inputs.
    return [build](const State &state, const BalanceSheetRatioInputs &) { return build(state); };
}

BalanceSheetTabSections::Builder ratioCards(BalanceSheetRatioCards::Section section)
{
    return [section](const State &, const BalanceSheetRatioInputs &ratios) {
        return BalanceSheetRatioCards::section(section, ratios);
    };
}

QVariantMap assets(const State &state)
{
    return composition(
        state, QStringLiteral("Balance Sheet Assets"), QStringLiteral("assets"), state.balanceSheetAssetsData);
}

QVariantMap liabilities(const State &state)
{
    return composition(
        state, QStringLiteral("Liabilities and Equity"), QStringLiteral("liab"), state.balanceSheetLiabilitiesData);
}

// Built once on the first call and kept for the program's life; the list order is the display
// order. The two ratio sections pass a default-constructed value where the others pass a state
// check.
const std::vector<Section> &defaultSections()
{
    static const std::vector<Section> sections {
        { QStringLiteral("position"),
            QStringLiteral("Short and Long Term Financial Position"),
            QStringLiteral("Financial Position"),
            true,
            &State::canShowFinancialPosition,
            fromState(financialPosition) },
        { QStringLiteral("debtToEquity"),
            QStringLiteral("Debt to Equity History"),
            QStringLiteral("Debt to Equity History"),
            true,
            &State::canShowDebtToEquity,
            fromState(debtToEquity) },
        { QStringLiteral("assets"),
            QStringLiteral("Balance Sheet Assets"),
            QStringLiteral("Balance Sheet Assets"),
            true,
            &State::canShowBalanceSheetAssets,
            fromState(assets) },
        { QStringLiteral("liabilities"),
            QStringLiteral("Balance Sheet Liabilities and Equity"),
            QStringLiteral("Balance Sheet Liabilities"),
            true,
            &State::canShowBalanceSheetLiabilities,
            fromState(liabilities) },
        { QStringLiteral("liquidity"),
            QStringLiteral("Liquidity Ratios"),
            QStringLiteral("Liquidity Ratios"),
            false,
            {},
            ratioCards(BalanceSheetRatioCards::Section::Liquidity) },
        { QStringLiteral("leverage"),
            QStringLiteral("Leverage & Solvency Metrics"),
            QStringLiteral("Leverage Metrics"),
            false,
            {},
            ratioCards(BalanceSheetRatioCards::Section::Leverage) },
    };
    return sections;
}
} // namespace

BalanceSheetTabSections::BalanceSheetTabSections()
    : TabSections(defaultSections())
{
}

QString BalanceSheetTabSections::longText(const QString &key)
{
    // Resource names are prefixed, so the key "de" reads "balance_sheet_de".
    return tabExplanatoryText(QStringLiteral("balance_sheet_") + key);
}

QString BalanceSheetTabSections::reportDate(const CompanyDetailTabBalanceSheetState &state)
{
    // The year is unpadded, while month and day are zero-padded. No latest sheet, or one without a
    // date, gives an empty string, which composition leaves out of the caption.
    const BalanceSheet *latest = state.latestBalanceSheet();
    if (!latest || !latest->date)
        return QString();
    const DateTime::Fields fields = latest->date->fields();
    return QString::number(fields.year) + QLatin1Char('-') + zeroPadded(fields.month) + QLatin1Char('-')
        + zeroPadded(fields.day);
}
