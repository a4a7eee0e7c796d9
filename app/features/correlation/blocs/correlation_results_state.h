#pragma once

#include "app/features/correlation/services/correlation_values.h"
#include "app/models/analysis/correlation.h"
#include "app/models/company/company.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

// The fields of a loaded search to replace; an absent one keeps its value. The current instrument and
// its index are set to none by giving an empty inner value.
struct CorrelationResultsChanges {
    std::optional<QList<Correlation>> correlations {};
    std::optional<QMap<QString, CandleEntities>> correlationCandles {};
    std::optional<CandleEntities> futureCandles {};
    std::optional<CandleEntities> bullishFutureCandles {};
    std::optional<CandleEntities> bearishFutureCandles {};
    std::optional<QList<HistogramBin>> histogramData {};
    std::optional<QList<double>> moves {};
    std::optional<QList<QColor>> colors {};
    std::optional<bool> startTapped {};
    std::optional<QStringList> finishedCorrelationTickers {};
    std::optional<int> bullishCorrelations {};
    std::optional<int> bearishCorrelations {};
    std::optional<int> allCorrelationsCount {};
    std::optional<double> bullishMove {};
    std::optional<double> bearishMove {};
    std::optional<bool> isLoading {};
    std::optional<std::optional<QString>> currentLoadingTicker {};
    std::optional<std::optional<int>> currentLoadingIndex {};
};

// A state of the similar-chart search. Initial and Loading (preparing, with its message) carry no
// search; Loaded and its kinds PartialUpdate (with its progress message) and StrategyChanged carry the
// whole search; Error carries its message, code and the error. A state is never changed once made; its
// candle lists are shared with the states made from it.
struct CorrelationResultsState {
    Q_GADGET
    QML_VALUE_TYPE(correlationResultsState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isPreparing READ isPreparing)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isLoading READ isBusy)
    Q_PROPERTY(bool isSearching MEMBER isLoading)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString code READ codeText)
    Q_PROPERTY(QString ticker MEMBER ticker)
    Q_PROPERTY(bool startTapped MEMBER startTapped)
    Q_PROPERTY(QString correlationStrategy MEMBER correlationStrategy)
    Q_PROPERTY(QStringList correlationTickers MEMBER correlationTickers)
    Q_PROPERTY(int bullishCorrelations MEMBER bullishCorrelations)
    Q_PROPERTY(int bearishCorrelations MEMBER bearishCorrelations)
    Q_PROPERTY(int allCorrelationsCount MEMBER allCorrelationsCount)

public:
    enum class Kind { Initial, Loading, Loaded, PartialUpdate, StrategyChanged, Error };

    Kind kind = Kind::Initial;
    // Loading, PartialUpdate and Error.
    QString message;
    std::optional<QString> code;
    std::exception_ptr error;

    QString ticker;
    CompanyRef company;
    CandleEntities mainGraphData;
    QList<Correlation> correlations; // largest absolute beta first
    QMap<QString, CandleEntities> correlationCandles; // by second ticker
    CandleEntities futureCandles;
    CandleEntities bullishFutureCandles;
    CandleEntities bearishFutureCandles;
    QList<HistogramBin> histogramData;
    QList<double> moves;
    QList<QColor> colors;
    bool startTapped = false;
    QString correlationStrategy = QStringLiteral("close_spearman");
    QStringList finishedCorrelationTickers;
    QStringList correlationTickers;
    int bullishCorrelations = 0;
    int bearishCorrelations = 0;
    int allCorrelationsCount = 0;
    double bullishMove = 0;
    double bearishMove = 0;
    bool isLoading = false; // a search runs
    std::optional<QString> currentLoadingTicker;
    std::optional<int> currentLoadingIndex;

    static CorrelationResultsState loading(QString message)
    {
        CorrelationResultsState state;
        state.kind = Kind::Loading;
        state.message = std::move(message);
        return state;
    }
    static CorrelationResultsState failure(QString message, std::optional<QString> code, std::exception_ptr error)
    {
        CorrelationResultsState state;
        state.kind = Kind::Error;
        state.message = std::move(message);
        state.code = std::move(code);
        state.error = std::move(error);
        return state;
    }
    // A search ready to start: the ticker's chart, its company and the instruments to compare with.
    static CorrelationResultsState loaded(
        QString ticker, CompanyRef company, CandleEntities mainGraphData, QStringList correlationTickers)
    {
        CorrelationResultsState state;
        state.kind = Kind::Loaded;
        state.ticker = std::move(ticker);
        state.company = std::move(company);
        state.mainGraphData = std::move(mainGraphData);
        state.correlationTickers = std::move(correlationTickers);
        return state;
    }

    // A plain Loaded state (also from a PartialUpdate or StrategyChanged) with the changes applied; the
    // ticker, company, main chart, strategy and instruments are always kept.
    CorrelationResultsState copyWith(CorrelationResultsChanges changes) const;
    // This search as the given kind (PartialUpdate with its message, StrategyChanged).
    CorrelationResultsState as(Kind nextKind, QString nextMessage = {}) const
    {
        CorrelationResultsState state = *this;
        state.kind = nextKind;
        state.message = std::move(nextMessage);
        return state;
    }

    bool isInitial() const { return kind == Kind::Initial; }
    bool isPreparing() const { return kind == Kind::Loading; }
    // Loaded, PartialUpdate or StrategyChanged.
    bool isLoaded() const
    {
        return kind == Kind::Loaded || kind == Kind::PartialUpdate || kind == Kind::StrategyChanged;
    }
    bool isError() const { return kind == Kind::Error; }
    // Preparing or searching: the screen waits for more.
    bool isBusy() const { return isPreparing() || isLoading; }
    QString codeText() const { return code.value_or(QString()); }

    friend bool operator==(const CorrelationResultsState &, const CorrelationResultsState &) = default;
};
