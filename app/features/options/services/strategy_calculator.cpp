/*
 * Turns a list of selected strategy ids into per-kind searches on the global thread pool and
 * gathers their outcomes. kinds() holds the fixed table of searchable kinds.
 * calculateAllStrategiesForCompany walks that table and starts calculateTradesForStrategy for each
 * selected kind. It then awaits the jobs in table order, announcing each one and sorting the
 * outcomes into trades and failures. Each job copies its inputs into a message, picks the user's
 * filter set or the defaults, and runs StrategyService::findTrades with every exception turned
 * into error text.
 */
#include "app/features/options/services/strategy_calculator.h"

#include "app/core/errors.h"
#include "app/services/api/reply_reading.h"

#include <QCoro/QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

const std::vector<StrategyCalculator::Kind> &StrategyCalculator::kinds()
{
    // Built once on the first call and never changed, so the Kind pointers held by running
    // searches stay valid. The last two fields are the optional minimum and maximum DTE: five
    // kinds set 40 to 100, and the rest set none.
    static const std::vector<Kind> table = {
        { "SHORT_PUT", "Starting Short options strategy", true, "put", {}, {} },
        { "SHORT_CALL", "Starting Short calls options strategy", true, "call", {}, {} },
        { "CREDIT_PUT_SPREAD", "Starting Credit Vertical Puts options strategy", true, "put", {}, {} },
        { "CREDIT_CALL_SPREAD", "Starting Credit Vertical Calls options strategy", true, "call", {}, {} },
        { "DEBIT_PUT_SPREAD", "Starting Debit Vertical Puts options strategy", false, "put", {}, {} },
        { "DEBIT_CALL_SPREAD", "Starting Debit Vertical Calls options strategy", false, "call", {}, {} },
        { "LONG_BUTTERFLY", "Starting Long Butterflies options strategy", false, "put", 40, 100 },
        { "SHORT_IRON_CONDOR", "Starting Short Iron Condors options strategy", true, "put", {}, {} },
        { "LONG_IRON_CONDOR", "Starting Long Iron Condors options strategy", false, "put", 40, 100 },
        { "LONG_CALL", "Starting Long calls options strategy", false, "call", {}, {} },
        { "LONG_PUT", "Starting Long puts options strategy", false, "put", {}, {} },
        { "SHORT_BUTTERFLY", "Starting Short Butterflies options strategy", true, "put", {}, {} },
        { "SHORT_STRANGLE", "Starting Short Strangles options strategy", true, "put", {}, {} },
        { "LONG_STRANGLE", "Starting Long Strangles options strategy", false, "put", 40, 100 },
        { "SHORT_STRADDLE", "Starting Short Straddles options strategy", true, "put", 40, 100 },
        { "LONG_STRADDLE", "Starting Long Straddles options strategy", false, "put", 40, 100 },
    };
    return table;
}

QCoro::Task<CompanyStrategiesOutcome> StrategyCalculator::calculateAllStrategiesForCompany(SearchProgress progress,
    std::shared_ptr<const OptionChain> chain,
    QStringList strategyIds,
    std::shared_ptr<const StrategyFilterMap> filters)
{
    // Every job starts now; they are awaited, and announced, in the table's order.
    struct Started {
        const Kind *kind;
        QCoro::Task<StrategyKindOutcome> job;
    };
    std::vector<Started> started;
    // Iterating the table rather than strategyIds means unknown ids are ignored and a duplicated
    // id still starts only one job; if nothing matches, the outcome is empty.
    for (const Kind &kind : kinds()) {
        if (strategyIds.contains(QLatin1String(kind.id))) {
            started.push_back({ &kind,
                calculateTradesForStrategy(kind.isShort,
                    chain,
                    QString::fromLatin1(kind.side),
                    filters,
                    QString::fromLatin1(kind.id),
                    kind.minDte,
                    kind.maxDte) });
        }
    }
    CompanyStrategiesOutcome outcome;
    for (Started &entry : started) {
        // The text is sent just before that kind's job is awaited, so it may arrive after the job
        // has already finished.
        if (progress)
            progress(QString::fromLatin1(entry.kind->progressText));
        StrategyKindOutcome kind = co_await std::move(entry.job);
        // A failed kind goes into failures and adds no trades; the later kinds are still awaited.
        if (kind.error) {
            outcome.failures.push_back(std::move(kind));
            continue;
        }
        outcome.trades.insert(outcome.trades.end(),
            std::make_move_iterator(kind.trades.begin()),
            std::make_move_iterator(kind.trades.end()));
    }
    // The kinds are done with the chain: a large one is freed off this thread.
    ReplyReading::releaseOnPool(std::move(chain));
    co_return outcome;
}

QCoro::Task<StrategyKindOutcome> StrategyCalculator::calculateTradesForStrategy(bool isShort,
    std::shared_ptr<const OptionChain> chain,
    QString side,
    std::shared_ptr<const StrategyFilterMap> filters,
    QString id,
    std::optional<int> minDte,
    std::optional<int> maxDte)
{
    // With no map, the iterator is default-constructed and never compared, because the filters
    // check in the message comes first.
    const auto found = filters ? filters->find(id) : StrategyFilterMap::const_iterator();
    StrategySearchMessage message { id,
        false,
        isShort,
        std::move(side),
        std::move(chain),
        filters && found != filters->end() ? found->second : StrategyService::getDefaultValues(id),
        minDte,
        maxDte };
    // Made apart from the co_await: GCC 12 mishandles a capturing lambda inside an awaited expression.
    auto job = [message = std::move(message)] {
        // The job owns the message, including its share of the chain, so the chain stays alive
        // until every job still running on the pool has ended.
        StrategyKindOutcome outcome { message.id, {}, std::nullopt };
        // Every exception is caught, so the future never holds one and the await below always
        // yields an outcome keyed by the kind id.
        try {
            outcome.trades = StrategyService::findTrades(message);
        } catch (const std::exception &error) {
            outcome.error = QString::fromStdString(errorText(error));
        } catch (...) {
            outcome.error = QStringLiteral("Unknown error");
        }
        return outcome;
    };
    QFuture<StrategyKindOutcome> finished = QtConcurrent::run(QThreadPool::globalInstance(), std::move(job));
    co_return co_await finished;
}
