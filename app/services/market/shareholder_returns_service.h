#pragma once

#include "app/core/json.h"

#include <QCoro/QCoroTask>
#include <QString>

class ApiClient;

// A company's total returns beside the market's ("returns" and "marketReturns").
class ShareholderReturnsService
{
public:
    // Over the process-wide ApiClient.
    ShareholderReturnsService();

    // The answer's data as it came; a failure is logged and then reaches the caller.
    QCoro::Task<Json> getShareholderReturns(QString ticker);

private:
    ApiClient &m_api;
};
