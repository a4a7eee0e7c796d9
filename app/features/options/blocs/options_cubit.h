#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/models/user/user.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The options tab: initial, loading, loaded (the signed-in user and whether the market is open) or the
// failure that ended loading.
struct OptionsState {
    Q_GADGET
    QML_VALUE_TYPE(optionsState)
    Q_PROPERTY(bool isInitial READ isInitial)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool isMarketOpen MEMBER isMarketOpen)
    Q_PROPERTY(int companiesCount READ companiesCount)
    Q_PROPERTY(int strategiesCount READ strategiesCount)

public:
    enum class Kind { Initial, Loading, Loaded, Error };
    Kind kind = Kind::Initial;
    std::optional<User> user; // loaded
    bool isMarketOpen = false; // loaded
    QString message; // error

    static OptionsState loading();
    static OptionsState loaded(User user, bool isMarketOpen);
    static OptionsState failed(QString message);

    bool isInitial() const { return kind == Kind::Initial; }
    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    // The watchlist's tickers and the enabled strategy kinds of the loaded user.
    int companiesCount() const { return user ? int(user->watchlist.size()) : 0; }
    int strategiesCount() const { return user ? int(user->strategies().size()) : 0; }

    friend bool operator==(const OptionsState &, const OptionsState &) = default;
};

// The options tab's holder: loads the signed-in user and asks once whether the market is open, which
// gates the search. Users named in AppSettings::marketHoursExemptUserIds() may always search.
class OptionsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionsState state READ state NOTIFY stateChanged)

public:
    explicit OptionsCubit(QObject *parent = nullptr);
    ~OptionsCubit() override;

    const OptionsState &state() const { return m_state.get(); }

    // User, then market status: loaded, or the failure's text.
    Q_INVOKABLE void initialize();
    // While loaded: the user anew (the edited watchlist and kinds); the market status stays as read.
    Q_INVOKABLE void refreshUserData();

    // The signed-in user from the server; logged.
    static QCoro::Task<User> loadUserData();
    // True for an exempt user without asking; a status that cannot be read counts as closed.
    static QCoro::Task<bool> checkMarketStatus(QString userId);

private:
    void trackScreenOpen() const;

    StateCell<OptionsState> m_state { *this };
    Request m_load;
    Request m_refresh;
};
