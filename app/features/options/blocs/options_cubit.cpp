/*
 * Loads the options tab in two chained steps: first the signed-in user, then whether the market is
 * open for that user. It publishes loading first and loaded with both results at the end. A
 * failure in either step is reported to the environment and ends in an error state that holds its
 * text. A refresh reloads only the user while loaded and keeps the market flag already read; a
 * failed refresh is only logged, so the loaded state stays shown.
 */
#include "app/features/options/blocs/options_cubit.h"

#include "app/core/app_settings.h"
#include "app/core/errors.h"
#include "app/services/market/market_service.h"
#include "app/services/user/user_service.h"
#include "app/services/user/user_storage_helper.h"
#include "app/utils/environment.h"

// Each factory starts from a default state, so fields of other kinds keep their defaults: loaded()
// leaves message empty and failed() leaves user unset.
OptionsState OptionsState::loading()
{
    OptionsState state;
    state.kind = Kind::Loading;
    return state;
}

OptionsState OptionsState::loaded(User user, bool isMarketOpen)
{
    OptionsState state;
    state.kind = Kind::Loaded;
    state.user = std::move(user);
    state.isMarketOpen = isMarketOpen;
    return state;
}

OptionsState OptionsState::failed(QString message)
{
    OptionsState state;
    state.kind = Kind::Error;
    state.message = std::move(message);
    return state;
}

OptionsCubit::OptionsCubit(QObject *parent)
    : StateHolder(parent)
{
}

OptionsCubit::~OptionsCubit()
{
    close();
}

QCoro::Task<User> OptionsCubit::loadUserData()
{
    const AppLog &log = Environment::instance().appLog();
    try {
        User user = co_await UserService::instance().getMe();
        UserStorageHelper::identifyLocalUser();
        log.d(QStringLiteral("User data loaded: ") + user.id);
        co_return user;
    } catch (...) {
        log.e(
            QStringLiteral("Error loading user data: ") + QString::fromStdString(errorText(std::current_exception())));
        // Rethrown after logging so that the awaiting caller's failure handler still runs.
        throw;
    }
}

QCoro::Task<bool> OptionsCubit::checkMarketStatus(QString userId)
{
    // Exempt users skip the network request and count as open.
    if (AppSettings::marketHoursExemptUserIds().contains(userId))
        co_return true;
    try {
        MarketService market;
        co_return co_await market.isMarketOpen();
    } catch (...) {
        Environment::instance().appLog().e(QStringLiteral("Error checking market status: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
    // Reached only after a failed read, so an unreadable status shows as a closed market instead
    // of turning initialize into an error.
    co_return false;
}

// The market is asked only while the holder is still open once the user has arrived.
void OptionsCubit::initialize()
{
    if (isClosed())
        return;
    m_state.publish(OptionsState::loading());
    // Shared by both steps, so a failure in either one publishes the same error state with that
    // error's text.
    const auto failed = [this](std::exception_ptr error) {
        Environment::instance().captureException(error);
        m_state.publish(OptionsState::failed(QString::fromStdString(errorText(error))));
    };
    launch(
        m_load,
        loadUserData(),
        [this, failed](User user) {
            // The id is copied first because the user is moved into the inner callback's capture,
            // and the order in which the call's arguments are evaluated is unspecified.
            const QString id = user.id;
            launch(
                m_load,
                checkMarketStatus(id),
                [this, user = std::move(user)](bool open) {
                    // Tracked only here, so a screen open is recorded once for each successful
                    // initialize and never for a failed one.
                    trackScreenOpen();
                    m_state.publish(OptionsState::loaded(user, open));
                },
                failed);
        },
        failed);
}

void OptionsCubit::refreshUserData()
{
    // A refresh needs the market flag from a loaded state, so it does nothing while loading, after
    // an error or once closed.
    if (isClosed() || !state().isLoaded())
        return;
    launch(
        m_refresh,
        loadUserData(),
        [this](User user) {
            // Checked again because initialize may have published loading or an error while this
            // request ran; in that case the refreshed user is dropped.
            if (!state().isLoaded())
                return;
            m_state.publish(OptionsState::loaded(std::move(user), state().isMarketOpen));
        },
        [](std::exception_ptr error) {
            Environment &environment = Environment::instance();
            environment.captureException(error);
            environment.appLog().e(
                QStringLiteral("Error refreshing user data: ") + QString::fromStdString(errorText(error)));
        });
}

void OptionsCubit::trackScreenOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Options") },
        { QStringLiteral("matomoName"), QStringLiteral("Options") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}
