#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The splash screen's status line: the message shown and its place in the round.
struct SplashState {
    Q_GADGET
    QML_VALUE_TYPE(splashState)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int currentIndex MEMBER currentIndex)

public:
    QString message;
    int currentIndex = 0;

    friend bool operator==(const SplashState &, const SplashState &) = default;
};

// The splash screen's holder: "Waking up..." and then the fixed messages in an order shuffled once per
// screen, round and round. The view runs the timer and animations and asks here for the next message
// and for the animation curves.
class SplashCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SplashState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QStringList shuffledMessages READ shuffledMessages CONSTANT)

public:
    static const QString openingMessage;
    // The fixed messages in their own order.
    static const QStringList &messages();

    explicit SplashCubit(QObject *parent = nullptr);

    const SplashState &state() const { return m_state.get(); }
    const QStringList &shuffledMessages() const { return m_shuffledMessages; }

    // Moves to the next message, after the last one back to the first.
    Q_INVOKABLE void changeMessage();

    // The message line's opacity at a point of its fade run (0 to 1): it fades in, easing in, over
    // the first half and stays fully visible over the second.
    Q_INVOKABLE static qreal messageOpacity(qreal fade);
    // How far below its place the line stands, as a fraction of its height, at a point of its slide
    // run (0 to 1): from 0.3 up to 0, easing out.
    Q_INVOKABLE static qreal slideOffset(qreal slide);

private:
    static QStringList shuffled();

    const QStringList m_shuffledMessages;
    StateCell<SplashState> m_state;
};
