/*
 * Holds the home screen's state, loads its sections from the market services and derives what the
 * views read. Each loader runs through launch with its own Request slot and ends in loaded or
 * failed, which store the data together with the section's status in one change. Every change goes
 * through update, which publishes the new state and, only when publish reports a change, replaces
 * the five card row models and refreshes the derived views. loadInitialData staggers the first
 * loads behind short waits; retry reloads one section by name, and handleEvent turns view events
 * into state changes.
 */
#include "app/features/home/blocs/home_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/core/json_variant.h"
#include "app/features/home/blocs/home_overview.h"
#include "app/services/user/user_service.h"
#include "app/utils/environment.h"
#include "app/widgets/charts/candles/candle_list.h"

#include <QCoro/QCoroTimer>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

using namespace std::chrono_literals;
using SectionKind = HomeSectionStatus::Kind;

namespace
{
// The first 20 sector rows make aggregateDataLight.
constexpr int lightRows = 20;
// The treemap value given to companies whose value is missing, unparsable, zero, negative or not
// finite.
constexpr double valueWithoutFigure = 1'000'000;

// Row roles of every card model; cardRowKey gives the identity each model uses for a row.
constexpr RowRole<HomeCards::Row> cardRoles[] = {
    { "ticker", [](const HomeCards::Row &row) -> QVariant { return row.ticker; } },
    { "item", [](const HomeCards::Row &row) -> QVariant { return variantFromJson(row.item); } },
    { "priceText", [](const HomeCards::Row &row) -> QVariant { return row.priceText; } },
    { "trailingLabel", [](const HomeCards::Row &row) -> QVariant { return row.trailingLabel; } },
    { "trailingValue", [](const HomeCards::Row &row) -> QVariant { return row.trailingValue; } },
    // None for the row's own text colour.
    { "valueColor",
        [](const HomeCards::Row &row) -> QVariant { return row.valueColor.isValid() ? row.valueColor : QVariant(); } },
};

QString cardRowKey(const HomeCards::Row &row)
{
    return row.key;
}

// Roles and key of the returns table cells, as for the cards.
constexpr RowRole<HomeOverview::TableCell> returnCellRoles[] = {
    { "text", [](const HomeOverview::TableCell &cell) -> QVariant { return cell.text; } },
    { "color", [](const HomeOverview::TableCell &cell) -> QVariant { return cell.color; } },
    { "fund", [](const HomeOverview::TableCell &cell) -> QVariant { return cell.fund; } },
};

QString returnCellKey(const HomeOverview::TableCell &cell)
{
    return cell.key;
}

// Replaces `value` with `next` when they differ; says whether they did.
template <typename T> bool replaceIfDifferent(T &value, T next)
{
    // Lets callers emit a signal only when the value really changed.
    if (value == next)
        return false;
    value = std::move(next);
    return true;
}

// The answer's list under `key`: none when absent; a value that is no list fails the loader.
QList<Json> listAt(const Json &answer, const char *key)
{
    const auto found = answer.find(key);
    // A JSON null counts as absent and gives an empty list.
    if (found == answer.end() || found->is_null())
        return {};
    // The throw happens inside moversOf or indicatorsOf, so it reaches the loader's error handler
    // and the section becomes Failed.
    if (!found->is_array())
        throw TypeError(std::string("\"") + key + "\" is not a list");
    return QList<Json>(found->begin(), found->end());
}

// Reads a company's "value" as a number or a numeric string with spaces around it: " 12.5 " gives
// 12.5, while "abc", 0 or -3 give 1,000,000.
double sectorValue(const Json &company)
{
    const auto found = company.find("value");
    double value = 0;
    if (found != company.end()) {
        if (found->is_number())
            value = found->get<double>();
        else if (found->is_string()) {
            bool ok = false;
            value = QString::fromStdString(found->get<std::string>()).trimmed().toDouble(&ok);
            if (!ok)
                value = 0;
        }
    }
    // Not-a-number or an infinity would break the treemap's layout.
    return std::isfinite(value) && value > 0 ? value : valueWithoutFigure;
}

// Lists read from one answer; `empty` while every one of them is.
struct AnswerLists {
    // Keeps a reference to the answer, which must outlive the reader.
    const Json &answer;
    // Cleared by the first list that has any items; stays true when every key is absent, null or
    // an empty list.
    bool empty = true;

    // Reads one key and folds its emptiness into `empty`.
    QList<Json> operator()(const char *key)
    {
        QList<Json> list = listAt(answer, key);
        empty = empty && list.isEmpty();
        return list;
    }
};

// The state changes read from one answer, with whether all of its lists were empty.
struct ListChanges {
    HomeStateV2::Changes changes;
    bool empty;
};

// The movers' three lists; a malformed answer fails here, so that the loader reports it.
QCoro::Task<ListChanges> moversOf(QCoro::Task<Json> answer)
{
    // A failed request rethrows here, so request errors and malformed answers reach the same error
    // handler.
    const Json movers = co_await std::move(answer);
    AnswerLists read { movers };
    // read.empty is taken only after all three reads in this initializer have run, so it covers
    // every list.
    HomeStateV2::Changes changes {
        .dataGainers = read("gainers"), .dataLosers = read("losers"), .dataMostActive = read("mostActive")
    };
    co_return ListChanges { std::move(changes), read.empty };
}

// The ten technical lists, as the movers'.
QCoro::Task<ListChanges> indicatorsOf(QCoro::Task<Json> answer)
{
    // Same pattern as moversOf, over ten keys; the answer's key names differ from some state
    // fields, e.g. "volumeSpikes" fills dataVolumeHigh.
    const Json lists = co_await std::move(answer);
    AnswerLists read { lists };
    HomeStateV2::Changes changes { .dataOverbought = read("overbought"),
        .dataOversold = read("oversold"),
        .dataNewHighs = read("newHighs"),
        .dataNewLows = read("newLows"),
        .dataVolumeHigh = read("volumeSpikes"),
        .dataVolumeLow = read("lowVolume"),
        .dataNearSMA50Above = read("nearSMA50Above"),
        .dataNearSMA50Below = read("nearSMA50Below"),
        .dataNearSMA200Above = read("nearSMA200Above"),
        .dataNearSMA200Below = read("nearSMA200Below") };
    co_return ListChanges { std::move(changes), read.empty };
}

} // namespace

// The default waiter is a QCoro timer sleep; the other constructor accepts any Sleeper.
HomeCubit::HomeCubit(QObject *parent)
    : HomeCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

// The five card models sit in Card order, since cardRows indexes them by the enum's value.
HomeCubit::HomeCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_cards { { cardRoles, cardRowKey },
        { cardRoles, cardRowKey },
        { cardRoles, cardRowKey },
        { cardRoles, cardRowKey },
        { cardRoles, cardRowKey } }
    , m_returnCells(returnCellRoles, returnCellKey)
    , m_sleep(std::move(sleep))
{
    // Fills the candle, graph and sector views from the default state before anything has loaded.
    updateViews({ .candles = true, .selectedGraph = true, .sectors = true });
}

HomeCubit::~HomeCubit()
{
    close();
}

RowListModel<HomeCards::Row> &HomeCubit::cardRows(HomeCards::Card card)
{
    // Relies on Card's values running 0 to 4 in the order of m_cards.
    return m_cards[size_t(card)];
}

ListModelBase *HomeCubit::rowsOf(int card)
{
    // Gives null for a card number outside 0 to 4.
    return card >= 0 && size_t(card) < std::size(HomeCards::all) ? &cardRows(HomeCards::all[card]) : nullptr;
}

void HomeCubit::selectCardChoice(int card, int index)
{
    // Out-of-range card numbers are ignored.
    if (card < 0 || size_t(card) >= std::size(HomeCards::all))
        return;
    switch (HomeCards::all[card]) {
    case HomeCards::Card::PriceExtremes:
        return selectPriceExtreme(index);
    case HomeCards::Card::GainersLosers:
        return selectGainers(index);
    case HomeCards::Card::WeekExtremes:
        return selectNewHighLows(index);
    case HomeCards::Card::Volumes:
        return selectVolume(index);
    case HomeCards::Card::MovingAverages:
        return selectMAHigherLower(index);
    }
}

void HomeCubit::update(HomeStateV2::Changes changes)
{
    // Taken before `changes` is moved, to know which costly views this change touches.
    const ViewInputs inputs { .candles = changes.candlesSPY || changes.candlesQQQ || changes.candlesIWM,
        .selectedGraph = changes.selectedGraph.has_value(),
        .sectors = changes.aggregateData.has_value() };
    // When publish reports no change, no model or view is touched.
    if (!m_state.publish(state().copyWith(std::move(changes))))
        return;
    // Every published change rebuilds all five cards' rows, since a count, days or selection
    // change can alter any of them.
    for (const HomeCards::Card card : HomeCards::all)
        cardRows(card).replace(HomeCards::rows(state(), card));
    updateViews(inputs);
}

// Card views and phases are rebuilt on each call and signalled only when they differ; index
// candles, return cells and sector rows are rebuilt, and their signals always fire, only when
// their inputs say so.
void HomeCubit::updateViews(ViewInputs inputs)
{
    const HomeStateV2 &current = state();
    QVariantList cardViews;
    for (const HomeCards::Card card : HomeCards::all)
        cardViews.append(HomeCards::view(current, card));
    if (replaceIfDifferent(m_cardViews, std::move(cardViews)))
        Q_EMIT cardsChanged();

    if (inputs.candles || inputs.selectedGraph) {
        // selectedGraph picks which fund's candles the chart shows.
        const QList<Candle> candles = HomeOverview::selectedCandles(current, current.selectedGraph);
        m_indexCandles = QVariant::fromValue(CandleList(std::vector<Candle>(candles.begin(), candles.end())));
        Q_EMIT indexCandlesChanged();
    }
    // The returns are those of the candles' arrival, until the next candles come.
    if (inputs.candles) {
        const auto returns = HomeOverview::returns(current, Clock::now());
        // Without returns the table is emptied rather than left with older cells.
        m_returnCells.replace(HomeOverview::tableCells(returns.value_or(QList<HomeOverview::FundReturns>())));
    }
    if (inputs.sectors) {
        QVariantList sectors;
        sectors.reserve(current.aggregateData.size());
        for (const Json &row : current.aggregateData)
            sectors.append(variantFromJson(row));
        m_sectorRows = std::move(sectors);
        Q_EMIT sectorRowsChanged();
    }

    const Phases phases {
        // Only SPY decides between the placeholder and the chart: a fund still on its way charts empty.
        .chart = HomeCards::phase(current, { QStringLiteral("SPY") }, !current.candlesSPY.isEmpty()),
        .returns = HomeCards::phase(current,
            { QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM") },
            m_returnCells.count() > 0),
        .sectors = HomeCards::phase(current, { QStringLiteral("sectors") }, !current.aggregateData.isEmpty()),
    };
    // Phases are compared as a whole, so one changed part signals all three.
    if (replaceIfDifferent(m_phases, phases))
        Q_EMIT phasesChanged();
}

// Copies the current status map and sets one section in it, so the data and its status are
// published in the same update.
HomeStateV2::Changes HomeCubit::withStatus(
    HomeStateV2::Changes changes, const QString &section, HomeSectionStatus status) const
{
    QMap<QString, HomeSectionStatus> statuses = state().sectionStatus;
    statuses.insert(section, std::move(status));
    changes.sectionStatus = std::move(statuses);
    return changes;
}

void HomeCubit::loaded(HomeStateV2::Changes changes, const QString &section, bool empty)
{
    // An empty answer gives Empty, otherwise Loaded; both carry no error text.
    update(withStatus(std::move(changes), section, { empty ? SectionKind::Empty : SectionKind::Loaded, {} }));
}

// Passes empty changes, so the section's earlier data stays while its status becomes Failed with
// the error's text.
void HomeCubit::failed(const QString &section, std::exception_ptr error)
{
    Environment::instance().captureException(error);
    update(withStatus({}, section, { SectionKind::Failed, QString::fromStdString(errorText(error)) }));
}

// All staggered steps share m_sequence. An exception thrown by a step ends loading and puts its
// text in errorMessage instead of a section status.
void HomeCubit::_afterWait(std::chrono::milliseconds wait, std::function<void()> next)
{
    launch(m_sequence, m_sleep(wait), [this, next = std::move(next)] {
        try {
            next();
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Environment::instance().captureException(error);
            update({ .isLoading = false, .errorMessage = QString::fromStdString(errorText(error)) });
        }
    });
}

// The waits add up: indices and SPY at once, user, QQQ and IWM after 50 ms, movers and sectors
// after 250 ms, indicators and breadth after 550 ms, and the screen-open event a second after
// that.
void HomeCubit::loadInitialData()
{
    update({ .isLoading = true });
    _loadMarketIndices();
    _loadCandles(QStringLiteral("SPY"));
    _afterWait(50ms, [this] {
        _loadUserData();
        _loadCandles(QStringLiteral("QQQ"));
        _loadCandles(QStringLiteral("IWM"));
        _afterWait(200ms, [this] {
            _loadMarketMovers();
            _loadSectorPerformance();
            _afterWait(300ms, [this] {
                _loadIndicatorsData();
                _loadMarketBreadth();
                // A slot of its own, apart from m_sequence.
                launch(m_screenOpen, m_sleep(1s), [] {
                    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Home") },
                        { QStringLiteral("matomoName"), QStringLiteral("Home") },
                        { QStringLiteral("matomoAction"), QString() } };
                    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
                });
                // Cleared once the last loads have started, not when their answers come.
                update({ .isLoading = false });
            });
        });
    });
}

void HomeCubit::retry(const QString &section)
{
    // The three funds load through _loadCandles rather than the loaders map.
    static const QStringList candleSections { QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM") };
    const std::map<QString, std::function<void()>> loaders {
        { QStringLiteral("indices"), [this] { _loadMarketIndices(); } },
        { QStringLiteral("movers"), [this] { _loadMarketMovers(); } },
        { QStringLiteral("sectors"), [this] { _loadSectorPerformance(); } },
        { QStringLiteral("indicators"), [this] { _loadIndicatorsData(); } },
        { QStringLiteral("breadth"), [this] { _loadMarketBreadth(); } },
    };
    const auto loader = loaders.find(section);
    // An unknown section does nothing, not even a status change.
    if (loader == loaders.end() && !candleSections.contains(section))
        return;
    // Marked Loading first, so a failed phase turns to loading before the new request goes out.
    update(withStatus({}, section, { SectionKind::Loading, {} }));
    if (loader != loaders.end())
        loader->second();
    else
        _loadCandles(section);
}

void HomeCubit::_loadMarketIndices()
{
    launch(m_indices, m_market.getMarketIndices(), [this](Json indices) {
        // An empty JSON value counts as an empty section.
        const bool empty = indices.empty();
        loaded({ .marketIndices = std::move(indices) }, QStringLiteral("indices"), empty);
    });
}

HomeCubit::Request &HomeCubit::candleRequest(const QString &ticker)
{
    if (ticker == QLatin1String("SPY"))
        return m_spy;
    if (ticker == QLatin1String("QQQ"))
        return m_qqq;
    if (ticker == QLatin1String("IWM"))
        return m_iwm;
    // Any other ticker shares one slot; its candles are stored nowhere, though its section still
    // becomes Loaded.
    return m_otherCandles;
}

void HomeCubit::_loadCandles(const QString &ticker)
{
    appLog().d(QStringLiteral("HomeCubitV2: Loading candles for ") + ticker);
    launch(
        candleRequest(ticker),
        m_marketData.getCandles(ticker),
        [this, ticker](std::vector<Candle> answer) {
            appLog().d(QStringLiteral("HomeCubitV2: Received %1 candles for ").arg(answer.size()) + ticker);
            // No candles leave the fund's earlier candles in place and mark its section Empty.
            if (answer.empty()) {
                appLog().w(QStringLiteral("HomeCubitV2: No candles received for ") + ticker);
                loaded({}, ticker, true);
                return;
            }
            QList<Candle> candles(std::make_move_iterator(answer.begin()), std::make_move_iterator(answer.end()));
            // stable_sort orders by date and keeps candles with equal dates in arrival order.
            std::stable_sort(candles.begin(), candles.end(), [](const Candle &a, const Candle &b) {
                return a.date.differenceInMicroseconds(b.date) < 0;
            });
            // Counted before the list is moved away, for the log line after the update.
            const qsizetype count = candles.size();
            HomeStateV2::Changes changes;
            if (ticker == QLatin1String("SPY"))
                changes.candlesSPY = std::move(candles);
            else if (ticker == QLatin1String("QQQ"))
                changes.candlesQQQ = std::move(candles);
            else if (ticker == QLatin1String("IWM"))
                changes.candlesIWM = std::move(candles);
            loaded(std::move(changes), ticker, false);
            appLog().d(QStringLiteral("HomeCubitV2: Updated state with %1 %2 candles").arg(count).arg(ticker));
        },
        [this, ticker](std::exception_ptr error) {
            appLog().e(QStringLiteral("HomeCubitV2: Error loading candles for %1: %2")
                           .arg(ticker, QString::fromStdString(errorText(error))));
            failed(ticker, error);
        });
}

void HomeCubit::_loadUserData()
{
    launch(
        m_user,
        UserService::instance().getMe(),
        [this](User user) { update({ .userData = std::move(user) }); },
        [](std::exception_ptr error) {
            appLog().e(QStringLiteral("Error loading user data: ") + QString::fromStdString(errorText(error)));
        });
}

void HomeCubit::_loadMarketMovers()
{
    launch(
        m_movers,
        moversOf(m_market.getMarketMovers()),
        [this](ListChanges read) { loaded(std::move(read.changes), QStringLiteral("movers"), read.empty); },
        [this](std::exception_ptr error) { failed(QStringLiteral("movers"), error); });
}

void HomeCubit::_loadSectorPerformance()
{
    launch(
        m_sectors,
        m_market.getSectorPerformance(),
        [this](std::vector<Json> answer) {
            QList<Json> sectors(std::make_move_iterator(answer.begin()), std::make_move_iterator(answer.end()));
            const bool empty = sectors.isEmpty();
            loaded({ .sectorPerformance = std::move(sectors) }, QStringLiteral("sectors"), empty);
            // Runs after loaded has published the new list, since it reads sectorPerformance from
            // the state.
            _updateSectorsGraphData();
        },
        [this](std::exception_ptr error) { failed(QStringLiteral("sectors"), error); });
}

void HomeCubit::_loadIndicatorsData()
{
    launch(
        m_indicators,
        indicatorsOf(m_market.getTechnicalIndicators()),
        [this](ListChanges read) { loaded(std::move(read.changes), QStringLiteral("indicators"), read.empty); },
        [this](std::exception_ptr error) { failed(QStringLiteral("indicators"), error); });
}

void HomeCubit::_loadMarketBreadth()
{
    launch(m_breadth, m_market.getMarketBreadth(), [this](Json breadth) {
        const bool empty = breadth.empty();
        loaded({ .marketBreadth = std::move(breadth) }, QStringLiteral("breadth"), empty);
    });
}

void HomeCubit::_updateSectorsGraphData()
{
    // With no sector list the treemap rows keep their last value.
    if (state().sectorPerformance.isEmpty())
        return;
    SectorRows rows = _processSectorData(state().sectorPerformance);
    // Setting aggregateData is what makes update rebuild the sector rows.
    update({ .aggregateData = std::move(rows.full), .aggregateDataLight = std::move(rows.light) });
}

// Flattens each sector's companies into rows tagged with the sector's name as "group"; a sector
// without a "companies" list is skipped and a missing name gives an empty group.
// {"name":"Tech","companies":[{"ticker":"A","value":"5"}]} gives one row
// {"ticker":"A","value":5.0,"group":"Tech"}.
HomeCubit::SectorRows HomeCubit::_processSectorData(const QList<Json> &sectors)
{
    SectorRows rows;
    for (const Json &sector : sectors) {
        const auto name = sector.find("name");
        const std::string group = name != sector.end() && name->is_string() ? name->get<std::string>() : std::string();
        const auto companies = sector.find("companies");
        if (companies == sector.end() || !companies->is_array())
            continue;
        for (const Json &company : *companies) {
            // A company that is not an object becomes a row with only "group" and "value".
            Json row = company.is_object() ? company : Json::object();
            row["group"] = group;
            row["value"] = sectorValue(row);
            rows.full.append(std::move(row));
        }
    }
    rows.light = rows.full.first(std::min<qsizetype>(lightRows, rows.full.size()));
    return rows;
}

void HomeCubit::handleEvent(const HomeEvent &event)
{
    // Index 0 gives the first text; any other index gives the second.
    const auto choice = [](int index, const char *first, const char *second) {
        return QString::fromLatin1(index == 0 ? first : second);
    };
    std::visit(
        [&](const auto &e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ToggleShowMoreEvent>) {
                QMap<QString, int> counts = state().maxToShowMap;
                // Toggles between 5 and 15 rows; any count other than 5, such as 10, goes to 5.
                counts.insert(e.sectionKey, state().maxToShow(e.sectionKey) == 5 ? 15 : 5);
                update({ .maxToShowMap = std::move(counts) });
            } else if constexpr (std::is_same_v<E, UpdateSelectedSectorChangeEvent>) {
                update({ .selectedSectorChange = e.period });
                // Reprocesses the stored sectors after the period change.
                _updateSectorsGraphData();
            } else if constexpr (std::is_same_v<E, UpdateSelectedMAHigherLowerEvent>) {
                update({ .selectedMAHigherLower = choice(e.index, "Higher", "Lower") });
            } else if constexpr (std::is_same_v<E, UpdateSelectedMADaysEvent>) {
                // Stored as text, so 50 becomes "50", which HomeCards compares to pick the 50-day
                // lists.
                update({ .selectedDaysMA = QString::number(e.days) });
            } else if constexpr (std::is_same_v<E, UpdateSelectedMAEvent>) {
                update({ .selectedMA = e.kind });
            } else if constexpr (std::is_same_v<E, UpdateSelectedNewHighLowsEvent>) {
                update({ .selectedNewHighLows = choice(e.index, "New Highs", "New Lows") });
            } else if constexpr (std::is_same_v<E, UpdateSelectedGainersEvent>) {
                update({ .selectedGainers = choice(e.index, "Gainers", "Losers") });
            } else if constexpr (std::is_same_v<E, UpdateSelectedPriceExtremeEvent>) {
                update({ .selectedPriceExtreme = choice(e.index, "Oversold", "Overbought") });
            } else if constexpr (std::is_same_v<E, UpdateSelectedVolumeEvent>) {
                update({ .selectedVolume = choice(e.index, "High", "Low") });
            } else if constexpr (std::is_same_v<E, UpdateSelectedGraphEvent>) {
                update({ .selectedGraph = e.ticker });
            }
        },
        event);
}
