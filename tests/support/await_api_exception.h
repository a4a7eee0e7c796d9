#pragma once

#include "app/services/api/api_exception.h"
#include "await_task.h"

#include <gtest/gtest.h>

// The exception of type Error that a task ends with; anything else fails the test and gives `orElse`.
template <typename Error, typename T> Error awaitFailure(QCoro::Task<T> task, Error orElse)
{
    try {
        awaitTask(std::move(task));
        ADD_FAILURE() << "the task ended without the expected error";
    } catch (const Error &error) {
        return error;
    } catch (const std::exception &error) {
        ADD_FAILURE() << "the task ended with another error: " << error.what();
    }
    return orElse;
}

// The ApiException that a task ends with; anything else fails the test (and gives an empty exception).
template <typename T> ApiException awaitApiException(QCoro::Task<T> task)
{
    return awaitFailure(std::move(task), ApiException({}, {}));
}
