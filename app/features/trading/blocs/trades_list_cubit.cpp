/*
 * Holds the trades list screen. open seeds it from the page arguments and loadTrades from the
 * service; both go through seed, which keeps the unfiltered list as the base. filterByStatus and
 * sortTrades build new Loaded states from the current one: the "all" filter rebuilds from that
 * base with the last sort, while the other filters narrow the list currently shown. publish is the
 * only path to the state and rebuilds the row model from the state's trades, so row indexes in
 * openTrade match the published trades. Once the holder is closed, publish drops every update.
 */
#include "app/features/trading/blocs/trades_list_cubit.h"

#include "app/core/errors.h"
#include "app/core/json_variant.h"
#include "app/features/trading/blocs/trades_list_arguments.h"
#include "app/utils/environment.h"

#include <QJSValue>
#include <QVariantMap>
#include <algorithm>

namespace
{
// Realized, else unrealized, else 0.
double profitAndLoss(const Trade &trade)
{
    // A trade with no realized value and an unrealized value of -12.5 gives -12.5; with neither
    // set it gives 0, so it counts as neither profitable nor losing.
    return trade.realizedPnl.value_or(trade.unrealizedPnl.value_or(0.0));
}

bool sameIds(const QList<Trade> &a, const QList<Trade> &b)
{
    // The lists must have the same length and the same ids in the same order; no other field is
    // compared.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const Trade &x, const Trade &y) { return x.id == y.id; });
}

bool sameCompany(const std::optional<Company> &a, const std::optional<Company> &b)
{
    return a.has_value() == b.has_value() && (!a || (a->id == b->id && a->ticker == b->ticker));
}

QList<Trade> sorted(QList<Trade> trades, TradeSortCriteria criteria, bool ascending)
{
    // Each case is a strict less-than, and stable_sort keeps equal trades in their previous order.
    const auto before = [criteria](const Trade &a, const Trade &b) {
        switch (criteria) {
        case TradeSortCriteria::date:
            return a.createdAt.isBefore(b.createdAt);
        case TradeSortCriteria::profit:
            return profitAndLoss(a) < profitAndLoss(b);
        case TradeSortCriteria::ticker:
            return a.ticker < b.ticker; // code units: capitals first
        case TradeSortCriteria::status:
            // Open trades sort before closed ones; two open or two closed trades compare equal and
            // keep their order.
            return !a.exitDate && b.exitDate;
        case TradeSortCriteria::tradeRating:
            // A trade without a rating sorts as if rated 0.
            return a.tradeRating.value_or(0.0) < b.tradeRating.value_or(0.0);
        }
        return false;
    };
    // Descending swaps the arguments instead of negating the result, which keeps a strict
    // ordering, so ties stay in their previous order both ways.
    if (ascending)
        std::stable_sort(trades.begin(), trades.end(), before);
    else
        std::stable_sort(trades.begin(), trades.end(), [&](const Trade &a, const Trade &b) { return before(b, a); });
    return trades;
}

template <typename E> std::optional<E> enumAt(int index)
{
    // Ints from QML outside the range of wire names give none, and callers then do nothing; an
    // index inside the range is cast straight to the enum.
    if (index < 0 || size_t(index) >= EnumWireNames<E>::values.size())
        return std::nullopt;
    return E(index);
}
} // namespace

bool operator==(const TradesListState &a, const TradesListState &b)
{
    // Trades compare by id only, so a list with the same trades in the same order counts as equal
    // even if their other fields changed.
    return a.kind == b.kind && sameIds(a.trades, b.trades) && sameCompany(a.company, b.company) && a.count == b.count
        && a.sortCriteria == b.sortCriteria && a.sortAscending == b.sortAscending && a.statusFilter == b.statusFilter
        && a.message == b.message;
}

TradesListCubit::TradesListCubit(QObject *parent)
    : StateHolder(parent)
{
}

void TradesListCubit::publish(TradesListState next)
{
    // After the holder is closed, late answers from a request are dropped.
    if (isClosed())
        return;
    // The rows are built before the state is moved out.
    QList<TradeCellRow> rows;
    rows.reserve(next.trades.size());
    for (const Trade &trade : next.trades)
        rows.append(TradeCellRow::of(trade));
    m_state.publish(std::move(next));
    m_rows.replace(std::move(rows));
}

void TradesListCubit::seed(TradesListState loaded)
{
    // The base that the "all" filter returns to.
    m_unfiltered = loaded.trades;
    publish(std::move(loaded));
}

void TradesListCubit::open(const QVariant &pageArguments)
{
    const TradesListArguments arguments = TradesListArguments::fromPageArguments(pageArguments);
    m_title = arguments.title();
    Q_EMIT titleChanged();
    // The count is passed as 0 here, while loadTrades passes the number of trades it loaded.
    seed(TradesListState::loaded(arguments.trades, arguments.company, 0, TradeSortCriteria::date, false));
    // Two "Screen Open" events are sent: the generic one from trackScreenOpen, then one carrying
    // the list's size, company and strategy.
    trackScreenOpen();
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trades List") },
        { QStringLiteral("trades_count"), int(arguments.trades.size()) },
        { QStringLiteral("company"), arguments.company ? QVariant(arguments.company->ticker) : QVariant() },
        { QStringLiteral("strategy"),
            arguments.strategy ? QVariant(arguments.strategy->readableName()) : QVariant() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

void TradesListCubit::loadTrades(std::optional<Company> company)
{
    publish(TradesListState::of(TradesListState::Kind::Loading));
    std::optional<QString> ticker;
    // Without a company no ticker is passed, so the service is asked for all the user's trades.
    if (company)
        ticker = company->ticker;
    launch(
        m_load,
        m_service.getUserTrades(std::nullopt, std::nullopt, ticker),
        [this, company](std::vector<Trade> trades) {
            QList<Trade> loaded(trades.begin(), trades.end());
            const int count = int(loaded.size());
            seed(TradesListState::loaded(std::move(loaded), company, count));
        },
        [this](std::exception_ptr error) {
            const QString text = QString::fromStdString(errorText(error));
            Environment &environment = Environment::instance();
            // The failure is logged and reported, and its text becomes the Error state's message.
            environment.appLog().e(QStringLiteral("Failed to load trades: ") + text);
            environment.captureException(error);
            TradesListState failed = TradesListState::of(TradesListState::Kind::Error);
            failed.message = text;
            publish(std::move(failed));
        });
}

void TradesListCubit::loadTrades(const QVariant &company)
{
    // Only an exact Company value narrows the load; anything else loads every trade.
    loadTrades(company.metaType() == QMetaType::fromType<Company>()
            ? std::optional(*static_cast<const Company *>(company.constData()))
            : std::nullopt);
}

void TradesListCubit::filterByStatus(TradeStatusFilter filter)
{
    if (!state().isLoaded())
        return;
    TradesListState next = state();
    next.statusFilter = filter;
    // "All" starts again from the unfiltered trades and reapplies the last chosen sort, if any.
    if (filter == TradeStatusFilter::all) {
        next.trades = next.sortCriteria ? sorted(m_unfiltered, *next.sortCriteria, next.sortAscending) : m_unfiltered;
        publish(std::move(next));
        return;
    }
    const auto keep = [filter](const Trade &trade) {
        switch (filter) {
        case TradeStatusFilter::active:
            return !trade.exitDate.has_value();
        case TradeStatusFilter::closed:
            return trade.exitDate.has_value();
        case TradeStatusFilter::profitable:
            return profitAndLoss(trade) > 0;
        case TradeStatusFilter::losing:
            return profitAndLoss(trade) < 0;
        case TradeStatusFilter::all:
            break;
        }
        return true;
    };
    // Other filters remove trades from the list currently shown, so they narrow whatever was shown
    // before rather than the full list.
    next.trades.removeIf([&](const Trade &trade) { return !keep(trade); });
    publish(std::move(next));
}

void TradesListCubit::filterByStatus(int filter)
{
    if (const auto value = enumAt<TradeStatusFilter>(filter))
        filterByStatus(*value);
}

void TradesListCubit::sortTrades(TradeSortCriteria criteria, bool ascending)
{
    if (!state().isLoaded())
        return;
    TradesListState next = state();
    // The current, possibly filtered, list is sorted, and the criteria are kept so that a later
    // "all" filter sorts the same way.
    next.trades = sorted(std::move(next.trades), criteria, ascending);
    next.sortCriteria = criteria;
    next.sortAscending = ascending;
    publish(std::move(next));
}

void TradesListCubit::sortTrades(int criteria, bool ascending)
{
    if (const auto value = enumAt<TradeSortCriteria>(criteria))
        sortTrades(*value, ascending);
}

void TradesListCubit::trackScreenOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trades List") },
        { QStringLiteral("matomoName"), QStringLiteral("Trades List") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

void TradesListCubit::openTrade(int row)
{
    // Checked against the row model, which publish keeps in step with the state's trades.
    if (row >= 0 && row < m_rows.rows().size())
        Q_EMIT tradeOpened(m_rows.rows()[row].trade);
}

TradesListArguments TradesListArguments::fromPageArguments(const QVariant &pageArguments)
{
    TradesListArguments arguments;
    // Arguments handed over from QML may still be a script value.
    const QVariant value = pageArguments.metaType() == QMetaType::fromType<QJSValue>()
        ? pageArguments.value<QJSValue>().toVariant()
        : pageArguments;
    // Anything other than a map gives empty arguments, whose title is "All Trades".
    if (value.typeId() != QMetaType::QVariantMap)
        return arguments;
    const QVariantMap map = value.toMap();
    const QVariant trades = map.value(QStringLiteral("trades"));
    if (trades.metaType() == QMetaType::fromType<QList<Trade>>()) {
        arguments.trades = *static_cast<const QList<Trade> *>(trades.constData());
    } else if (trades.typeId() == QMetaType::QVariantList) {
        // Trade values, or a trade's JSON as a plain map (an extra that came as JSON); others are left out.
        for (const QVariant &item : trades.toList()) {
            if (item.metaType() == QMetaType::fromType<Trade>()) {
                arguments.trades.append(*static_cast<const Trade *>(item.constData()));
            } else if (item.typeId() == QMetaType::QVariantMap) {
                try {
                    // A map that Trade::fromJson rejects throws, and the catch leaves that item
                    // out.
                    arguments.trades.append(Trade::fromJson(jsonFromVariant(item)));
                } catch (const std::exception &) {
                    // A map that is no trade is left out like any other value.
                }
            }
        }
    }
    const QVariant company = map.value(QStringLiteral("company"));
    // The company and the strategy are taken only as exact values of their types; anything else
    // leaves them none.
    if (company.metaType() == QMetaType::fromType<Company>())
        arguments.company = *static_cast<const Company *>(company.constData());
    const QVariant strategy = map.value(QStringLiteral("strategy"));
    if (strategy.metaType() == QMetaType::fromType<StrategyItem>())
        arguments.strategy = strategy.value<StrategyItem>();
    return arguments;
}

QString TradesListArguments::title() const
{
    QStringList parts;
    if (company)
        parts << company->ticker;
    // The readable name: catalogue strategies carry no name of their own.
    if (strategy && strategy->strategy())
        parts << strategy->readableName();
    // With a company AAPL and no usable strategy this gives "AAPL Trades"; with both, "AAPL - "
    // and the strategy's readable name, then " Trades".
    return parts.isEmpty() ? QStringLiteral("All Trades")
                           : parts.join(QStringLiteral(" - ")) + QStringLiteral(" Trades");
}
