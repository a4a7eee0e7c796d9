#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

struct DemoFixture;

// The demo server in this process, with the demo user signed in through the sign-in services, for view
// tests that walk the app against it. Each start is a fresh server (a fresh journal).
class DemoServerFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DemoServerFixtures(QObject *parent = nullptr);
    ~DemoServerFixtures() override;

    // False when the sign-in is refused.
    Q_INVOKABLE bool start();

private:
    std::unique_ptr<DemoFixture> m_demo;
};
