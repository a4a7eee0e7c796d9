#pragma once

#include "app/features/correlation/services/correlation_values.h"
#include "app/models/analysis/correlation.h"
#include "app/models/company/company.h"
#include "app/models/market/candle.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/market/market_data_service.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CandleCache;

// The data work of the similar-chart search: the searched ticker's recent chart and company, the
// matches of one instrument, the candles around every matched window, and the statistics, histogram
// and colours of the matches. It keeps nothing of its callers; its coroutines read nothing of the
// service after their first suspension, so the holder that owns it may go at any time. The candles of
// the matched windows come from a cache of the service's own: a search that processes its growing list
// of matches after every instrument asks for each instrument's candles once.
class CorrelationResultsService
{
public:
    CorrelationResultsService();
    virtual ~CorrelationResultsService();
    CorrelationResultsService(const CorrelationResultsService &) = delete;
    CorrelationResultsService &operator=(const CorrelationResultsService &) = delete;

    // "TLT", "SPY", "QQQ", "IWM", "DIA", "USO", "GLD", "VIX", "EEM", "EFA".
    static QStringList getDefaultCorrelationTickers();

    // The ticker's candles of the last 180 days; none (logged) on a failure.
    QCoro::Task<CandleEntities> getMainGraphData(QString ticker);
    // The first company a search for the ticker finds, else the company of that ticker, else a minimal
    // company named after the ticker (also on a failure).
    QCoro::Task<CompanyRef> updateCompanyData(QString ticker);
    // The matches of secondTicker's past for ticker's recent chart, largest absolute beta first; none
    // (logged) on any failure, so that one instrument never ends a search.
    QCoro::Task<std::vector<Correlation>> getCorrelationData(QString secondTicker, QString strategy, QString ticker);
    // The candles around each second ticker's windows (one request per ticker and range; a failed one
    // leaves the ticker out) and the prediction candles and moves of every match.
    virtual QCoro::Task<ProcessedCorrelations> processCorrelationsData(QList<Correlation> correlations);

    static CorrelationStats calculateCorrelationStats(
        const CandleEntities &bullish, const CandleEntities &bearish, int allCorrelations);
    // Bins of the moves (percent), at most 15 however the moves spread; `matches` is what the shares are
    // of. Moves that are not finite numbers are left out (logged).
    static QList<HistogramBin> calculateHistogramData(const QList<double> &moves, int matches);
    // `count` opaque colours of evenly spaced hues, from red.
    static QList<QColor> generateCorrelationColors(int count);

    static void trackCorrelationAnalysis(
        int correlationsFound, const QString &strategy, const QString &ticker, int tickerCount);
    static void trackScreenOpen();

    static Trevasca::KLineEntity candleEntity(const Candle &candle);
    // The match's outcome as a candle from 100 at its target date: close 100 + the predicted growth.
    static Trevasca::KLineEntity predictionCandle(const Correlation &correlation);

private:
    AnalysisService m_analysis;
    MarketDataService m_marketData;
    std::shared_ptr<CandleCache> m_candles;
};
