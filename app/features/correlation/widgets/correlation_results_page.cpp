/*
 * Exposes a CorrelationResultsCubit's state to QML. It connects to the holder's stateChanged
 * signal, and on each state recomputes the status and error text and, once loaded, the main chart,
 * share and average lines, histogram, prediction and move rows and the match cells. It then emits
 * a single changed signal. Without a holder it reads a default-constructed state. It remembers the
 * candles and matches it last built from, so repeated states with the same data leave the chart
 * and the match-derived rows untouched.
 */
#include "app/features/correlation/widgets/correlation_results_page.h"

#include "app/core/clock.h"
#include "app/trevasca/utils/data_util.h"
#include "app/utils/number_format.h"

#include <QQmlEngine>
#include <QVariantMap>

using namespace CorrelationResultRows;
using Trevasca::KLineEntity;

namespace
{
// Role names QML uses for the cell model; direction goes out as the string from directionName, not
// as the enum.
constexpr RowRole<CorrelationCellRow> cellRoles[] = {
    { "key", [](const CorrelationCellRow &r) -> QVariant { return r.key; } },
    { "title", [](const CorrelationCellRow &r) -> QVariant { return r.texts.title; } },
    { "dates", [](const CorrelationCellRow &r) -> QVariant { return r.texts.dates; } },
    { "beta", [](const CorrelationCellRow &r) -> QVariant { return r.texts.beta; } },
    { "prediction", [](const CorrelationCellRow &r) -> QVariant { return r.texts.prediction; } },
    { "direction", [](const CorrelationCellRow &r) -> QVariant { return directionName(r.texts.direction); } },
    { "horizon", [](const CorrelationCellRow &r) -> QVariant { return r.texts.horizon; } },
    { "note", [](const CorrelationCellRow &r) -> QVariant { return r.note; } },
    { "highlightFrom", [](const CorrelationCellRow &r) -> QVariant { return r.highlightFrom; } },
    { "highlightUntil", [](const CorrelationCellRow &r) -> QVariant { return r.highlightUntil; } },
};

// The key names, including the capitalised "Change", are fixed strings that a view binding must
// match exactly.
QVariantList moveMaps(const QList<MoveRow> &rows)
{
    QVariantList maps;
    for (const MoveRow &row : rows)
        maps.append(QVariantMap { { QStringLiteral("index"), row.index },
            { QStringLiteral("close"), row.close },
            { QStringLiteral("code"), row.code },
            { QStringLiteral("ticker"), row.ticker },
            { QStringLiteral("Change"), row.change } });
    return maps;
}

QString averageLine(const QString &title, double move)
{
    return title + NumberFormat::qFixed(move, 2) + QLatin1Char('%');
}

const CorrelationResultsState &initialState()
{
    // A static default, so state() can always return a reference even when no holder is set.
    static const CorrelationResultsState initial;
    return initial;
}
} // namespace

// The cell model takes the role table and uses each row's key to identify it.
CorrelationResultsPage::CorrelationResultsPage(QObject *parent)
    : QObject(parent)
    , m_cells(
          cellRoles, [](const CorrelationCellRow &row) { return row.key; }, this)
{
}

void CorrelationResultsPage::setCubit(CorrelationResultsCubit *cubit)
{
    if (cubit == m_cubit)
        return;
    // Drops every connection from the old holder to this page, so its later state changes no
    // longer call refresh.
    if (m_cubit)
        disconnect(m_cubit, nullptr, this, nullptr);
    m_cubit = cubit;
    if (m_cubit)
        connect(m_cubit, &StateHolder::stateChanged, this, &CorrelationResultsPage::refresh);
    Q_EMIT cubitChanged();
    // Refreshes at once, so the page shows the new holder's state, or the default state when null,
    // without waiting for a signal.
    refresh();
}

const CorrelationResultsState &CorrelationResultsPage::state() const
{
    return m_cubit ? m_cubit->state() : initialState();
}

void CorrelationResultsPage::open(const QVariant &arguments)
{
    // m_tickerRead makes open act only once per page; a ticker argument that is not a QString
    // variant counts as empty.
    if (!m_cubit || m_tickerRead)
        return;
    m_tickerRead = true;
    const QVariant given = arguments.toMap().value(QStringLiteral("ticker"));
    const QString ticker = given.typeId() == QMetaType::QString ? given.toString() : QString();
    // Preparing a ticker records the opening itself: one "Screen Open" per visit either way.
    if (ticker.isEmpty())
        CorrelationResultsService::trackScreenOpen();
    // Without a ticker the holder says so, rather than the page waiting for ever.
    m_cubit->initialize(ticker);
}

void CorrelationResultsPage::chooseStrategy(const QString &key)
{
    if (m_cubit && !key.isEmpty())
        m_cubit->updateCorrelationStrategy(key);
}

void CorrelationResultsPage::start()
{
    if (m_cubit)
        m_cubit->startCorrelationAnalysis();
}

CorrelationCellCubit *CorrelationResultsPage::cellCubit(const QString &key) const
{
    const QList<CorrelationCellRow> &rows = m_cells.rows();
    const auto found
        = std::find_if(rows.begin(), rows.end(), [&](const CorrelationCellRow &row) { return row.key == key; });
    if (found == rows.end())
        return nullptr;
    // A new cell holder on every call; JavaScript ownership hands its lifetime to the QML engine.
    // An unknown key gives null.
    auto *cubit = new CorrelationCellCubit(found->candles, found->match);
    QQmlEngine::setObjectOwnership(cubit, QQmlEngine::JavaScriptOwnership);
    return cubit;
}

QString CorrelationResultsPage::introTitle() const
{
    return QStringLiteral("Historical correlation ") + state().ticker + QStringLiteral(" with other instruments");
}

QString CorrelationResultsPage::graphTitle() const
{
    return QStringLiteral("Current graph: ") + state().ticker;
}

QVariantList CorrelationResultsPage::strategies()
{
    const auto choice = [](const char *text, const char *key) {
        return QVariantMap { { QStringLiteral("text"), QString::fromUtf8(text) },
            { QStringLiteral("key"), QString::fromUtf8(key) } };
    };
    // The second value of each pair is the key that chooseStrategy passes to the holder.
    return { choice("Simple and Fast", "close_default"),
        choice("Precise and Fast", "close_spearman"),
        choice("Most important parameters (slow)", "close_ma_rsi_volume_spearman"),
        choice("All parameters (slow)", "all_spearman") };
}

bool CorrelationResultsPage::showProgress() const
{
    const CorrelationResultsState &s = state();
    // With the two checks below this is one of three mutually exclusive states: searching with no
    // matches, finished with none, or results as soon as any match exists, even mid-search.
    return s.isLoaded() && s.startTapped && s.correlations.isEmpty() && s.isLoading;
}

QString CorrelationResultsPage::progressLine() const
{
    return CorrelationResultRows::progressLine(state());
}

bool CorrelationResultsPage::showNoResults() const
{
    const CorrelationResultsState &s = state();
    return s.isLoaded() && s.startTapped && s.correlations.isEmpty() && !s.isLoading;
}

bool CorrelationResultsPage::showResults() const
{
    const CorrelationResultsState &s = state();
    return s.isLoaded() && s.startTapped && !s.correlations.isEmpty();
}

void CorrelationResultsPage::refresh()
{
    const CorrelationResultsState &s = state();
    // Error takes precedence over loaded; any other state shows as loading.
    m_status = s.isError() ? ScreenStatus::Error : s.isLoaded() ? ScreenStatus::Content : ScreenStatus::Loading;
    m_errorText = s.isError() ? QStringLiteral("Error: ") + s.message : QString();
    // Charts and rows are rebuilt only from loaded states; otherwise the previous values stay.
    if (s.isLoaded()) {
        refreshMainChart(s);
        refreshResults(s);
    }
    Q_EMIT changed();
}

void CorrelationResultsPage::refreshMainChart(const CorrelationResultsState &s)
{
    // The same candles keep the chart as it is (its scroll and zoom).
    if (!m_mainCandles.shared() || !(s.mainGraphData == m_mainSource)) {
        m_mainSource = s.mainGraphData;
        std::vector<KLineEntity> all(s.mainGraphData.begin(), s.mainGraphData.end());
        // The calculation runs over the full series before the 170-candle trim.
        Trevasca::DataUtil::calculate(all);
        const CandleEntities shown = mainChartCandles(CandleEntities(std::move(all)));
        m_mainCandles = Trevasca::KLineSeries(std::vector<KLineEntity>(shown.begin(), shown.end()));
        const DateTime now = Clock::now();
        // The highlight is measured on the full candle list, not on the trimmed chart, and ends at
        // the current time.
        m_highlightFrom = CorrelationResultRows::highlightFrom(s.mainGraphData, now);
        m_highlightUntil = now.millisecondsSinceEpoch();
    }
}

void CorrelationResultsPage::refreshResults(const CorrelationResultsState &s)
{
    m_bullishShare = shareLine(s.bullishCorrelations, s.allCorrelationsCount);
    m_bearishShare = shareLine(s.bearishCorrelations, s.allCorrelationsCount);
    m_bullishAverage = averageLine(QStringLiteral("Average increase: "), s.bullishMove);
    m_bearishAverage = averageLine(QStringLiteral("Average decline: "), s.bearishMove);
    m_moveColors.clear();
    for (const QColor &color : s.colors)
        m_moveColors.append(color);
    m_histogramBars.clear();
    m_histogramLabels.clear();
    for (const HistogramRow &bin : histogramRows(s.histogramData)) {
        m_histogramBars.append(
            QVariantMap { { QStringLiteral("name"), bin.moveText }, { QStringLiteral("value"), bin.count } });
        m_histogramLabels.append(bin.lbl + QLatin1Char('\n') + bin.countText);
    }
    m_histogramMax = histogramTop(s.histogramData);
    // The note appears only when there are more matches than cells shown.
    m_moreLine = s.correlations.size() > cellsShown
        ? QStringLiteral("Showing top %1 correlations out of %2 total").arg(cellsShown).arg(s.correlations.size())
        : QString();

    // The rows below follow the matches only; partial updates repeat them often.
    if (m_matches && *m_matches == s.correlations)
        return;
    // Stored before rebuilding, so the next state with equal matches returns early above.
    m_matches = s.correlations;
    m_predictionRows.clear();
    for (const PredictionRow &row : CorrelationResultRows::predictionRows(s.ticker, s.mainGraphData, s.correlations))
        m_predictionRows.append(QVariantMap { { QStringLiteral("dayOffset"), row.dayOffset },
            { QStringLiteral("price"), row.price },
            { QStringLiteral("priceText"), NumberFormat::qFixed(row.price, 2) },
            { QStringLiteral("type"), row.type },
            { QStringLiteral("label"), row.label } });
    m_allMoves = moveMaps(futureMovesData(s.correlations, QStringLiteral("all")));
    m_bullishMoves = moveMaps(futureMovesData(s.correlations, QStringLiteral("bullish")));
    m_bearishMoves = moveMaps(futureMovesData(s.correlations, QStringLiteral("bearish")));

    QList<CorrelationCellRow> cells;
    QHash<QString, int> seen;
    // Only the first cellsShown matches get cells; an id seen three times gives "x", "x#1" and
    // "x#2".
    for (const Correlation &match : s.correlations.mid(0, cellsShown)) {
        // Keys stay unique when the service repeats an id.
        const int repeat = seen[match.id]++;
        cells.append({ repeat == 0 ? match.id : match.id + QLatin1Char('#') + QString::number(repeat),
            cellTexts(s.ticker, match),
            QStringLiteral("Highlighted part of the graph - is the one that correlates with selected timeframe of ")
                + s.ticker
                + QStringLiteral(". You can see the price action that follows to the right of the selected area."),
            match.startDate.millisecondsSinceEpoch(),
            match.endDate.millisecondsSinceEpoch(),
            match,
            s.correlationCandles.value(match.secondTicker) });
    }
    m_cells.replace(cells);
}
