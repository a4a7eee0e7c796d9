#pragma once

#include "app/features/company/company_details/tabs/blocs/company_trades_state.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// The insider summary: the verdict with its colour and trend glyph, and the three totals. `status` is a
// ScreenStatus: Loading (a spinner) while the insider trades load, else Content (or Error when the build
// threw, `message` in place of the content).
struct TradesSummarySection {
    Q_GADGET
    QML_VALUE_TYPE(tradesSummarySection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString verdict MEMBER verdict)
    Q_PROPERTY(QColor verdictColor MEMBER verdictColor)
    Q_PROPERTY(QString verdictGlyph MEMBER verdictGlyph)
    Q_PROPERTY(QString buying MEMBER buying)
    Q_PROPERTY(QColor buyingColor MEMBER buyingColor)
    Q_PROPERTY(QString selling MEMBER selling)
    Q_PROPERTY(QColor sellingColor MEMBER sellingColor)
    Q_PROPERTY(QString net MEMBER net)
    Q_PROPERTY(QColor netColor MEMBER netColor)

public:
    int status = 0;
    QString message;
    QString verdict;
    QColor verdictColor;
    // A glyph of the icon font: a rising, falling or level trend.
    QString verdictGlyph;
    QString buying;
    QColor buyingColor;
    QString selling;
    QColor sellingColor;
    QString net;
    QColor netColor;

    friend bool operator==(const TradesSummarySection &, const TradesSummarySection &) = default;
};

// The insider or congressional trades section: a monthly bar chart (the bars' maps and one colour per
// bar) above the first rows, which the holder's row models hold; `hasMore` when the sheet lists more.
struct TradesActivitySection {
    Q_GADGET
    QML_VALUE_TYPE(tradesActivitySection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(QVariantList barColors MEMBER barColors)
    Q_PROPERTY(bool hasMore MEMBER hasMore)

public:
    int status = 0;
    QString message;
    QVariantList chartData;
    QVariantList barColors;
    bool hasMore = false;

    friend bool operator==(const TradesActivitySection &, const TradesActivitySection &) = default;
};

// The major shareholders or institutional holdings section; the table's rows are the holder's row
// models. The institutions' section adds the ownership box: the total and, when known, the change.
struct TradesHoldersSection {
    Q_GADGET
    QML_VALUE_TYPE(tradesHoldersSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString ownership MEMBER ownership)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QColor changeColor MEMBER changeColor)

public:
    int status = 0;
    QString message;
    // "" leaves the ownership box out; a "" change leaves its line out.
    QString ownership;
    QString change;
    QColor changeColor;

    friend bool operator==(const TradesHoldersSection &, const TradesHoldersSection &) = default;
};

// One row of insider or congressional trades.
struct TradeRow {
    QString key;
    QString name;
    // The insider's title or the member's chamber and party; "" for none.
    QString detail;
    QString action;
    QColor actionColor;
    QString amount;
    QString date;

    bool operator==(const TradeRow &) const = default;
};

// One row of a holders table; every second row is shaded.
struct HolderRow {
    QString key;
    QString name;
    QString shares;
    QString percent;
    bool shaded = false;

    bool operator==(const HolderRow &) const = default;
};

// One bar of a monthly chart: the month ("2024-03"), the net amount and, for insiders, "Buy" or "Sell".
struct MonthlyEntry {
    QString date;
    double value = 0;
    QString type;

    bool operator==(const MonthlyEntry &) const = default;
};

// What the Trades tab shows, made from its state: every text, figure, verdict and colour.
namespace TradesSections
{

inline constexpr int shownRows = 5;
inline constexpr QRgb buyBar = 0xFF00C853;
inline constexpr QRgb sellBar = 0xFFD50000;
inline constexpr QRgb congressBar = 0xFF7C4DFF;

TradesSummarySection summary(const CompanyTradesState &state);
TradesActivitySection insiderActivity(const CompanyTradesState &state);
TradesActivitySection congressionalActivity(const CompanyTradesState &state);
TradesHoldersSection majorShareholders(const CompanyTradesState &state);
TradesHoldersSection institutionalHoldings(const CompanyTradesState &state);

// Per month of the reported date: purchases add their value, sales subtract theirs taken as an amount;
// other codes are left out. Months in ascending order; "Buy" when the buying outweighs the selling.
std::vector<MonthlyEntry> insiderMonths(const QList<InsiderTrading> &trades);
// Per month of the disclosure date, the trades' amounts summed.
std::vector<MonthlyEntry> congressionalMonths(const QList<CongressionalTrading> &trades);

TradeRow insiderRow(const InsiderTrading &trade, int position);
TradeRow congressionalRow(const CongressionalTrading &trade, int position);
QList<TradeRow> insiderRows(const QList<InsiderTrading> &trades, qsizetype limit);
QList<TradeRow> congressionalRows(const QList<CongressionalTrading> &trades, qsizetype limit);
// The first five shareholders; the newest quarter's ten largest institutions.
QList<HolderRow> shareholderRows(const CompanyTradesState &state);
QList<HolderRow> institutionRows(const CompanyTradesState &state);

// The verdict's colour: green when bullish, red when bearish, grey otherwise.
QColor sentimentColor(const QString &sentiment);
// "BUY", "SELL", "GRANT", "EXERCISE", "CONVERSION" or "OTHER".
QString codeName(TransactionCode code);
// "$1,234,567.89"; a negative amount reads "-$1,234.00".
QString dollars(double amount);
// Percent points with at most two decimals and grouping: 65.4 -> "65.4%", 5.123 -> "5.12%".
QString percentText(double percent);
// "+1.25% QoQ" green above 0, "-0.5% QoQ" red otherwise.
QString changeText(double change);
QColor changeColor(double change);
// "Senate - Republican"; a missing party reads "Unknown".
QString chamberAndParty(const CongressionalTrading &trade);
// The amount in dollars, else the range as it came, else "Unknown".
QString congressionalAmount(const CongressionalTrading &trade);
// "Mar 05, 2024" in local time.
QString dayText(const DateTime &moment);

} // namespace TradesSections
