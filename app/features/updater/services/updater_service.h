#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>

// What the updater knows of the latest release.
namespace UpdaterService
{
// The server's versions map ("appVersion", "win", ...); empty when the server named nothing or could not
// be asked. Any other failure becomes PlainException("Failed to fetch app versions: ...").
QCoro::Task<Json> getLatestAppVersions();
} // namespace UpdaterService
