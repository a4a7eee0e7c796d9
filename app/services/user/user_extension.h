#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <optional>

// Account-wide reads of the product's server that belong to no single user.
namespace UserExtension
{
// The server's "/app/version" answer: the latest release and where its installers lie. Nothing when the
// request fails or the answer is no object (the failure is logged).
QCoro::Task<std::optional<Json>> getLatestApPVersion();
} // namespace UserExtension
