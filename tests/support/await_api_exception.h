#pragma once

#include "app/services/api/api_exception.h"
#include "await_task.h"

#include <gtest/gtest.h>

// The ApiException that a task ends with; anything else fails the test (and gives an empty exception).
template <typename T> ApiException awaitApiException(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
        ADD_FAILURE() << "the task ended without an ApiException";
    } catch (const ApiException &error) {
        return error;
    } catch (const std::exception &error) {
        ADD_FAILURE() << "the task ended with another error: " << error.what();
    }
    return ApiException({}, {});
}
