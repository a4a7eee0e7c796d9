/*
 * Holds the splash status line as published states. It keeps a once-shuffled copy of the fixed
 * messages with the opening message prepended, an index that steps through it round and round, and
 * two easing helpers the view samples for its fade and slide.
 */
#include "app/features/core/blocs/splash_cubit.h"

#include <QEasingCurve>
#include <QRandomGenerator>
#include <algorithm>
#include <random>

const QString SplashCubit::openingMessage = QStringLiteral("Waking up...");

const QStringList &SplashCubit::messages()
{
    static const QStringList list {
        QStringLiteral("Talking to servers..."),
        QStringLiteral("Doing serious thinking..."),
        QStringLiteral("Talking to market gods..."),
        QStringLiteral("Checking futures..."),
        QStringLiteral("Reading tea leaves..."),
        QStringLiteral("Consulting the oracle..."),
        QStringLiteral("Analyzing trends..."),
        QStringLiteral("Counting tendies..."),
        QStringLiteral("Calibrating algorithms..."),
        QStringLiteral("Summoning bulls..."),
        QStringLiteral("Feeding the bears..."),
        QStringLiteral("Checking VIX levels..."),
        QStringLiteral("Loading option chains..."),
        QStringLiteral("Calculating Greeks..."),
        QStringLiteral("Finding alpha..."),
        QStringLiteral("Maximizing gains..."),
        QStringLiteral("Minimizing risks..."),
        QStringLiteral("Preparing charts..."),
        QStringLiteral("Almost there..."),
    };
    return list;
}

QStringList SplashCubit::shuffled()
{
    QStringList list = messages();
    // Seeded from Qt's global generator, so each holder gets its own order; the opening message is
    // added after the shuffle so it always comes first.
    std::mt19937 generator(QRandomGenerator::global()->generate());
    std::shuffle(list.begin(), list.end(), generator);
    list.prepend(openingMessage);
    return list;
}

SplashCubit::SplashCubit(QObject *parent)
    : StateHolder(parent)
    , m_shuffledMessages(shuffled())
    , m_state(*this, SplashState { m_shuffledMessages.first(), 0 })
{
}

void SplashCubit::changeMessage()
{
    // With 19 fixed messages plus the opening one the list holds 20, so index 19 wraps to 0 and
    // the opening message returns each round.
    const int next = int((state().currentIndex + 1) % m_shuffledMessages.size());
    m_state.publish(SplashState { m_shuffledMessages.at(next), next });
}

qreal SplashCubit::messageOpacity(qreal fade)
{
    // Doubling makes the curve finish halfway: fade 0.25 gives progress 0.5 and opacity 0.125,
    // while any fade from 0.5 on gives 1.
    return QEasingCurve(QEasingCurve::InCubic).valueForProgress(std::clamp(fade * 2, 0.0, 1.0));
}

qreal SplashCubit::slideOffset(qreal slide)
{
    return 0.3 * (1.0 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(slide, 0.0, 1.0)));
}
