#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The trade journal's server for view tests, signed in as "u1": a log of a buy of AAPL today (with a
// commission and notes) and a sell to close of MSFT yesterday (neither), records that succeed, AAPL's
// company (SPY's is unknown), and the journal's trades: "t-1", an open AAPL short put, which closes and
// deletes until told otherwise, and "t-0", a closed SPY condor.
class JournalFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit JournalFixtures(QObject *parent = nullptr);
    ~JournalFixtures() override;

    Q_INVOKABLE void start();
    // The log cannot be read (500); `serveLog` serves it again.
    Q_INVOKABLE void failLog();
    Q_INVOKABLE void serveLog();
    // The log as after the record that a POST answers: a buy of NVDA today, before the other two.
    Q_INVOKABLE void serveLogWithRecord();
    // The journal's trades cannot be read (500); `serveTrades` serves them again.
    Q_INVOKABLE void failTrades();
    Q_INVOKABLE void serveTrades();
    // A journal of `trades` open AAPL short puts ("t-0" first) and `entries` buys of MSFT ("e-0" first).
    Q_INVOKABLE void serveLongJournal(int trades, int entries);
    // Closing "t1" is refused once (400), then succeeds.
    Q_INVOKABLE void refuseCloseOnce();
    // Deleting "t-1" fails once (500), then succeeds.
    Q_INVOKABLE void failDeleteOnce();
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last request to the path ("" when none).
    Q_INVOKABLE QString lastBody(const QString &method, const QString &path) const;

private:
    std::unique_ptr<ApiTestContext> m_context;
};
