/*
 * Turns the home state into what each of the five stock cards shows, reading the state only and
 * keeping nothing. listsOf picks a card's two source lists, with the moving-average pair chosen by
 * the 50/200 days setting, and selectedIndex picks one of the two from the card's selection text.
 * rows cuts the chosen list to the section's maxToShow count and builds keyed rows with
 * MarketExtremesTexts. view adds the card's fixed title, subtitle and labels, and a phase that
 * comes from whether rows has anything, else from the card's section status.
 */
#include "app/features/home/blocs/home_cards.h"

#include "app/features/home/blocs/market_extremes_texts.h"

#include <QSet>
#include <QStringList>

namespace HomeCards
{

namespace
{
// References into the state, so a Lists value is only good while that state lives; rows uses it
// within one call.
struct Lists {
    const QList<Json> &first;
    const QList<Json> &second;
};

// Any other value, empty included, selects the 200-day lists and key.
bool fiftyDays(const HomeStateV2 &state)
{
    return state.selectedDaysMA == QLatin1String("50");
}

// first is the list for selectedIndex 0 and second for 1, in the same order as the labels in view,
// e.g. Oversold then Overbought.
Lists listsOf(const HomeStateV2 &state, Card card)
{
    switch (card) {
    case Card::PriceExtremes:
        return { state.dataOversold, state.dataOverbought };
    case Card::GainersLosers:
        return { state.dataGainers, state.dataLosers };
    case Card::WeekExtremes:
        return { state.dataNewHighs, state.dataNewLows };
    case Card::Volumes:
        return { state.dataVolumeHigh, state.dataVolumeLow };
    case Card::MovingAverages:
        return fiftyDays(state) ? Lists { state.dataNearSMA50Above, state.dataNearSMA50Below }
                                : Lists { state.dataNearSMA200Above, state.dataNearSMA200Below };
    }
    Q_UNREACHABLE();
}

// Gives an empty string for a non-object item, a missing "ticker" or a non-string one; rows drops
// such items.
QString tickerOf(const Json &item)
{
    const auto ticker = item.is_object() ? item.find("ticker") : item.end();
    return ticker != item.end() && ticker->is_string() ? QString::fromStdString(ticker->get<std::string>()) : QString();
}
} // namespace

// The 50/200 split keeps a separate shown-row count for each moving-average length.
QString sectionKey(const HomeStateV2 &state, Card card)
{
    switch (card) {
    case Card::PriceExtremes:
        return QStringLiteral("overboughtOversold");
    case Card::GainersLosers:
        return QStringLiteral("gainersLosers");
    case Card::WeekExtremes:
        return QStringLiteral("52week");
    case Card::Volumes:
        return QStringLiteral("volumes");
    case Card::MovingAverages:
        return fiftyDays(state) ? QStringLiteral("movingAverages50") : QStringLiteral("movingAverages200");
    }
    Q_UNREACHABLE();
}

// Each selection text is compared exactly and case-sensitively with the second choice's text.
int selectedIndex(const HomeStateV2 &state, Card card)
{
    // The first choice and any value that is not a choice give 0.
    switch (card) {
    case Card::PriceExtremes:
        return state.selectedPriceExtreme == QLatin1String("Overbought") ? 1 : 0;
    case Card::GainersLosers:
        return state.selectedGainers == QLatin1String("Losers") ? 1 : 0;
    case Card::WeekExtremes:
        return state.selectedNewHighLows == QLatin1String("New Lows") ? 1 : 0;
    case Card::Volumes:
        return state.selectedVolume == QLatin1String("Low") ? 1 : 0;
    case Card::MovingAverages:
        return state.selectedMAHigherLower == QLatin1String("Lower") ? 1 : 0;
    }
    Q_UNREACHABLE();
}

// The cut to `count` happens before tickerless items are dropped, so a card can show fewer rows:
// count 5 with one item lacking a ticker gives 4 rows.
QList<Row> rows(const HomeStateV2 &state, Card card)
{
    const Lists lists = listsOf(state, card);
    const QString key = sectionKey(state, card);
    const int index = selectedIndex(state, card);
    const int count = state.maxToShow(key);
    const QList<Json> &shown = index == 0 ? lists.first : lists.second;
    QList<Row> result;
    QSet<QString> keys;
    // std::min keeps first() from asking for more items than the list holds.
    for (const Json &item : shown.first(std::min<qsizetype>(count, shown.size()))) {
        const QString ticker = tickerOf(item);
        if (ticker.isEmpty())
            continue;
        // A ticker listed twice keeps both rows.
        QString rowKey = ticker + QLatin1Char('_') + QString::number(count);
        // Repeats get a '+' each: the same ticker three times with count 5 gives "AAPL_5",
        // "AAPL_5+", "AAPL_5++".
        while (keys.contains(rowKey))
            rowKey += QLatin1Char('+');
        keys.insert(rowKey);
        result.append({ rowKey,
            ticker,
            item,
            MarketExtremesTexts::priceText(item),
            MarketExtremesTexts::trailingLabel(key, index),
            MarketExtremesTexts::trailingValue(item, key),
            MarketExtremesTexts::valueColor(item, key, index) });
    }
    return result;
}

// The order of checks sets the priority: data wins over any status, then the first failed section
// in list order, then any loading section, else empty. `sections` must hold at least one name,
// since the empty case reads sections.first().
QVariantMap phase(const HomeStateV2 &state, const QStringList &sections, bool hasData)
{
    using Kind = HomeSectionStatus::Kind;
    if (hasData)
        return { { QStringLiteral("phase"), QStringLiteral("rows") } };
    for (const QString &section : sections) {
        const HomeSectionStatus status = state.statusOf(section);
        if (status.kind == Kind::Failed) {
            return { { QStringLiteral("phase"), QStringLiteral("failed") },
                { QStringLiteral("section"), section },
                { QStringLiteral("error"), status.error } };
        }
    }
    for (const QString &section : sections) {
        if (state.statusOf(section).kind == Kind::Loading)
            return { { QStringLiteral("phase"), QStringLiteral("loading") } };
    }
    return { { QStringLiteral("phase"), QStringLiteral("empty") }, { QStringLiteral("section"), sections.first() } };
}

// The card's status section is "movers" for gainers and losers and "indicators" for the other four
// cards.
QVariantMap view(const HomeStateV2 &state, Card card)
{
    struct Texts {
        QString title;
        const char *subtitle;
        const char *first;
        const char *second;
        const char *section;
    };
    // An immediately invoked lambda, so that texts can be const while chosen by a switch.
    const Texts texts = [&]() -> Texts {
        switch (card) {
        case Card::PriceExtremes:
            return { QStringLiteral("Extreme Price Levels"),
                "Display most oversold or overbought companies, based on RSI",
                "Oversold",
                "Overbought",
                "indicators" };
        case Card::GainersLosers:
            return {
                QStringLiteral("Gainers & Losers"), "Today's best and worst performers", "Gainers", "Losers", "movers"
            };
        case Card::WeekExtremes:
            return { QStringLiteral("52 Week Extremes"),
                "Stocks near their 52-week highs and lows",
                "New Highs",
                "New Lows",
                "indicators" };
        case Card::Volumes:
            return { QStringLiteral("Unusual Volume"),
                "Stocks with unusually high or low trading volume",
                "High",
                "Low",
                "indicators" };
        case Card::MovingAverages:
            // Gives "Moving Averages 50d SMA" or "Moving Averages 200d SMA", matching the lists
            // listsOf picks.
            return { QStringLiteral("Moving Averages %1d SMA").arg(fiftyDays(state) ? 50 : 200),
                "Companies with prices above or below their moving averages",
                "Above",
                "Below",
                "indicators" };
        }
        Q_UNREACHABLE();
    }();
    const QString key = sectionKey(state, card);
    // hasData builds the card's rows once more only to see whether any survive the ticker filter.
    QVariantMap result = phase(state, { QLatin1String(texts.section) }, !rows(state, card).isEmpty());
    // These keys are added next to "phase" and, in the failed or empty phases, "section" and
    // "error".
    result.insert({ { QStringLiteral("title"), texts.title },
        { QStringLiteral("subtitle"), QLatin1String(texts.subtitle) },
        { QStringLiteral("labels"), QStringList { QLatin1String(texts.first), QLatin1String(texts.second) } },
        { QStringLiteral("selectedIndex"), selectedIndex(state, card) },
        { QStringLiteral("rowCount"), state.maxToShow(key) },
        { QStringLiteral("sectionKey"), key } });
    return result;
}

} // namespace HomeCards
