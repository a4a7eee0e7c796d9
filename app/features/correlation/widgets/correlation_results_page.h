#pragma once

#include "app/blocs/list_model.h"
#include "app/features/correlation/blocs/correlation_cell_cubit.h"
#include "app/features/correlation/blocs/correlation_results_cubit.h"
#include "app/features/correlation/widgets/correlation_result_rows.h"
#include "app/trevasca/widget/k_line_series.h"
#include "app/widgets/feedback/screen_status.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One match cell of the results page: its texts, its highlighted stretch, and what its chart holder
// is made from.
struct CorrelationCellRow {
    QString key;
    CorrelationResultRows::CellTexts texts;
    QString note;
    qint64 highlightFrom = 0;
    qint64 highlightUntil = 0;
    Correlation match;
    CandleEntities candles;

    friend bool operator==(const CorrelationCellRow &, const CorrelationCellRow &) = default;
};

// What the similar-chart results page shows of its search holder's state, all made in C++: which
// body (spinner, error, results), the texts, the main chart's candles and highlighted range, the
// strategy choice, the progress line, the statistics, the chart rows and the match cells (the first
// 20 matches, each cell's holder made only when the view makes the cell).
class CorrelationResultsPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CorrelationResultsCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

    // A ScreenStatus: Loading, Error or Content.
    Q_PROPERTY(int status READ statusValue NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString introTitle READ introTitle NOTIFY changed)
    Q_PROPERTY(QString graphTitle READ graphTitle NOTIFY changed)
    Q_PROPERTY(Trevasca::KLineSeries mainCandles READ mainCandles NOTIFY changed)
    // Epoch milliseconds.
    Q_PROPERTY(double highlightFrom READ highlightFrom NOTIFY changed)
    Q_PROPERTY(double highlightUntil READ highlightUntil NOTIFY changed)

    // {"text", "key"} per strategy, in the order offered.
    Q_PROPERTY(QVariantList strategies READ strategies CONSTANT)
    Q_PROPERTY(QString selectedStrategy READ selectedStrategy NOTIFY changed)
    Q_PROPERTY(bool showStrategies READ showStrategies NOTIFY changed)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY changed)
    Q_PROPERTY(bool showNoResults READ showNoResults NOTIFY changed)
    Q_PROPERTY(bool showResults READ showResults NOTIFY changed)

    Q_PROPERTY(QString bullishShare READ bullishShare NOTIFY changed)
    Q_PROPERTY(QString bearishShare READ bearishShare NOTIFY changed)
    Q_PROPERTY(QString bullishAverage READ bullishAverage NOTIFY changed)
    Q_PROPERTY(QString bearishAverage READ bearishAverage NOTIFY changed)

    // Rows of the charts: prediction ("dayOffset", "price", "priceText", "type", "label"), moves
    // ("index", "close", "code", "ticker", "Change"), and the histogram's bars ("name", "value") with
    // their two-line labels and the top of the count axis.
    Q_PROPERTY(QVariantList predictionRows READ predictionRows NOTIFY changed)
    Q_PROPERTY(QVariantList allMoves READ allMoves NOTIFY changed)
    Q_PROPERTY(QVariantList bullishMoves READ bullishMoves NOTIFY changed)
    Q_PROPERTY(QVariantList bearishMoves READ bearishMoves NOTIFY changed)
    Q_PROPERTY(QVariantList moveColors READ moveColors NOTIFY changed)
    Q_PROPERTY(QVariantList histogramBars READ histogramBars NOTIFY changed)
    Q_PROPERTY(QStringList histogramLabels READ histogramLabels NOTIFY changed)
    Q_PROPERTY(double histogramMax READ histogramMax NOTIFY changed)

    Q_PROPERTY(ListModelBase *cells READ cells CONSTANT)
    // "Showing top 20 correlations out of N total" beyond 20 matches, else "".
    Q_PROPERTY(QString moreLine READ moreLine NOTIFY changed)

public:
    static constexpr int cellsShown = 20;

    explicit CorrelationResultsPage(QObject *parent = nullptr);

    CorrelationResultsCubit *cubit() const { return m_cubit; }
    void setCubit(CorrelationResultsCubit *cubit);

    // The first time only: starts preparing the search for the arguments' "ticker" and records the
    // page's opening once; arguments without a text ticker end in the holder's empty-ticker error.
    Q_INVOKABLE void open(const QVariant &arguments);
    // A strategy picked before the start; an empty key is no choice.
    Q_INVOKABLE void chooseStrategy(const QString &key);
    Q_INVOKABLE void start();
    // A new holder for the chart of the cell with this key, owned by the caller (QML), which closes it;
    // null for a key the page does not show.
    Q_INVOKABLE CorrelationCellCubit *cellCubit(const QString &key) const;

    ScreenStatus status() const { return m_status; }
    int statusValue() const { return int(m_status); }
    const QString &errorText() const { return m_errorText; }
    QString introTitle() const;
    QString graphTitle() const;
    Trevasca::KLineSeries mainCandles() const { return m_mainCandles; }
    double highlightFrom() const { return double(m_highlightFrom); }
    double highlightUntil() const { return double(m_highlightUntil); }
    static QVariantList strategies();
    QString selectedStrategy() const { return state().correlationStrategy; }
    bool showStrategies() const { return state().isLoaded() && !state().startTapped; }
    bool showProgress() const;
    QString progressLine() const;
    bool showNoResults() const;
    bool showResults() const;
    const QString &bullishShare() const { return m_bullishShare; }
    const QString &bearishShare() const { return m_bearishShare; }
    const QString &bullishAverage() const { return m_bullishAverage; }
    const QString &bearishAverage() const { return m_bearishAverage; }
    const QVariantList &predictionRows() const { return m_predictionRows; }
    const QVariantList &allMoves() const { return m_allMoves; }
    const QVariantList &bullishMoves() const { return m_bullishMoves; }
    const QVariantList &bearishMoves() const { return m_bearishMoves; }
    const QVariantList &moveColors() const { return m_moveColors; }
    const QVariantList &histogramBars() const { return m_histogramBars; }
    const QStringList &histogramLabels() const { return m_histogramLabels; }
    double histogramMax() const { return m_histogramMax; }
    ListModelBase *cells() { return &m_cells; }
    const QString &moreLine() const { return m_moreLine; }

Q_SIGNALS:
    void cubitChanged();
    void changed();

private:
    const CorrelationResultsState &state() const;
    void refresh();
    void refreshMainChart(const CorrelationResultsState &state);
    void refreshResults(const CorrelationResultsState &state);

    QPointer<CorrelationResultsCubit> m_cubit;
    bool m_tickerRead = false;

    ScreenStatus m_status = ScreenStatus::Loading;
    QString m_errorText;
    CandleEntities m_mainSource;
    Trevasca::KLineSeries m_mainCandles;
    qint64 m_highlightFrom = 0;
    qint64 m_highlightUntil = 0;
    // The matches the rows were made for.
    std::optional<QList<Correlation>> m_matches;
    QString m_bullishShare;
    QString m_bearishShare;
    QString m_bullishAverage;
    QString m_bearishAverage;
    QVariantList m_predictionRows;
    QVariantList m_allMoves;
    QVariantList m_bullishMoves;
    QVariantList m_bearishMoves;
    QVariantList m_moveColors;
    QVariantList m_histogramBars;
    QStringList m_histogramLabels;
    double m_histogramMax = 2;
    RowListModel<CorrelationCellRow> m_cells;
    QString m_moreLine;
};
