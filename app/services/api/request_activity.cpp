/*
 * A process-wide atomic count, raised by each Scope on construction, lowered on destruction, read
 * by pending().
 */
#include "app/services/api/request_activity.h"

#include <atomic>

namespace
{
std::atomic<int> pendingRequests { 0 };
} // namespace

int RequestActivity::pending()
{
    return pendingRequests.load();
}

RequestActivity::Scope::Scope()
{
    ++pendingRequests;
}

RequestActivity::Scope::~Scope()
{
    --pendingRequests;
}
