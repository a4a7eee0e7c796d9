#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

struct CorrelationFixture;

// The similar-chart search for view tests: a fresh environment signed in, the REST server with Apple
// and candles for every instrument, and the correlation service on a server of its own, answering the
// instruments asked for in turn with the given numbers of matches.
class CorrelationFixtures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CorrelationFixtures(QObject *parent = nullptr);
    ~CorrelationFixtures() override;

    // matchesPerInstrument[k]: the matches of the k-th instrument asked for (none past the list);
    // the first answer comes after `firstAnswerDelay` milliseconds, and not while it is held.
    Q_INVOKABLE void start(const QVariantList &matchesPerInstrument, int firstAnswerDelay = 0);
    Q_INVOKABLE void holdFirstAnswer(bool held) { m_firstAnswerHeld = held; }
    Q_INVOKABLE int correlationRequestCount() const;

private:
    std::unique_ptr<CorrelationFixture> m_context;
    bool m_firstAnswerHeld = false;
};
