#pragma once

#include "app/features/company/company_details/tabs/blocs/company_earnings_cubit_v2.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Earnings tab's server for view tests: ACME's key metrics, peer averages and ratios, answered at
// once or, once held, each when the test releases it; or a key-metrics answer without records.
class EarningsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EarningsFixtures(QObject *parent = nullptr);
    ~EarningsFixtures() override;

    Q_INVOKABLE void start();
    // The ratios answer at once; the key metrics and the averages wait for release("metrics") and
    // release("averages").
    Q_INVOKABLE void startHeld();
    Q_INVOKABLE void release(const QString &part);
    Q_INVOKABLE void startWithoutKeyMetrics();
    Q_INVOKABLE int requestCount() const;

private:
    std::unique_ptr<ApiTestContext> m_context;
    QSet<QString> m_released;
};

// An Earnings holder whose return-on-equity section cannot be built.
class BrokenEquityEarningsCubit : public CompanyEarningsCubitV2
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrokenEquityEarningsCubit(QObject *parent = nullptr)
        : CompanyEarningsCubitV2(parent)
    {
    }

protected:
    EarningsComparisonSection buildComparison(ReturnFigure figure, const CompanyEarningsState &state) const override;
};
