#pragma once

#include <chrono>

// The active-search view's analytics: when a search starts and when it completes. Keeps nothing.
class ActiveSearchService
{
public:
    void trackSearchStarted(int companiesCount) const;
    // duration: recorded in whole seconds, fractions dropped.
    void trackSearchCompleted(int companiesSearched, std::chrono::microseconds duration, int tradesFound) const;
};
