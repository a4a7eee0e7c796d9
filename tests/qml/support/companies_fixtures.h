#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The companies screen's server for view tests: four companies (AAPL, MSFT, NVDA, TSLA), a user who
// watches MSFT, and the add and watchlist requests, which succeed until told otherwise.
class CompaniesFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CompaniesFixtures(QObject *parent = nullptr);
    ~CompaniesFixtures() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void refuseAdding();
    // The signed-in user, and so the watchlist, cannot be read (500).
    Q_INVOKABLE void failProfile();
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last request to the path ("" when none).
    Q_INVOKABLE QString lastBody(const QString &method, const QString &path) const;

private:
    std::unique_ptr<ApiTestContext> m_context;
};
