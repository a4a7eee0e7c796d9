#pragma once

#include <QColor>
#include <QCoro/QCoroTask>

// The window's background effect and the system's own window controls. Only Windows draws either,
// so on this platform every call completes at once and changes nothing.
class WindowEffects
{
public:
    enum class Effect { Disabled, Aero };

    static WindowEffects &instance();

    QCoro::Task<void> initialize();
    QCoro::Task<void> hideWindowControls();
    QCoro::Task<void> showWindowControls();
    QCoro::Task<void> setEffect(Effect effect, QColor tint, bool dark);

private:
    WindowEffects() = default;
};
