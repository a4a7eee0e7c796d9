#include "app/features/company/company_details/tabs/widgets/balance_sheet_tab_sections.h"

#include "app/core/errors.h"
#include "app/utils/environment.h"

#include <QFile>
#include <QHash>

namespace
{
using State = CompanyDetailTabBalanceSheetState;
using Builder = BalanceSheetTabSections::Builder;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Plain text as styled text: markup characters escaped, lines kept.
QString styled(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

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
    const QString date = BalanceSheetTabSections::reportDate(state);
    section.insert(QStringLiteral("caption"),
        QString(captionLead + (date.isEmpty() ? QString() : QStringLiteral(" on ") + date)
            + QStringLiteral(" (Last report date)")));
    section.insert(QStringLiteral("chartData"), slices);
    return section;
}

struct Section {
    QString key;
    QString title;
    QString failureName; // "Could not load <failureName>: ..."
    bool askAI;
    bool (State::*shown)() const; // null: always
    Builder build;
};

const std::vector<Section> &defaultSections()
{
    static const std::vector<Section> sections {
        { QStringLiteral("position"),
            QStringLiteral("Short and Long Term Financial Position"),
            QStringLiteral("Financial Position"),
            true,
            &State::canShowFinancialPosition,
            financialPosition },
        { QStringLiteral("debtToEquity"),
            QStringLiteral("Debt to Equity History"),
            QStringLiteral("Debt to Equity History"),
            true,
            &State::canShowDebtToEquity,
            debtToEquity },
        { QStringLiteral("assets"),
            QStringLiteral("Balance Sheet Assets"),
            QStringLiteral("Balance Sheet Assets"),
            true,
            &State::canShowBalanceSheetAssets,
            [](const State &state) {
                return composition(state,
                    QStringLiteral("Balance Sheet Assets"),
                    QStringLiteral("assets"),
                    state.balanceSheetAssetsData);
            } },
        { QStringLiteral("liabilities"),
            QStringLiteral("Balance Sheet Liabilities and Equity"),
            QStringLiteral("Balance Sheet Liabilities"),
            true,
            &State::canShowBalanceSheetLiabilities,
            [](const State &state) {
                return composition(state,
                    QStringLiteral("Liabilities and Equity"),
                    QStringLiteral("liab"),
                    state.balanceSheetLiabilitiesData);
            } },
        // The ratio comparison cards come with their own builders; until then only the headers show.
        { QStringLiteral("liquidity"),
            QStringLiteral("Liquidity Ratios"),
            QStringLiteral("Liquidity Ratios"),
            false,
            nullptr,
            [](const State &) { return QVariantMap(); } },
        { QStringLiteral("leverage"),
            QStringLiteral("Leverage & Solvency Metrics"),
            QStringLiteral("Leverage & Solvency Metrics"),
            false,
            nullptr,
            [](const State &) { return QVariantMap(); } },
    };
    return sections;
}

QHash<QString, Builder> &testBuilders()
{
    static QHash<QString, Builder> builders;
    return builders;
}
} // namespace

const QStringList &BalanceSheetTabSections::keys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const Section &section : defaultSections())
            list.append(section.key);
        return list;
    }();
    return keys;
}

QVariantMap BalanceSheetTabSections::build(const CompanyDetailTabBalanceSheetState &state)
{
    QVariantMap sections;
    for (const Section &section : defaultSections()) {
        const Builder &builder = testBuilders().contains(section.key) ? testBuilders()[section.key] : section.build;
        const bool shown = !section.shown || (state.*section.shown)();
        QVariantMap content;
        QString failure;
        if (shown) {
            try {
                content = builder(state);
            } catch (...) {
                const std::exception_ptr error = std::current_exception();
                failure = QStringLiteral("Could not load ") + section.failureName + QStringLiteral(": ")
                    + QString::fromStdString(errorText(error));
                content.clear();
                if (m_reportedFailures[section.key] != failure)
                    Environment::instance().captureException(error);
            }
        }
        m_reportedFailures[section.key] = failure;
        content.insert(QStringLiteral("title"), section.title);
        content.insert(QStringLiteral("askAI"), section.askAI);
        content.insert(QStringLiteral("shown"), shown);
        content.insert(QStringLiteral("failure"), failure);
        sections.insert(section.key, content);
    }
    return sections;
}

QString BalanceSheetTabSections::longText(const QString &key)
{
    static QHash<QString, QString> texts;
    if (!texts.contains(key)) {
        QFile file(QStringLiteral(":/Orvantis/assets/texts/balance_sheet_%1.txt").arg(key));
        if (!file.open(QIODevice::ReadOnly))
            throw StateError("No explanatory text " + key.toStdString());
        texts.insert(key, QString::fromUtf8(file.readAll()));
    }
    return texts.value(key);
}

QString BalanceSheetTabSections::reportDate(const CompanyDetailTabBalanceSheetState &state)
{
    const BalanceSheet *latest = state.latestBalanceSheet();
    if (!latest || !latest->date)
        return QString();
    const DateTime::Fields fields = latest->date->fields();
    return QString::number(fields.year) + QLatin1Char('-') + twoDigits(fields.month) + QLatin1Char('-')
        + twoDigits(fields.day);
}

void BalanceSheetTabSections::setBuilderForTesting(const QString &key, Builder builder)
{
    if (builder)
        testBuilders().insert(key, std::move(builder));
    else
        testBuilders().remove(key);
}
