#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/options/blocs/strategies_list_state.h"
#include "app/features/user/blocs/my_user_cubit.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

// What the strategies screen is opened with.
struct StrategiesListArguments {
    bool isSearchSettingsMode = false;
    bool isFilterOptions = false;
    bool allowShowAll = false;
    CompanyRef company;
    std::optional<QList<StrategyItem>> providedStrategies;
    std::optional<QList<Trade>> trades;
    std::optional<QStringList> userStrategies;

    // The route's extra when it is a map ("isSearchSettingsMode", "isFilterOptions", "allowShowAll" flags,
    // "company" a CompanyRef, a Company or a company's map, "strategies" StrategyItems, "trades" Trades);
    // anything else is an empty map. Values of the wrong kind count as absent.
    static StrategiesListArguments fromRoute(const QVariant &extra);
};

// Holder of the strategies screen. In search-settings mode every tick saves the whole selection to the
// server and publishes it to the app-wide user holder (`myUser`); a tick made while a save runs is saved
// by a further save when the running one ends, so the server and the user holder end with what the
// screen shows. In filter-options and trades mode a tap asks the screen to navigate (navigationRequested).
class StrategiesListCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StrategiesListState state READ state NOTIFY stateChanged)
    // The app-wide user: its enabled strategies are the first selection, and saves publish to it.
    Q_PROPERTY(MyUserCubit *myUser READ myUser WRITE setMyUser NOTIFY myUserChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit StrategiesListCubit(QObject *parent = nullptr);
    // sleep: how the 2 s error display waits; tests give waits that they end themselves.
    explicit StrategiesListCubit(Sleeper sleep, QObject *parent = nullptr);

    const StrategiesListState &state() const { return m_state.get(); }
    MyUserCubit *myUser() const { return m_myUser; }
    void setMyUser(MyUserCubit *myUser);

    // Reads the route's extra and initialises with it and the user's enabled strategies.
    Q_INVOKABLE void open(const QVariant &pageArguments);
    void initialize(StrategiesListArguments arguments);
    Q_INVOKABLE void onStrategyTapped(const StrategyItem &strategy);
    Q_INVOKABLE void onShowAllTradesForCompany();
    Q_INVOKABLE void toggleStrategySelectionWithAutoSave(const StrategyItem &strategy);
    Q_INVOKABLE void onSaveTapped();
    Q_INVOKABLE void searchStrategies(const QString &query);
    // Loaded: initialises again with the loaded flags, company and selection. After a failed first load:
    // initialises again with the route's arguments. Otherwise nothing.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void myUserChanged();
    // Push the location with the extra.
    void navigationRequested(const QString &location, const QVariant &extra);

private:
    void publishLoaded(StrategiesListState next);
    void saveSucceeded(const QStringList &sent);
    void saveFailed(std::exception_ptr error);

    StateCell<StrategiesListState> m_state { *this };
    Sleeper m_sleep;
    QPointer<MyUserCubit> m_myUser;
    StrategiesListArguments m_arguments;
    // The loaded data, kept while an error shows after a failed save.
    std::optional<StrategiesListState> m_loaded;
    bool m_saveAgain = false; // a save was asked for while one ran
    Request m_load;
    Request m_save;
    Request m_errorWait;
};
