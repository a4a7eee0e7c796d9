#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The splash screen's rotating status line: "Waking up..." and then the fixed messages in an order
// shuffled once per screen, round and round. The view runs the timer and animations and asks here
// for the next message and for the animation curves.
class SplashScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY messageChanged)
    Q_PROPERTY(QStringList shuffledMessages READ shuffledMessages CONSTANT)

public:
    static const QString openingMessage;
    // The fixed messages in their own order.
    static const QStringList &messages();

    explicit SplashScreenState(QObject *parent = nullptr);

    QString message() const { return m_shuffledMessages.at(m_currentIndex); }
    int currentIndex() const { return m_currentIndex; }
    const QStringList &shuffledMessages() const { return m_shuffledMessages; }

    // Moves to the next message, after the last one back to the first.
    Q_INVOKABLE void changeMessage();

    // The message line's opacity at a point of its fade run (0 to 1): it fades in, easing in, over
    // the first half and stays fully visible over the second.
    Q_INVOKABLE static qreal messageOpacity(qreal fade);
    // How far below its place the line stands, as a fraction of its height, at a point of its slide
    // run (0 to 1): from 0.3 up to 0, easing out.
    Q_INVOKABLE static qreal slideOffset(qreal slide);

Q_SIGNALS:
    void messageChanged();

private:
    QStringList m_shuffledMessages;
    int m_currentIndex = 0;
};
