#pragma once

#include "app/features/correlation/blocs/correlation_cubit.h"
#include "app/features/options/blocs/backtest_cubit.h"
#include "app/features/options/blocs/options_cubit.h"
#include "app/features/social/blocs/social_cubit.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/features/user/blocs/my_user_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The app-wide state holders that the root view provides to every screen once start-up has completed.
// Each is created on its first read and closed when the root view lets go of them.
class AppStateHolders : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyUserCubit *myUserCubit READ myUserCubit CONSTANT)
    Q_PROPERTY(BacktestCubit *backtestCubit READ backtestCubit CONSTANT)
    Q_PROPERTY(CorrelationCubit *correlationCubit READ correlationCubit CONSTANT)
    Q_PROPERTY(TradingCubit *tradingCubit READ tradingCubit CONSTANT)
    Q_PROPERTY(OptionsCubit *optionsCubit READ optionsCubit CONSTANT)
    Q_PROPERTY(SocialCubit *socialCubit READ socialCubit CONSTANT)

public:
    explicit AppStateHolders(QObject *parent = nullptr);
    ~AppStateHolders() override;

    MyUserCubit *myUserCubit() const { return created(m_myUser); }
    BacktestCubit *backtestCubit() const { return created(m_backtest); }
    CorrelationCubit *correlationCubit() const { return created(m_correlation); }
    TradingCubit *tradingCubit() const { return created(m_trading); }
    OptionsCubit *optionsCubit() const { return created(m_options); }
    SocialCubit *socialCubit() const { return created(m_social); }

private:
    template <typename Holder> Holder *created(QPointer<Holder> &slot) const
    {
        if (!slot)
            slot = new Holder(const_cast<AppStateHolders *>(this));
        return slot;
    }

    mutable QPointer<MyUserCubit> m_myUser;
    mutable QPointer<BacktestCubit> m_backtest;
    mutable QPointer<CorrelationCubit> m_correlation;
    mutable QPointer<TradingCubit> m_trading;
    mutable QPointer<OptionsCubit> m_options;
    mutable QPointer<SocialCubit> m_social;
};

// Where screens (QML and C++) find the app-wide holders: null until the root view provides them.
class AppScope : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppStateHolders *holders READ holders NOTIFY holdersChanged)

public:
    static AppScope &instance();
    static AppScope *create(QQmlEngine *, QJSEngine *);

    AppStateHolders *holders() const { return m_holders; }

Q_SIGNALS:
    void holdersChanged();

private:
    friend class AppStateHolders;
    AppScope() = default;
    void setHolders(AppStateHolders *holders);

    QPointer<AppStateHolders> m_holders;
};
