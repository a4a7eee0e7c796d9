#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>
#include <memory>

// The shimmer's state: before the animation's first tick (not running) the offset stands at 0.
struct SkeletonAnimationState {
    Q_GADGET
    QML_VALUE_TYPE(skeletonAnimationState)
    Q_PROPERTY(bool isRunning MEMBER isRunning)
    Q_PROPERTY(double offset MEMBER offset)

public:
    bool isRunning = false;
    // The band's horizontal shift in widths of the shimmered area, from -2 to 2.
    double offset = 0;

    static SkeletonAnimationState running(double offset) { return { true, offset }; }

    friend bool operator==(const SkeletonAnimationState &, const SkeletonAnimationState &) = default;
};

// Drives one shimmer: a repeating 1.5 s sweep of the offset from -2 to 2, eased in and out, one state
// per tick. Closing it ends the animation for good; pausing holds it while its view is out of the scene.
class SkeletonAnimationCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SkeletonAnimationState state READ state NOTIFY stateChanged)
    // The animation is ticking.
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged)

public:
    static constexpr int durationMs = 1500;
    static constexpr double fromOffset = -2;
    static constexpr double toOffset = 2;

    explicit SkeletonAnimationCubit(QObject *parent = nullptr);
    ~SkeletonAnimationCubit() override;

    const SkeletonAnimationState &state() const { return m_state.get(); }
    bool ticking() const;

    // The offset at a point of one cycle (0 to 1): the ease-in-out curve, cubic-bezier(0.42, 0, 0.58, 1).
    static double offsetAt(double progress);

    // Creates and starts the animation; a second call, or one after close(), does nothing.
    Q_INVOKABLE void initAnimation();
    void setPaused(bool paused);

Q_SIGNALS:
    void tickingChanged();

protected:
    void onClose() override;

private:
    StateCell<SkeletonAnimationState> m_state { *this };
    std::unique_ptr<QVariantAnimation> m_animation;
};
