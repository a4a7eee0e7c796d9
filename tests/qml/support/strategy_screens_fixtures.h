#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// The strategy screens' server for view tests: a user who enabled SHORT_PUT, no trades, the SHORT_PUT
// filter set, and saves that succeed until told otherwise.
class StrategyScreensFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StrategyScreensFixtures(QObject *parent = nullptr);
    ~StrategyScreensFixtures() override;

    Q_INVOKABLE void start();
    // Saving the selection fails (500).
    Q_INVOKABLE void failSaves();
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last request to the path ("" when none).
    Q_INVOKABLE QString lastBody(const QString &method, const QString &path) const;
    // A strategy definition with only an id (one that the catalogue may not know).
    Q_INVOKABLE static QVariant bareDefinition(const QString &id);

private:
    std::unique_ptr<ApiTestContext> m_context;
};
