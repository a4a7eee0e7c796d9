#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

class QQuickWindow;

// When a screen has settled: no server request under way, and nothing shown that is still loading (no
// page transition, no image or component being loaded, no loading spinner, no state holder on screen
// whose state says it is loading).

// Why the window is not settled yet, or nothing when it is.
std::optional<QString> unsettledReason(QQuickWindow &window);

// Waits until the window has stayed settled for `quiet`. Gives the last reason when `limit` passed first.
QCoro::Task<std::optional<QString>> waitUntilSettled(
    QQuickWindow &window, std::chrono::milliseconds quiet, std::chrono::milliseconds limit);
