/*
 * Asks the server for the latest versions map. A missing answer becomes an empty object, and any
 * thrown error becomes PlainException carrying the error's text.
 */
#include "app/features/updater/services/updater_service.h"

#include "app/core/errors.h"
#include "app/services/user/user_extension.h"

QCoro::Task<Json> UpdaterService::getLatestAppVersions()
{
    std::optional<Json> versions;
    try {
        versions = co_await UserExtension::getLatestApPVersion();
    } catch (...) {
        throw PlainException("Failed to fetch app versions: " + errorText(std::current_exception()));
    }
    co_return versions.value_or(Json::object());
}
