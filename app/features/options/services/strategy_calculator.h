#pragma once

#include "app/features/options/services/strategy_service.h"
#include "app/models/trading/option/option_chain_model.h"
#include "app/models/trading/trade/trade.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Called on the calling thread with each progress text. A caller that may go away during the search
// checks in it that it is still there (the search itself holds nothing of the caller).
using SearchProgress = std::function<void(const QString &text)>;

// One kind's result: its trades, or the text of the error that ended its search.
struct StrategyKindOutcome {
    QString kindId;
    std::vector<Trade> trades;
    std::optional<QString> error;
};

// Every selected kind's result for one company.
struct CompanyStrategiesOutcome {
    std::vector<Trade> trades; // kind after kind in the fixed order, each kind's best first
    std::vector<StrategyKindOutcome> failures; // in the same order, without trades
};

// Runs the selected strategy kinds over one company's chain. Each kind is a job on the global thread pool
// that gets plain values (the shared read-only chain among them) and returns its outcome as a value; a
// company's kinds run side by side, while their progress texts and trades come in the fixed order.
class StrategyCalculator
{
public:
    // The kinds in the order searched, with the progress text that announces each.
    struct Kind {
        const char *id;
        const char *progressText;
        bool isShort;
        const char *side;
        std::optional<int> minDte; // the window passed to the job, where there is one
        std::optional<int> maxDte;
    };
    static const std::vector<Kind> &kinds();

    // Ids that are not searchable kinds are ignored. filters: the user's sets by kind id; a kind without one
    // (or no map at all) is searched with StrategyService::getDefaultValues. A kind that fails leaves the
    // other kinds' trades and is named among the failures.
    static QCoro::Task<CompanyStrategiesOutcome> calculateAllStrategiesForCompany(SearchProgress progress,
        std::shared_ptr<const OptionChain> chain,
        QStringList strategyIds,
        std::shared_ptr<const StrategyFilterMap> filters);
    // One kind's job.
    static QCoro::Task<StrategyKindOutcome> calculateTradesForStrategy(bool isShort,
        std::shared_ptr<const OptionChain> chain,
        QString side,
        std::shared_ptr<const StrategyFilterMap> filters,
        QString id,
        std::optional<int> minDte = std::nullopt,
        std::optional<int> maxDte = std::nullopt);
};
