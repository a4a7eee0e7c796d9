#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Dividends tab's server for view tests: ACME's two years of statements and ratios (answering after
// `statementsWait` milliseconds), its profile, the market's ratios and its peer averages.
class DividendsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DividendsFixtures(QObject *parent = nullptr);
    ~DividendsFixtures() override;

    Q_INVOKABLE void start(int statementsWait);
    // Dividends of 5 million against a net income of 4 million: a payout ratio of 125.
    Q_INVOKABLE void startOverpaying();
    // The cash-flow request fails.
    Q_INVOKABLE void startFailing();

private:
    std::unique_ptr<ApiTestContext> m_context;
};
