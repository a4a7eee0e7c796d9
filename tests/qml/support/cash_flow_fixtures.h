#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The Cash Flow tab's server for view tests: "AAPL" every amount ("SLOW" the same after 1.5 s), "USES"
// only outflows, "NONE" a free cash flow alone (nothing to source or use), "ZZZZ" not found.
class CashFlowFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CashFlowFixtures(QObject *parent = nullptr);
    ~CashFlowFixtures() override;

    Q_INVOKABLE void start();
    // The activities section fails to build until the next start.
    Q_INVOKABLE void failActivitiesSection();
    // The tab's reads of the ticker's cash flow (its five annual statements); the details screen's read of
    // the statements' history, of the same path, is not counted.
    Q_INVOKABLE int requestCount(const QString &ticker) const;

private:
    std::unique_ptr<ApiTestContext> m_context;
};
