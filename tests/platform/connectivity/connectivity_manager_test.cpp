/*
 * Tests ConnectivityManager's shared instance through a fixture that installs a fresh
 * ConnectivitySource, emits its changed signal by hand and processes events after each emit, since
 * the manager acts on a change later in the event loop. Checks that a loss shows the dialog once
 * until dialogClosed, and that only the latest initialized view answers.
 */
#include "app/platform/connectivity/connectivity_manager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using Kind = ConnectivitySource::Kind;

class ConnectivityWatch : public testing::Test
{
protected:
    ConnectivityWatch()
    {
        auto source = std::make_unique<ConnectivitySource>();
        m_source = source.get();
        m_previous = manager().replaceSource(std::move(source));
    }
    // Closing the dialog and restoring the old source keep the singleton's state from leaking into
    // the next test.
    ~ConnectivityWatch() override
    {
        manager().dialogClosed();
        manager().replaceSource(std::move(m_previous));
    }
    static ConnectivityManager &manager() { return ConnectivityManager::instance(); }
    void change(QList<Kind> kinds)
    {
        Q_EMIT m_source->changed(kinds);
        QCoreApplication::processEvents();
    }

    ConnectivitySource *m_source;

private:
    std::unique_ptr<ConnectivitySource> m_previous;
};

TEST_F(ConnectivityWatch, TwoLossesInARowShowOneAlertAndTheNextLossAfterItShowsItAgain)
{
    QObject view;
    manager().initialize(&view);
    QSignalSpy shown(&manager(), &ConnectivityManager::dialogShowingChanged);
    change({ Kind::None });
    // A second loss while showing emits nothing more; after closing, a list holding None beside
    // Wifi shows it again.
    change({ Kind::None });
    EXPECT_TRUE(manager().isDialogShowing());
    EXPECT_EQ(shown.size(), 1);

    manager().dialogClosed();
    change({ Kind::Wifi });
    EXPECT_FALSE(manager().isDialogShowing());
    change({ Kind::Wifi, Kind::None });
    EXPECT_TRUE(manager().isDialogShowing());
}

TEST_F(ConnectivityWatch, OnlyTheLatestWatchAnswersAndOnlyWhileItsViewIsThere)
{
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    manager().initialize(first.get());
    manager().initialize(second.get());
    QSignalSpy shown(&manager(), &ConnectivityManager::dialogShowingChanged);
    change({ Kind::None });
    EXPECT_EQ(shown.size(), 1);
    manager().dialogClosed();

    // The loss is shown after the current event: a view that goes before then shows nothing.
    Q_EMIT m_source->changed({ Kind::None });
    // second was the latest view, and first is not used in its place.
    second.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(manager().isDialogShowing());
    change({ Kind::None });
    EXPECT_FALSE(manager().isDialogShowing());
}
} // namespace
