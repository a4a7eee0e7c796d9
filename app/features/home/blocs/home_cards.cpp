#include "app/features/home/blocs/home_cards.h"

#include <QSet>

namespace HomeCards
{

namespace
{
struct Lists {
    const QList<Json> &first;
    const QList<Json> &second;
};

bool fiftyDays(const HomeStateV2 &state)
{
    return state.selectedDaysMA == QLatin1String("50");
}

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

QString tickerOf(const Json &item)
{
    const auto ticker = item.is_object() ? item.find("ticker") : item.end();
    return ticker != item.end() && ticker->is_string() ? QString::fromStdString(ticker->get<std::string>()) : QString();
}
} // namespace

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

QList<Row> rows(const HomeStateV2 &state, Card card)
{
    const Lists lists = listsOf(state, card);
    const QList<Json> &shown = selectedIndex(state, card) == 0 ? lists.first : lists.second;
    const int count = state.maxToShow(sectionKey(state, card));
    QList<Row> result;
    QSet<QString> keys;
    for (const Json &item : shown.first(std::min<qsizetype>(count, shown.size()))) {
        const QString ticker = tickerOf(item);
        if (ticker.isEmpty())
            continue;
        // A ticker listed twice keeps both rows.
        QString key = ticker + QLatin1Char('_') + QString::number(count);
        while (keys.contains(key))
            key += QLatin1Char('+');
        keys.insert(key);
        result.append({ key, ticker, item });
    }
    return result;
}

} // namespace HomeCards
