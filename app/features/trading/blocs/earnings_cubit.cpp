/*
 * Loads a company's earnings reports through EarningsService and publishes the next-earnings
 * state: loading first, then empty, loaded or failed. For the loaded state, the service gives the
 * next and previous dates. The report on each date supplies the time and EPS figures. A view is
 * then tracked with the days until the next report.
 */
#include "app/features/trading/blocs/earnings_cubit.h"

#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <algorithm>

QString EarningsState::nextEarningsText() const
{
    if (!isLoaded() || !nextEarningsDate)
        return {};
    return QStringLiteral(" Next earnings date: ") + NumberFormat::qDay(*nextEarningsDate);
}

void EarningsCubit::calculateEarnings(const Company &company)
{
    calculate(company.ticker);
}

void EarningsCubit::calculateEarnings(const QVariant &company)
{
    // A QVariant that holds anything other than a Company is loaded with an empty ticker rather
    // than refused.
    calculate(company.metaType() == QMetaType::fromType<Company>()
            ? static_cast<const Company *>(company.constData())->ticker
            : QString());
}

void EarningsCubit::calculate(const QString &ticker)
{
    m_state.publish(EarningsState::loading());
    launch(
        m_load,
        m_service.getEarnings(ticker),
        [this, ticker](std::vector<Earnings> earnings) {
            if (earnings.empty()) {
                m_state.publish(EarningsState::empty(QStringLiteral("No earnings data available")));
                return;
            }
            const auto next = EarningsService::getNextEarningsDate(earnings);
            const auto previous = EarningsService::getPreviousEarningsDate(earnings);
            if (!next) {
                m_state.publish(EarningsState::empty(QStringLiteral("No upcoming earnings")));
                return;
            }
            // Finds the report dated exactly on the given day. If none matches, it falls back to
            // the first report, which exists because the empty case has already returned.
            const auto entryOn = [&](const DateTime &date) -> const Earnings & {
                const auto found = std::find_if(
                    earnings.begin(), earnings.end(), [&](const Earnings &entry) { return entry.date == date; });
                return found == earnings.end() ? earnings.front() : *found;
            };
            const Earnings &nextReport = entryOn(*next);
            EarningsState loaded = EarningsState::of(EarningsState::Kind::Loaded);
            loaded.nextEarningsDate = next;
            loaded.previousEarningsDate = previous;
            loaded.daysUntilEarnings = EarningsService::calculateDaysUntilEarnings(next);
            loaded.earningsTime = EarningsService::getEarningsTime(nextReport);
            loaded.estimatedEPS = nextReport.estimatedEPS;
            loaded.previousActualEPS = previous ? entryOn(*previous).actualEPS : std::nullopt;
            loaded.earnings = std::move(earnings);
            // Read before the state is moved into publish, since loaded must not be used after the
            // move.
            const int64_t days = loaded.daysUntilEarnings;
            m_state.publish(std::move(loaded));
            EarningsService::trackEarningsViewed(days, ticker);
        },
        [this](std::exception_ptr error) {
            // Any failure of the load is reported, then replaced by the fixed error state with its
            // message and code.
            Environment::instance().captureException(error);
            m_state.publish(EarningsState::failed());
        });
}
