#pragma once

#include "app/platform/notifications/push_messaging.h"

#include <optional>
#include <stdexcept>

// A push service for tests: it answers permission with the given status, issues the given token and
// fails its permission request when told to.
class FakePushMessaging : public PushMessaging
{
public:
    AuthorizationStatus status = AuthorizationStatus::Authorized;
    std::optional<QString> token;
    bool failPermission = false;

    QCoro::Task<NotificationSettings> requestPermission(PermissionRequest) override
    {
        if (failPermission)
            throw std::runtime_error("push service unavailable");
        co_return NotificationSettings { status };
    }
    QCoro::Task<std::optional<QString>> getToken() override { co_return token; }
};
