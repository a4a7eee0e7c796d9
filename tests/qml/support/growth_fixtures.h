#pragma once

#include "app/features/company/company_details/tabs/blocs/company_growth_cubit_v2.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Growth tab's server for view tests: ACME's estimates, statements, key metrics and analyst
// coverage (`coverageCount` entries published a day apart from 2024-03-04, the first without a firm),
// no competitors and no prices. `withTargets` false leaves every entry without a price target.
class GrowthFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GrowthFixtures(QObject *parent = nullptr);
    ~GrowthFixtures() override;

    Q_INVOKABLE void start(int coverageCount, bool withTargets = true);

private:
    std::unique_ptr<ApiTestContext> m_context;
};

// A Growth holder whose earnings-per-share section cannot be built.
class BrokenEpsGrowthCubit : public CompanyGrowthCubitV2
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrokenEpsGrowthCubit(QObject *parent = nullptr)
        : CompanyGrowthCubitV2(parent)
    {
    }

protected:
    GrowthSection buildEpsForecast(const CompanyGrowthState &state) const override;
};
