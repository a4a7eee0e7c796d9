#pragma once

#include <QString>

// The strategy details screen's analytics.
class StrategyDetailsService
{
public:
    static void trackScreenOpen(const QString &strategyId);
};
