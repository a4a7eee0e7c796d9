/*
 * Gives every window-effect call a task that completes at once; instance() hands out one object,
 * made on first use.
 */
#include "app/platform/window/window_effects.h"

WindowEffects &WindowEffects::instance()
{
    static WindowEffects effects;
    return effects;
}

QCoro::Task<void> WindowEffects::initialize()
{
    co_return;
}

QCoro::Task<void> WindowEffects::hideWindowControls()
{
    co_return;
}

QCoro::Task<void> WindowEffects::showWindowControls()
{
    co_return;
}

QCoro::Task<void> WindowEffects::setEffect(Effect, QColor, bool)
{
    co_return;
}
