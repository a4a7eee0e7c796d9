#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a screen's body shows: its content, or one of the common states in its place. Holders put it
// in their state so a screen switches its body on one value (`ScreenStateView.status`).
namespace ScreenStatuses
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ScreenStatus)

enum class ScreenStatus { Content, Loading, Error, Empty };
Q_ENUM_NS(ScreenStatus)
} // namespace ScreenStatuses

using ScreenStatuses::ScreenStatus;
