/*
 * Builds the rows the trade details screen shows; each row is a title, a value, an optional
 * subtitle and a tone. TradeDetailsStrategy::of rebuilds a Strategy for a trade from a one-off
 * option chain made of the trade's own legs. This lets the strategy's tradeStats, tradeDescription
 * and tradePointsDescription describe it. Each of those three lists tries the strategy through
 * kindRows. It falls back to rows worked out from the Trade's own fields when there is no strategy
 * or the strategy throws. The description and points lists also fall back when the strategy gives
 * no rows. companyStats, strategyImage and shareText work from the company or trade alone.
 */
#include "app/features/trading/blocs/trade_details_rows.h"

#include "app/core/clock.h"
#include "app/strategies/shared/strategy_catalogue.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{
using NumberFormat::qFixed;

// 86,400 seconds times 1,000,000 is 86,400,000,000, beyond 32 bits, so the product is formed in
// int64.
constexpr int64_t microsecondsPerDay = int64_t(86'400) * 1'000'000;

QString sign(double value)
{
    // Negative numbers carry their own minus from formatting; zero gets "+".
    return value >= 0 ? QStringLiteral("+") : QString();
}

DetailRow row(
    QString title, QString value, std::optional<QString> subtitle = std::nullopt, RowTone tone = RowTone::Default)
{
    return { std::move(title), std::move(value), std::move(subtitle), tone };
}

QList<DetailRow> detailRows(const std::vector<DisplayRow> &rows)
{
    QList<DetailRow> result;
    result.reserve(qsizetype(rows.size()));
    for (const DisplayRow &displayRow : rows)
        result.append(DetailRow::of(displayRow));
    return result;
}

// Runs one of the kind's row lists; a failure logs and gives nothing, which the callers replace.
template <typename Make> std::optional<QList<DetailRow>> kindRows(const char *what, Make make)
{
    try {
        // Only std::exception is caught; anything else thrown passes through to the caller.
        return detailRows(make());
    } catch (const std::exception &error) {
        Environment::instance().appLog().w(
            QStringLiteral("Trade %1 fell back: ").arg(QLatin1String(what)) + QString::fromStdString(errorText(error)));
    }
    // nullopt tells the caller to use its fallback rows.
    return std::nullopt;
}

std::optional<DateTime> earliestExpiration(const Trade &trade)
{
    std::optional<DateTime> earliest;
    for (const TradeLegV2 &leg : trade.legs)
        if (leg.expiration
            && (!earliest || leg.expiration->microsecondsSinceEpoch() < earliest->microsecondsSinceEpoch()))
            earliest = leg.expiration;
    return earliest;
}

Company chainCompany(const Trade &trade, const std::optional<Company> &loaded)
{
    const DateTime now = Clock::now();
    // The loaded company first, then the trade's, else a bare Company built from the ticker and
    // the current time.
    Company company = loaded ? *loaded
        : trade.company      ? *trade.company
                             : Company(trade.ticker, now, now, trade.ticker, trade.ticker);
    if (!company.currentMid)
        company.currentMid = company.currentPrice ? company.currentPrice : trade.underlyingPriceAtEntry;
    return company;
}

// The leg's own quote, else one made from what the leg says: its premium as bid, ask and mid.
Option legOption(const TradeLegV2 &leg, double underlyingPrice)
{
    if (leg.option)
        return *leg.option;
    Option option;
    // The leg's own id stands in when it has no option id.
    option.optionId = leg.optionId.value_or(leg.id);
    // Microseconds to whole seconds; 0 when the leg has no expiration.
    option.expiration = leg.expiration ? leg.expiration->microsecondsSinceEpoch() / 1'000'000 : 0;
    option.strike = leg.strike.value_or(0.0);
    // Called only for legs with an optionType, since `of` skips shares first.
    option.side = leg.optionType->toLower();
    // One premium for bid, ask and mid gives a zero spread.
    option.bid = option.ask = option.mid = leg.premium.value_or(0.0);
    option.last = option.mid;
    option.underlyingPrice = underlyingPrice;
    return option;
}
} // namespace

DetailRow DetailRow::of(const DisplayRow &displayRow)
{
    // Green maps to Gain and Red to Loss; any other color is Default.
    const RowTone tone = displayRow.color == RowColor::Green ? RowTone::Gain
        : displayRow.color == RowColor::Red                  ? RowTone::Loss
                                                             : RowTone::Default;
    return { displayRow.title, displayRow.value, displayRow.subtitle, tone };
}

std::optional<TradeDetailsStrategy> TradeDetailsStrategy::of(
    const Trade &trade, const std::optional<Company> &loadedCompany)
{
    // A present but empty strategyType gives no strategy; strategyName is read only when
    // strategyType is absent.
    const QString id = trade.strategyType ? *trade.strategyType : trade.strategyName.value_or(QString());
    if (id.isEmpty())
        return std::nullopt;
    try {
        auto chain = std::make_shared<OptionChain>();
        chain->company = chainCompany(trade, loadedCompany);
        const double price = chain->company.currentMid.value_or(0.0);
        // A copy, so attaching options to legs leaves the caller's trade unchanged.
        Trade described = trade;
        for (TradeLegV2 &leg : described.legs) {
            if (!leg.optionType)
                continue; // shares
            const Option option = legOption(leg, price);
            // Makes sure the expiration and side exist before reading what they hold.
            chain->addSide(option.expiration, option.side);
            const std::span<const Option> present = chain->optionsForExpirationAndSide(option.expiration, option.side);
            std::vector<Option> atStrike;
            // Keeps the other options at this strike and drops one with the same id. Two legs on
            // the same option id leave one entry at that strike; two different ids at strike 100
            // leave both.
            std::copy_if(present.begin(), present.end(), std::back_inserter(atStrike), [&](const Option &other) {
                return other.strike == option.strike && other.optionId != option.optionId;
            });
            atStrike.push_back(option);
            chain->setOptions(option.expiration, option.side, option.strike, std::move(atStrike));
            // The described trade's legs carry the option placed in the chain.
            leg.option = option;
        }
        std::unique_ptr<Strategy> strategy = StrategyCatalogue::withId(id);
        if (!strategy->id()) {
            // An id outside the catalogue (a shared trade's "iron_condor") gets the plain rows, which say
            // "Credit" for a structure opened for one.
            StrategySettings settings;
            // opensForCredit decides whether the plain strategy is built short.
            settings.isShort = StrategyCatalogue::opensForCredit(id);
            strategy = StrategyCatalogue::create(id, std::move(settings));
        }
        // The chain goes to the strategy only after all legs are in it.
        strategy->setOptionChain(std::move(chain));
        return TradeDetailsStrategy { std::move(strategy), std::move(described) };
    } catch (const std::exception &error) {
        Environment::instance().appLog().w(
            QStringLiteral("No strategy for the trade: ") + QString::fromStdString(errorText(error)));
    }
    return std::nullopt;
}

namespace TradeDetailsRows
{

QString formatLargeNumber(double value)
{
    struct Step {
        double size;
        char16_t letter;
    };
    // Largest step first, so the first match wins. 2.5e9 gives "$2.50B", and 999 or any negative
    // value goes to dollars().
    static constexpr Step steps[] = { { 1e12, u'T' }, { 1e9, u'B' }, { 1e6, u'M' }, { 1e3, u'K' } };
    for (const Step &step : steps)
        if (value >= step.size)
            return u'$' + qFixed(value / step.size, 2) + QChar(step.letter);
    return dollars(value);
}

QList<DetailRow> companyStats(const Company &company)
{
    QList<DetailRow> rows;
    if (company.currentPrice) {
        const auto change = company.changePercent;
        rows.append(row(QStringLiteral("Current Price"),
            dollars(*company.currentPrice),
            change ? std::optional(sign(*change) + qFixed(*change, 2) + QStringLiteral("% today")) : std::nullopt,
            !change            ? RowTone::Default
                : *change >= 0 ? RowTone::Gain
                               : RowTone::Loss));
    }
    if (company.beta)
        rows.append(
            row(QStringLiteral("Beta"), qFixed(*company.beta, 2), QStringLiteral("Market volatility correlation")));
    if (company.marketCap)
        rows.append(row(QStringLiteral("Market Cap"), formatLargeNumber(company.marketCap->convert_to<double>())));
    if (company.volume)
        rows.append(
            row(QStringLiteral("Volume"), formatLargeNumber(*company.volume), QStringLiteral("Daily trading volume")));
    if (company.sector)
        rows.append(row(QStringLiteral("Sector"), *company.sector, company.industry));
    if (company.fiftyTwoWeekLow && company.fiftyTwoWeekHigh) {
        // Without a current price both percentages are 0.
        const double price = company.currentPrice.value_or(0.0);
        const double low = *company.fiftyTwoWeekLow;
        const double high = *company.fiftyTwoWeekHigh;
        // Price 150, high 200 and low 100 give fromHigh -25 and fromLow 50, shown as "Currently
        // -25.0% from high, +50.0% from low".
        const double fromHigh = price > 0 && high > 0 ? (price - high) / high * 100 : 0.0;
        const double fromLow = price > 0 && low > 0 ? (price - low) / low * 100 : 0.0;
        rows.append(row(QStringLiteral("52 Week Range"),
            dollars(low) + QStringLiteral(" - ") + dollars(high),
            QStringLiteral("Currently ") + sign(fromHigh) + qFixed(fromHigh, 1) + QStringLiteral("% from high, ")
                + sign(fromLow) + qFixed(fromLow, 1) + QStringLiteral("% from low")));
    }
    if (company.fiftyDayAverage && company.twoHundredDayAverage)
        rows.append(row(QStringLiteral("Moving Averages"),
            QStringLiteral("50D: ") + dollars(*company.fiftyDayAverage) + QStringLiteral(", 200D: ")
                + dollars(*company.twoHundredDayAverage)));
    if (company.currentBid && company.currentAsk) {
        const double spread = *company.currentAsk - *company.currentBid;
        const double mid = company.currentMid.value_or(0.0);
        // Spread relative to mid: bid 99.90, ask 100.10 and mid 100 give a spread of 0.20, or
        // 0.20%. Without a mid the percent is 0.
        const double spreadPercent = mid > 0 ? spread / mid * 100 : 0.0;
        rows.append(row(QStringLiteral("Bid/Ask Spread"),
            dollars(*company.currentBid) + QStringLiteral(" / ") + dollars(*company.currentAsk),
            QStringLiteral("Spread: ") + dollars(spread) + QStringLiteral(" (")
                + NumberFormat::qPercent(spreadPercent, 2) + u')'));
    }
    if (company.exchange)
        rows.append(row(QStringLiteral("Exchange"), *company.exchange, company.country));
    // Listed in a fixed order whatever the company holds.
    QStringList indexes;
    if (company.isSP500)
        indexes << QStringLiteral("S&P 500");
    if (company.isNasdaq100)
        indexes << QStringLiteral("NASDAQ 100");
    if (company.isDow30)
        indexes << QStringLiteral("Dow 30");
    if (!indexes.isEmpty())
        rows.append(row(QStringLiteral("Index Membership"), indexes.join(QStringLiteral(", "))));
    return rows;
}

QList<DetailRow> tradeStats(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy)
{
    if (strategy)
        if (auto rows = kindRows("stats", [&] { return strategy->strategy->tradeStats(strategy->trade); }))
            return *rows;
    return fallbackStats(trade);
}

QList<DetailRow> tradeDescription(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy)
{
    if (strategy) {
        const auto rows = kindRows("description", [&] {
            // Filter defaults for the trade's strategyType, or for "" when it has none.
            return strategy->strategy->tradeDescription(
                strategy->trade, StrategyFilterOption::withDefaults(trade.strategyType.value_or(QString())));
        });
        if (rows && !rows->isEmpty())
            return *rows;
    }
    return fallbackDescription(trade);
}

QList<DetailRow> tradePointsDescription(const Trade &trade, const std::optional<TradeDetailsStrategy> &strategy)
{
    if (strategy) {
        const auto rows
            = kindRows("points", [&] { return strategy->strategy->tradePointsDescription(strategy->trade); });
        if (rows && !rows->isEmpty())
            return *rows;
    }
    return fallbackPoints(trade);
}

QList<DetailRow> fallbackStats(const Trade &trade)
{
    // The total cost is already dollars for the whole position; the subtitle shows it per share, times the
    // shares of all its contracts.
    const double cost = std::abs(trade.getTotalCost());
    // 100 shares per unit held. A cost of 500 with 2 units gives 200 shares and the subtitle
    // "($2.50 x 200)".
    const int64_t shares = 100 * trade.unitsHeld();
    // isShort picks both the label and the tone: a credit shows as a gain, a debit as a loss.
    const bool credit = trade.isShort();
    QList<DetailRow> rows { row(credit ? QStringLiteral("Credit") : QStringLiteral("Debit"),
        dollars(cost),
        QStringLiteral("($") + qFixed(cost / double(shares), 2) + QStringLiteral(" x ") + QString::number(shares)
            + u')',
        credit ? RowTone::Gain : RowTone::Loss) };
    const auto unlimitedOr
        = [](double value, double amount) { return value == -1 ? QStringLiteral("Unlimited") : dollars(amount); };
    if (trade.maxProfit)
        rows.append(row(QStringLiteral("Max Profit"),
            unlimitedOr(*trade.maxProfit, trade.forPosition(*trade.maxProfit)),
            std::nullopt,
            RowTone::Gain));
    if (trade.maxLoss)
        rows.append(row(QStringLiteral("Max Loss"),
            unlimitedOr(*trade.maxLoss, trade.forPosition(std::abs(*trade.maxLoss))),
            std::nullopt,
            RowTone::Loss));
    if (trade.probabilityOfProfit)
        rows.append(row(QStringLiteral("Win Rate"),
            NumberFormat::qPercent(*trade.probabilityOfProfit, 1),
            QStringLiteral("Probability of profit")));
    if (trade.expectedReturn)
        rows.append(row(QStringLiteral("Expected Return"), NumberFormat::qPercent(*trade.expectedReturn * 100, 2)));
    // Omitted when the trade knows no break-even.
    if (const QString breakEvens = breakEvenText(trade); !breakEvens.isEmpty())
        rows.append(row(QStringLiteral("Breakeven"), breakEvens));
    if (trade.marginRequirement)
        rows.append(row(QStringLiteral("Margin Required"), dollars(*trade.marginRequirement)));
    return rows;
}

QString breakEvenText(const Trade &trade)
{
    QStringList prices;
    for (const double price : trade.knownBreakEvens())
        prices << dollars(price);
    return prices.join(QStringLiteral(", "));
}

QList<DetailRow> fallbackDescription(const Trade &trade)
{
    // Any strategyType containing CREDIT_VERTICAL gets checks instead of descriptive rows.
    if (trade.strategyType && trade.strategyType->contains(QStringLiteral("CREDIT_VERTICAL"))) {
        // Both figures are dollars per contract as they are.
        const double credit = std::abs(trade.getTotalCost());
        const double margin = trade.marginRequirement.value_or(0.0);
        // With no margin the ratio is 0, which fails its check.
        const double marginToReturn = margin > 0 ? credit / margin * 100 : 0.0;
        // Credit 120 with margin 500 gives a 24% ratio, so all three checks pass: above 50, at
        // most 1000 and above 20.
        return detailRows({ checkRow(QStringLiteral("Credit is high enough"), credit > 50),
            checkRow(QStringLiteral("Margin is low enough"), margin <= 1000),
            checkRow(QStringLiteral("Margin to Return is high enough"), marginToReturn > 20) });
    }
    QList<DetailRow> rows {
        row(QStringLiteral("Strategy"), trade.strategyDescription(), QStringLiteral("Options strategy type")),
        row(QStringLiteral("Entry Date"), NumberFormat::qDay(trade.entryDate)),
        row(QStringLiteral("Expiration"), trade.getReadableExpirationDate())
    };
    if (const auto expiration = earliestExpiration(trade)) {
        const int64_t days
            = (expiration->microsecondsSinceEpoch() - Clock::now().microsecondsSinceEpoch()) / microsecondsPerDay;
        rows.append(row(QStringLiteral("Days to Expiration"), QString::number(days)));
    }
    return rows;
}

QList<DetailRow> fallbackPoints(const Trade &trade)
{
    QList<DetailRow> rows;
    if (trade.tradeRating) {
        const double rating = *trade.tradeRating;
        // 7 and up is a gain and 5 up to 7 is caution, so 6.5 shows caution; below 5 is a loss.
        rows.append(row(QStringLiteral("Trade Rating"),
            qFixed(rating, 1),
            QStringLiteral("Overall trade quality score"),
            rating >= 7       ? RowTone::Gain
                : rating >= 5 ? RowTone::Caution
                              : RowTone::Loss));
    }
    // The range needs some known price, though the values shown do not use it.
    const bool priced = (trade.company && trade.company->currentPrice) || trade.underlyingPriceAtEntry;
    if (trade.expectedMoveDown && trade.expectedMoveUp && priced)
        rows.append(row(QStringLiteral("Expected Price Range"),
            dollars(*trade.expectedMoveDown) + QStringLiteral(" - ") + dollars(*trade.expectedMoveUp),
            QStringLiteral("Based on historical price movements")));
    if (trade.profitToDebitRatio)
        rows.append(row(QStringLiteral("Profit/Debit Ratio"),
            qFixed(*trade.profitToDebitRatio, 2),
            QStringLiteral("Risk/reward ratio")));
    // The ratio is a percentage already.
    if (trade.marginToPremiumRatio)
        rows.append(row(QStringLiteral("Return on Margin"),
            NumberFormat::qPercent(*trade.marginToPremiumRatio, 1),
            QStringLiteral("Capital efficiency")));
    if (trade.impliedVolatilityAtEntry)
        rows.append(row(QStringLiteral("Implied Volatility"),
            NumberFormat::qPercent(*trade.impliedVolatilityAtEntry * 100, 1),
            QStringLiteral("Market expectation of volatility")));
    return rows;
}

QString strategyImage(const Trade &trade)
{
    // Unlike TradeDetailsStrategy::of, an empty strategyType here falls back to strategyName.
    const QString id = trade.strategyType && !trade.strategyType->isEmpty() ? *trade.strategyType
                                                                            : trade.strategyName.value_or(QString());
    // A shared trade's kind is a snake-case id ("iron_condor") that names no picture of ours; its
    // description still does.
    if (!id.isEmpty() && QFile::exists(QStringLiteral(":/Orvantis/") + Strategy::graphImageFor(id)))
        return Strategy::graphImageFor(id);
    const QString description = trade.strategyDescription().toLower();
    const auto has = [&description](const char *words) { return description.contains(QLatin1String(words)); };
    // Credit decides the spread's direction: a call spread is bear when opened for credit and bull
    // otherwise, and the put spread is the reverse.
    const bool isCredit = has("credit");
    // Checks run in this order and the first match wins; a description matching none gets
    // "default".
    const QString picture = has("long call") ? QStringLiteral("LONG_CALL")
        : has("short call")                  ? QStringLiteral("SHORT_CALL")
        : has("long put")                    ? QStringLiteral("LONG_PUT")
        : has("short put")                   ? QStringLiteral("SHORT_PUT")
        : has("call spread")    ? (isCredit ? QStringLiteral("BEAR_CALL_SPREAD") : QStringLiteral("BULL_CALL_SPREAD"))
        : has("put spread")     ? (isCredit ? QStringLiteral("BULL_PUT_SPREAD") : QStringLiteral("BEAR_PUT_SPREAD"))
        : has("iron condor")    ? QStringLiteral("IRON_CONDOR")
        : has("iron butterfly") ? QStringLiteral("IRON_BUTTERFLY")
        : has("straddle")       ? QStringLiteral("STRADDLE")
        : has("strangle")       ? QStringLiteral("STRANGLE")
                                : QStringLiteral("default");
    return Strategy::graphImageFor(picture);
}

QString shareText(const Trade &trade)
{
    const QString text = QStringLiteral("Check out this ") + trade.strategyDescription() + QStringLiteral(" trade on $")
        + trade.ticker;
    // Without a user id there is no share link, only the sentence.
    return trade.userId.isEmpty() ? text : text + QStringLiteral(": ") + trade.getShareUrl();
}

} // namespace TradeDetailsRows
