#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The trade details screen's server for view tests: no filter sets, no similar trades, AAPL's company
// record, the shared SPY iron condor "share-spy-condor" and the trade log, which accepts records.
class TradeDetailsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TradeDetailsFixtures(QObject *parent = nullptr);
    ~TradeDetailsFixtures() override;

    Q_INVOKABLE void start();
    // The shared trade answers after `milliseconds`.
    Q_INVOKABLE void delaySharedTrade(int milliseconds);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last request to the path ("" when none).
    Q_INVOKABLE QString lastBody(const QString &method, const QString &path) const;
    Q_INVOKABLE static QString clipboardText();

private:
    std::unique_ptr<ApiTestContext> m_context;
};
