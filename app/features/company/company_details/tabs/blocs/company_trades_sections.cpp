/*
 * Turns a CompanyTradesState into the Trades tab's display values. Each section function checks
 * its loading flag first, then whether it has data, and only then fills its content fields, so a
 * section under load carries a bare Loading status instead of the previous figures. The monthly
 * chart helpers bucket trades by local year-month in a std::map, so bars come out in ascending
 * month order. The row builders number rows by index, which is also each row's key. The money,
 * percent and date texts are shared by the sections and the rows.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_sections.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"
#include "app/widgets/feedback/screen_status.h"

#include <QDate>
#include <QLocale>
#include <QVariantMap>
#include <cmath>
#include <map>

namespace TradesSections
{
namespace
{
// A fixed en_US locale, so the month keys do not depend on the system locale.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Local year-month key, e.g. a trade reported on 5 March 2024 gives "2024-03"; keys of this form
// sort as strings in calendar order, which the std::map buckets below rely on.
QString monthKey(const DateTime &moment)
{
    const DateTime::Fields day = moment.toLocal().fields();
    return english.toString(QDate(int(day.year), day.month, day.day), QStringLiteral("yyyy-MM"));
}

// en_US grouping of a whole number's digits, a leading minus kept.
QString groupedDigits(const std::string &digits)
{
    // sign is 1 for a leading '-', so the minus is copied first and never counted as a digit.
    const size_t sign = !digits.empty() && digits.front() == '-' ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left from it are a multiple of three, never
        // before the first: "-1234567" gets commas before '2' (6 left) and '5' (3 left), giving
        // "-1,234,567".
        if (i > sign && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return QString::fromStdString(grouped);
}

// A section holding only a status and, for Empty, its message; every other field stays
// default-constructed.
template <typename Section> Section tradesSection(ScreenStatus status, QString message = {})
{
    Section section;
    section.status = int(status);
    section.message = std::move(message);
    return section;
}

// One map per bar, "name" the month key and "value" its amount, in the months' order.
QVariantList chartDataOf(const std::vector<MonthlyEntry> &months)
{
    QVariantList data;
    for (const MonthlyEntry &month : months)
        data.append(QVariantMap { { QStringLiteral("name"), month.date }, { QStringLiteral("value"), month.value } });
    return data;
}

QString partyName(const std::optional<PoliticalParty> &party)
{
    if (!party)
        return QStringLiteral("Unknown");
    switch (*party) {
    case PoliticalParty::democrat:
        return QStringLiteral("Democrat");
    case PoliticalParty::republican:
        return QStringLiteral("Republican");
    case PoliticalParty::independent:
        return QStringLiteral("Independent");
    }
    // Reached only when the enum holds a value outside the listed cases.
    return QStringLiteral("Unknown");
}

QString typeName(CongressionalTransactionType type)
{
    switch (type) {
    case CongressionalTransactionType::buy:
        return QStringLiteral("BUY");
    case CongressionalTransactionType::sell:
        return QStringLiteral("SELL");
    case CongressionalTransactionType::exchange:
        return QStringLiteral("EXCHANGE");
    }
    // Reached only for a value outside the listed cases, which then reads "BUY".
    return QStringLiteral("BUY");
}

// Purchases green, sales red, every other code grey.
QColor codeColor(TransactionCode code)
{
    return code == TransactionCode::purchase ? ChartColors::green
        : code == TransactionCode::sale      ? ChartColors::red
                                             : ChartColors::grey;
}
} // namespace

// Matches the exact verdict strings; "Neutral", "No Data", "No Recent Activity" and anything else
// fall to grey.
QColor sentimentColor(const QString &sentiment)
{
    if (sentiment == QLatin1String("Bullish") || sentiment == QLatin1String("Slightly Bullish"))
        return ChartColors::green;
    if (sentiment == QLatin1String("Bearish") || sentiment == QLatin1String("Slightly Bearish"))
        return ChartColors::red;
    return ChartColors::grey;
}

TradesSummarySection summary(const CompanyTradesState &state)
{
    // While insider trades load, only a Loading status goes out, so the previous totals are not
    // shown.
    if (state.isLoadingInsiderTrading)
        return tradesSection<TradesSummarySection>(ScreenStatus::Loading);
    TradesSummarySection section;
    section.status = int(ScreenStatus::Content);
    section.verdict = state.insiderSentiment();
    // The glyph below is chosen from this colour, so glyph and colour always agree.
    section.verdictColor = sentimentColor(section.verdict);
    // Font Awesome: arrow-trend-up, arrow-trend-down, arrow-right.
    section.verdictGlyph = section.verdictColor == ChartColors::green ? QStringLiteral("\ue098")
        : section.verdictColor == ChartColors::red                    ? QStringLiteral("\ue097")
                                                                      : QStringLiteral("\uf061");
    section.buying = dollars(state.totalInsiderBuying());
    section.buyingColor = ChartColors::green;
    section.selling = dollars(state.totalInsiderSelling());
    section.sellingColor = ChartColors::red;
    const double net = state.netInsiderTrading();
    section.net = dollars(net);
    // Zero net is grey, neither green nor red.
    section.netColor = net > 0 ? ChartColors::green : net < 0 ? ChartColors::red : ChartColors::grey;
    return section;
}

TradesActivitySection insiderActivity(const CompanyTradesState &state)
{
    if (state.isLoadingInsiderTrading)
        return tradesSection<TradesActivitySection>(ScreenStatus::Loading);
    if (state.insiderTrading.isEmpty())
        return tradesSection<TradesActivitySection>(
            ScreenStatus::Empty, QStringLiteral("No insider trading data available"));
    TradesActivitySection section;
    section.status = int(ScreenStatus::Content);
    const std::vector<MonthlyEntry> months = insiderMonths(state.insiderTrading);
    section.chartData = chartDataOf(months);
    for (const MonthlyEntry &month : months)
        section.barColors.append(QColor::fromRgba(month.type == QLatin1String("Buy") ? buyBar : sellBar));
    // Counts every insider trade against shownRows (5): six trades give hasMore true.
    section.hasMore = state.insiderTrading.size() > shownRows;
    return section;
}

TradesActivitySection congressionalActivity(const CompanyTradesState &state)
{
    if (state.isLoadingCongressionalTrading)
        return tradesSection<TradesActivitySection>(ScreenStatus::Loading);
    // Trades are kept by transaction date within the last 90 days but bucketed below by disclosure
    // date, so a bar's month can lie outside that window.
    const QList<CongressionalTrading> recent = state.recentCongressionalTrades();
    if (recent.isEmpty())
        return tradesSection<TradesActivitySection>(
            ScreenStatus::Empty, QStringLiteral("No recent congressional trading activity"));
    TradesActivitySection section;
    section.status = int(ScreenStatus::Content);
    const std::vector<MonthlyEntry> months = congressionalMonths(recent);
    section.chartData = chartDataOf(months);
    // Every congressional bar takes the same colour, one per month to match chartData.
    for (size_t i = 0; i < months.size(); ++i)
        section.barColors.append(QColor::fromRgba(congressBar));
    section.hasMore = recent.size() > shownRows;
    return section;
}

TradesHoldersSection majorShareholders(const CompanyTradesState &state)
{
    if (state.isLoadingMajorShareholders)
        return tradesSection<TradesHoldersSection>(ScreenStatus::Loading);
    if (state.majorShareholders.isEmpty())
        return tradesSection<TradesHoldersSection>(
            ScreenStatus::Empty, QStringLiteral("No major shareholders data available"));
    // Holders sections carry only a status; their tables come from the row models.
    return tradesSection<TradesHoldersSection>(ScreenStatus::Content);
}

TradesHoldersSection institutionalHoldings(const CompanyTradesState &state)
{
    if (state.isLoadingInstitutionalHoldings)
        return tradesSection<TradesHoldersSection>(ScreenStatus::Loading);
    // Empty only when there are no holdings at all; holdings whose percentages are all missing
    // still give a total of 0 and a Content section.
    const std::optional<double> ownership = state.institutionalOwnershipPercentage();
    if (!ownership)
        return tradesSection<TradesHoldersSection>(
            ScreenStatus::Empty, QStringLiteral("No institutional holdings data available"));
    TradesHoldersSection section = tradesSection<TradesHoldersSection>(ScreenStatus::Content);
    section.ownership = percentText(*ownership);
    // The change is set only when two or more quarters exist; otherwise change stays "".
    if (const std::optional<double> change = state.institutionalOwnershipChange()) {
        section.change = changeText(*change);
        section.changeColor = changeColor(*change);
    }
    return section;
}

std::vector<MonthlyEntry> insiderMonths(const QList<InsiderTrading> &trades)
{
    struct Sums {
        double buy = 0;
        double sell = 0; // 0 or negative
    };
    // Months whose trades are neither purchases nor sales never get an entry, so they have no bar.
    std::map<QString, Sums> months;
    for (const InsiderTrading &trade : trades) {
        if (trade.transactionCode == TransactionCode::purchase)
            months[monthKey(trade.reportedDate)].buy += trade.value.value_or(0);
        else if (trade.transactionCode == TransactionCode::sale)
            months[monthKey(trade.reportedDate)].sell -= std::abs(trade.value.value_or(0));
    }
    std::vector<MonthlyEntry> entries;
    // Example: a month with a 1,000 purchase and a -400 sale sums to buy 1000, sell -400, value
    // 600, "Buy"; equal buying and selling gives 0 and "Sell", since the test is strict.
    for (const auto &[month, sums] : months)
        entries.push_back({ month,
            sums.buy + sums.sell,
            sums.buy > std::abs(sums.sell) ? QStringLiteral("Buy") : QStringLiteral("Sell") });
    return entries;
}

std::vector<MonthlyEntry> congressionalMonths(const QList<CongressionalTrading> &trades)
{
    std::map<QString, double> months;
    for (const CongressionalTrading &trade : trades)
        months[monthKey(trade.disclosureDate)] += trade.amount.value_or(0);
    std::vector<MonthlyEntry> entries;
    for (const auto &[month, amount] : months)
        entries.push_back({ month, amount, {} });
    return entries;
}

TradeRow insiderRow(const InsiderTrading &trade, int position)
{
    // The position is the row index, so keys run "0", "1", …; shares are shown without sign.
    return { QString::number(position),
        trade.insiderName,
        trade.insiderTitle.value_or(QString()),
        codeName(trade.transactionCode),
        codeColor(trade.transactionCode),
        NumberFormat::qCompact(std::abs(double(trade.shares))),
        dayText(trade.reportedDate) };
}

TradeRow congressionalRow(const CongressionalTrading &trade, int position)
{
    return { QString::number(position),
        trade.fullName(),
        chamberAndParty(trade),
        typeName(trade.transactionType),
        trade.transactionType == CongressionalTransactionType::buy ? ChartColors::green : ChartColors::red,
        congressionalAmount(trade),
        dayText(trade.disclosureDate) };
}

QList<TradeRow> insiderRows(const QList<InsiderTrading> &trades, qsizetype limit)
{
    QList<TradeRow> rows;
    // Stops at the shorter of the list and the limit; a limit of 0 or less gives no rows.
    for (qsizetype i = 0; i < trades.size() && i < limit; ++i)
        rows.append(insiderRow(trades[i], int(i)));
    return rows;
}

QList<TradeRow> congressionalRows(const QList<CongressionalTrading> &trades, qsizetype limit)
{
    QList<TradeRow> rows;
    for (qsizetype i = 0; i < trades.size() && i < limit; ++i)
        rows.append(congressionalRow(trades[i], int(i)));
    return rows;
}

QList<HolderRow> shareholderRows(const CompanyTradesState &state)
{
    QList<HolderRow> rows;
    // At most shownRows rows; odd-indexed rows are shaded.
    for (qsizetype i = 0; i < state.majorShareholders.size() && i < shownRows; ++i) {
        const MajorShareholder &holder = state.majorShareholders[i];
        rows.append({ QString::number(i),
            holder.shareholderName,
            groupedDigits(std::to_string(holder.shares)),
            percentText(holder.percentOfShares),
            i % 2 == 1 });
    }
    return rows;
}

QList<HolderRow> institutionRows(const CompanyTradesState &state)
{
    // Already cut to ten by topInstitutionalHolders, so no limit is applied here.
    const QList<InstitutionalHoldingV2> top = state.topInstitutionalHolders();
    QList<HolderRow> rows;
    for (qsizetype i = 0; i < top.size(); ++i) {
        const InstitutionalHoldingV2 &holding = top[i];
        rows.append({ QString::number(i),
            holding.institutionName,
            groupedDigits(holding.shares.str()),
            holding.percentOfShares ? percentText(*holding.percentOfShares) : QStringLiteral("N/A"),
            i % 2 == 1 });
    }
    return rows;
}

QString codeName(TransactionCode code)
{
    switch (code) {
    case TransactionCode::purchase:
        return QStringLiteral("BUY");
    case TransactionCode::sale:
        return QStringLiteral("SELL");
    case TransactionCode::grant:
        return QStringLiteral("GRANT");
    case TransactionCode::exercise:
        return QStringLiteral("EXERCISE");
    case TransactionCode::conversion:
        return QStringLiteral("CONVERSION");
    case TransactionCode::other:
        break;
    }
    // Reached for other and for any value outside the listed cases.
    return QStringLiteral("OTHER");
}

QString dollars(double amount)
{
    // Digits come from the absolute value so the minus goes before the "$".
    const QString digits = NumberFormat::qGrouped(std::abs(amount), 2);
    // An amount that rounds to zero drops its minus: -0.004 gives "$0.00", not "-$0.00".
    const bool negative = amount < 0 && digits != QLatin1String("0.00");
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString percentText(double percent)
{
    QString text = NumberFormat::qGrouped(percent, 2);
    // Zeros are chopped only up to the point: "65.40" becomes "65.4", "12.00" becomes "12." and
    // then "12".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A small negative that rounds away leaves "-0", shown as "0%".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text + u'%';
}

QString changeText(double change)
{
    // Only a positive change gets "+"; a negative keeps its own minus and zero has no sign: 1.25
    // gives "+1.25% QoQ".
    return (change > 0 ? QStringLiteral("+") : QString()) + percentText(change) + QStringLiteral(" QoQ");
}

QColor changeColor(double change)
{
    // Zero counts as a decline and is red.
    return change > 0 ? ChartColors::green : ChartColors::red;
}

QString chamberAndParty(const CongressionalTrading &trade)
{
    const QString chamber
        = trade.chamber == CongressionalChamber::senate ? QStringLiteral("Senate") : QStringLiteral("House");
    return chamber + QStringLiteral(" - ") + partyName(trade.party);
}

QString congressionalAmount(const CongressionalTrading &trade)
{
    // A known amount wins over the range.
    if (trade.amount)
        return dollars(*trade.amount);
    return trade.amountRange.value_or(QStringLiteral("Unknown"));
}

QString dayText(const DateTime &moment)
{
    return NumberFormat::qDay(moment);
}

} // namespace TradesSections
