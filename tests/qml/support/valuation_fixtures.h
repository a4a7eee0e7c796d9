#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Valuation tab's server for view tests: two years of ACME's ratios with every card figure, the
// peer averages, a DCF valuation and two competitors with their ratios, answered at once or, once
// held, ACME's ratios when the test releases them.
class ValuationFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ValuationFixtures(QObject *parent = nullptr);
    ~ValuationFixtures() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void startWithRatiosHeld();
    Q_INVOKABLE void releaseRatios() { m_ratiosReleased = true; }

private:
    std::unique_ptr<ApiTestContext> m_context;
    bool m_ratiosReleased = false;
};
