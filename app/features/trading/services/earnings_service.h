#pragma once

#include "app/core/date_time.h"
#include "app/models/market/earnings.h"
#include "app/services/market/market_data_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A company's earnings calendar for the next-earnings line. "Now" is Clock::now().
class EarningsService
{
public:
    // The company's reports in the server's order; any failure is logged, reported and reads as none.
    QCoro::Task<std::vector<Earnings>> getEarnings(QString ticker);

    // The earliest date after now; none when no date lies after now.
    static std::optional<DateTime> getNextEarningsDate(const std::vector<Earnings> &earnings);
    // The latest date before now; none likewise.
    static std::optional<DateTime> getPreviousEarningsDate(const std::vector<Earnings> &earnings);
    // Whole days from now to the date, truncated toward zero; -1 for none.
    static int64_t calculateDaysUntilEarnings(const std::optional<DateTime> &date);
    // "before_market" for a report time of "BMO" (any case), "after_market" for "AMC", else "unknown".
    static QString getEarningsTime(const Earnings &earnings);
    static void trackEarningsViewed(int64_t days, const QString &ticker);

private:
    MarketDataService m_marketData;
};
