#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Valuation tab's server for view tests: two years of ACME's ratios with every card figure, the
// peer averages, a DCF valuation and two competitors with their ratios; the ratios and the competitor
// list answer after their own waits (milliseconds).
class ValuationFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ValuationFixtures(QObject *parent = nullptr);
    ~ValuationFixtures() override;

    Q_INVOKABLE void start(int ratiosWait, int competitorsWait);

private:
    std::unique_ptr<ApiTestContext> m_context;
};
