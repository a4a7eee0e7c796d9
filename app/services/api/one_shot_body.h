#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never rewound. Qt's HTTP layer silently sends a request
// again when the connection drops before the answer; with a body it cannot rewind, it reports the
// failure instead, so a request that changes data on the server reaches it at most once.
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray data, QObject *parent);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 size() const override { return m_data.size(); }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};
