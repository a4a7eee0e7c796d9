#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiTestContext;

// A scripted market server for view tests of the home screen: a fresh environment signed in, every
// route the screen reads answered with a small market (three funds of 40 trading days, twelve gainers,
// three losers, sectors and indicator lists with a month of candles for each ticker), and what was
// asked. Tests replace single answers with serve() or fail().
class HomeFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HomeFixtures(QObject *parent = nullptr);
    ~HomeFixtures() override;

    Q_INVOKABLE void start();
    // Answers GET `path` with `data` (a JavaScript value) in the server's envelope, `delayMs` late.
    Q_INVOKABLE void serve(const QString &path, const QVariant &data, int delayMs = 0);
    Q_INVOKABLE void fail(const QString &path, int status, const QString &message);
    Q_INVOKABLE int requestCount(const QString &path) const;
    // The stocks `first`, `first`1, ... as a market list of `count` items, each with every figure.
    Q_INVOKABLE QVariantList stocks(const QString &first, int count) const;
    // The verdict colour of a loss.
    Q_INVOKABLE QColor lossColor() const;

private:
    std::unique_ptr<ApiTestContext> m_context;
};
