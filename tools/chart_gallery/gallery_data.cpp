/*
 * Turns the demo market's candles, yearly statements and company records into the QVariant lists
 * and maps that the gallery's QML charts bind to. Each public method asks MarketData for data as
 * of m_now, which is fixed at construction, so all charts of one GalleryData agree on "today".
 * Candle ranges are given in day numbers since the epoch, that is m_now divided by secondsPerDay.
 * Statement and company figures that may be absent go through figureOf and are kept only when
 * numeric. Points and bars are built by linePoint and bar. The derived charts measure percentage
 * moves between closes a fixed number of candles apart, mostly through allCloses and movesOver.
 */
#include "tools/chart_gallery/gallery_data.h"

#include "tools/market_data/financial_data.h"
#include "tools/market_data/market_data.h"

#include <QColor>
#include <QDateTime>
#include <QJsonDocument>
#include <QVariantMap>
#include <cmath>
#include <map>

namespace
{
// Converts m_now from seconds to a day number: 172,800 seconds gives day 2.
constexpr int64_t secondsPerDay = 86'400;

// A figure of a record, null when the record lacks it.
Json figureOf(const Json &record, const QString &key)
{
    // A missing key yields a null Json, which every caller rejects with is_number, so the record
    // is skipped rather than charted as zero.
    const auto found = record.find(key.toStdString());
    return found != record.end() ? *found : Json();
}

QDateTime timeOf(const Json &text)
{
    // Dates are ISO text, with or without milliseconds. Text Qt cannot parse gives an invalid
    // QDateTime rather than a failure.
    return QDateTime::fromString(QString::fromStdString(text.get<std::string>()), Qt::ISODateWithMs);
}

QVariantMap linePoint(const Json &date, double value, const QString &name)
{
    return {
        { QStringLiteral("date"), timeOf(date) }, { QStringLiteral("value"), value }, { QStringLiteral("name"), name }
    };
}

QVariantMap bar(const QString &name, double value)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } };
}

// Moves in percent over `days` trading days, from every start.
std::vector<double> movesOver(const std::vector<double> &closes, size_t days)
{
    std::vector<double> moves;
    // Writing the bound as i + days < size avoids the unsigned underflow of size - days. With 100
    // closes and days = 30 there are 70 moves, and with 30 or fewer closes there are none. A close
    // of 100 followed 30 days later by 110 gives a move of 10.
    for (size_t i = 0; i + days < closes.size(); ++i)
        moves.push_back((closes[i + days] / closes[i] - 1) * 100);
    return moves;
}
} // namespace

GalleryData::GalleryData(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentSecsSinceEpoch())
{
}

QVariantList GalleryData::closes(const QStringList &tickers) const
{
    QVariantList points;
    for (const QString &ticker : tickers) {
        // Day 0 up to today asks for the ticker's whole history. A ticker with no data adds no
        // points, and the other tickers still chart; all series share one flat list and are told
        // apart by "name".
        const auto candles = MarketData::candles(ticker.toStdString(), 0, m_now / secondsPerDay);
        if (!candles)
            continue;
        for (const Json &candle : *candles)
            points.append(linePoint(candle["date"], candle["close"].get<double>(), ticker));
    }
    return points;
}

QVariantList GalleryData::recentCloses(const QString &ticker, int days) const
{
    const int64_t today = m_now / secondsPerDay;
    QVariantList points;
    // The range runs from day today - days to today, so it spans calendar days, not trading days.
    if (const auto candles = MarketData::candles(ticker.toStdString(), today - days, today)) {
        for (const Json &candle : *candles)
            points.append(linePoint(candle["date"], candle["close"].get<double>(), ticker));
    }
    return points;
}

QVariantList GalleryData::dailyCandles(const QString &ticker, int days) const
{
    const int64_t today = m_now / secondsPerDay;
    const auto candles = MarketData::candles(ticker.toStdString(), today - days, today);
    if (!candles)
        return {};
    // The candles pass through JSON text so that QML gets plain maps with the server's own keys.
    // Dates stay strings here, unlike the QDateTime in linePoint.
    return QJsonDocument::fromJson(QByteArray::fromStdString(candles->dump())).toVariant().toList();
}

QVariantList GalleryData::keyMetrics(const QString &ticker, const QStringList &keys) const
{
    QVariantList points;
    const auto years = MarketData::keyMetrics(ticker.toStdString(), MarketData::financialYears, m_now);
    if (!years)
        return points;
    // The server sends the newest year first; the chart reads them by date.
    for (const QString &key : keys) {
        // Keys form the outer loop, so each key's points sit together in the list, in the order
        // the server sent the years.
        for (const Json &year : *years) {
            const Json figure = figureOf(year, key);
            if (figure.is_number())
                points.append(linePoint(year["date"], figure.get<double>(), key));
        }
    }
    return points;
}

QVariantList GalleryData::incomeFigure(const QString &ticker, const QString &key, const QString &name) const
{
    QVariantList points;
    // The key selects the figure and the name labels the series, so a chart can show a field under
    // a readable title.
    if (const auto years = MarketData::incomeStatements(ticker.toStdString(), MarketData::financialYears, m_now)) {
        for (const Json &year : *years) {
            const Json figure = figureOf(year, key);
            if (figure.is_number())
                points.append(linePoint(year["date"], figure.get<double>(), name));
        }
    }
    return points;
}

QVariantList GalleryData::marketCaps(const QStringList &tickers) const
{
    QVariantList bars;
    for (const QString &ticker : tickers) {
        const auto company = MarketData::company(ticker.toStdString(), m_now);
        // A missing company and a missing or non-numeric cap both end up as a non-number, so that
        // ticker gets no bar.
        const Json cap = company ? figureOf(*company, QStringLiteral("marketCap")) : Json();
        if (cap.is_number())
            bars.append(bar(ticker, cap.get<double>()));
    }
    return bars;
}

QVariantList GalleryData::latestRatio(const QStringList &tickers, const QString &key) const
{
    QVariantList bars;
    for (const QString &ticker : tickers) {
        // Only one year is requested, and front() is read only after the empty check, so a ticker
        // with no ratios is skipped.
        const auto years = MarketData::financialRatios(ticker.toStdString(), 1, m_now);
        const Json figure = years && !years->empty() ? figureOf(years->front(), key) : Json();
        if (figure.is_number())
            bars.append(bar(ticker, figure.get<double>()));
    }
    return bars;
}

QVariantList GalleryData::assets(const QString &ticker) const
{
    // The table's order is the order of the pie's items. Each pair is a display name and the
    // balance-sheet key it reads.
    static const std::pair<const char *, const char *> parts[] = { { "Cash", "cashAndCashEquivalents" },
        { "Short-term investments", "shortTermInvestments" },
        { "Receivables", "netReceivables" },
        { "Inventory", "inventory" },
        { "Other current assets", "otherCurrentAssets" },
        { "Property and equipment", "propertyPlantEquipmentNet" },
        { "Goodwill and intangibles", "intangibleAssets" },
        { "Long-term investments", "longTermInvestments" },
        { "Other non-current assets", "otherNonCurrentAssets" } };
    QVariantList items;
    const auto years = MarketData::balanceSheets(ticker.toStdString(), 1, m_now);
    if (!years || years->empty())
        return items;
    // A part that is missing or non-numeric is left out, so the pie can have fewer than nine
    // items.
    for (const auto &[name, key] : parts) {
        const Json figure = figureOf(years->front(), QString::fromLatin1(key));
        if (figure.is_number())
            items.append(bar(QString::fromLatin1(name), figure.get<double>()));
    }
    return items;
}

QVariantList GalleryData::sectorCompanies() const
{
    QVariantList companies;
    for (const Json &company : MarketData::companyList(m_now, 200)) {
        if (!company["marketCap"].is_number()) // a fund is no company of a sector
            continue;
        companies.append(
            QVariantMap { { QStringLiteral("name"), QString::fromStdString(company["ticker"].get<std::string>()) },
                { QStringLiteral("value"), company["marketCap"].get<double>() },
                { QStringLiteral("group"), QString::fromStdString(company["sector"].get<std::string>()) },
                { QStringLiteral("secondary_value"), company["changePercent"].get<double>() / 100 } });
    }
    return companies;
}

std::vector<double> GalleryData::allCloses(const QString &ticker) const
{
    std::vector<double> closes;
    // Oldest first, as the candles arrive, which movesOver and priceScenarios depend on.
    if (const auto candles = MarketData::candles(ticker.toStdString(), 0, m_now / secondsPerDay))
        for (const Json &candle : *candles)
            closes.push_back(candle["close"].get<double>());
    return closes;
}

QVariantList GalleryData::priceScenarios(const QString &ticker) const
{
    const std::vector<double> closes = allCloses(ticker);
    QVariantList rows;
    if (closes.empty())
        return rows;
    // Uses up to the last 90 closes. With 40 closes, n = 40 and base is the first close.
    const size_t n = std::min<size_t>(90, closes.size());
    // Prices are scaled so base reads as 100: with base 50, a close of 55 becomes 110.
    const double base = closes[closes.size() - n];
    const auto row = [](int day, double price, const QString &type, const QString &label) {
        return QVariantMap { { QStringLiteral("dayOffset"), day },
            { QStringLiteral("price"), price },
            { QStringLiteral("priceText"), QString::number(price, 'f', 2) },
            { QStringLiteral("type"), type },
            { QStringLiteral("label"), label } };
    };
    // Day offsets run from -(n - 1) up to 0. With n = 90 the first row has offset -89 and the
    // latest has 0, where the scenario lines begin.
    for (size_t i = 0; i < n; ++i)
        rows.append(row(int(i) - int(n) + 1,
            closes[closes.size() - n + i] / base * 100,
            QStringLiteral("historical"),
            ticker + QStringLiteral(" Price")));
    // The three most frequent sizes of past 30-day moves, by 5 %.
    std::map<double, std::vector<double>> groups;
    for (double move : movesOver(closes, 30))
        groups[std::round(move / 5) * 5].push_back(move);
    std::vector<std::vector<double>> largest;
    for (auto &[key, moves] : groups)
        largest.push_back(std::move(moves));
    // Groups are sorted by how many moves they hold. The stable sort keeps the map's ascending key
    // order among groups of equal size, so ties go to the lower move sizes.
    std::stable_sort(largest.begin(), largest.end(), [](const auto &a, const auto &b) { return a.size() > b.size(); });
    // Each scenario starts from the latest close on the same scale as the historical rows.
    const double today = closes.back() / base * 100;
    for (size_t g = 0; g < std::min<size_t>(3, largest.size()); ++g) {
        double average = 0;
        for (double move : largest[g])
            average += move / double(largest[g].size());
        const QString label
            = QStringLiteral("Scenario: %1% (%2 cases)").arg(QString::number(average, 'f', 1)).arg(largest[g].size());
        // Each line runs straight from today to today × (1 + average / 100) at day 30. For today =
        // 110 and average = 5, day 15 is 112.75 and day 30 is 115.5. An average of exactly 0 is
        // labelled bearish.
        for (int day = 0; day <= 30; ++day)
            rows.append(row(day,
                today * (1 + day / 30.0 * average / 100),
                average > 0 ? QStringLiteral("prediction_bullish") : QStringLiteral("prediction_bearish"),
                label));
    }
    return rows;
}

QVariantList GalleryData::yearStartMoves(const QStringList &tickers) const
{
    struct Move {
        int year;
        QString ticker;
        double growth;
    };
    std::vector<Move> moves;
    for (const QString &ticker : tickers) {
        const auto candles = MarketData::candles(ticker.toStdString(), 0, m_now / secondsPerDay);
        if (!candles)
            continue;
        // Starting from year 0 makes the first candle always open a year. After that, only the
        // first candle of each new calendar year starts a move.
        int year = 0;
        // A move needs the candle 30 positions later. Candles in the last 30 positions are never
        // examined, so a year that starts there gets no row. A close of 100 followed by 103.46
        // gives a growth of 3.46.
        for (size_t i = 0; i + 30 < candles->size(); ++i) {
            const int candleYear = timeOf((*candles)[i]["date"]).date().year();
            if (candleYear == year)
                continue;
            year = candleYear;
            moves.push_back({ year,
                ticker,
                ((*candles)[i + 30]["close"].get<double>() / (*candles)[i]["close"].get<double>() - 1) * 100 });
        }
    }
    // The stable sort orders rows by year and keeps the ticker order given within each year.
    // "index" is the position after this sort.
    std::stable_sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) { return a.year < b.year; });
    QVariantList rows;
    for (size_t i = 0; i < moves.size(); ++i) {
        const QString year = QString::number(moves[i].year);
        rows.append(QVariantMap { { QStringLiteral("index"), int(i) },
            { QStringLiteral("close"), moves[i].growth },
            { QStringLiteral("code"), QString(moves[i].ticker + QLatin1Char('_') + year) },
            { QStringLiteral("ticker"), QString(moves[i].ticker + QStringLiteral(" (") + year + QLatin1Char(')')) },
            { QStringLiteral("Change"), QString(QString::number(moves[i].growth, 'f', 2) + QLatin1Char('%')) } });
    }
    return rows;
}

QVariantMap GalleryData::moveBins(const QString &ticker) const
{
    std::map<int, int> counts;
    for (double move : movesOver(allCloses(ticker), 30))
        ++counts[int(std::floor(move / 2))];
    QVariantList bars;
    QStringList labels;
    int top = 0;
    for (const auto &[bin, count] : counts) {
        const int from = bin * 2;
        // Each bar is named by its bin's midpoint: bin 1 shows as "3%".
        bars.append(bar(QString::number(from + 1) + QLatin1Char('%'), count));
        labels.append(QStringLiteral("%1% to %2%\n%3 %4")
                          .arg(from)
                          .arg(from + 2)
                          .arg(count)
                          .arg(count == 1 ? QStringLiteral("move") : QStringLiteral("moves")));
        top = std::max(top, count);
    }
    // "max" is one more than the tallest bar, so the axis clears it. With no history, bars and
    // labels are empty and max is 1.
    return { { QStringLiteral("bars"), bars },
        { QStringLiteral("labels"), QVariant(labels) },
        { QStringLiteral("max"), top + 1 } };
}

QVariantMap GalleryData::monthlyMoves(const QString &ticker) const
{
    const int64_t today = m_now / secondsPerDay;
    std::map<std::string, std::pair<double, double>> months; // first and last close
    // The window is the last 365 calendar days, so the first month may be partial and is measured
    // from its first candle inside the window.
    if (const auto candles = MarketData::candles(ticker.toStdString(), today - 365, today)) {
        for (const Json &candle : *candles) {
            const double close = candle["close"].get<double>();
            // The first seven characters of an ISO date ("YYYY-MM") name the month. try_emplace
            // sets both closes only at a month's first candle. Every later candle then overwrites
            // the last close. The map's string order is also chronological.
            const auto entry = months.try_emplace(candle["date"].get<std::string>().substr(0, 7), close, close).first;
            entry->second.second = close;
        }
    }
    QVariantList bars;
    QVariantList colors;
    for (const auto &[month, closes] : months) {
        const double move = (closes.second / closes.first - 1) * 100;
        // Rounded to two decimals: a first close of 100 and a last of 104.567 give 4.57. A month
        // with a single candle shows 0.
        bars.append(bar(QString::fromStdString(month), std::round(move * 100) / 100));
        // A move of exactly zero counts as up.
        colors.append(move >= 0 ? QColor::fromRgba(0xFF00C853) : QColor::fromRgba(0xFFD50000));
    }
    return { { QStringLiteral("bars"), bars }, { QStringLiteral("colors"), colors } };
}
