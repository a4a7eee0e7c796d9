/*
 * Checks that AppStateHolders creates each state holder as a child object only when its accessor
 * is first called and returns that same holder afterwards. It also checks that the holders are
 * offered through AppScope for as long as they live.
 */
#include "app/main/app_state_holders.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

TEST(AppStateHolders, EachHolderIsCreatedOnItsFirstReadAndKept)
{
    AppStateHolders holders;
    EXPECT_TRUE(holders.findChildren<StateHolder *>().isEmpty());

    TradingCubit *trading = holders.tradingCubit();
    // One read creates only that holder, and the second read returns the same pointer.
    EXPECT_EQ(holders.findChildren<StateHolder *>().size(), 1);
    EXPECT_EQ(holders.tradingCubit(), trading);
    EXPECT_TRUE(trading->state().isInitial());

    EXPECT_TRUE(holders.optionsCubit()->state().isInitial());
    EXPECT_TRUE(holders.socialCubit()->state().isInitial());
    EXPECT_TRUE(holders.backtestCubit()->state().isInitial());
    EXPECT_TRUE(holders.correlationCubit()->state().isInitial());
    EXPECT_FALSE(holders.myUserCubit()->state().hasUser());
    // Six accessors have been read, so six children now exist.
    EXPECT_EQ(holders.findChildren<StateHolder *>().size(), 6);
}

TEST(AppStateHolders, TheScopeOffersThemWhileTheyLiveAndTheyCloseWithIt)
{
    EXPECT_EQ(AppScope::instance().holders(), nullptr);
    QSignalSpy scopeSpy(&AppScope::instance(), &AppScope::holdersChanged);
    auto holders = std::make_unique<AppStateHolders>();
    EXPECT_EQ(AppScope::instance().holders(), holders.get());

    // Reading socialCubit here creates that holder, so its closing can be observed.
    QSignalSpy closedSpy(holders->socialCubit(), &StateHolder::closedChanged);
    holders.reset();
    EXPECT_EQ(closedSpy.count(), 1);
    EXPECT_EQ(AppScope::instance().holders(), nullptr);
    // holdersChanged fired once when the holders were made and once when they were destroyed.
    EXPECT_EQ(scopeSpy.count(), 2);
}
