/*
 * Runs a looping, linear 0-to-1 QVariantAnimation and publishes a running state on each tick, its
 * offset eased through offsetAt. The animation exists from initAnimation() until onClose stops and
 * drops it.
 */
#include "app/widgets/loading/skeletons/skeleton_animation_cubit.h"

#include <QEasingCurve>
#include <QPointF>

namespace
{
const QEasingCurve &easeInOut()
{
    // Built once, on first use, and shared by every instance.
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        // The curve is symmetric, so progress 0.5 maps to 0.5 and offsetAt(0.5) = -2 + 4 × 0.5 =
        // 0.
        bezier.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return bezier;
    }();
    return curve;
}
} // namespace

SkeletonAnimationCubit::SkeletonAnimationCubit(QObject *parent)
    : StateHolder(parent)
{
}

SkeletonAnimationCubit::~SkeletonAnimationCubit()
{
    close();
}

bool SkeletonAnimationCubit::ticking() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

double SkeletonAnimationCubit::offsetAt(double progress)
{
    return fromOffset + (toOffset - fromOffset) * easeInOut().valueForProgress(progress);
}

void SkeletonAnimationCubit::initAnimation()
{
    if (m_animation || isClosed())
        return;
    m_animation = std::make_unique<QVariantAnimation>();
    // The curve is applied by offsetAt, so the animation itself runs linearly over one cycle.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(durationMs);
    // -1 loops without end: after each 1.5 s cycle the sweep starts again at -2.
    m_animation->setLoopCount(-1);
    connect(m_animation.get(), &QVariantAnimation::valueChanged, this, [this](const QVariant &progress) {
        m_state.publish(SkeletonAnimationState::running(offsetAt(progress.toDouble())));
    });
    connect(m_animation.get(), &QAbstractAnimation::stateChanged, this, &SkeletonAnimationCubit::tickingChanged);
    m_animation->start();
}

void SkeletonAnimationCubit::setPaused(bool paused)
{
    // Before initAnimation() or after close() there is no animation to pause or resume.
    if (!m_animation)
        return;
    if (paused && m_animation->state() == QAbstractAnimation::Running)
        m_animation->pause();
    else if (!paused && m_animation->state() == QAbstractAnimation::Paused)
        m_animation->resume();
}

void SkeletonAnimationCubit::onClose()
{
    if (!m_animation)
        return;
    // Disconnecting first keeps stop() from reaching tickingChanged or publishing a state; the
    // single tickingChanged below reports the end.
    m_animation->disconnect(this);
    m_animation->stop();
    m_animation.reset();
    Q_EMIT tickingChanged();
}
