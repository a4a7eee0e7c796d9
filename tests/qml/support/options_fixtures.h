#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;
class PinnedClock;

// The option search's server for view tests: the signed-in user "u1" with a watchlist, the enabled kinds
// (SHORT_PUT and LONG_CALL), an open market, and option chains on which five short puts are found, and
// with `withCalls` two long calls that are not OK (AAPL's chain answers after `chainDelayMs`, every other
// chain after `otherChainDelayMs`; a ticker without a chain fails its search).
class OptionsFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OptionsFixtures(QObject *parent = nullptr);
    ~OptionsFixtures() override;

    // tickers: the watchlist; chainTickers: those with a chain.
    Q_INVOKABLE void start(const QStringList &tickers,
        const QStringList &chainTickers,
        int chainDelayMs = 0,
        bool withCalls = false,
        int otherChainDelayMs = 0);
    Q_INVOKABLE void serveProfile(const QStringList &tickers, const QStringList &enabledKinds);
    // Any failure of the profile request (500 with the message).
    Q_INVOKABLE void failProfile(const QString &message);
    // The "/market/status" data, as given (an object without "isOpen" counts as closed).
    Q_INVOKABLE void serveMarketStatus(const QVariantMap &data);
    Q_INVOKABLE void setExemptUserIds(const QString &ids);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;

private:
    std::unique_ptr<ApiTestContext> m_context;
    std::unique_ptr<PinnedClock> m_clock;
};
