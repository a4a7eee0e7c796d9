#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

// The gallery's chart data, taken from the demo market as a screen would get it from the server:
// line point maps ("date", "value", "name") and bar maps ("name", "value").
class GalleryData : public QObject
{
    Q_OBJECT

public:
    explicit GalleryData(QObject *parent = nullptr);

    // Daily closes of each ticker over its whole history, one series per ticker.
    Q_INVOKABLE QVariantList closes(const QStringList &tickers) const;
    // The last `days` daily closes of a ticker.
    Q_INVOKABLE QVariantList recentCloses(const QString &ticker, int days) const;
    // Yearly figures of the key metrics, one series per key (named by the key).
    Q_INVOKABLE QVariantList keyMetrics(const QString &ticker, const QStringList &keys) const;
    // Yearly figures of the income statement under one series name.
    Q_INVOKABLE QVariantList incomeFigure(const QString &ticker, const QString &key, const QString &name) const;
    // The last `days` daily candles of a ticker as the server sends them, oldest first.
    Q_INVOKABLE QVariantList dailyCandles(const QString &ticker, int days) const;
    // One bar per ticker: its market capitalisation.
    Q_INVOKABLE QVariantList marketCaps(const QStringList &tickers) const;
    // One bar per ticker: a figure of its latest ratios.
    Q_INVOKABLE QVariantList latestRatio(const QStringList &tickers, const QString &key) const;
    // Pie items: the make-up of a company's assets in its latest balance sheet.
    Q_INVOKABLE QVariantList assets(const QString &ticker) const;
    // Treemap companies: every demo company by sector ("group"), market capitalisation ("value") and
    // day change as a fraction ("secondary_value").
    Q_INVOKABLE QVariantList sectorCompanies() const;

    // Rows for lines over plain numbers: a ticker's last 90 closes (100 = the first, "dayOffset" up to
    // 0) and a 30-day line per group of its past 30-day moves ("type", "label", "priceText").
    Q_INVOKABLE QVariantList priceScenarios(const QString &ticker) const;
    // Each ticker's move over the first 30 days of each year: "index", "close", "code" ("SPY_2019"),
    // "ticker" ("SPY (2019)") and "Change" ("3.46%").
    Q_INVOKABLE QVariantList yearStartMoves(const QStringList &tickers) const;
    // A histogram of a ticker's 30-day moves in bins of 2 %: bars ("name", "value") and their labels.
    Q_INVOKABLE QVariantMap moveBins(const QString &ticker) const;
    // A ticker's move within each month of the last year in per cent: bars ("name", "value") and one
    // colour per bar ("colors": green up, red down).
    Q_INVOKABLE QVariantMap monthlyMoves(const QString &ticker) const;

private:
    // A ticker's daily closes over its whole history, oldest first.
    std::vector<double> allCloses(const QString &ticker) const;

    qint64 m_now;
};
