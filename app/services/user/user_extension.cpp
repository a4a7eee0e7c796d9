/*
 * Fetches the app version answer, turning any failure into a logged error and an empty result.
 */
#include "app/services/user/user_extension.h"

#include "app/core/errors.h"
#include "app/services/api/api_client.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

QCoro::Task<std::optional<Json>> UserExtension::getLatestApPVersion()
{
    try {
        auto outcome = co_await ApiClient::instance().get(QStringLiteral("/app/version"),
            ApiData::reading([](const Json &data) { return Json(ApiData::object(data)); }));
        co_return std::move(outcome).take();
    } catch (...) {
        Environment::instance().appLog().e(QStringLiteral("Error getting app version: ")
            + QString::fromStdString(errorText(std::current_exception())));
    }
    co_return std::nullopt;
}
