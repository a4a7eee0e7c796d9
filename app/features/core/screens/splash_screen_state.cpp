/*
 * Keeps the same rotating status line as the splash holder, held as plain QObject properties. The
 * shuffled list is built in the constructor body. changeMessage moves an index and emits one
 * signal that serves both the message and the index.
 */
#include "app/features/core/screens/splash_screen_state.h"

#include <QEasingCurve>
#include <QRandomGenerator>
#include <algorithm>
#include <random>

const QString SplashScreenState::openingMessage = QStringLiteral("Waking up...");

const QStringList &SplashScreenState::messages()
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

SplashScreenState::SplashScreenState(QObject *parent)
    : QObject(parent)
    , m_shuffledMessages(messages())
{
    std::mt19937 generator(QRandomGenerator::global()->generate());
    std::shuffle(m_shuffledMessages.begin(), m_shuffledMessages.end(), generator);
    // Prepending after the shuffle keeps the opening message at index 0, where m_currentIndex
    // starts.
    m_shuffledMessages.prepend(openingMessage);
}

void SplashScreenState::changeMessage()
{
    // Wraps over the 20 entries: index 19 goes back to 0.
    m_currentIndex = (m_currentIndex + 1) % m_shuffledMessages.size();
    Q_EMIT messageChanged();
}

qreal SplashScreenState::messageOpacity(qreal fade)
{
    return QEasingCurve(QEasingCurve::InCubic).valueForProgress(std::clamp(fade * 2, 0.0, 1.0));
}

qreal SplashScreenState::slideOffset(qreal slide)
{
    // Slide 0 gives 0.3 and slide 1 gives 0. Slide 0.5 gives 0.3 × (1 − 0.875) = 0.0375, since the
    // eased-out curve is already most of the way there.
    return 0.3 * (1.0 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(slide, 0.0, 1.0)));
}
