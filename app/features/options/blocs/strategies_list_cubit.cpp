/*
 * Runs the strategies list screen. It reads the route arguments and loads the user's enabled
 * strategy ids and their trades, skipping any fetch the arguments already supply. It then
 * publishes a Loading, Loaded or Error state and handles taps, search by name and saving the
 * selection. m_loaded keeps the last list state, so the error shown after a failed save can give
 * way to the list again. m_saveAgain queues at most one follow-up save while one runs. Each
 * successful save also writes the sent ids as enabled filters into MyUserCubit's user. The pause
 * before that restore comes from an injected sleeper.
 */
#include "app/features/options/blocs/strategies_list_cubit.h"

#include "app/core/errors.h"

#include "app/core/json_variant.h"
#include "app/features/options/services/strategies_list_service.h"
#include "app/utils/environment.h"
#include <QCoro/QCoroTimer>

#include <QJSValue>
#include <QVariantMap>

using StrategiesService = StrategiesListService;
using namespace std::chrono_literals;

namespace
{
// Only a real bool counts: a string "true" or the number 1 gives false.
bool flagOf(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

// A CompanyRef passes through and a map is parsed as company JSON. Anything else gives null, as
// does a map that fails to parse; that failure is logged as a warning, not thrown.
CompanyRef companyOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<CompanyRef>())
        return value.value<CompanyRef>();
    if (value.typeId() != QMetaType::QVariantMap)
        return nullptr;
    try {
        return std::make_shared<const Company>(Company::fromJson(jsonFromVariant(value)));
    } catch (const std::exception &error) {
        Environment::instance().appLog().w(
            QStringLiteral("Strategies list: the company does not read: ") + QString::fromStdString(errorText(error)));
        return nullptr;
    }
}

void logAndCapture(const QString &what, std::exception_ptr error)
{
    Environment &environment = Environment::instance();
    environment.appLog().e(what + QString::fromStdString(errorText(error)));
    environment.captureException(error);
}

struct Loaded {
    QStringList ids;
    QList<Trade> trades;
};

// Each supplied input skips its fetch. The ids come first because the trades are fetched for them,
// so supplied ids also decide which trades are fetched when none are given.
QCoro::Task<Loaded> load(std::optional<QStringList> userStrategies, std::optional<QList<Trade>> trades)
{
    Loaded loaded;
    if (userStrategies)
        loaded.ids = *userStrategies;
    else
        loaded.ids = co_await StrategiesService::getUserStrategies();
    if (trades)
        loaded.trades = *trades;
    else
        loaded.trades = co_await StrategiesService::getTradesForStrategies(loaded.ids);
    co_return loaded;
}

// A null company becomes an invalid QVariant, not a variant holding a null pointer.
QVariant companyVariant(const CompanyRef &company)
{
    return company ? QVariant::fromValue(company) : QVariant();
}
} // namespace

StrategiesListArguments StrategiesListArguments::fromRoute(const QVariant &given)
{
    // A script object handed over from a view becomes plain values first.
    const QVariant extra
        = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    StrategiesListArguments arguments;
    // Anything other than a map gives default arguments: every flag false, with no company,
    // strategies or trades.
    if (extra.typeId() != QMetaType::QVariantMap)
        return arguments;
    const QVariantMap map = extra.toMap();
    arguments.isSearchSettingsMode = flagOf(map, QStringLiteral("isSearchSettingsMode"));
    arguments.isFilterOptions = flagOf(map, QStringLiteral("isFilterOptions"));
    arguments.allowShowAll = flagOf(map, QStringLiteral("allowShowAll"));
    arguments.company = companyOf(map.value(QStringLiteral("company")));
    const QVariant strategies = map.value(QStringLiteral("strategies"));
    if (strategies.typeId() == QMetaType::QVariantList)
        arguments.providedStrategies = StrategyItem::listFromVariants(strategies.toList());
    const QVariant trades = map.value(QStringLiteral("trades"));
    if (trades.typeId() == QMetaType::QVariantList)
        arguments.trades = TradeVariants::fromVariants(trades.toList());
    return arguments;
}

// The default sleeper waits on a real timer through QCoro.
StrategiesListCubit::StrategiesListCubit(QObject *parent)
    : StrategiesListCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

StrategiesListCubit::StrategiesListCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_sleep(std::move(sleep))
{
}

void StrategiesListCubit::setMyUser(MyUserCubit *myUser)
{
    // Setting the same cubit again emits nothing.
    if (m_myUser == myUser)
        return;
    m_myUser = myUser;
    Q_EMIT myUserChanged();
}

void StrategiesListCubit::open(const QVariant &pageArguments)
{
    StrategiesListArguments arguments = StrategiesListArguments::fromRoute(pageArguments);
    // A signed-in user's stored strategies are passed as given, so the load skips fetching them.
    if (m_myUser && m_myUser->user())
        arguments.userStrategies = m_myUser->user()->strategies();
    initialize(std::move(arguments));
}

void StrategiesListCubit::initialize(StrategiesListArguments arguments)
{
    // The arguments are kept for a retry from refresh after a failed first load. Clearing m_loaded
    // makes a save that ends before the new list arrives skip restoring the old list.
    m_arguments = arguments;
    m_loaded.reset();
    m_saveAgain = false;
    StrategiesListState loading;
    loading.kind = StrategiesListState::Kind::Loading;
    m_state.publish(loading);
    StrategiesService::trackScreenOpen();
    launch(
        m_load,
        load(arguments.userStrategies, arguments.trades),
        [this, arguments](const Loaded &loaded) {
            StrategiesListState next;
            next.kind = StrategiesListState::Kind::Loaded;
            next.allStrategies = StrategyItem::searchable();
            next.currentSelectedStrategies = loaded.ids;
            // Supplied strategies narrow the list only when there are some; an absent or empty
            // list shows every searchable strategy.
            next.filteredStrategies = arguments.providedStrategies && !arguments.providedStrategies->isEmpty()
                ? *arguments.providedStrategies
                : next.allStrategies;
            next.trades = std::make_shared<const QList<Trade>>(loaded.trades);
            next.company = arguments.company;
            next.isSearchSettingsMode = arguments.isSearchSettingsMode;
            next.isFilterOptions = arguments.isFilterOptions;
            next.allowShowAll = arguments.allowShowAll;
            publishLoaded(next);
        },
        [this](std::exception_ptr error) {
            logAndCapture(QStringLiteral("Failed to initialize strategies list: "), error);
            StrategiesListState failed;
            failed.kind = StrategiesListState::Kind::Error;
            failed.message = QStringLiteral("Failed to load strategies");
            m_state.publish(failed);
        });
}

void StrategiesListCubit::publishLoaded(StrategiesListState next)
{
    // Only list states pass through here; Error states go straight to m_state, so m_loaded still
    // holds the list to return to.
    m_loaded = next;
    m_state.publish(next);
}

void StrategiesListCubit::onStrategyTapped(const StrategyItem &strategy)
{
    const StrategiesListState &loaded = state();
    // A tap does nothing before loading or in search settings mode; in filter-options mode it
    // opens that strategy's filters instead of its trades.
    if (!loaded.isLoaded() || loaded.isSearchSettingsMode)
        return;
    if (loaded.isFilterOptions) {
        Q_EMIT navigationRequested(QStringLiteral("/strategy-filter-options"), QVariant::fromValue(strategy));
        return;
    }
    QList<Trade> ofKind;
    for (const Trade &trade : loaded.tradeList()) {
        // The trade's kind is optional, so a trade without one never matches a strategy.
        if (trade.strategyType == strategy.id())
            ofKind.append(trade);
    }
    Q_EMIT navigationRequested(QStringLiteral("/trades"),
        QVariantMap { { QStringLiteral("trades"), TradeVariants::toVariants(ofKind) },
            { QStringLiteral("strategy"), QVariant::fromValue(strategy) },
            { QStringLiteral("company"), companyVariant(loaded.company) } });
}

void StrategiesListCubit::onShowAllTradesForCompany()
{
    const StrategiesListState &loaded = state();
    if (!loaded.isLoaded())
        return;
    Q_EMIT navigationRequested(QStringLiteral("/trades"),
        QVariantMap { { QStringLiteral("trades"), loaded.tradeValues() },
            { QStringLiteral("company"), companyVariant(loaded.company) } });
}

void StrategiesListCubit::toggleStrategySelectionWithAutoSave(const StrategyItem &strategy)
{
    if (!state().isLoaded() || !strategy.hasId())
        return;
    StrategiesListState next = state();
    const QString id = strategy.id();
    // An id that is present is removed, and one that is absent is appended: ["a","b"] with "a"
    // tapped becomes ["b"], then "c" makes it ["b","c"].
    if (!next.currentSelectedStrategies.removeOne(id))
        next.currentSelectedStrategies.append(id);
    publishLoaded(next);
    onSaveTapped();
}

void StrategiesListCubit::onSaveTapped()
{
    if (!state().isLoaded())
        return;
    if (state().isSaving) {
        // Only one save request is in flight at a time; the latest selection follows once that
        // save ends.
        m_saveAgain = true; // sent when the running save ends
        return;
    }
    m_saveAgain = false;
    StrategiesListState saving = state();
    saving.isSaving = true;
    publishLoaded(saving);
    // The sent ids are captured so that a successful save can compare them with the selection as
    // it stands by then.
    const QStringList sent = saving.currentSelectedStrategies;
    launch(
        m_save,
        StrategiesService::setUserStrategies(sent),
        [this, sent] { saveSucceeded(sent); },
        [this](std::exception_ptr error) { saveFailed(error); });
}

void StrategiesListCubit::saveSucceeded(const QStringList &sent)
{
    if (m_myUser && m_myUser->user()) {
        // The user's filters become exactly the sent ids: ["a","b"] gives
        // {"a":{"enabled":true},"b":{"enabled":true}}. Ids that were not sent are left out, not
        // marked disabled.
        Json filters = Json::object();
        for (const QString &id : sent)
            filters[id.toStdString()] = { { "enabled", true } };
        m_myUser->publish(m_myUser->user()->copyWith({ .strategyFilters = filters }));
    }
    // With no list kept, because a reload has begun, there is nothing to restore.
    if (!m_loaded)
        return;
    // The selection shown now, ticks made during the save included.
    StrategiesListState next = *m_loaded;
    next.isSaving = false;
    publishLoaded(next);
    const bool saveAgain = std::exchange(m_saveAgain, false);
    // A queued save is sent only when the selection differs from what was saved, so ticks that
    // return to the sent set cost no request.
    if (saveAgain && next.currentSelectedStrategies != sent)
        onSaveTapped();
}

void StrategiesListCubit::saveFailed(std::exception_ptr error)
{
    logAndCapture(QStringLiteral("Failed to save strategies: "), error);
    if (!m_loaded)
        return;
    // The list is stored again with isSaving cleared before the error covers it, so the timer
    // below has a settled list to bring back.
    StrategiesListState loaded = *m_loaded;
    loaded.isSaving = false;
    publishLoaded(loaded);
    StrategiesListState failed;
    failed.kind = StrategiesListState::Kind::Error;
    failed.message = QStringLiteral("Failed to save strategies: ") + QString::fromStdString(errorText(error));
    m_state.publish(failed);
    launch(m_errorWait, m_sleep(2s), [this] {
        StrategiesListState back = *m_loaded;
        back.isSaving = false;
        publishLoaded(back);
        // A tick made during the failed save is tried once the list is back.
        if (std::exchange(m_saveAgain, false))
            onSaveTapped();
    });
}

void StrategiesListCubit::searchStrategies(const QString &query)
{
    if (!state().isLoaded())
        return;
    StrategiesListState next = state();
    // An empty query restores every searchable strategy. Otherwise names are matched
    // case-insensitively by substring, so "put" finds "Short Naked Put". Either way the filter
    // starts from all strategies, not from the supplied ones.
    if (query.isEmpty()) {
        next.filteredStrategies = next.allStrategies;
    } else {
        const QString needle = query.toLower();
        next.filteredStrategies.clear();
        for (const StrategyItem &strategy : next.allStrategies) {
            if (strategy.readableName().toLower().contains(needle))
                next.filteredStrategies.append(strategy);
        }
    }
    next.searchQuery = query;
    publishLoaded(next);
}

void StrategiesListCubit::refresh()
{
    // Reloading from a list keeps the mode flags and the company, and passes the current selection
    // as the ids so only the trades are fetched again. Supplied strategies are not passed on, so
    // the full list returns.
    if (state().isLoaded()) {
        const StrategiesListState &loaded = state();
        StrategiesListArguments again;
        again.isSearchSettingsMode = loaded.isSearchSettingsMode;
        again.isFilterOptions = loaded.isFilterOptions;
        again.allowShowAll = loaded.allowShowAll;
        again.company = loaded.company;
        again.userStrategies = loaded.currentSelectedStrategies;
        initialize(std::move(again));
    } else if (state().isError() && !m_loaded) {
        initialize(m_arguments);
    }
}
