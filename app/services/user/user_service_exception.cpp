/*
 * Decides whether a failure is a refused sign-in, first by the code and status that the two typed
 * exceptions carry, then by the message text.
 */
#include "app/services/user/user_service_exception.h"

#include "app/services/api/api_exception.h"

namespace
{
bool isRefusal(const std::optional<QString> &code, std::optional<int> statusCode)
{
    return statusCode == 401 || code == QStringLiteral("UNAUTHORIZED");
}
} // namespace

bool isUnauthorizedFailure(const std::exception &error)
{
    if (const auto *serviceError = dynamic_cast<const UserServiceException *>(&error)) {
        if (isRefusal(serviceError->code(), serviceError->statusCode()))
            return true;
    } else if (const auto *apiError = dynamic_cast<const ApiException *>(&error)) {
        if (isRefusal(apiError->code(), apiError->statusCode()))
            return true;
    }
    // Also reached when a typed error carries neither sign, so a message holding "401" still
    // counts.
    const QString text = QString::fromStdString(errorText(error));
    return text.contains(QStringLiteral("401")) || text.contains(QStringLiteral("Unauthorized"));
}
