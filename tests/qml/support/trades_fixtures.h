#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;
class PinnedClock;

// The Trades tab's server for view tests, ticker ACME, with "now" pinned to July 15, 2024: a number of
// insider trades (the newest a grant, then sales and purchases), three congressional trades of the last
// 90 days and one older, six major shareholders and a number of institutional holdings of the last
// quarter (and the same of the quarter before). Every answer waits `wait` milliseconds.
class TradesFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TradesFixtures(QObject *parent = nullptr);
    ~TradesFixtures() override;

    Q_INVOKABLE void start(int insiderTrades, int holdings, bool twoQuarters, int wait = 0);
    // Every request fails with HTTP 500.
    Q_INVOKABLE void startFailing();

private:
    std::unique_ptr<PinnedClock> m_clock;
    std::unique_ptr<ApiTestContext> m_context;
};
